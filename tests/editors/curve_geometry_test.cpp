// The curve area's arithmetic: block extremes, values to pixels and back,
// and the columns of the points.
#include "curve_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace roz {
namespace {

TEST(CurveGeometryTest, BlockExtremesOverAStridedBlock) {
    // Two rows of three cells, four apart, from cell 1: 1 2 3 and 5 6 7.
    const std::vector<double> cells = {90, -1, 4, 2, -90, 8, -3, 5, 90};
    EXPECT_EQ(BlockMaximum(cells, 1, 0, 4, 2, 3), 8);
    EXPECT_EQ(BlockMinimum(cells, 1, 0, 4, 2, 3), -3);
    // The offset moves every row; the first cell starts the comparison.
    EXPECT_EQ(BlockMaximum(cells, 0, 1, 4, 2, 2), 8);
    EXPECT_EQ(BlockMaximum(std::vector<double>{-7, -9}, 0, 0, 1, 1, 2), -7);
    // Whole-population totals: b = c = r = 0, one row of T cells.
    EXPECT_EQ(BlockMaximum(cells, 0, 0, 0, 1, 9), 90);
    // An empty block, and cells beyond the array, are left out.
    EXPECT_EQ(BlockMaximum(cells, 0, 0, 4, 0, 3), 0);
    EXPECT_EQ(BlockMinimum(cells, 100, 0, 4, 2, 3), 0);
    EXPECT_EQ(BlockMaximum(cells, 7, 0, 4, 3, 3), 90);
}

TEST(CurveGeometryTest, ValueToPixel) {
    struct Case {
        double value;
        int range;
        double low, high;
        int pixel;
    };
    const Case cases[] = {
        {0.5, 196, 0, 1, 98},    {1, 196, 0, 1, 196},   {0, 196, 0, 1, 0}, {2, 196, 0, 1, 196},
        {-1, 196, 0, 1, 0},      {0.5, 0, 0, 1, 0},     {5, 100, 3, 3, 0}, {0.0025, 200, 0, 1, 1},
        {0.00249, 200, 0, 1, 0}, {-5, 100, -10, 0, 50}, {0.5, 3, 0, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueToPixel(c.value, c.range, c.low, c.high), c.pixel) << c.value << " " << c.range;
}

TEST(CurveGeometryTest, PointsStandInEqualColumns) {
    EXPECT_EQ(PointColumnX(0, 533, 16), 17);  // 16.66
    EXPECT_EQ(PointColumnX(15, 533, 16), 516);
    EXPECT_EQ(PointColumnX(0, 40, 4), 5);
    EXPECT_EQ(PointColumnX(3, 40, 4), 35);
    EXPECT_EQ(PointColumnX(1, 100, 0), 0);
}

TEST(CurveGeometryTest, PixelToValueStaysInTheBand) {
    // H = 200: the band 10 … 190 spans 0.2 … 1.
    EXPECT_DOUBLE_EQ(PixelToValue(10, 200, 0.2, 1), 1);
    EXPECT_DOUBLE_EQ(PixelToValue(-50, 200, 0.2, 1), 1);
    EXPECT_DOUBLE_EQ(PixelToValue(190, 200, 0.2, 1), 0.2);
    EXPECT_DOUBLE_EQ(PixelToValue(500, 200, 0.2, 1), 0.2);
    EXPECT_DOUBLE_EQ(PixelToValue(100, 200, 0.2, 1), 0.6);
    EXPECT_DOUBLE_EQ(PixelToValue(100, 200, -10, 10), 0);
    EXPECT_DOUBLE_EQ(PixelToValue(5, 15, 0, 1), 1);  // no band: the top
}

}  // namespace
}  // namespace roz
