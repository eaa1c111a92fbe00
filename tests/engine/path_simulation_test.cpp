// Random paths around a scenario: no randomness gives the scenario itself,
// the paths do not depend on threads or on the split of a run, the widths
// come out where the user put them, and the bands are ordered and widen.

#include "path_simulation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine_fixture.h"
#include "indicators.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace roz {
namespace {

Scenario Example(const std::string& name) {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(std::string(ROZ_EXAMPLES_DIR) + "/" + name, scenario).Ok);
    return scenario;
}

// A refused scenario makes Create return null and fill problem, which the failed expectation then
// prints.
std::unique_ptr<PathSimulation> Simulation(const Scenario& scenario, SimulationSettings settings) {
    std::string problem;
    auto simulation = PathSimulation::Create(scenario, settings, problem);
    EXPECT_TRUE(simulation) << problem;
    return simulation;
}

// The widths are listed as TFR, life expectancy, net migration and the correlation ρ between
// states. The seed is fixed at 1 unless a test passes another, so a test's paths are the same each
// time it runs.
SimulationSettings Settings(long long runs, UncertaintyWidths widths = {}, std::uint64_t seed = 1) {
    SimulationSettings settings;
    settings.Widths = widths;
    settings.Runs = runs;
    settings.Seed = seed;
    return settings;
}

// Runs all paths to the end before reading the bands, with no progress function and no cancel
// flag. The same thread count goes to the paths and to the quantiles, so a comparison of thread
// counts covers both stages.
SimulationBands RunAll(const Scenario& scenario, const SimulationSettings& settings, int threads = 0) {
    auto simulation = Simulation(scenario, settings);
    EXPECT_TRUE(RunPaths(*simulation, {threads, 0, {}, nullptr}));
    return simulation->Bands(threads);
}

// Compares the bytes because == would take 0.0 and -0.0 for equal and a NaN for different from
// itself. Two empty values count as the same; an empty one and a number do not.
bool SameBits(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(double)) == 0);
}

// The comparisons are exact: with widths of 0 a path has to go through the same arithmetic as
// ProjectScenario, down to the order of its sums. A change of summation order in either one can
// fail here by a last bit.
TEST(PathSimulation, WithoutRandomnessEveryQuantileIsTheScenariosOwnProjection) {
    for (const char* name : {"four-regions.roz", "finland-1990.roz"}) {
        Scenario scenario = Example(name);
        const SimulationBands bands = RunAll(scenario, Settings(50, {0, 0, 0, 1}));
        ProjectionResult result = ProjectScenario(scenario);
        const Dimensions d = scenario.Dims();
        auto expectAll = [&](const ValueBand& band, double expected, const char* what, int time) {
            for (const auto& q : band.Quantiles) {
                // A failed ASSERT leaves only the lambda, so the remaining bands are still
                // checked.
                ASSERT_TRUE(q) << what;
                EXPECT_EQ(*q, expected) << name << " " << what << " " << time;
            }
        };
        // Populations belong to the P + 1 time points, hence <=; the rates further down belong to
        // the P periods.
        for (int t = 0; t <= d.P; ++t) {
            expectAll(bands.Population(kWholePopulation, kBothSexes, t),
                      result.PopulationTotals[WholeTotalPosition(d, t)], "population", t);
            for (int s = 0; s < d.S; ++s)
                expectAll(bands.Population(s, 1, t), result.PopulationTotals[FemaleTotalPosition(d, t, s)],
                          "females of a state", t);
            // The bands hold pyramids of the whole population, so the expected value adds up the
            // states, in ascending order to match bit for bit.
            for (int a = 0; a < d.A; ++a) {
                double persons = 0;
                for (int s = 0; s < d.S; ++s)
                    persons += result.ProjectedPopulation[PopulationPosition(d, t, s, 1, a)];
                expectAll(bands.Pyramid(1, a, t), persons, "women of an age group", t);
            }
        }
        for (int p = 0; p < d.P; ++p) {
            expectAll(bands.Tfr(kWholePopulation, p),
                      TotalTFR(d, scenario.FertilityRates, result.ProjectedPopulation, p), "TFR", p);
            for (int x = 0; x < 2; ++x)
                expectAll(bands.E0(kWholePopulation, x, p),
                          TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, x), "e0",
                          p);
            // The band covers both sexes together, while TotalNetMigration gives one sex at a
            // time.
            expectAll(bands.NetMigration(kWholePopulation, p),
                      TotalNetMigration(d, scenario.MigrationValues, p, 0) +
                          TotalNetMigration(d, scenario.MigrationValues, p, 1),
                      "net migration", p);
        }
    }
}

