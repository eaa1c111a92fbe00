/*
 * Stateless arithmetic between parameter values and pixels. The two block functions share one loop
 * and differ in the comparison they pass; empty bands and spans are answered ahead of the division
 * they would break.
 */
#include "curve_geometry.h"

#include <algorithm>
#include <cmath>

#include "numeric_helpers.h"

namespace roz {

namespace {

template <typename Better>
double BlockExtreme(std::span<const double> cells, std::size_t base, std::size_t offset, std::size_t stride,
                    int rows, int columns, Better better) {
    // Without this flag a block of negative values would report the starting 0 as its maximum.
    bool first = true;
    double result = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const std::size_t k = base + std::size_t(i) * stride + offset + std::size_t(j);
            if (k >= cells.size())
                continue;
            if (first || better(cells[k], result))
                result = cells[k];
            first = false;
        }
    return result;
}

}  // namespace

double BlockMaximum(std::span<const double> cells, std::size_t base, std::size_t offset, std::size_t stride,
                    int rows, int columns) {
    return BlockExtreme(cells, base, offset, stride, rows, columns, [](double v, double r) { return v > r; });
}

double BlockMinimum(std::span<const double> cells, std::size_t base, std::size_t offset, std::size_t stride,
                    int rows, int columns) {
    return BlockExtreme(cells, base, offset, stride, rows, columns, [](double v, double r) { return v < r; });
}

int ValueToPixel(double value, int range, double low, double high) {
    if (range == 0 || high == low)
        return 0;
    double y = (value - low) * range / (high - low);
    // NaN would pass through the clamp unchanged, so it becomes 0 first.
    if (!std::isfinite(y))
        y = 0;
    y = std::clamp(y, 0.0, double(range));
    return static_cast<int>(std::floor(y + 0.5));
}

int PointColumnX(int i, int width, int points) {
    if (points <= 0)
        return 0;
    // With 533 pixels and 20 points a column is 26.65 wide: point 0 stands at 13, and point 1 at
    // 39.975, rounded to 40.
    const double column = double(width) / points;
    return RoundHalfEven(column / 2 + i * column);
}

double PixelToValue(int y, int height, double low, double high) {
    const int band = height - 20;
    // Up to a height of 20 there is no band to divide by, and below 20 the clamp's limits would be
    // in the wrong order.
    if (band <= 0)
        return high;
    const int held = std::clamp(y, 10, height - 10);
    // With height 200 and an axis from 0 to 2, y = 100 gives 2 - 90 * 2 / 180 = 1.
    return high - (held - 10) * (high - low) / band;
}

}  // namespace roz
