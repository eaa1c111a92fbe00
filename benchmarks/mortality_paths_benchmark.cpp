// Speed of the paths whose mortality comes from a Lee–Carter fit: one path
// against one projection of the same scenario (Finland in five-year groups
// and in single years, each with its central forecast from the Finnish
// history of 1951–2013; and the largest five-year shape, twelve states
// whose mortality all comes from that fit), both with a workspace kept and
// new life tables; and, as the floor, a path of the same frame whose
// mortality moves by the e0 width.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "benchmark_scenarios.h"
#include "finnish_history.h"
#include "mortality_forecast.h"
#include "path_simulation.h"
#include "projection.h"

namespace roz {
namespace {

struct Frame {
    Scenario Scenario_;
    std::shared_ptr<const MortalityPaths> Paths;
};

// Every state's mortality the central forecast of the Finnish fit (each
// state and sex its own series, so each draws its own k(t)), and the paths.
void ForecastEveryState(const MortalityHistory& history, Frame& out) {
    Scenario& s = out.Scenario_;
    std::vector<ForecastSeries> series;
    for (int x = 0; x < 2; ++x) {
        const LeeCarterFit fit = FitLeeCarter(history, 0, x, {}, "h").Fit;
        for (int state = 0; state < s.Dims().S; ++state)
            series.push_back({0, x, state, fit});
    }
    s.MortalityRates =
        ForecastScenarioMortality(s, history, series, LeeCarterJumpOff::Observed, "h").MortalityRates;
    std::string problem;
    out.Paths = MortalityPaths::Create(s, history, series, LeeCarterJumpOff::Observed, problem);
}

// One state, n-year groups to 100+ (single years) or 85+ (five years),
// 2014 on.
Frame MakeFrame(int n) {
    const MortalityHistory history = test::FinnishHistory();
    const int A = n == 1 ? 101 : 18, P = n == 1 ? 36 : 7;
    Frame out;
    Scenario& s = out.Scenario_;
    s.Header.StartYear = 2014;
    s.Header.EndYear = int16_t(2014 + P * n);
    s.Header.AgeGroupSize = int16_t(n);
    s.Header.AgeGroupCount = int16_t(A);
    s.Header.StateCount = 1;
    s.Header.StateNames = {"Finland"};
    s.Header.StateColors.assign(1, 0);
    for (int a = 0; a < A; ++a)
        s.Header.AgeLabels.push_back(std::to_string(a * n));
    SizeArraysToHeader(s);
    for (std::size_t i = 0; i < s.StartingPopulation.size(); ++i)
        s.StartingPopulation[i] = 30000;
    for (int p = 0; p < P; ++p)
        for (int a = 15 / n; a < 50 / n; ++a)
            s.FertilityRates[FertilityPosition(s.Dims(), 0, p, a)] = 0.05;
    ForecastEveryState(history, out);
    return out;
}

// The largest five-year shape of the simulation benchmarks (S = 12, P = 7,
// A = 16: 0–75+), 2014 on, every state with the Finnish fit's forecast.
Frame LargestFiveYearFrame() {
    Frame out;
    out.Scenario_ = bench::ScenarioOf(bench::MakeInputs(5, 16, 12, 7), 2014);
    ForecastEveryState(test::FinnishHistory(), out);
    return out;
}

// range(0): 5 or 1 for the one-state frames of n-year groups, 12 for the
// largest five-year shape.
Frame FrameOf(const benchmark::State& state) {
    return state.range(0) == 12 ? LargestFiveYearFrame() : MakeFrame(int(state.range(0)));
}

void BM_HistoryReferenceProjection(benchmark::State& state) {
    const Frame frame = FrameOf(state);
    const Scenario& s = frame.Scenario_;
    std::vector<double> out, e0(s.Dims().LifeExpectancyCells());
    ProjectionWorkspace workspace;
    workspace.KeepTables = false;
    for (auto _ : state) {
        RunProjection(s.Dims(), s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                      s.TransitionRates, out, e0, workspace);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HistoryReferenceProjection)->Arg(5)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

// One chunk of paths of the frame, in microseconds per path.
void RunPaths(benchmark::State& state, const Frame& frame, const SimulationSettings& settings) {
    constexpr long long kChunk = 200;
    std::string problem;
    std::unique_ptr<PathSimulation> simulation;
    for (auto _ : state) {
        state.PauseTiming();
        simulation = PathSimulation::Create(frame.Scenario_, settings, problem);
        state.ResumeTiming();
        simulation->RunNext(kChunk, 1);
        benchmark::DoNotOptimize(simulation->Done());
    }
    state.counters["us_per_path"] = benchmark::Counter(
        double(state.iterations() * kChunk), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

void BM_HistoryOnePath(benchmark::State& state) {
    const Frame frame = FrameOf(state);
    SimulationSettings settings;
    settings.Widths = {0, 0, 0, 1};
    settings.HistoryMortality = frame.Paths;
    settings.Runs = 200;
    RunPaths(state, frame, settings);
}
BENCHMARK(BM_HistoryOnePath)->Arg(5)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The same frame's paths with mortality moved by the e0 width instead (one
// factor per period and sex): what a path costs there beyond the history's
// own draws and exponentials — its projection with new life tables and the
// measures of its result.
void BM_HistoryFloorPath(benchmark::State& state) {
    const Frame frame = FrameOf(state);
    SimulationSettings settings;
    settings.Widths = {0, 1.0, 0, 1};
    settings.Runs = 200;
    RunPaths(state, frame, settings);
}
BENCHMARK(BM_HistoryFloorPath)->Arg(5)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
