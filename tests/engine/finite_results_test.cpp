// Rates and populations near the limits of double precision: the projection,
// the life tables, the totals and the indicators keep every value finite,
// holding overflows at the largest finite value of their sign and turning
// NaN into 0.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "indicators.h"
#include "projection.h"
#include "scenario_projection.h"

namespace roz {
namespace {

using test::AllFinite;
using test::EmptyScenario;

constexpr double kLargest = std::numeric_limits<double>::max();

// A plausible scenario of S states, five-year groups, four periods, that a
// case then makes hostile.
Scenario Ordinary(int S) {
    Scenario s = EmptyScenario(5, 16, S, 4);
    for (std::size_t i = 0; i < s.StartingPopulation.size(); ++i)
        s.StartingPopulation[i] = 1000 + double(i % 16) * 10;
    for (std::size_t i = 0; i < s.FertilityRates.size(); ++i)
        s.FertilityRates[i] = (i % 16) >= 3 && (i % 16) < 10 ? 0.08 : 0;
    for (std::size_t i = 0; i < s.MortalityRates.size(); ++i)
        s.MortalityRates[i] = 0.001 * std::exp(0.3 * double(i % 16));
    for (std::size_t i = 0; i < s.MigrationValues.size(); ++i)
        s.MigrationValues[i] = 20;
    for (std::size_t i = 0; i < s.TransitionRates.size(); ++i)
        s.TransitionRates[i] = 0.02;
    return s;
}

// Every value of an array set to v, or to ±v alternately.
void Fill(std::vector<double>& values, double v, bool alternate = false) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = alternate && i % 2 == 1 ? -v : v;
}

struct HostileCase {
    const char* what;
    void (*make)(Scenario&);
};

const HostileCase kHostileCases[] = {
    {"fertility 9e299", [](Scenario& s) { Fill(s.FertilityRates, 9e299); }},
    {"fertility of both signs", [](Scenario& s) { Fill(s.FertilityRates, 9e299, true); }},
    {"fertility infinite", [](Scenario& s) { Fill(s.FertilityRates, HUGE_VAL); }},
    {"mortality 9e299", [](Scenario& s) { Fill(s.MortalityRates, 9e299); }},
    {"mortality -9e299", [](Scenario& s) { Fill(s.MortalityRates, -9e299); }},
    {"mortality NaN", [](Scenario& s) { Fill(s.MortalityRates, std::nan("")); }},
    {"mortality 1e-300", [](Scenario& s) { Fill(s.MortalityRates, 1e-300, true); }},
    {"population 1e307", [](Scenario& s) { Fill(s.StartingPopulation, 1e307); }},
    {"population the largest double", [](Scenario& s) { Fill(s.StartingPopulation, kLargest); }},
    {"population infinite", [](Scenario& s) { Fill(s.StartingPopulation, HUGE_VAL); }},
    {"population 1e307, fertility 9e299",
     [](Scenario& s) {
         Fill(s.StartingPopulation, 1e307);
         Fill(s.FertilityRates, 9e299);
     }},
    {"migration -1e308", [](Scenario& s) { Fill(s.MigrationValues, -1e308); }},
    {"migration 1e308", [](Scenario& s) { Fill(s.MigrationValues, 1e308); }},
    {"migration of both signs, population 1e307",
     [](Scenario& s) {
         Fill(s.MigrationValues, 1e308, true);
         Fill(s.StartingPopulation, 1e307);
     }},
    {"transitions 9e299", [](Scenario& s) { Fill(s.TransitionRates, 9e299); }},
    {"transitions of both signs, population 1e307",
     [](Scenario& s) {
         Fill(s.TransitionRates, 9e299, true);
         Fill(s.StartingPopulation, 1e307);
     }},
    {"transitions NaN", [](Scenario& s) { Fill(s.TransitionRates, std::nan("")); }},
    {"everything at once",
     [](Scenario& s) {
         Fill(s.StartingPopulation, kLargest);
         Fill(s.FertilityRates, 9e299, true);
         Fill(s.MigrationValues, 1e308, true);
         Fill(s.TransitionRates, -9e299, true);
     }},
};

TEST(FiniteResults, HostileScenariosGiveFiniteCellsTotalsAndIndicators) {
    for (const HostileCase& c : kHostileCases) {
        for (const int S : {1, 3}) {
            SCOPED_TRACE(std::string(c.what) + ", S = " + std::to_string(S));
            Scenario s = Ordinary(S);
            c.make(s);
            ProjectionResult result = ProjectScenario(s);
            const Dimensions d = s.Dims();
            ASSERT_EQ(result.ProjectedPopulation.size(), d.PopulationCells());
            EXPECT_TRUE(AllFinite(result.ProjectedPopulation));
            EXPECT_TRUE(AllFinite(result.LifeExpectancy));
            EXPECT_TRUE(AllFinite(result.PopulationTotals));
            for (int p = 0; p < d.P; ++p) {
                EXPECT_TRUE(std::isfinite(TotalTFR(d, s.FertilityRates, result.ProjectedPopulation, p)));
                for (int st = 0; st < S; ++st)
                    EXPECT_TRUE(std::isfinite(StateTFR(d, s.FertilityRates, st, p)));
                for (int x = 0; x < 2; ++x) {
                    EXPECT_TRUE(std::isfinite(
                        TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, x)));
                    EXPECT_TRUE(std::isfinite(TotalNetMigration(d, s.MigrationValues, p, x)));
                    for (int st = 0; st < S; ++st) {
                        EXPECT_TRUE(std::isfinite(StateLifeExpectancy(d, result.LifeExpectancy, st, p, x)));
                        EXPECT_TRUE(std::isfinite(StateNetMigration(d, s.MigrationValues, st, p, x)));
                        const double* rates = s.MortalityRates.data() + MortalityPosition(d, st, p, x, 0);
                        EXPECT_TRUE(std::isfinite(LifeExpectancyOfRates(d.n, {rates, std::size_t(d.A)})));
                    }
                }
            }
        }
    }
}

