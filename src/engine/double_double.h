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
    double hi = 0, lo = 0;
};

// (a.hi + a.lo)·b, renormalised so that hi is the rounded value.
ROZ_INLINE DoubleDouble Multiply(DoubleDouble a, double b) {
    const double p = a.hi * b;
    const double e = std::fma(a.hi, b, -p) + a.lo * b;
    const double s = p + e;
    return {s, e - (s - p)};
}

ROZ_INLINE DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    const double s = p + e;
    return {s, e - (s - p)};
}

// x^k for k ≥ 0 by binary powers. No partial product lies beyond x^k in
// magnitude, so nothing overflows or underflows unless x^k itself does; then
// hi is infinite, 0, NaN or subnormal, which callers test with isnormal.
ROZ_INLINE DoubleDouble WholePower(double x, int k) {
    DoubleDouble result{1, 0};
    DoubleDouble square{x, 0};
    bool first = true;
    while (k > 0) {
        if (k & 1) {
            result = first ? square : Multiply(result, square);
            first = false;
        }
        k >>= 1;
        if (k > 0)
            square = Multiply(square, square);
    }
    return result;
}

}  // namespace roz
