// Summary indicators of one state and of the whole population.

#include "indicators.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "population_totals.h"
#include "scenario_projection.h"

namespace roz {
namespace {

// Two states, n = 5, A = 4, P = 2; only the arrays an indicator reads.
struct Arrays {
    Dimensions d{5, 4, 2, 2};
    std::vector<double> fertility, population, lifeExpectancy, totals, migration;
    Arrays() {
        fertility = {0, 0.1, 0.05, 0, /*p1*/ 0, 0.2, 0.1, 0,     // state 0
                     0, 0.3, 0.1,  0, /*p1*/ 0, 0,   0,   0.4};  // state 1
        population.assign(d.PopulationCells(), 0.0);
        migration.assign(d.MigrationCells(), 0.0);
        lifeExpectancy = {70, 80, 71, 81,   // state 0: p0 males, females, p1 males, females
                          60, 65, 61, 66};  // state 1
    }
    double& Women(int t, int s, int a) { return population[PopulationPosition(d, t, s, 1, a)]; }
};

TEST(Indicators, StateTFRIsNTimesTheSumOfRates) {
    Arrays w;
    EXPECT_DOUBLE_EQ(StateTFR(w.d, w.fertility, 0, 0), 0.75);
    EXPECT_DOUBLE_EQ(StateTFR(w.d, w.fertility, 1, 1), 2.0);
}

// Group 2: women 100 and 300 weight 0.1 and 0.3 to 0.25; group 3: only
// state 0 has women, 0.05; groups 1 and 4 have no women at all and add 0,
// even where a state has a rate (group 4 of state 1 in period 1).
TEST(Indicators, TotalTFRWeightsByWomenAtTheStartOfThePeriod) {
    Arrays w;
    w.Women(0, 0, 1) = 100;
    w.Women(0, 1, 1) = 300;
    w.Women(0, 0, 2) = 50;
    EXPECT_DOUBLE_EQ(TotalTFR(w.d, w.fertility, w.population, 0), 5 * (0.25 + 0.05));
    // Period 1 weights by time point 1, which has no women: 0.
    EXPECT_EQ(TotalTFR(w.d, w.fertility, w.population, 1), 0);
    w.Women(1, 1, 3) = 10;
    EXPECT_DOUBLE_EQ(TotalTFR(w.d, w.fertility, w.population, 1), 5 * 0.4);
}

// One-year groups by hand: the TFR is n = 1 times the weighted rates, the
// plain sum 0.1 + 0.2 (five-year groups would make it 1.5).
TEST(Indicators, TotalTFROfOneYearGroups) {
    const Dimensions d{1, 4, 1, 1};
    const std::vector<double> fertility = {0, 0.1, 0.2, 0};
    std::vector<double> population(d.PopulationCells(), 0.0);
    for (int a = 0; a < 4; ++a)
        population[PopulationPosition(d, 0, 0, 1, a)] = 100;
    EXPECT_DOUBLE_EQ(TotalTFR(d, fertility, population, 0), 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(StateTFR(d, fertility, 0, 0), 0.1 + 0.2);
}

TEST(Indicators, LifeExpectancyOfAStateAndOfThePopulation) {
    Arrays w;
    EXPECT_EQ(StateLifeExpectancy(w.d, w.lifeExpectancy, 1, 1, 0), 61);
    EXPECT_EQ(StateLifeExpectancy(w.d, w.lifeExpectancy, 0, 0, 1), 80);
    // Males at time point 0: 300 in state 0, 100 in state 1.
    for (int a = 0; a < 4; ++a) {
        w.population[PopulationPosition(w.d, 0, 0, 0, a)] = 75;
        w.population[PopulationPosition(w.d, 0, 1, 0, a)] = 25;
    }
    ComputePopulationTotals(w.d, w.population, w.totals);
    EXPECT_DOUBLE_EQ(TotalLifeExpectancy(w.d, w.lifeExpectancy, w.totals, 0, 0),
                     (70 * 300 + 60 * 100) / 400.0);
    // No women anywhere, and nobody at all at time point 1: 0.
    EXPECT_EQ(TotalLifeExpectancy(w.d, w.lifeExpectancy, w.totals, 0, 1), 0);
    EXPECT_EQ(TotalLifeExpectancy(w.d, w.lifeExpectancy, w.totals, 1, 0), 0);
}

TEST(Indicators, NetMigrationSumsOneSex) {
    Arrays w;
    for (int a = 0; a < 4; ++a) {
        w.migration[MigrationPosition(w.d, 0, 1, 0, a)] = 2.5 * a;  // 15
        w.migration[MigrationPosition(w.d, 1, 1, 0, a)] = -1;       // −4
        w.migration[MigrationPosition(w.d, 1, 1, 1, a)] = 100;      // the other sex
    }
    EXPECT_EQ(StateNetMigration(w.d, w.migration, 0, 1, 0), 15);
    EXPECT_EQ(StateNetMigration(w.d, w.migration, 1, 1, 0), -4);
    EXPECT_EQ(TotalNetMigration(w.d, w.migration, 1, 0), 11);
    EXPECT_EQ(TotalNetMigration(w.d, w.migration, 1, 1), 400);
    EXPECT_EQ(TotalNetMigration(w.d, w.migration, 0, 0), 0);
}

// With one state the whole-population values are the state's, as long as
// every age group has women and the sex has population.
TEST(Indicators, OneStateTotalsEqualTheState) {
    Scenario s = test::EmptyScenario(5, 6, 1, 3);
    const Dimensions d = s.Dims();
    for (std::size_t i = 0; i < s.FertilityRates.size(); ++i)
        s.FertilityRates[i] = 0.01 * double(i % 6);
    std::fill(s.MortalityRates.begin(), s.MortalityRates.end(), 0.02);
    std::fill(s.StartingPopulation.begin(), s.StartingPopulation.end(), 500.0);
    ProjectionResult result = ProjectScenario(s);
    for (int p = 0; p < d.P; ++p) {
        EXPECT_DOUBLE_EQ(TotalTFR(d, s.FertilityRates, result.ProjectedPopulation, p),
                         StateTFR(d, s.FertilityRates, 0, p));
        for (int x = 0; x < 2; ++x)
            EXPECT_DOUBLE_EQ(TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, x),
                             StateLifeExpectancy(d, result.LifeExpectancy, 0, p, x));
    }
}

TEST(Indicators, IndicesOutOfRangeGiveZero) {
    Arrays w;
    ComputePopulationTotals(w.d, w.population, w.totals);
    EXPECT_EQ(StateTFR(w.d, w.fertility, 2, 0), 0);
    EXPECT_EQ(StateTFR(w.d, w.fertility, 0, -1), 0);
    EXPECT_EQ(TotalTFR(w.d, w.fertility, w.population, 2), 0);
    EXPECT_EQ(StateLifeExpectancy(w.d, w.lifeExpectancy, 0, 0, 2), 0);
    EXPECT_EQ(TotalLifeExpectancy(w.d, w.lifeExpectancy, w.totals, 5, 0), 0);
    EXPECT_EQ(StateNetMigration(w.d, w.migration, -1, 0, 0), 0);
    EXPECT_EQ(TotalNetMigration(w.d, std::vector<double>(), 0, 0), 0);
}

}  // namespace
}  // namespace roz
