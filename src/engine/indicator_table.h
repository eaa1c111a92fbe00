#pragma once
// The indicators of a projection for every period and time point, state and
// sex: the components of change (births, deaths, net migration, net
// transfers between states), the crude birth and death rates, the growth
// rate, the total fertility rate and life expectancy at birth per period,
// and per time point the population, the young and old dependency ratios
// and the median age.
//
// One table of rows serves every reader: the indicators file, the window's
// table and chart. A value that is not defined (a dependency ratio or median
// that would need to split the open age group, a ratio with an empty
// denominator) is an empty optional; every defined value is finite.

#include <optional>
#include <string_view>
#include <vector>

#include "projection.h"
#include "projection_result.h"
#include "scenario.h"
#include "whole_population.h"

namespace roz {

// In the order of the table's rows.
enum class Indicator {
    Births,
    Deaths,
    NetMigration,
    NetTransfers,
    StartRounding,
    CrudeBirthRate,
    CrudeDeathRate,
    GrowthRate,
    TotalFertility,
    LifeExpectancy,
    Population,
    YoungDependency,
    OldDependency,
    MedianAge,
};
inline constexpr Indicator kIndicators[] = {
    Indicator::Births,         Indicator::Deaths,        Indicator::NetMigration,
    Indicator::NetTransfers,   Indicator::StartRounding, Indicator::CrudeBirthRate,
    Indicator::CrudeDeathRate, Indicator::GrowthRate,    Indicator::TotalFertility,
    Indicator::LifeExpectancy, Indicator::Population,    Indicator::YoungDependency,
    Indicator::OldDependency,  Indicator::MedianAge,
};

// In the order of the table's rows; All is both sexes together.
enum class IndicatorSex { Male, Female, All };
inline constexpr IndicatorSex kIndicatorSexes[] = {IndicatorSex::Male, IndicatorSex::Female,
                                                   IndicatorSex::All};

// Whether an indicator has a value per period (from time point p to p + 1)
// rather than per time point.
bool IsPeriodIndicator(Indicator indicator);
// Whether an indicator has rows for sex: births and the TFR only for both
// sexes together, life expectancy only for males and females, the others
// for all three.
bool IndicatorHasSex(Indicator indicator, IndicatorSex sex);
// Whether an indicator has a value for the first period only (the rounding
// of the starting population).
bool IsFirstPeriodIndicator(Indicator indicator);
// The names in data files: "births", "deaths", "net_migration",
// "net_transfers", "start_rounding", "crude_birth_rate", "crude_death_rate", "growth_rate",
// "tfr", "e0", "population", "young_dependency", "old_dependency",
// "median_age"; and "male", "female", "all".
std::string_view IndicatorKey(Indicator indicator);
std::string_view IndicatorSexKey(IndicatorSex sex);

struct IndicatorRow {
    Indicator Kind = Indicator::Births;
    int State = kWholePopulation;  // 0 … S−1, or kWholePopulation
    IndicatorSex Sex = IndicatorSex::All;
    // P values by period (one for a first-period indicator), or T values by
    // time point.
    std::vector<std::optional<double>> Values;
};

struct IndicatorTable {
    int StartYear = 0;
    int YearStep = 0;  // n: years from one time point to the next
    int PeriodCount = 0;
    int StateCount = 0;
    // By indicator, then state (0 … S−1, then the whole population), then
    // sex (males, females, both), as far as the indicator has that sex.
    std::vector<IndicatorRow> Rows;

    // The year of time point t, which is also the first year of period t.
    int Year(int t) const { return StartYear + t * YearStep; }
    // The row of an indicator, state and sex; nullptr where there is none.
    const IndicatorRow* Find(Indicator indicator, int state, IndicatorSex sex) const;
};

// The indicators of a scenario from the result and the components of the
// same projection of it (ProjectScenario with components). Arrays shorter than their
// full size count their missing cells as 0.
//
// Per state s, sex x and period p (the whole population sums the states,
// both sexes sum the sexes; each sex receives half of the births):
//   net migration M = the net migrants given for the period, less the
//     emigrants a cohort did not have where the projection held it at 0;
//   net transfers = the persons arriving from the other states less those
//     leaving for them; over the whole population the moves cancel, and its
//     value is the projection's TransferExcess (exactly 0 as long as the
//     rates out of every state sum to 0 … 1; a single state has none);
//   start rounding (first period only) = the persons the split of the
//     starting open age group into whole persons adds,
// so that N(p+1) − N(p) = births − deaths + M + net transfers (+ the start
// rounding in the first period);
//   crude birth and death rates = 1000 · births (deaths) / person-years,
//     person-years n · (N(p) + N(p+1)) / 2; 0 without person-years;
//   growth rate = 100 · ln(N(p+1) / N(p)) / n, % a year; 0 when either
//     population is not positive.
// The TFR and e0 are StateTFR and StateLifeExpectancy per state, TotalTFR
// and TotalLifeExpectancy for the whole population; the age structure per
// time point is MeasureAgeStructure.
IndicatorTable ComputeIndicatorTable(const Scenario& scenario, const ProjectionResult& result,
                                     const ProjectionComponents& components);

}  // namespace roz
