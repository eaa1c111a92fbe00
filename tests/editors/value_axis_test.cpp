// The curve area's value axis: nice maxima, the logarithmic axis of
// mortality, growing past the top, pixels and back, and labels that differ.
#include "value_axis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "separator_guard.h"

namespace roz {
namespace {

TEST(ValueAxisTest, NiceMaximaAreOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
    const struct {
        double x, nice;
    } cases[] = {{0.03, 0.05}, {0.004, 0.005}, {0.021, 0.025}, {0.05, 0.05}, {0.7667, 1},
                 {1, 1},       {1.01, 2},      {3018, 5000},   {0, 0},       {-4, 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(NiceMaximum(c.x), c.nice) << c.x;
    EXPECT_EQ(NiceMaximum(std::nan("")), 0);
}

TEST(ValueAxisTest, LogAxisSpansFiveDecadesUpToAPowerOfTen) {
    EXPECT_EQ(LogAxis(0.3), (ValueAxis{1e-5, 1, true}));
    EXPECT_EQ(LogAxis(1), (ValueAxis{1e-5, 1, true}));
    EXPECT_DOUBLE_EQ(LogAxis(1.5).High, 10);
    EXPECT_DOUBLE_EQ(LogAxis(1.5).Low, 1e-4);
    EXPECT_EQ(LogAxis(0), (ValueAxis{1e-5, 1, true}));  // nothing positive
}

TEST(ValueAxisTest, GrowingPastTheTop) {
    const ValueAxis linear{0, 0.2, false};
    EXPECT_EQ(GrowAxis(linear, 0.15), linear);  // on the axis already
    EXPECT_EQ(GrowAxis(linear, 0.3), (ValueAxis{0, 0.5, false}));
    const ValueAxis migration{-40, 10, false};
    EXPECT_EQ(GrowAxis(migration, 12), (ValueAxis{-40, 20, false}));
    const ValueAxis log = LogAxis(0.3);
    const ValueAxis grown = GrowAxis(log, 1.7);
    EXPECT_DOUBLE_EQ(grown.High, 10);
    EXPECT_DOUBLE_EQ(grown.Low, 1e-4);
    EXPECT_TRUE(grown.Log);
}

TEST(ValueAxisTest, PixelsAndBackOnBothScales) {
    const ValueAxis linear{0, 0.2, false};
    EXPECT_EQ(AxisPixel(0.1, 180, linear), 90);
    EXPECT_EQ(AxisPixel(5, 180, linear), 180);  // held within the band
    EXPECT_DOUBLE_EQ(AxisValue(100, 200, linear), 0.1);
    EXPECT_DOUBLE_EQ(AxisValue(1000, 200, linear), 0);   // below the band: the bottom
    EXPECT_DOUBLE_EQ(AxisValue(-80, 200, linear), 0.3);  // above: the axis continues

    const ValueAxis log{1e-5, 1, true};
    EXPECT_EQ(AxisPixel(1e-3, 100, log), 40);  // two of five decades up
    EXPECT_EQ(AxisPixel(0, 100, log), 0);      // zero and below on the bottom line
    EXPECT_EQ(AxisPixel(-1, 100, log), 0);
    EXPECT_EQ(AxisPixel(1e-9, 100, log), 0);
    EXPECT_NEAR(AxisValue(10 + 108, 200, log), 1e-3, 1e-12);  // 108 of 180 pixels down: 3 decades
    EXPECT_DOUBLE_EQ(AxisValue(190, 200, log), 1e-5);
    EXPECT_NEAR(AxisValue(-26, 200, log), 10, 1e-9);  // a decade above the top
    // Degenerate axes give the top without dividing by zero.
    EXPECT_EQ(AxisPixel(1, 100, ValueAxis{2, 2, false}), 0);
    EXPECT_DOUBLE_EQ(AxisValue(50, 10, linear), 0.2);
}

TEST(ValueAxisTest, LabelsGetTheDecimalsThatTellNeighboursApart) {
    const test::SeparatorGuard guard('.', ',');
    using L = std::array<std::string, 6>;
    EXPECT_EQ(AxisLabels({0, 1, false}), (L{"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"}));
    EXPECT_EQ(AxisLabels({0, 0.025, false}), (L{"0.000", "0.005", "0.010", "0.015", "0.020", "0.025"}));
    EXPECT_EQ(AxisLabels({0, 0.032, false}), (L{"0.000", "0.006", "0.013", "0.019", "0.026", "0.032"}));
    EXPECT_EQ(AxisLabels({-100, 1000, false}),
              (L{"-100.00", "120.00", "340.00", "560.00", "780.00", "1,000.00"}));
    EXPECT_EQ(AxisLabels({1e-5, 1, true}),
              (L{"0.00001", "0.00010", "0.00100", "0.01000", "0.10000", "1.00000"}));
    // At most seven decimals, even where they cannot tell the labels apart.
    EXPECT_EQ(AxisLabels({0, 1e-9, false})[5], "0.0000000");
    EXPECT_EQ(AxisLabels({5, 5, false})[0], "5.0000000");
}

}  // namespace
}  // namespace roz
