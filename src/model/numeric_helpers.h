#pragma once
// Small numeric helpers shared by the engine, the charts and the dialogs.

#include <cmath>
#include <cstddef>
#include <span>

namespace roz {

// The conversion of every decimal value to a whole number: to the nearest,
// halves to even. nearbyint rounds in the current rounding mode, which the
// program never changes from its default, to nearest with ties to even.
inline double RoundHalfEvenToDouble(double x) {
    return std::nearbyint(x);
}
// The same as a whole number of pixels, points or colour levels: a
// non-finite x gives 0, and x is held within ±1e8 — far beyond any picture or
// page, and small enough that sums of a few coordinates stay within int.
inline int RoundHalfEven(double x) {
    if (!std::isfinite(x))
        return 0;
    return static_cast<int>(std::nearbyint(x < -1e8 ? -1e8 : x > 1e8 ? 1e8 : x));
}

// With whole set: x + 0.49 rounded half away from zero (grid display).
// Otherwise the smallest number of d significant digits strictly above x,
// 0 for x <= 0 (axis extents).
double RoundNice(double x, bool whole, int significantDigits);

inline double MinOf(double a, double b) {
    return a < b ? a : b;
}
inline double MaxOf(double a, double b) {
    return a > b ? a : b;
}
// Guard for divisors: v, or 1 when v is 0.
inline double NonZero(double v) {
    return v == 0 ? 1.0 : v;
}

void CopyCells(std::span<double> destination, std::span<const double> source, std::size_t count);

}  // namespace roz
