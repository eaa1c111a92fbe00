#pragma once
// Summary indicators of the parameter arrays: total fertility rate, life
// expectancy at birth and net migration, of one state or of the whole
// population, for one period (and one sex where the parameter has one).
//
// All are pure functions of the arrays they are given, so that the editors
// can pass their working copies. The whole-population values weight the
// states by their population at the beginning of the period (time point p).
// Indices out of range and cells an array lacks count as 0. Every result is
// finite: sums that overflow are held at the largest finite value of their
// sign, and NaN cells count as 0.

#include <span>

#include "dimensions.h"

namespace roz {

// n · Σ_a f(s, p, a).
double StateTFR(const Dimensions& d, std::span<const double> fertility, int s, int p);
// n · Σ_a [Σ_s f(s, p, a)·W(s, a, p) / Σ_s W(s, a, p)], W the women of state s
// and group a at time point p; a group without women in any state adds 0.
double TotalTFR(const Dimensions& d, std::span<const double> fertility, std::span<const double> population,
                int p);
// e0 of state s, period p, sex x from an array laid out as LifeExpectancy.
double StateLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy, int s, int p, int x);
// The states' e0 of sex x weighted by their population of that sex at time
// point p (from a totals array); 0 when that population is 0 in every state.
double TotalLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy,
                           std::span<const double> totals, int p, int x);
// Net migrants of state s, sex x in period p over all age groups.
double StateNetMigration(const Dimensions& d, std::span<const double> migration, int s, int p, int x);
// The same over all states.
double TotalNetMigration(const Dimensions& d, std::span<const double> migration, int p, int x);
// Life expectancy at birth of one schedule of A mortality rates (one state,
// period and sex) with groups of n years; identical to the life table's e0.
double LifeExpectancyOfRates(int n, std::span<const double> rates);

}  // namespace roz