TEST(PathSimulation, OneOrEightThreadsGiveTheSameBits) {
    const Scenario scenario = Example("four-regions.roz");
    // None of the widths is 0 and ρ lies between 0 and 1, so fertility, mortality, migration and
    // both shared and separate shocks all take part in the comparison.
    const SimulationSettings settings = Settings(300, {0.5, 2, 0.5, 0.7});
    const SimulationBands one = RunAll(scenario, settings, 1);
    const SimulationBands eight = RunAll(scenario, settings, 8);
    ASSERT_EQ(one.All().size(), eight.All().size());
    for (std::size_t v = 0; v < one.All().size(); ++v)
        for (int q = 0; q < kBandCount; ++q)
            ASSERT_TRUE(SameBits(one.At(v).Quantiles[q], eight.At(v).Quantiles[q])) << v;
}

// Paths 6 … 10 of a run from path 1 are the paths of a run from path 6, in
// chunks of any size.
TEST(PathSimulation, APathIsTheSameInEveryPartOfARun) {
    const Scenario scenario = Example("four-regions.roz");
    SimulationSettings whole = Settings(10, {0.5, 2, 0.5, 0.3});
    // ChunkValues reads the paths of the latest chunk, which are kept for it only on request.
    whole.KeepChunkValues = true;
    SimulationSettings part = whole;
    part.FirstRun = 6;
    part.Runs = 5;
    auto a = Simulation(scenario, whole);
    auto b = Simulation(scenario, part);
    ASSERT_TRUE(a->RunNext(10, 3));
    ASSERT_TRUE(b->RunNext(2, 1));
    // Asks for 5 paths where only 3 are left: the first call took paths 6 and 7, so this chunk is
    // cut to 8, 9 and 10.
    ASSERT_TRUE(b->RunNext(5, 2));
    EXPECT_EQ(b->ChunkFirstPath(), 8);
    ASSERT_EQ(b->ChunkPaths(), 3);
    for (long long j = 0; j < 3; ++j) {
        // Chunk indices count from 0 and path numbers from 1. The chunk of a starts at path 1, so
        // index 7 + j is path 8 + j, the same path as index j in the chunk of b.
        const auto x = a->ChunkValues(7 + j), y = b->ChunkValues(j);
        ASSERT_EQ(x.size(), y.size());
        EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof(double)), 0) << j;
    }
    // PathValues takes the path number itself, so path 9 is index 8 of the chunk.
    EXPECT_EQ(a->PathValues(9), std::vector<double>(a->ChunkValues(8).begin(), a->ChunkValues(8).end()));
}

TEST(PathSimulation, AnotherSeedGivesOtherPaths) {
    const Scenario scenario = Example("four-regions.roz");
    const SimulationBands one = RunAll(scenario, Settings(200, {}, 1));
    const SimulationBands two = RunAll(scenario, Settings(200, {}, 2));
    const int P = one.Layout().Dims().P;
    // Quantile 3 is the 90 % one and quantile 2, used for the population, is the median. The last
    // period and time point are taken because the bands are wide there.
    EXPECT_NE(*one.Tfr(kWholePopulation, P - 1).Quantiles[3], *two.Tfr(kWholePopulation, P - 1).Quantiles[3]);
    EXPECT_NE(*one.Population(kWholePopulation, kBothSexes, P).Quantiles[2],
              *two.Population(kWholePopulation, kBothSexes, P).Quantiles[2]);
}

