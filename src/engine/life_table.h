#pragma once
// Period life tables with the extension of mortality to age 100.
//
// The scenario's age groups end with an open-ended group; the life table runs
// instead to age 100 in E groups of n years. The probabilities of dying of the
// given groups come from the central death rates; beyond them (and for the
// last given group itself) a geometric curve fitted on the last four given
// groups takes over. The tables give the person-years L_k that the projection
// uses for survival and the life expectancy at birth.

#include <cstddef>
#include <span>

#include "dimensions.h"

namespace roz {

// One table: the A rates of one state, period and sex (in age order) in,
// the E person-years out (personYears.size() is E); returns e0.
//
// This is the single routine behind both ComputeLifeTables and
// LifeExpectancyOfRates, so that both give identical results for identical
// rates. It needs no memory of its own: the probabilities of dying are kept
// in personYears until they are turned into person-years.
double ScheduleLifeTable(int n, std::span<const double> rates, std::span<double> personYears);

// Probabilities of dying of the groups A … q.size() (1-based; the given
// groups 1 … A already filled), fitted on the groups A−3 … A. Nothing is
// done when q has fewer than A cells. Exposed for the tests of the extension.
void ExtendMortality(int A, std::span<double> q);

// Every table of a mortality array laid out as MortalityRates (S·P·2·A).
// personYears and survivalRatios have S·P·2·E cells, position
// ((s·P + p)·2 + x)·E + k − 1; lifeExpectancy has S·P·2 cells laid out as
// LifeExpectancy. SurvivalRatios_k = L_{k+1} / L_k (divisor 0 taken as 1), and
// 0 for the last group. The caller provides full-size arrays; a table whose
// cells do not fit into all of them is skipped rather than read or written
// out of bounds. A table whose rates are those of the period before, bit for
// bit, is copied from that period's table.
void ComputeLifeTables(const Dimensions& d, std::span<const double> mortality, std::span<double> personYears,
                       std::span<double> survivalRatios, std::span<double> lifeExpectancy);

// The same, but a table that repeats the period before is not copied:
// sources[t] (S·P·2 cells, laid out as LifeExpectancy) is the table whose
// person-years and survival ratios table t has — t itself, or the first of a
// run of equal schedules. Its life expectancy is copied as above.
void ComputeLifeTables(const Dimensions& d, std::span<const double> mortality, std::span<double> personYears,
                       std::span<double> survivalRatios, std::span<double> lifeExpectancy,
                       std::span<std::size_t> sources);

}  // namespace roz
