/*
 * Checks number helpers against tables of exact results: rounding up to an axis or grid step,
 * rounding halves to even, replacing zero, and copying a bounded number of cells. The tests share
 * no state, so their order does not matter.
 */
#include "numeric_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace roz {
namespace {

// Without whole, x moves to the next step even when it already lies on one: 2000 with two digits
// has step 100 and gives 2100, while zero and negative x give 0. With whole it is a ceiling that
// ignores a tiny excess: 1234.005 stays 1234.
TEST(RoundNice, AxisAndGridRounding) {
    struct Case {
        double x;
        bool whole;
        int digits;
        double expected;
    } cases[] = {
        {0, false, 2, 0},        {-5, false, 2, 0},
        {99, false, 2, 100},     {2000, false, 2, 2100},
        {1234, false, 2, 1300},  {0.5, false, 2, 0.51},
        {0.3, false, 2, 0.31},   {4200000, false, 2, 4300000},
        {1234.3, true, 0, 1235}, {1234.005, true, 0, 1234},
        {12.3, true, 0, 13},     {-12.6, true, 0, -12},
        {5, true, 0, 5},         {10.2, true, 0, 11},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RoundNice(c.x, c.whole, c.digits), c.expected) << c.x;
    // Always strictly above x with d significant digits.
    for (double x = 0.013; x < 1e9; x *= 1.37)
        EXPECT_GT(RoundNice(x, false, 2), x);
}

TEST(RoundHalfEven, HalvesToEvenAndNeverOverflows) {
    const struct {
        double x;
        int expected;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {-2.5, -2},
                 {2.4999, 2},
                 {1e300, 100000000},
                 {-1e300, -100000000},
                 {std::numeric_limits<double>::infinity(), 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
    EXPECT_EQ(RoundHalfEvenToDouble(3.5), 4.0);
    // A double still holds 1e15 + 0.5 exactly, so this is a true tie, far above the int result's
    // bound of 100000000.
    EXPECT_EQ(RoundHalfEvenToDouble(1e15 + 0.5), 1e15);
}

TEST(Guards, NonZeroMinMaxCopy) {
    EXPECT_EQ(NonZero(0), 1);
    EXPECT_EQ(NonZero(-0.0), 1);
    EXPECT_EQ(NonZero(2.5), 2.5);
    EXPECT_EQ(MinOf(1, 2), 1);
    EXPECT_EQ(MaxOf(1, 2), 2);
    std::vector<double> dst(3, 0), src = {1, 2, 3, 4};
    CopyCells(dst, src, 2);
    EXPECT_EQ(dst, (std::vector<double>{1, 2, 0}));
    CopyCells(dst, src, 10);  // never beyond either array
    EXPECT_EQ(dst, (std::vector<double>{1, 2, 3}));
}

}  // namespace
}  // namespace roz