// One state, 10,000 paths: the 90 % quantiles of the last period lie the
// widths above the scenario (within 5 % of the width).
TEST(PathSimulation, TheWidthsComeOutInTheLastPeriod) {
    const Scenario scenario = Example("one-state.roz");
    const UncertaintyWidths widths{0.5, 2, 0.5, 1};
    auto simulation = Simulation(scenario, Settings(10000, widths));
    ASSERT_TRUE(RunPaths(*simulation, {}));
    const SimulationBands bands = simulation->Bands();
    const int last = bands.Layout().Dims().P - 1;
    const double tfr = bands.ScenarioValue(bands.Layout().Tfr(kWholePopulation, last));
    const double e0 = bands.ScenarioValue(bands.Layout().E0(kWholePopulation, 1, last));
    const double migration = bands.ScenarioValue(bands.Layout().NetMigration(kWholePopulation, last));
    // The migration width is a share of the scenario's value, so the upper quantile lies at (1 +
    // 0.5) times that value only if the value is positive. A negative one would turn the order
    // round.
    ASSERT_GT(migration, 0);
    // The TFR width is absolute: 0.5 children above the scenario, give or take 0.025. The other
    // two checks allow the same 5 % of their width for the sampling error of 10,000 paths.
    EXPECT_NEAR(*bands.Tfr(kWholePopulation, last).Quantiles[3], tfr + widths.Tfr, 0.05 * widths.Tfr);
    EXPECT_NEAR(*bands.E0(kWholePopulation, 1, last).Quantiles[3], e0 + widths.LifeExpectancy,
                0.05 * widths.LifeExpectancy);
    EXPECT_NEAR(*bands.NetMigration(kWholePopulation, last).Quantiles[3], (1 + widths.Migration) * migration,
                0.05 * widths.Migration * migration);
    // The medians stay at the scenario's values.
    EXPECT_NEAR(*bands.Tfr(kWholePopulation, last).Quantiles[2], tfr, 0.02 * widths.Tfr);
    EXPECT_NEAR(*bands.NetMigration(kWholePopulation, last).Quantiles[2], migration, 0.02 * migration);
}

TEST(PathSimulation, QuantilesAreOrderedAndTheTfrBandWidens) {
    for (const char* name : {"one-state.roz", "four-regions.roz"}) {
        const SimulationBands bands = RunAll(Example(name), Settings(2000, {0.5, 2, 0.5, 0.5}));
        for (std::size_t v = 0; v < bands.All().size(); ++v)
            for (int q = 1; q < kBandCount; ++q)
                if (bands.At(v).Quantiles[q]) {
                    // Equal neighbours are allowed, since a value that does not vary, such as the
                    // starting population, has the same number in all its quantiles.
                    ASSERT_LE(*bands.At(v).Quantiles[q - 1], *bands.At(v).Quantiles[q]) << name << " " << v;
                }
        // Starting from 0 demands a band of positive width in the first period already.
        double previous = 0;
        for (int p = 0; p < bands.Layout().Dims().P; ++p) {
            const ValueBand& tfr = bands.Tfr(kWholePopulation, p);
            const double width = *tfr.Quantiles[3] - *tfr.Quantiles[1];
            EXPECT_GT(width, previous) << name << " period " << p;
            previous = width;
        }
    }
}

// ρ = 1: one shock for all states, so every state's TFR moves by the same
// factor; ρ = 0: each state its own.
TEST(PathSimulation, StateCorrelationSharesOrSeparatesTheShocks) {
    const Scenario scenario = Example("four-regions.roz");
    for (const double rho : {1.0, 0.0}) {
        auto simulation = Simulation(scenario, Settings(1, {0.5, 0, 0, rho}));
        // PathValues works from the path number alone: nothing has been run before, and path 3
        // lies beyond the single run of the settings.
        const std::vector<double> path = simulation->PathValues(3);
        const PathLayout& layout = simulation->Layout();
        const auto own = simulation->ScenarioValues();
        const int last = layout.Dims().P - 1;
        const double first = path[layout.Tfr(0, last)] / own[layout.Tfr(0, last)];
        // Without this, a path that never leaves the scenario would pass the ρ = 1 case with
        // factors of 1 everywhere.
        EXPECT_NE(first, 1.0);
        for (int s = 1; s < layout.Dims().S; ++s) {
            const double factor = path[layout.Tfr(s, last)] / own[layout.Tfr(s, last)];
            if (rho == 1)
                EXPECT_NEAR(factor, first, 1e-12);
            else
                EXPECT_GT(std::fabs(factor - first), 1e-6);
        }
        // Only fertility varies: the life expectancies stay.
        EXPECT_EQ(path[layout.E0(0, 1, last)], own[layout.E0(0, 1, last)]);
    }
}

