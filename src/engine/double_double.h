#pragma once
// Double-double arithmetic for whole powers, rounded once.
//
// The mortality extension raises growth ratios to the power of an age-group
// number (up to 101). A value held as an unevaluated sum hi + lo of two
// doubles carries about 106 bits; each product keeps its exact rounding
// error, found with one fused multiply-add. After a handful of products the
// error is near 2^-100, so hi is the power correctly rounded to double in
// all but vanishingly rare cases (the C library's pow is allowed half an ulp
// more and misses the nearest double for about one argument in a thousand).
//
// The fused multiply-add appears only where it is called for by name:
// it computes the exact error term and no formula of the engine is fused
// (the engine is compiled with -ffp-contract=off).

#include <cmath>

#include "wide_vectors.h"

namespace roz {

struct DoubleDouble {
    double Hi = 0, Lo = 0;
};

// (a.Hi + a.Lo)·b, renormalised so that Hi is the rounded value.
ROZ_INLINE DoubleDouble Multiply(DoubleDouble a, double b) {
    const double p = a.Hi * b;
    const double e = std::fma(a.Hi, b, -p) + a.Lo * b;
    const double s = p + e;
    return {s, e - (s - p)};
}

ROZ_INLINE DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const double p = a.Hi * b.Hi;
    const double e = std::fma(a.Hi, b.Hi, -p) + (a.Hi * b.Lo + a.Lo * b.Hi);
    const double s = p + e;
    return {s, e - (s - p)};
}

// (hi[t] + lo[t])·x[t] for each of the B lanes.
// The loops over the lanes are kept loops (GCC would otherwise unroll them
// into B scalar chains before it vectorises), so that they become vector
// instructions over the lanes.
template <int B>
ROZ_INLINE void MultiplyLanes(double* __restrict hi, double* __restrict lo, const double* __restrict x) {
#pragma GCC unroll 1
    for (int t = 0; t < B; ++t) {
        const DoubleDouble r = Multiply(DoubleDouble{hi[t], lo[t]}, x[t]);
        hi[t] = r.Hi;
        lo[t] = r.Lo;
    }
}

// x[t]^k for k ≥ 0 and each of the B lanes, by binary powers; the same
// exponent for every lane, so that the lanes run side by side. No partial
// product lies beyond x^k in magnitude, so nothing overflows or underflows
// unless x^k itself does; then hi is infinite, 0, NaN or subnormal, which
// callers test with isnormal.
template <int B>
ROZ_INLINE void WholePowers(const double* x, int k, double* hi, double* lo) {
    double squareHi[B], squareLo[B];
    for (int t = 0; t < B; ++t) {
        hi[t] = 1;
        lo[t] = 0;
        squareHi[t] = x[t];
        squareLo[t] = 0;
    }
    bool first = true;
    while (k > 0) {
        if (k & 1) {
#pragma GCC unroll 1
            for (int t = 0; t < B; ++t) {
                const DoubleDouble r = first
                                           ? DoubleDouble{squareHi[t], squareLo[t]}
                                           : Multiply(DoubleDouble{hi[t], lo[t]}, {squareHi[t], squareLo[t]});
                hi[t] = r.Hi;
                lo[t] = r.Lo;
            }
            first = false;
        }
        k >>= 1;
        if (k > 0) {
#pragma GCC unroll 1
            for (int t = 0; t < B; ++t) {
                const DoubleDouble s =
                    Multiply(DoubleDouble{squareHi[t], squareLo[t]}, {squareHi[t], squareLo[t]});
                squareHi[t] = s.Hi;
                squareLo[t] = s.Lo;
            }
        }
    }
}

}  // namespace roz
