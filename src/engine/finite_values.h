#pragma once
// Keeping results within the range of doubles.
//
// Rates and populations near the limits of double precision (a fertility or
// mortality of 1e300, a population of 1e307) make products and sums overflow
// to infinity, and infinity less infinity is NaN. No such value may reach the
// totals, the charts or the results file, so the engine caps them where they
// arise: an overflow is held at the largest finite value of its sign and a
// NaN, which has no sign or size, becomes 0. A finite value passes unchanged,
// so ordinary results are not touched.

#include <cstddef>
#include <limits>

#include "wide_vectors.h"

namespace roz {

inline constexpr double kLargestFinite = std::numeric_limits<double>::max();

// v itself when finite; ±kLargestFinite for ±∞; 0 for NaN. Written as
// selects without branches, so that a loop over it vectorises.
ROZ_INLINE double CappedToFinite(double v) {
    const double held = v > kLargestFinite ? kLargestFinite : v < -kLargestFinite ? -kLargestFinite : v;
    return held == held ? held : 0.0;
}

// CappedToFinite of every cell of values[0 … count−1], in place.
ROZ_INLINE void CapToFinite(double* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        values[i] = CappedToFinite(values[i]);
}

// sum + v for a running sum that must stay finite: v is capped first, so the
// finite sum and the finite term can only overflow, never give NaN, and the
// overflow is held at the largest finite value. As long as nothing overflows
// this is the plain addition.
ROZ_INLINE double AddCapped(double sum, double v) {
    return CappedToFinite(sum + CappedToFinite(v));
}

}  // namespace roz