// The shocks of one path for a fixed seed and correlation, pinned: every
// state and period draws its own numbers, none shared by mistake with a
// neighbour's. The TFR of a state moves by the factor of its walk.
TEST(PathSimulation, TheShocksOfAPathArePinned) {
    const Scenario scenario = Example("four-regions.roz");
    auto simulation = Simulation(scenario, Settings(1, {0.5, 0, 0, 0.3}));
    const std::vector<double> path = simulation->PathValues(3);
    const PathLayout& layout = simulation->Layout();
    const auto own = simulation->ScenarioValues();
    const double expected[2][4] = {
        {1.1144783693201874, 0.97579263282830675, 0.99875109768320813, 1.1226644954385629},
        {0.90950650387822118, 0.82678976136217464, 0.90115327367868314, 1.0079544268953371}};
    for (int p = 0; p < 2; ++p)
        for (int s = 0; s < 4; ++s)
            EXPECT_NEAR(path[layout.Tfr(s, p)] / own[layout.Tfr(s, p)], expected[p][s], 1e-13)
                << "state " << s << ", period " << p;
}

TEST(PathSimulation, ProgressAndCancel) {
    const Scenario scenario = Example("four-regions.roz");
    auto simulation = Simulation(scenario, Settings(1000));
    std::vector<long long> reported;
    std::atomic<bool> cancel = false;
    // Chunks of 100 paths on two threads. The flag set during the report of 300 is seen before the
    // next chunk counts, so RunPaths returns false with 300 paths done.
    const bool finished = RunPaths(*simulation, {2, 100,
                                                 [&](long long done, long long total) {
                                                     EXPECT_EQ(total, 1000);
                                                     reported.push_back(done);
                                                     if (done == 300)
                                                         cancel = true;
                                                 },
                                                 &cancel});
    EXPECT_FALSE(finished);
    EXPECT_EQ(reported, (std::vector<long long>{100, 200, 300}));
    EXPECT_EQ(simulation->Done(), 300);
    // A chunk cancelled before it ends counts none of its paths.
    EXPECT_FALSE(simulation->RunNext(100, 2, &cancel));
    // The flag is still set here, so the refused chunk leaves the count where it was.
    EXPECT_EQ(simulation->Done(), 300);
    cancel = false;
    // A cancelled simulation stays usable: the same object goes on after path 300 and does the
    // remaining 700.
    EXPECT_TRUE(RunPaths(*simulation, {}));
    EXPECT_EQ(simulation->Done(), 1000);
    EXPECT_TRUE(simulation->Finished());
}

TEST(PathSimulation, RefusesRunsBeyondTheirMemory) {
    const Scenario scenario = Example("four-regions.roz");
    std::string problem;
    // kMaxPathRuns is itself a permitted number, so this refusal comes from the memory the
    // scenario would need, and the message says how many runs would fit.
    EXPECT_FALSE(PathSimulation::Create(scenario, Settings(kMaxPathRuns), problem));
    EXPECT_NE(problem.find("MB"), std::string::npos) << problem;
    EXPECT_NE(problem.find("runs fit this scenario"), std::string::npos) << problem;
    for (const long long runs : {0LL, -1LL, kMaxPathRuns + 1}) {
        // Cleared so that a message left by the previous call cannot satisfy the comparison.
        problem.clear();
        EXPECT_FALSE(PathSimulation::Create(scenario, Settings(runs), problem));
        EXPECT_EQ(problem, "The number of runs must lie between 1 and 1000000.");
    }
    SimulationSettings first = Settings(10);
    // Paths are numbered from 1, so a first run of 0 is refused.
    first.FirstRun = 0;
    EXPECT_FALSE(PathSimulation::Create(scenario, first, problem));
    // A small scenario takes the largest run.
    Scenario small = test::EmptyScenario(5, 4, 1, 1);
    EXPECT_TRUE(PathSimulation::Create(small, Settings(kMaxPathRuns), problem)) << problem;
}

