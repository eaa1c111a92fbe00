#pragma once
// A scenario's mortality from a Lee–Carter fit: every period's rates are the
// mean of the annual rates of its years — observed where the history has the
// year, the central forecast beyond it — each year's rates first combined
// over the history's ages into the scenario's age groups as
// Σ m·L / Σ L with L the person-years of that year's own life table. The
// scenario's groups must each be a union of the history's groups: a
// scenario group that would split a history group is refused with both
// named. Rates enter the scenario rounded to seven decimals, as the scenario
// file holds them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lee_carter.h"
#include "mortality_history.h"
#include "scenario.h"

namespace roz {

// The fit of one history state and sex, for scenario state Target.
struct ForecastSeries {
    std::size_t HistoryState = 0;
    int Sex = 0;
    int Target = 0;  // the scenario's state, from 0
    LeeCarterFit Fit;
};

// The annual rates by the history's ages of one year: observed when the
// history holds every age of it, else the forecast at k.
std::vector<double> YearRates(const MortalityHistory& history, const ForecastSeries& series, int year,
                              double k, LeeCarterJumpOff jumpOff);

// How the history's age groups fall into the scenario's n-year groups
// 0 … A−1 (the last open): group[j] is the scenario group of history group
// j; an empty text when they fit, else the reason.
std::string HistoryGroupsInto(const MortalityHistory& history, int n, int A, std::vector<int>& group);

// Σ m·L / Σ L over the history groups of each scenario group, L from the
// life table of `rates` (history ages, the open group's L summing the
// table's groups beyond it).
std::vector<double> CombinedRates(const MortalityHistory& history, const std::vector<int>& group, int A,
                                  const std::vector<double>& rates);

struct MortalityForecast {
    std::string Error;                   // empty when it succeeded
    std::vector<double> MortalityRates;  // the scenario's whole array
    bool Ok() const { return Error.empty(); }
};

// The scenario's mortality array with the series' states and sexes
// replaced by the central forecast, the others as they were.
MortalityForecast ForecastScenarioMortality(const Scenario& scenario, const MortalityHistory& history,
                                            const std::vector<ForecastSeries>& series,
                                            LeeCarterJumpOff jumpOff, std::string_view fileName);

}  // namespace roz
