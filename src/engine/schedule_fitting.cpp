#include "schedule_fitting.h"

#include <cmath>
#include <vector>

#include "dimensions.h"
#include "indicators.h"
#include "number_symbols.h"
#include "number_text.h"
#include "numeric_helpers.h"

namespace roz {

namespace {

constexpr const char* kSevenDecimalFormat = "###########0.0######";
constexpr double kFactorCeiling = 205;
constexpr int kBisections = 50;
constexpr int kRepetitions = 30;

// Life expectancy of factor · rates, the products neither rounded nor capped.
double LifeExpectancyOfScaled(int n, std::span<const double> rates, double factor,
                              std::vector<double>& scaled) {
    for (std::size_t a = 0; a < rates.size(); ++a)
        scaled[a] = factor * rates[a];
    return LifeExpectancyOfRates(n, scaled);
}

// Scales, rounds and caps every rate; returns the new last rate.
double ScaleRoundAndCap(int n, std::span<double> rates, double factor) {
    const double cap = MortalityCap(n);
    for (double& rate : rates)
        rate = MinOf(cap, SevenDecimals(factor * rate));
    return rates.empty() ? 0.0 : rates.back();
}

}  // namespace

double SevenDecimalsAsText(double x) {
    // The text is the grids' own; reading it back with the separator it was
    // written with gives the value a user would see.
    double value = 0;
    ParseNumber(FormatNumber(x, kSevenDecimalFormat), DecimalSeparator(), value);
    return value;
}

double SevenDecimals(double x) {
    // The fitting rounds thousands of values; away from a halfway point the
    // text's digits are those of the nearest whole number of ten-millionths,
    // and k / 10^7, correctly rounded, is the double the text reads back as.
    // Within 10^-6 of a halfway point, or for numbers of 100 and more, the
    // text itself decides.
    const double scaled = std::fabs(x) * 1e7;
    if (!(scaled < 1e9))
        return SevenDecimalsAsText(x);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return SevenDecimalsAsText(x);
    const double k = fraction > 0.5 ? whole + 1 : whole;
    if (k == 0)
        return 0;
    return std::copysign(k / 1e7, x);
}

bool ZeroToSevenDecimals(double x) {
    // The shortest text of |x| is below 0.00000005 exactly when |x| is below
    // the double nearest to it: reading text back keeps the order.
    return std::fabs(x) < 0.00000005;
}

double MortalityCap(int n) {
    return 2.0 / n - 0.0000001;
}

double MaxLifeExpectancy(int n, int A) {
    Dimensions d;
    d.n = n;
    d.A = A;
    return (d.E() - 1) * double(n) + n / 3.0;
}

double FitMortalityFactor(int n, std::span<const double> rates, double target) {
    std::vector<double> scaled(rates.size());
    double lo = 0, hi = kFactorCeiling, mid = 0;
    // The life expectancies at the ends of the bracket are those of the
    // midpoint that became the end: kept rather than computed again, with
    // the same values.
    double eLo = LifeExpectancyOfScaled(n, rates, lo, scaled);
    double eHi = LifeExpectancyOfScaled(n, rates, hi, scaled);
    for (int i = 0; i < kBisections; ++i) {
        mid = (lo + hi) / 2;
        const double eMid = LifeExpectancyOfScaled(n, rates, mid, scaled);
        if (ZeroToSevenDecimals(eLo - target))
            return lo;
        if (ZeroToSevenDecimals(eHi - target))
            return hi;
        if (ZeroToSevenDecimals(eMid - target))
            return mid;
        if (eMid > target) {  // too little mortality
            lo = mid;
            eLo = eMid;
        } else {
            hi = mid;
            eHi = eMid;
        }
    }
    return mid;
}

double FitMortalitySchedule(int n, std::span<double> rates, double target) {
    if (rates.empty())
        return 0;
    if (static_cast<float>(target) == static_cast<float>(n / 2.0)) {
        // Nearly everybody dies in the first age group.
        rates[0] = MortalityCap(n);
        return 0;
    }
    double factor = FitMortalityFactor(n, rates, target);
    double last = ScaleRoundAndCap(n, rates, factor);
    for (int i = 0; i < kRepetitions; ++i) {
        factor = FitMortalityFactor(n, rates, target);
        const double now = ScaleRoundAndCap(n, rates, factor);
        const double difference = now - last;
        last = now;
        if (ZeroToSevenDecimals(difference))
            break;
    }
    return factor;
}

}  // namespace roz
