#pragma once
// The arithmetic of the editors' curve area: the extremes of a strided block
// of a parameter array (the value axis spans every period of a selection),
// values turned into pixel heights and back, and the columns in which the
// points of a curve stand.

#include <cstddef>
#include <span>

namespace roz {

// The largest and the smallest of the cells base + i·stride + offset + j for
// i = 0 … rows−1 and j = 0 … columns−1; the first cell starts the comparison.
// Cells beyond the array are left out; an empty block gives 0.
double BlockMaximum(std::span<const double> cells, std::size_t base, std::size_t offset, std::size_t stride,
                    int rows, int columns);
double BlockMinimum(std::span<const double> cells, std::size_t base, std::size_t offset, std::size_t stride,
                    int rows, int columns);

// The height in pixels of a value above the bottom of a band of `range`
// pixels spanning low … high: 0 when the band or the span is empty,
// otherwise (value − low)·range / (high − low) held within 0 … range and
// rounded half up.
int ValueToPixel(double value, int range, double low, double high);

// The centre of point i of `points` equal columns across `width` pixels,
// rounded to the nearest pixel (halves to even).
int PointColumnX(int i, int width, int points);

// The value a point dragged to height y gets in an area of `height` pixels
// with the axis low … high: y is held within the band 10 … height − 10, whose
// top is `high` and whose bottom is `low`.
double PixelToValue(int y, int height, double low, double high);

}  // namespace roz
