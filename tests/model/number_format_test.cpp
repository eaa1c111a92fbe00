#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "number_text.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::SeparatorGuard;

struct FormatCase {
    double value;
    const char* pattern;
    const char* dot;    // with "." as decimal separator and "," for grouping
    const char* comma;  // with "," as decimal separator and "." for grouping
};

TEST(FormatNumber, EveryPatternInBothSeparators) {
    const FormatCase cases[] = {
        {12, "###########0.0######", "12.0", "12,0"},
        {0.000123456789, "###########0.0######", "0.0001235", "0,0001235"},
        {0.5, "###########0.0######", "0.5", "0,5"},
        {-0.25, "###########0.0######", "-0.25", "-0,25"},
        {0.1234567, "###########0.0######", "0.1234567", "0,1234567"},
        {-0.00000004, "###########0.0######", "0.0", "0,0"},  // rounds to zero: no minus
        {1234.5, "###########0", "1235", "1235"},
        {-1234.5, "###########0", "-1235", "-1235"},
        {0.4, "###########0", "0", "0"},
        {-0.4, "###########0", "0", "0"},
        {72.3456, "###0.0#", "72.35", "72,35"},
        {72.31, "###0.0#", "72.31", "72,31"},
        {78.9, "###0.0#", "78.9", "78,9"},
        {0, "###0.0#", "0.0", "0,0"},
        {2.675, "###0.0#", "2.68", "2,68"},  // halves away from zero on the number as written
        {1.999, "###0.0#", "2.0", "2,0"},
        {96.666666, "##0.0#####", "96.666666", "96,666666"},
        {1.85, "##0.00", "1.85", "1,85"},
        {1.8, "##0.00", "1.80", "1,80"},
        {0.005, "##0.00", "0.01", "0,01"},
        {1234567.4, "###,###,###,##0", "1,234,567", "1.234.567"},
        {-1234567.5, "###,###,###,##0", "-1,234,568", "-1.234.568"},
        {999.5, "###,###,###,##0", "1,000", "1.000"},
        {123, "###,###,###,##0", "123", "123"},
        {1234.56, "###,###,###,##0.0", "1,234.6", "1.234,6"},
        {1234.5, "###,###,###,##0.00", "1,234.50", "1.234,50"},
        {1234.5, "###,###,###,##0.0##", "1,234.5", "1.234,5"},
        {0.1239, "###,###,###,##0.0##", "0.124", "0,124"},
        {12345678901234.0, "###########0", "12345678901234", "12345678901234"},
    };
    for (const FormatCase& c : cases) {
        {
            SeparatorGuard guard('.', ',');
            EXPECT_EQ(FormatNumber(c.value, c.pattern), c.dot) << c.value << " " << c.pattern;
        }
        {
            SeparatorGuard guard(',', '.');
            EXPECT_EQ(FormatNumber(c.value, c.pattern), c.comma) << c.value << " " << c.pattern;
        }
    }
}

TEST(FormatNumber, NonFiniteNeverReachesText) {
    SeparatorGuard guard('.', ',');
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "###0.0#"), "0.0");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "###########0"), "0");
}

TEST(FormatNumber, WrittenValuesReadBackToSevenDecimals) {
    for (char decimal : {'.', ','}) {
        SeparatorGuard guard(decimal, decimal == '.' ? ',' : '.');
        for (double v : {0.0, 1e-7, 0.12345674, -3.9999999, 123456.7654321, 0.0625, 1e12 + 0.5}) {
            double back = 0;
            ASSERT_TRUE(ParseNumberItem(FormatNumber(v, "###########0.0######"), back));
            EXPECT_NEAR(back, v, 0.5e-7 + std::abs(v) * 1e-15) << v;
        }
    }
}

struct ParseCase {
    const char* text;
    bool ok;
    double value;  // 0 when not a number
};

