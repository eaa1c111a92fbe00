// Simulated paths with mortality from a Lee–Carter fit: with no randomness
// in k every path is the scenario's own projection to the bit; in single
// years each rate moves by its own b(x); with randomness the
// median e0 of many paths lies at the central forecast's; a path's numbers
// do not depend on the threads; the e0 width's multiplier is not used.

#include "mortality_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "finnish_history.h"
#include "mortality_forecast.h"
#include "path_simulation.h"
#include "scenario_builder.h"
#include "scenario_projection.h"

namespace roz {
namespace {

using test::FinnishHistory;
using test::FinnishHistoryText;

// Finland in five-year groups 0 … 85+, 2014 … 2049, with its central
// forecast from 2013 as mortality and a flat starting population.
struct ForecastFrame {
    Scenario Frame;
    std::vector<ForecastSeries> Series;
};
ForecastFrame Frame(const MortalityHistory& history) {
    ForecastFrame out{test::EmptyScenario(5, 18, 1, 7, 2014), {}};
    for (int x = 0; x < 2; ++x)
        out.Series.push_back({0, x, 0, FitLeeCarter(history, 0, x, {}, "h").Fit});
    out.Frame.MortalityRates =
        ForecastScenarioMortality(out.Frame, history, out.Series, LeeCarterJumpOff::Observed, "h")
            .MortalityRates;
    std::fill(out.Frame.StartingPopulation.begin(), out.Frame.StartingPopulation.end(), 1000.0);
    return out;
}

SimulationSettings HistorySettings(const Scenario& frame, const MortalityHistory& history,
                                   std::vector<ForecastSeries> series, long long runs) {
    SimulationSettings settings;
    settings.Widths = {0, 5.0, 0, 1};  // the e0 width must go unused
    settings.Runs = runs;
    settings.Seed = 11;
    std::string problem;
    settings.HistoryMortality =
        MortalityPaths::Create(frame, history, std::move(series), LeeCarterJumpOff::Observed, problem);
    EXPECT_TRUE(settings.HistoryMortality) << problem;
    return settings;
}

TEST(MortalityPaths, WithoutRandomnessEveryPathIsTheScenario) {
    const MortalityHistory history = FinnishHistory();
    if (history.AgeCount() != 101)
        GTEST_SKIP() << "the Finnish history is not beside the project";
    ForecastFrame frame = Frame(history);
    for (ForecastSeries& one : frame.Series)
        one.Fit.Sigma = 0;  // σ = 0: no steps and no error of the drift
    std::string problem;
    const auto simulation =
        PathSimulation::Create(frame.Frame, HistorySettings(frame.Frame, history, frame.Series, 4), problem);
    ASSERT_TRUE(simulation) << problem;
    const std::span<const double> own = simulation->ScenarioValues();
    for (const std::uint64_t path : {1u, 2u, 999u}) {
        const std::vector<double> values = simulation->PathValues(path);
        ASSERT_EQ(values.size(), own.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!std::isnan(own[i])) {
                ASSERT_EQ(values[i], own[i]) << "value " << i << " of path " << path;
            }
    }
}

// Single years 0 … 100+, 2014 … 2049: every period one forecast year and
// every group one history age, so each rate is the central one times
// exp(b(x)·δ(y)), δ the path's k less the central k.
TEST(MortalityPaths, SingleYearRatesMoveByTheirOwnB) {
    const MortalityHistory history = FinnishHistory();
    if (history.AgeCount() != 101)
        GTEST_SKIP() << "the Finnish history is not beside the project";
    Scenario frame = test::EmptyScenario(1, 101, 1, 36, 2014);
    std::vector<ForecastSeries> series;
    for (int x = 0; x < 2; ++x)
        series.push_back({0, x, 0, FitLeeCarter(history, 0, x, {}, "h").Fit});
    frame.MortalityRates =
        ForecastScenarioMortality(frame, history, series, LeeCarterJumpOff::Observed, "h").MortalityRates;
    std::string problem;
    const auto paths = MortalityPaths::Create(frame, history, series, LeeCarterJumpOff::Observed, problem);
    ASSERT_TRUE(paths) << problem;
    ASSERT_EQ(paths->Draws(), 2u * 37u) << "per sex the drift's error and 36 steps";
    std::vector<double> normals(paths->Draws());
    for (std::size_t i = 0; i < normals.size(); ++i)
        normals[i] = std::sin(double(i) * 1.7) * 2;
    std::vector<double> out, scratch;
    paths->PathRatesOf(normals.data(), frame.MortalityRates, out, scratch);
    const Dimensions d = frame.Dims();
    for (int x = 0; x < 2; ++x) {
        const LeeCarterFit& fit = series[std::size_t(x)].Fit;
        const double* n = normals.data() + 37 * x;
        const double drift = fit.Drift + fit.Sigma / std::sqrt(double(fit.Years() - 1)) * n[0];
        double walk = 0;
        for (int p = 0; p < d.P; ++p) {
            walk += fit.Sigma * n[p + 1];
            const double delta = (p + 1) * (drift - fit.Drift) + walk;
            for (int a = 0; a < d.A; ++a) {
                const std::size_t cell = MortalityPosition(d, 0, p, x, a);
                const double expected = frame.MortalityRates[cell] * std::exp(fit.B[std::size_t(a)] * delta);
                ASSERT_NEAR(out[cell], expected, 1e-14 * expected)
                    << "sex " << x << " year " << 2014 + p << " age " << a;
            }
        }
    }
}

TEST(MortalityPaths, MedianE0LiesAtTheCentralForecastAndThreadsDoNotMatter) {
    const MortalityHistory history = FinnishHistory();
    if (history.AgeCount() != 101)
        GTEST_SKIP() << "the Finnish history is not beside the project";
    const ForecastFrame frame = Frame(history);
    std::string problem;
    auto simulation = PathSimulation::Create(
        frame.Frame, HistorySettings(frame.Frame, history, frame.Series, 10000), problem);
    ASSERT_TRUE(simulation) << problem;
    ASSERT_EQ(simulation->Scales().MortalitySigma, 0) << "no e0 multiplier beside the history";
    simulation->RunNext(10000, 0);
    const SimulationBands bands = simulation->Bands();
    const ProjectionResult central = ProjectScenario(frame.Frame);
    const Dimensions d = frame.Frame.Dims();
    for (int x = 0; x < 2; ++x)
        for (int p = 0; p < d.P; ++p) {
            const ValueBand& band = bands.E0(0, x, p);
            const double e0 = central.LifeExpectancy[LifeExpectancyPosition(d, 0, p, x)];
            EXPECT_NEAR(*band.Quantiles[2], e0, 0.05) << "sex " << x << " period " << p;
            if (p > 0) {
                EXPECT_LT(*band.Quantiles[0], *band.Quantiles[4]) << "the paths spread";
            }
        }
    // The same path on one thread and on four.
    auto again =
        PathSimulation::Create(frame.Frame, HistorySettings(frame.Frame, history, frame.Series, 64), problem);
    again->RunNext(64, 4);
    auto alone =
        PathSimulation::Create(frame.Frame, HistorySettings(frame.Frame, history, frame.Series, 64), problem);
    alone->RunNext(64, 1);
    const SimulationBands a = again->Bands(), b = alone->Bands();
    for (std::size_t i = 0; i < a.All().size(); ++i)
        for (int q = 0; q < 5; ++q)
            ASSERT_EQ(a.At(i).Quantiles[q], b.At(i).Quantiles[q]) << "value " << i;
}

}  // namespace
}  // namespace roz