// The quantiles are computed from float deviations: a value beyond their
// range would come out as the float's limit, which is no result. The paths
// that go there are found, and the largest migration width that fits (half
// the one that would just reach it, as the population is linear in the
// migration values) runs with every value in range.
TEST(PathSimulation, PathsBeyondTheRangeOfTheQuantilesAreFound) {
    const Scenario scenario = Example("one-state.roz");
    SimulationSettings settings = Settings(50);
    settings.Widths.Migration = 1e60;
    std::string problem;
    auto huge = PathSimulation::Create(scenario, settings, problem);
    ASSERT_TRUE(huge) << problem;
    EXPECT_FALSE(huge->RangeProblem());  // nothing run yet
    huge->RunNext(50, 2);
    const auto refused = huge->RangeProblem();
    ASSERT_TRUE(refused);
    const std::string marker = "the largest that fits is about ";
    const std::size_t at = refused->find(marker);
    ASSERT_NE(at, std::string::npos) << *refused;
    const double fits = std::stod(refused->substr(at + marker.size()));
    EXPECT_GT(fits, 1e20);
    EXPECT_LT(fits, 1e60);

    settings.Widths.Migration = fits;
    auto wide = PathSimulation::Create(scenario, settings, problem);
    ASSERT_TRUE(wide) << problem;
    wide->RunNext(50, 2);
    EXPECT_FALSE(wide->RangeProblem()) << *wide->RangeProblem();
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    const SimulationBands bands = wide->Bands();
    for (const ValueBand& band : bands.All())
        for (const auto& q : band.Quantiles) {
            if (q) {
                EXPECT_LT(std::fabs(*q), kFloatMax);
            }
        }
    // A width that is no longer finite in the paths: refused without a width.
    settings.Widths.Migration = 1e300;
    auto endless = PathSimulation::Create(scenario, settings, problem);
    ASSERT_TRUE(endless) << problem;
    endless->RunNext(50, 2);
    ASSERT_TRUE(endless->RangeProblem());
}

}  // namespace
}  // namespace roz

namespace roz {
namespace {

// No period: nothing varies, the bands are the starting population; no
// person at all: the median age is undefined and its quantiles empty.
TEST(PathSimulation, EdgesOfTheScenario) {
    Scenario start = test::EmptyScenario(5, 4, 2, 0);
    start.StartingPopulation[PopulationPosition(start.Dims(), 0, 1, 1, 2)] = 40;
    const SimulationBands bands = RunAll(start, Settings(20));
    EXPECT_EQ(bands.All().size(), bands.Layout().Size());
    EXPECT_EQ(*bands.Population(kWholePopulation, 1, 0).Quantiles[0], 40);
    // All 40 women of state 1 are in group 2, ages 10 to 15. Half of them are reached halfway
    // through the group: 10 + 5 · 20/40 = 12.5.
    EXPECT_EQ(*bands.MedianAge(1, 0).Quantiles[4], 12.5);
    EXPECT_FALSE(bands.MedianAge(0, 0).Quantiles[2]);

    const SimulationBands empty = RunAll(test::EmptyScenario(5, 4, 1, 3), Settings(20));
    // A sum over nobody is a defined 0, whereas the median age and the dependency ratio have
    // nothing to divide by and stay empty.
    EXPECT_EQ(*empty.Population(kWholePopulation, kBothSexes, 3).Quantiles[2], 0);
    EXPECT_FALSE(empty.MedianAge(kWholePopulation, 3).Quantiles[2]);
    EXPECT_FALSE(empty.OldDependency(0, 2).Quantiles[0]);
}

}  // namespace
}  // namespace roz
