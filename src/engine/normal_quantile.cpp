#include "normal_quantile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "wide_vectors.h"

namespace roz {

namespace {

// ln(m · 2^e) for m in [√½, √2), e an integer: ln m = 2·atanh(s) = 2s + 2s³/3
// + 2s⁵/5 + …, s = (m − 1)/(m + 1), |s| ≤ 0.1716, so s² ≤ 0.0295 and eleven
// terms reach 1e−17; e · ln 2 in two parts, the first with few enough bits
// that e times it is exact.
ROZ_INLINE double LogOfParts(double m, double e) {
    const double f = m - 1;  // exact
    const double s = f / (2 + f);
    const double s2 = s * s;
    double series = 2.0 / 23;
    for (int k = 21; k >= 3; k -= 2)
        series = series * s2 + 2.0 / k;
    const double logM = 2 * s + s * s2 * series;
    constexpr double kLn2High = 6.93147180369123816490e-01;
    constexpr double kLn2Low = 1.90821492927058770002e-10;
    return e * kLn2High + (logM + e * kLn2Low);
}

}  // namespace

double PortableLog(double x) {
    if (!(x > 0) || !(x <= std::numeric_limits<double>::max()))
        return 0.0;
    // x = m · 2^e with m in [√½, √2): the exponent from the bits, exactly.
    int e = 0;
    if (x < std::numeric_limits<double>::min()) {
        x *= 0x1p54;
        e = -54;
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    e += int((bits >> 52) & 0x7FF) - 1023;
    double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    if (m > 1.4142135623730951) {
        m /= 2;
        ++e;
    }
    return LogOfParts(m, double(e));
}

namespace {

// c[0] + c[1]·r + … + c[7]·r⁷ by Horner's rule, highest power first.
ROZ_INLINE double Polynomial(const double (&c)[8], double r) {
    double value = c[7];
    for (int i = 6; i >= 0; --i)
        value = value * r + c[i];
    return value;
}

// The coefficients of AS 241, lowest power first: the central range
// |p − ½| ≤ 0.425, then r = √−ln(min(p, 1 − p)) up to 5 and beyond.
constexpr double kCentralNumerator[8] = {
    3.3871328727963666080e+0, 1.3314166789178437745e+2, 1.9715909503065514427e+3, 1.3731693765509461125e+4,
    4.5921953931549871457e+4, 6.7265770927008700853e+4, 3.3430575583588128105e+4, 2.5090809287301226727e+3};
constexpr double kCentralDenominator[8] = {1.0,
                                           4.2313330701600911252e+1,
                                           6.8718700749205790830e+2,
                                           5.3941960214247511077e+3,
                                           2.1213794301586595867e+4,
                                           3.9307895800092710610e+4,
                                           2.8729085735721942674e+4,
                                           5.2264952788528545610e+3};
constexpr double kNearNumerator[8] = {1.42343711074968357734e+0, 4.63033784615654529590e+0,
                                      5.76949722146069140550e+0, 3.64784832476320460504e+0,
                                      1.27045825245236838258e+0, 2.41780725177450611770e-1,
                                      2.27238449892691845833e-2, 7.74545014278341407640e-4};
constexpr double kNearDenominator[8] = {1.0,
                                        2.05319162663775882187e+0,
                                        1.67638483018380384940e+0,
                                        6.89767334985100004550e-1,
                                        1.48103976427480074590e-1,
                                        1.51986665636164571966e-2,
                                        5.47593808499534494600e-4,
                                        1.05075007164441684324e-9};
constexpr double kFarNumerator[8] = {6.65790464350110377720e+0, 5.46378491116411436990e+0,
                                     1.78482653991729133580e+0, 2.96560571828504891230e-1,
                                     2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                     2.71155556874348757815e-5, 2.01033439929228813265e-7};
constexpr double kFarDenominator[8] = {1.0,
                                       5.99832206555887937690e-1,
                                       1.36929880922735805310e-1,
                                       1.48753612908506148525e-2,
                                       7.86869131145613259100e-4,
                                       1.84631831751005468180e-5,
                                       1.42151175831644588870e-7,
                                       2.04426310338993978564e-15};

}  // namespace

double StandardNormalQuantile(double p) {
    if (!(p >= 0 && p <= 1))
        return 0.0;
    // Both end points must return before the tail branch: PortableLog gives 0 for 0, which would
    // make r 0 and the result finite.
    if (p == 0)
        return -std::numeric_limits<double>::infinity();
    if (p == 1)
        return std::numeric_limits<double>::infinity();
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        // 0.180625 is 0.425², so r falls from 0.180625 at p = 0.5 to 0 at the edge of the range; p
        // = 0.9 gives q = 0.4 and r = 0.020625.
        const double r = 0.180625 - q * q;
        return q * Polynomial(kCentralNumerator, r) / Polynomial(kCentralDenominator, r);
    }
    // Both tails share one curve through the smaller probability, and the sign is restored at the
    // end. For p = 0.01, −ln p ≈ 4.605 and r ≈ 2.146, so the near pair is evaluated at about
    // 0.546.
    double r = std::sqrt(-PortableLog(q < 0 ? p : 1 - p));
    double value;
    if (r <= 5.0) {
        r -= 1.6;
        value = Polynomial(kNearNumerator, r) / Polynomial(kNearDenominator, r);
    } else {
        r -= 5.0;
        value = Polynomial(kFarNumerator, r) / Polynomial(kFarDenominator, r);
    }
    return q < 0 ? -value : value;
}

namespace {

// PortableLog without branches, for x in [DBL_MIN, 0.5] (the tails'
// min(p, 1 − p)): the same operations, the exponent taken as a double from
// its bits (2^52 + bits − 2^52, exact).
ROZ_INLINE double TailLog(double x) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    constexpr double kTwo52 = 0x1p52;
    const double biased =
        std::bit_cast<double>(((bits >> 52) & 0x7FF) | std::bit_cast<std::uint64_t>(kTwo52)) - kTwo52;
    const double m0 = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const bool above = m0 > 1.4142135623730951;
    const double m = above ? m0 / 2 : m0;
    const double e = (biased - 1023) + (above ? 1.0 : 0.0);
    return LogOfParts(m, e);
}

// StandardNormalQuantile of p outside the central range, for p in
// [DBL_MIN, 1 − 2^−53]:
// both rational functions evaluated, one chosen.
ROZ_INLINE double TailQuantile(double p) {
    const double q = p - 0.5;
    const double r = std::sqrt(-TailLog(q < 0 ? p : 1 - p));
    const double near = r - 1.6, far = r - 5.0;
    const double nearValue = Polynomial(kNearNumerator, near) / Polynomial(kNearDenominator, near);
    const double farValue = Polynomial(kFarNumerator, far) / Polynomial(kFarDenominator, far);
    const double value = r <= 5.0 ? nearValue : farValue;
    return q < 0 ? -value : value;
}

constexpr std::size_t kTailChunk = 64;

// The quantiles of `count` tail numbers side by side.
ROZ_WIDE_VECTORS
void TailQuantiles(const double* p, double* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        out[i] = TailQuantile(p[i]);
}

}  // namespace

