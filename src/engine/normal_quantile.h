#pragma once
// The quantile function of the standard normal distribution, and the natural
// logarithm it needs, computed with the four basic operations and the square
// root only. Those are exactly rounded by IEEE 754 on every machine, unlike
// the library's log, so the random numbers of the simulation are the same
// with every compiler and standard library (the library files of the build
// must not fuse multiply-adds: -ffp-contract=off).

#include <cstddef>

namespace roz {

// ln(x) for finite x > 0 (subnormal numbers included), within about one unit
// in the last place; 0 for x ≤ 0 or x not finite, which the callers never pass.
double PortableLog(double x);

// The x with Φ(x) = p for 0 < p < 1 (Wichura's algorithm AS 241, PPND16,
// relative error about 1e−16); ±infinity at 0 and 1, and 0 for a p outside
// [0, 1] or NaN, which the callers never pass.
double StandardNormalQuantile(double p);

// out[i] = StandardNormalQuantile(p[i]) for i < n, the same numbers, the
// central range four at a time on x86-64-v3 processors; `out` must not be `p`.
void StandardNormalQuantiles(const double* p, double* out, std::size_t n);

// Φ⁻¹(0.9) = 1.2815515655446004: a normal variable lies below its mean plus
// this many standard deviations with probability 0.9.
inline constexpr double kNormalQuantile90 = 1.2815515655446004;

}  // namespace roz
