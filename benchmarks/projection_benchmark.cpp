// Speed of RunProjection for the shapes the program meets: the largest
// five-year scenario the New dialog allows, one-year age groups, and a series
// of growing state counts beyond the file's size limit.

#include <benchmark/benchmark.h>

#include <vector>

#include "benchmark_scenarios.h"
#include "projection.h"

namespace roz {
namespace {

void Project(benchmark::State& state, int n, int A, int S, int P, bool keepWorkspace) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, S, P);
    std::vector<double> out;
    std::vector<double> e0(in.d.LifeExpectancyCells());
    ProjectionWorkspace workspace;
    for (auto _ : state) {
        bench::Project(in, keepWorkspace, workspace, out, e0);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = double(in.d.TransitionCells() ? in.d.TransitionCells() : in.d.MortalityCells());
}

// (a) S = 12, P = 7, A = 16, n = 5: S·S·P·2·A = 32256, just below 32768.
void BM_ProjectionLargestFiveYear(benchmark::State& state) {
    Project(state, 5, 16, 12, 7, false);
}
BENCHMARK(BM_ProjectionLargestFiveYear)->Unit(benchmark::kMicrosecond);

// (a) again with a workspace kept between runs, as an editor could.
void BM_ProjectionLargestFiveYearKeptWorkspace(benchmark::State& state) {
    Project(state, 5, 16, 12, 7, true);
}
BENCHMARK(BM_ProjectionLargestFiveYearKeptWorkspace)->Unit(benchmark::kMicrosecond);

// (b) two states in one-year groups: S = 2, n = 1, A = 101, P = 40.
void BM_ProjectionOneYearTwoStates(benchmark::State& state) {
    Project(state, 1, 101, 2, 40, false);
}
BENCHMARK(BM_ProjectionOneYearTwoStates)->Unit(benchmark::kMicrosecond);

// (c) one state for a century: S = 1, n = 1, A = 101, P = 100.
void BM_ProjectionOneYearOneState(benchmark::State& state) {
    Project(state, 1, 101, 1, 100, false);
}
BENCHMARK(BM_ProjectionOneYearOneState)->Unit(benchmark::kMicrosecond);

// (e) a long run of short periods, a fresh run: S = 2, n = 1, A = 4,
// P = 1023. The work population of two time points and the life tables
// computed a block of periods at a time keep its memory small.
void BM_ProjectionLongOneYear(benchmark::State& state) {
    Project(state, 1, 4, 2, 1023, false);
}
BENCHMARK(BM_ProjectionLongOneYear)->Unit(benchmark::kMicrosecond);

// (d) S = 1 … 64 at P = 10, A = 21, n = 5; the transitions make the work grow
// as S².
void BM_ProjectionStateScaling(benchmark::State& state) {
    const int S = int(state.range(0));
    Project(state, 5, 21, S, 10, false);
    state.SetComplexityN(S);
}
BENCHMARK(BM_ProjectionStateScaling)
    ->RangeMultiplier(2)
    ->Range(1, 64)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNSquared);

}  // namespace
}  // namespace roz