ROZ_WIDE_VECTORS
void StandardNormalQuantiles(const double* p, double* out, std::size_t n) {
    // The central range for all of them side by side, then the tails (about
    // 15 % of uniform numbers) gathered and side by side too: one by one,
    // each would wait for the long chain of the one before, and the branch
    // that finds them would guess wrong every few numbers.
    for (std::size_t i = 0; i < n; ++i) {
        const double q = p[i] - 0.5;
        const double r = 0.180625 - q * q;
        out[i] = q * Polynomial(kCentralNumerator, r) / Polynomial(kCentralDenominator, r);
    }
    for (std::size_t first = 0; first < n; first += kTailChunk) {
        const std::size_t size = std::min(kTailChunk, n - first);
        std::size_t where[kTailChunk];
        double tailP[kTailChunk], value[kTailChunk];
        std::size_t tails = 0;
        bool others = false;
        // Outside the central range: TailQuantile's, or (at the ends of
        // (0, 1), beyond, subnormal, not a number) StandardNormalQuantile's
        // itself. Without branches, which would guess wrong every few numbers.
        for (std::size_t i = 0; i < size; ++i) {
            const double v = p[first + i];
            const bool outside = !(std::fabs(v - 0.5) <= 0.425);
            const bool tail = outside & (v >= std::numeric_limits<double>::min()) & (v < 1);
            where[tails] = first + i;
            tails += tail ? 1 : 0;
            others |= outside & !tail;
        }
        for (std::size_t j = 0; j < tails; ++j)
            tailP[j] = p[where[j]];
        TailQuantiles(tailP, value, tails);
        for (std::size_t j = 0; j < tails; ++j)
            out[where[j]] = value[j];
        for (std::size_t i = first; i < first + size && others; ++i) {
            const double v = p[i];
            if (!(std::fabs(v - 0.5) <= 0.425) && !(v >= std::numeric_limits<double>::min() && v < 1))
                out[i] = StandardNormalQuantile(v);
        }
    }
}

}  // namespace roz
