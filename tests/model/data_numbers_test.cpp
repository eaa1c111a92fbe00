/*
 * Checks how numbers are written to and read from data files. The writer gives the shortest text
 * that the reader turns back into the same double, and the tests pair the two over random values
 * and at the limits. Reading takes a flag that lets a comma stand for the decimal point; a text
 * that is refused leaves the caller's value alone.
 */
#include "data_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "number_symbols.h"
#include "separator_guard.h"

namespace roz {
namespace {

TEST(DataNumbers, ShortestTextReadsBackToTheSameDouble) {
    // A comma locale changes nothing: data files always carry ".".
    const test::SeparatorGuard comma(',', '.');
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
    EXPECT_EQ(ShortestNumberText(1e-05), "1e-05");
    EXPECT_EQ(ShortestNumberText(96759), "96759");
    EXPECT_EQ(ShortestNumberText(-12.5), "-12.5");
    // Negative zero loses its sign in the text.
    EXPECT_EQ(ShortestNumberText(-0.0), "0");
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        // Powers from -300 to 300 stay within the normal range of a double, and every second value
        // is negative. The fixed seed repeats the same values on each run.
        const double value = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
        double back = 0;
        ASSERT_TRUE(ParseDataNumber(ShortestNumberText(value), false, back)) << value;
        EXPECT_EQ(back, value);
    }
}

TEST(DataNumbers, NoNaNOrInfinityIsWritten) {
    EXPECT_EQ(ShortestNumberText(std::numeric_limits<double>::quiet_NaN()), "0");
    double back = 0;
    // Infinity is written as the largest finite double, so the file still holds a number that
    // reads back.
    ASSERT_TRUE(ParseDataNumber(ShortestNumberText(std::numeric_limits<double>::infinity()), false, back));
    EXPECT_EQ(back, std::numeric_limits<double>::max());
    ASSERT_TRUE(ParseDataNumber(ShortestNumberText(-std::numeric_limits<double>::infinity()), false, back));
    EXPECT_EQ(back, -std::numeric_limits<double>::max());
}

TEST(DataNumbers, ReadsWhatRAndPandasWrite) {
    struct Case {
        const char* Text;
        bool DecimalComma;
        double Value;
    };
    const Case cases[] = {
        {"1.5", false, 1.5},     {" 1.5 ", false, 1.5},  {"+2", false, 2},          {"-0.25", false, -0.25},
        {"1e-05", false, 1e-05}, {"2.5E3", false, 2500}, {".5", false, 0.5},        {"5.", false, 5},
        {"1,5", true, 1.5},      {"1.5", true, 1.5},     {"-1,5e-2", true, -0.015}, {"-0", false, 0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_TRUE(ParseDataNumber(c.Text, c.DecimalComma, value)) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
        // Negative zero compares equal to zero, so the comparison above would let it pass; only
        // the sign bit shows it.
        if (c.Value == 0) {
            EXPECT_FALSE(std::signbit(value)) << c.Text << " gives no negative zero";
        }
    }
}

TEST(DataNumbers, RefusesWhatIsNoFiniteNumber) {
    for (const char* text :
         {"",    " ",     "nan", "NaN", "-nan", "inf", "-Inf", "infinity", "1e999", "-1e999", "0x10",
          "1,5", "1.5.5", "1e",  "e5",  "abc",  "1 5", "--1",  "+-1",      "1.5x",  "NA",     "."}) {
        double value = 42;
        EXPECT_FALSE(ParseDataNumber(text, false, value)) << text;
        EXPECT_EQ(value, 42) << text << " leaves the value as it was";
    }
    double value = 42;
    // Even with the comma allowed, a number may hold only one separator: 1.234,5 is refused, not
    // read as 1234.5.
    EXPECT_FALSE(ParseDataNumber("1,5,5", true, value));
    EXPECT_FALSE(ParseDataNumber("1.234,5", true, value)) << "no digit grouping";
}

}  // namespace
}  // namespace roz
