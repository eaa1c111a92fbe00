#pragma once
// The exponential function computed with the four basic operations only,
// which IEEE 754 rounds exactly on every machine, unlike the library's exp:
// the random paths get the same numbers with every compiler and standard
// library (the files of the build must not fuse multiply-adds:
// -ffp-contract=off). The array form runs four values at a time on x86-64-v3
// processors and gives the same bits as the single one.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "wide_vectors.h"

namespace roz {

// e^x within about two units in the last place for |x| ≤ 700; an argument
// beyond is taken as ±700 (e^±700 is about 10^±304), and e^0 is 1 exactly.
double PortableExp(double x);

// out[i] = PortableExp(x[i]) for i < n; `out` may be `x`.
void PortableExps(const double* x, double* out, std::size_t n);

// PortableExp itself, for loops of their own that compute their arguments
// and use the exponentials on the spot (inlined, it vectorises with them;
// only in files built without fused multiply-adds).
//
// e^x = 2^n · e^r with n the integer nearest x / ln 2 and |r| ≤ ln 2 / 2
// (Cody and Waite's reduction), e^r by its Taylor series to r^13, whose
// remainder is below 5e−18 there.
ROZ_INLINE double PortableExpOf(double x) {
    x = x < -700.0 ? -700.0 : x;
    x = x > 700.0 ? 700.0 : x;
    // Adding 1.5 · 2^52 rounds x / ln 2 to an integer held in the low bits.
    constexpr double kShift = 0x1.8p52;
    constexpr double kInverseLn2 = 1.4426950408889634;
    const double shifted = x * kInverseLn2 + kShift;
    const double n = shifted - kShift;
    // ln 2 in two parts, the first with few enough bits that n times it is
    // exact, and x less that exact (the two lie within a factor of 2).
    constexpr double kLn2High = 6.93147180369123816490e-01;
    constexpr double kLn2Low = 1.90821492927058770002e-10;
    const double r = (x - n * kLn2High) - n * kLn2Low;
    // (e^r − 1 − r) / r² = Σ_k r^k / (k + 2)!, k = 0 … 11, by Estrin's
    // scheme: pairs, then pairs of pairs, so that the loop over an array is
    // not held up by one long chain of dependent operations.
    constexpr double c[12] = {1.0 / 2,       1.0 / 6,        1.0 / 24,        1.0 / 120,
                              1.0 / 720,     1.0 / 5040,     1.0 / 40320,     1.0 / 362880,
                              1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600, 1.0 / 6227020800};
    const double r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
    const double q0 = c[0] + c[1] * r, q1 = c[2] + c[3] * r, q2 = c[4] + c[5] * r;
    const double q3 = c[6] + c[7] * r, q4 = c[8] + c[9] * r, q5 = c[10] + c[11] * r;
    const double series = ((q0 + q1 * r2) + (q2 + q3 * r2) * r4) + (q4 + q5 * r2) * r8;
    const double er = 1.0 + (r + r2 * series);
    // 2^n from its bits: n lies in [−1010, 1010], so 2^n is a normal number.
    const std::int64_t exponent =
        std::bit_cast<std::int64_t>(shifted) - std::bit_cast<std::int64_t>(kShift) + 1023;
    return er * std::bit_cast<double>(exponent << 52);
}

}  // namespace roz
