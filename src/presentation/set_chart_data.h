#pragma once
// What the projection set chart shows, taken from the indicator tables of
// the open scenario and its references and from the open scenario's
// simulated bands (a quantile file or a finished run).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "indicator_table.h"
#include "path_samples.h"
#include "quantile_file.h"
#include "set_chart.h"

namespace roz {

struct Scenario;

// The indicators the chart can show, in the order of a choice list.
inline constexpr Indicator kSetIndicators[] = {
    Indicator::Population,     Indicator::Births,    Indicator::Deaths,        Indicator::TotalFertility,
    Indicator::LifeExpectancy, Indicator::MedianAge, Indicator::OldDependency,
};
// By the indicators file's key ("population", "tfr", "e0", …); nothing for
// a key that is not one of kSetIndicators.
std::optional<Indicator> SetIndicatorByKey(std::string_view key);
// "Population", "Total fertility rate", …
std::string SetIndicatorTitle(Indicator indicator);

// One scenario of the set with its table; the first one given is the open
// scenario.
struct SetMember {
    const Scenario* Data = nullptr;
    const IndicatorTable* Table = nullptr;
    std::string Label;  // ReferenceLabel: its small header or file name
};

// What the chart draws and for whom.
struct SetChoice {
    Indicator Kind = Indicator::Population;
    // The states by their names in the open scenario; empty: the whole
    // population. Population, births and deaths sum the states; the other
    // indicators take one state's own rows, and the whole population's for
    // several.
    std::vector<std::string> States;
    // Life expectancy is by sex (females unless males are asked for); the
    // others are of both sexes.
    IndicatorSex Sex = IndicatorSex::All;
};

// The states the choice shows of the scenario's (0-based), matched by name;
// {kWholePopulation} for the whole population; empty when the scenario lacks
// one of them.
std::vector<int> SetStatesOf(const Scenario& scenario, const SetChoice& choice);

// A variant's small header repeats its source's and adds what was done: a
// reference's label that begins with the open scenario's is named by the
// rest ("high fertility (+0.5)"), so that the difference is what shows.
std::string SetReferenceLabel(const std::string& label, const std::string& openLabel);

// The chart's lines, one per member in its colour and dash (a member that
// lacks one of the states is left out), the title and the unit; the base
// year is the open scenario's starting year. No bands.
SetChartData ProjectionSetData(std::span<const SetMember> members, const SetChoice& choice);

// The bands of the open scenario's quantile file for the choice: its rows of
// that quantity, state ("all" or the one state chosen), sex and no age, at
// the year (periods at their middle, `yearStep` the period's length). Empty
// for several states (quantiles do not add up), for births and deaths, which
// the file has not, and where a quantile is missing.
std::vector<SetBand> SetBandsFromQuantiles(std::span<const QuantileRow> rows, const SetChoice& choice,
                                           int yearStep);

// Why bands do not belong to the open scenario's line (the first series of
// `data`): other years, or, for the population, another value at the base
// year, where every path starts from the same population; nothing when they
// belong.
std::optional<std::string> SetBandsMismatch(std::span<const SetBand> bands, const SetChartData& data);

// The bands of one value per time point (UncertaintyResult's
// PopulationOfStates), at the years of the table.
std::vector<SetBand> SetBandsOfTimePoints(std::span<const ValueBand> bands, const IndicatorTable& table);

}  // namespace roz
