#pragma once
// Fitting one age schedule to a target indicator: a fertility schedule to a
// total fertility rate, net migration to a net total, mortality rates to a
// life expectancy at birth.
//
// Fertility and migration are proportional to their indicator and are
// scaled in one step. Life expectancy falls as all rates of a schedule are
// multiplied by a growing factor, but not in proportion, so the factor is
// searched for by bisection; because the fitted rates are kept to seven
// decimals and held below the rate at which everybody dies, the search is
// repeated on the rounded schedule until its last rate settles.

#include <span>

namespace roz {

// x to seven decimals (half away from zero), as the grids write numbers:
// the equality test of the fitting is SevenDecimals(a − b) == 0.
double SevenDecimals(double x);
// The same by way of the text itself (what SevenDecimals must equal).
double SevenDecimalsAsText(double x);
// SevenDecimals(x) == 0, without rounding.
bool ZeroToSevenDecimals(double x);

// The largest rate a fitted schedule may hold: just below 2/n, where the
// probability of dying within the age group reaches 1.
double MortalityCap(int n);

// The largest life expectancy any schedule of A groups of n years reaches:
// every rate 0, (E − 1)·n + n/3.
double MaxLifeExpectancy(int n, int A);

// The factor f in [0, 205] for which LifeExpectancyOfRates(f·rates) equals
// target to seven decimals, by at most 50 bisections; when none is found,
// the last midpoint (the closest schedule found).
double FitMortalityFactor(int n, std::span<const double> rates, double target);

// Fits rates (all ≥ 0) to the life expectancy target: scaled by the factor,
// kept to seven decimals and capped, then fitted again on the result until
// its last rate no longer changes (at most 30 more times). A target of n/2
// sets only the first rate, to the cap. Returns the last factor (0 for n/2).
double FitMortalitySchedule(int n, std::span<double> rates, double target);

}  // namespace roz