// The grammar of every number the program reads, with "." as the separator.
TEST(ParseNumber, ReadsWhatTheSystemsNumberRulesRead) {
    const ParseCase cases[] = {
        {"0.05", true, 0.05},
        {".05", true, 0.05},  // no whole digits, as spreadsheets write it
        {"5.", true, 5},      // no decimals
        {"+0.05", true, 0.05},
        {"+5", true, 5},
        {"-.5", true, -0.5},
        {"-5.", true, -5},
        {"+.5", true, 0.5},
        {"  12.25\t", true, 12.25},  // blanks around
        {"-0.0", true, 0},           // no negative zero
        {"0000012", true, 12},
        {"9000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         true, 9e96},
        {"", false, 0},
        {".", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"+.", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {"++5", false, 0},
        {"5-", false, 0},
        {"- 5", false, 0},
        {"5 5", false, 0},
        {"1.2.3", false, 0},
        {"..5", false, 0},
        {"1,5", false, 0},  // the separator here is "."
        {"1e5", false, 0},  // no exponent
        {"1E5", false, 0},
        {"1.5e-3", false, 0},
        {"0x10", false, 0},  // no hex
        {"0x1p3", false, 0},
        {"inf", false, 0},  // no infinity, no NaN
        {"-inf", false, 0},
        {"infinity", false, 0},
        {"nan", false, 0},
        {"NaN", false, 0},
    };
    for (const ParseCase& c : cases) {
        double value = 0;
        EXPECT_EQ(ParseNumber(c.text, '.', value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
        EXPECT_FALSE(std::signbit(value) && value == 0) << c.text;
    }
    // Beyond the range of a double is not a number either.
    double value = 0;
    EXPECT_FALSE(ParseNumber("1" + std::string(400, '0'), '.', value));
    EXPECT_TRUE(ParseNumber("1" + std::string(300, '0') + ".5", '.', value));
    EXPECT_DOUBLE_EQ(value, 1e300);
}

// A list item may carry any single separator character; signs and blanks
// are never taken for one. An exponent never reads: its "e" is taken for the
// separator, so "1e-5" fails (and "1e5" would be 1.5).
TEST(ParseNumberItem, AcceptsForeignSeparatorsAndSigns) {
    const ParseCase cases[] = {
        {".05", true, 0.05}, {",05", true, 0.05}, {"5,", true, 5},       {"+0,05", true, 0.05},
        {"-,5", true, -0.5}, {"+5", true, 5},     {"\t7", true, 7},      {"1e-5", false, 0},
        {"1,2,3", false, 0}, {"+", false, 0},     {"inf", false, 0},     {"nan", false, 0},
        {",", false, 0},     {"0x10", true, 0.1}, {"1,234.5", false, 0},
    };
    for (char decimal : {'.', ','}) {
        SeparatorGuard guard(decimal, decimal == '.' ? ',' : '.');
        for (const ParseCase& c : cases) {
            double value = 99;
            EXPECT_EQ(ParseNumberItem(c.text, value), c.ok) << '"' << c.text << "\" sep " << decimal;
            EXPECT_DOUBLE_EQ(value, c.value) << c.text << " sep " << decimal;
        }
    }
}

// The reader takes a short way for numbers of few digits; it must give the
// very double that the standard conversion gives, for every length.
TEST(ParseNumber, GivesTheCorrectlyRoundedDouble) {
    std::mt19937_64 random(20261220);
    for (int i = 0; i < 50000; ++i) {
        const int whole = int(random() % 21), decimals = int(random() % 24);
        if (whole + decimals == 0)
            continue;
        std::string text;
        for (int k = 0; k < whole; ++k)
            text.push_back(char('0' + random() % 10));
        if (decimals > 0 || random() % 2) {
            text.push_back('.');
            for (int k = 0; k < decimals; ++k)
                text.push_back(char('0' + random() % 10));
        }
        double expected = 0;
        std::string full = (text.front() == '.' ? "0" : "") + text;
        if (full.back() == '.')
            full.pop_back();
        const auto result = std::from_chars(full.data(), full.data() + full.size(), expected);
        ASSERT_EQ(result.ptr, full.data() + full.size()) << full;
        double value = -1;
        ASSERT_TRUE(ParseNumber(text, '.', value)) << text;
        EXPECT_EQ(value, expected) << text;
        ASSERT_TRUE(ParseNumber("-" + text, '.', value)) << text;
        EXPECT_EQ(value, expected == 0 ? 0.0 : -expected) << text;
    }
}

}  // namespace
}  // namespace roz
