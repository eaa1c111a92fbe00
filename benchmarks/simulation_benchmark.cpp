// Speed of the random paths: one path against one RunProjection of the same
// shape, the paths on 1 … 8 threads, and a whole run of 10,000 paths with
// its quantiles.

#include <benchmark/benchmark.h>
#include <omp.h>

#include <memory>
#include <string>
#include <vector>

#include "benchmark_scenarios.h"
#include "path_simulation.h"
#include "projection.h"

namespace roz {
namespace {

// The largest five-year shape: S = 12, P = 7, A = 16 (S·S·P·2·A = 32256).
Scenario LargestFiveYear() {
    return bench::ScenarioOf(bench::MakeInputs(5, 16, 12, 7), 2000);
}

std::unique_ptr<PathSimulation> Simulation(long long runs) {
    SimulationSettings settings;
    settings.Runs = runs;
    std::string problem;
    return PathSimulation::Create(LargestFiveYear(), settings, problem);
}

// The reference: RunProjection with a kept workspace, as each thread keeps
// one for its paths.
void BM_SimulationReferenceProjection(benchmark::State& state) {
    bench::ProjectionInputs in = bench::MakeInputs(5, 16, 12, 7);
    // Mortality a little lower every period, as on a path, whose mortality
    // moves every period: no period's tables repeat the period before.
    for (int s = 0; s < in.d.S; ++s)
        for (int p = 0; p < in.d.P; ++p)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < in.d.A; ++a)
                    in.mortality[MortalityPosition(in.d, s, p, x, a)] *= 1 - 0.01 * p;
    std::vector<double> out, e0(in.d.LifeExpectancyCells());
    ProjectionWorkspace workspace;
    workspace.KeepTables = false;  // the paths vary mortality: new tables every run
    for (auto _ : state) {
        RunProjection(in.d, in.population, in.fertility, in.mortality, in.migration, in.transitions, out, e0,
                      workspace);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulationReferenceProjection)->Unit(benchmark::kMicrosecond);

// One path on one thread: the draws, the perturbed rates, the projection, the
// totals and measures, and the float samples kept for the quantiles.
void BM_SimulationOnePath(benchmark::State& state) {
    constexpr long long kChunk = 500;
    std::unique_ptr<PathSimulation> simulation;
    for (auto _ : state) {
        state.PauseTiming();
        simulation = Simulation(kChunk);
        state.ResumeTiming();
        simulation->RunNext(kChunk, 1);
        benchmark::DoNotOptimize(simulation->Done());
    }
    state.SetItemsProcessed(state.iterations() * kChunk);
    state.counters["us_per_path"] = benchmark::Counter(
        double(state.iterations() * kChunk), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_SimulationOnePath)->Unit(benchmark::kMillisecond);

// `runs` paths on state.range(0) threads (wall time): the paths alone, the
// simulation made and freed (its samples, 45 MB for 10,000 paths of the
// largest shape, about 4 ms on one thread) outside the timing.
void PathsOnThreads(benchmark::State& state, long long runs) {
    const int threads = int(state.range(0));
    std::unique_ptr<PathSimulation> simulation;
    for (auto _ : state) {
        state.PauseTiming();
        simulation.reset();
        simulation = Simulation(runs);
        state.ResumeTiming();
        simulation->RunNext(runs, threads);
        benchmark::DoNotOptimize(simulation->Done());
    }
    state.SetItemsProcessed(state.iterations() * runs);
}

// 2,000 paths on 1, 2, 4 and 8 threads (wall time).
void BM_SimulationThreads(benchmark::State& state) {
    PathsOnThreads(state, 2000);
}
BENCHMARK(BM_SimulationThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// 10,000 paths on 1, 2 and 4 threads (wall time): the paths alone.
void BM_SimulationTenThousandPathsOn(benchmark::State& state) {
    PathsOnThreads(state, 10000);
}
BENCHMARK(BM_SimulationTenThousandPathsOn)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// 100,000 paths on every thread with the quantiles of every value, as
// roz-cli simulate --runs 100000 makes them.
void BM_SimulationHundredThousandPaths(benchmark::State& state) {
    for (auto _ : state) {
        auto simulation = Simulation(100000);
        RunPaths(*simulation, {});
        benchmark::DoNotOptimize(simulation->Bands().All().data());
    }
    state.counters["threads"] = omp_get_max_threads();
}
BENCHMARK(BM_SimulationHundredThousandPaths)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole run as roz-cli makes it: 10,000 paths on every thread, then the
// quantiles of every value.
void BM_SimulationTenThousandPaths(benchmark::State& state) {
    for (auto _ : state) {
        auto simulation = Simulation(10000);
        RunPaths(*simulation, {});
        benchmark::DoNotOptimize(simulation->Bands().All().data());
    }
    state.counters["threads"] = omp_get_max_threads();
}
BENCHMARK(BM_SimulationTenThousandPaths)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
