// The finished simulation the window keeps: bands of sums of states over
// the paths, and the quantile file of roz-cli simulate.

#include "uncertainty_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scenario_file.h"
#include "simulation_csv.h"

namespace roz {
namespace {

Scenario FourRegions() {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(std::string(ROZ_EXAMPLES_DIR) + "/four-regions.roz", scenario).Ok);
    return scenario;
}

std::unique_ptr<PathSimulation> Finished(const Scenario& scenario, double correlation) {
    SimulationSettings settings;
    settings.Runs = 300;
    settings.Seed = 11;
    settings.Widths.StateCorrelation = correlation;
    std::string problem;
    auto simulation = PathSimulation::Create(scenario, settings, problem);
    EXPECT_TRUE(simulation) << problem;
    EXPECT_TRUE(RunPaths(*simulation, {}));
    return simulation;
}

TEST(UncertaintyResult, PopulationOfNoneOneOrEveryStateIsItsOwnBand) {
    const Scenario scenario = FourRegions();
    const UncertaintyResult result(Finished(scenario, 0.5), scenario.Header);
    const int T = scenario.Dims().T();
    const SimulationBands& bands = result.Bands();
    const std::vector<int> none, one{2}, every{0, 1, 2, 3};
    for (const auto* states : {&none, &every}) {
        const auto whole = result.PopulationOfStates(*states);
        ASSERT_EQ(int(whole.size()), T);
        for (int t = 0; t < T; ++t)
            for (int q = 0; q < kBandCount; ++q)
                EXPECT_EQ(whole[t].Quantiles[q],
                          bands.Population(kWholePopulation, kBothSexes, t).Quantiles[q]);
    }
    const auto third = result.PopulationOfStates(one);
    for (int t = 0; t < T; ++t)
        EXPECT_EQ(third[t].Quantiles[2], bands.Population(2, kBothSexes, t).Quantiles[2]);
}

// Quantiles of a sum are not sums of quantiles: the band of two states is
// that of their sum on every path (type 7 over the paths' own values), and
// with shocks of their own the states partly cancel, so it is narrower than
// the two bands added.
TEST(UncertaintyResult, SeveralStatesGetTheBandOfTheirSumOverThePaths) {
    const Scenario scenario = FourRegions();
    auto simulation = Finished(scenario, 0);
    const int last = scenario.Dims().T() - 1;
    const std::size_t first = simulation->Layout().Population(0, kBothSexes, last);
    const std::size_t fourth = simulation->Layout().Population(3, kBothSexes, last);
    std::vector<double> sums;
    for (std::uint64_t path = 1; path <= 300; ++path) {
        const std::vector<double> values = simulation->PathValues(path);
        sums.push_back(values[first] + values[fourth]);
    }
    std::sort(sums.begin(), sums.end());
    auto type7 = [&](double q) {
        const double h = (sums.size() - 1) * q;
        const std::size_t lo = std::size_t(h);
        return sums[lo] + (h - double(lo)) * (sums[std::min(lo + 1, sums.size() - 1)] - sums[lo]);
    };
    const UncertaintyResult result(std::move(simulation), scenario.Header);
    const SimulationBands& bands = result.Bands();
    const std::vector<int> states{0, 3};
    const auto sum = result.PopulationOfStates(states);
    // The paths' values are kept as float deviations: within a few persons.
    for (int q = 0; q < kBandCount; ++q)
        EXPECT_NEAR(*sum[last].Quantiles[q], type7(kBandProbabilities[q]), 4.0) << q;
    const ValueBand& a = bands.Population(0, kBothSexes, last);
    const ValueBand& b = bands.Population(3, kBothSexes, last);
    const double added80 = (*a.Quantiles[3] - *a.Quantiles[1]) + (*b.Quantiles[3] - *b.Quantiles[1]);
    const double width80 = *sum[last].Quantiles[3] - *sum[last].Quantiles[1];
    EXPECT_GT(width80, 0);
    EXPECT_LT(width80, added80);
    // At the start nothing varies: the sum is the scenario's.
    const double start = bands.ScenarioValue(bands.Layout().Population(0, kBothSexes, 0)) +
                         bands.ScenarioValue(bands.Layout().Population(3, kBothSexes, 0));
    for (int q = 0; q < kBandCount; ++q)
        EXPECT_DOUBLE_EQ(*sum[0].Quantiles[q], start);
}

TEST(UncertaintyResult, QuantileFileIsThatOfTheCommandLine) {
    const Scenario scenario = FourRegions();
    auto simulation = Finished(scenario, 1);
    const std::string expected =
        QuantileFileText(PathKeyTexts(simulation->Layout(), scenario.Header), simulation->Bands().All(),
                         PathAgeTexts(simulation->Layout(), scenario.Header));
    const UncertaintyResult result(std::move(simulation), scenario.Header);
    EXPECT_EQ(result.QuantileFile(), expected);
    EXPECT_EQ(result.QuantileFile().substr(0, kQuantileFileHeader.size()), kQuantileFileHeader);
    EXPECT_EQ(result.Runs(), 300);
    EXPECT_EQ(result.Settings().Seed, 11u);
}

}  // namespace
}  // namespace roz