// An overflow keeps its sign: births beyond the range of doubles give the
// largest newborn cohort, and a large negative in-rate of the newborns gives
// the most negative one, not 0. The totals of such cohorts are held too.
TEST(FiniteResults, OverflowsAreHeldAtTheLargestValueOfTheirSign) {
    Scenario s = Ordinary(2);
    const Dimensions d = s.Dims();
    Fill(s.StartingPopulation, 1e307);
    Fill(s.FertilityRates, 9e299);
    Fill(s.TransitionRates, 0);
    s.TransitionRates[TransitionPosition(d, 0, 0, 1, 0, 0)] = -9e299;  // newborn males of 0 into 1
    ProjectionResult result = ProjectScenario(s);
    const double boys0 = result.ProjectedPopulation[PopulationPosition(d, 1, 0, 0, 0)];
    EXPECT_GT(boys0, 1e307);
    EXPECT_EQ(result.ProjectedPopulation[PopulationPosition(d, 1, 1, 0, 0)], -kLargest);
    EXPECT_EQ(result.PopulationTotals[StateTotalPosition(d, 1, 0)], kLargest);
    EXPECT_EQ(result.PopulationTotals[WholeTotalPosition(d, 0)], kLargest);
}

// The weighted life expectancy of populations whose sums overflow is still
// the weighted average: equal weights at the largest double average the
// states' values.
TEST(FiniteResults, LifeExpectancyOfHugePopulationsIsTheirAverage) {
    Dimensions d;
    d.n = 5;
    d.A = 16;
    d.S = 2;
    d.P = 1;
    const std::vector<double> e0 = {70, 72, 80, 82};  // state 0 males, females; state 1 …
    std::vector<double> totals(d.TotalsCells(), 0.0);
    for (int s = 0; s < 2; ++s)
        for (int x = 0; x < 2; ++x)
            totals[SexTotalPosition(d, 0, s, x)] = kLargest;
    EXPECT_DOUBLE_EQ(TotalLifeExpectancy(d, e0, totals, 0, 0), 75);
    EXPECT_DOUBLE_EQ(TotalLifeExpectancy(d, e0, totals, 0, 1), 77);
}

}  // namespace
}  // namespace roz
