#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
}  // namespace roz
