// RunProjection against its physical limit (physical_limit.h) on the same
// core in the same run: every iteration times one projection and then one
// pass of the limit loop of the same shape, so that both meet the same load.
// The time shown is the projection's; "limit" is the loop's mean time and
// "ratio" the projection's time over it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "benchmark_scenarios.h"
#include "physical_limit.h"
#include "projection.h"

namespace roz {
namespace {

void AgainstLimit(benchmark::State& state, int n, int A, int S, int P, bool kept) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, S, P);
    const bench::ShapeWork work = bench::WorkOfShape(in.d, !kept);
    const std::vector<double> data = bench::LimitData(work);
    std::vector<double> out;
    std::vector<double> e0(in.d.LifeExpectancyCells());
    ProjectionWorkspace workspace;
    if (kept)  // the tables of the first run are kept for the others
        bench::Project(in, true, workspace, out, e0);
    using Clock = std::chrono::steady_clock;
    double projection = 0, limit = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bench::Project(in, kept, workspace, out, e0);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        const Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(bench::PhysicalLimit(work, data));
        const Clock::time_point end = Clock::now();
        const double seconds = std::chrono::duration<double>(middle - start).count();
        projection += seconds;
        limit += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(seconds);
    }
    const double iterations = double(state.iterations());
    state.counters["limit_us"] = limit / iterations * 1e6;
    state.counters["ratio"] = limit > 0 ? projection / limit : 0;
    state.counters["madds"] = double(work.MultiplyAdds);
    state.counters["divs"] = double(work.Divisions);
    state.counters["cells"] = double(work.Cells);
}

// (a) the largest five-year shape: S = 12, P = 7, A = 16, n = 5.
void BM_LimitLargestFiveYearFresh(benchmark::State& state) {
    AgainstLimit(state, 5, 16, 12, 7, false);
}
void BM_LimitLargestFiveYearKept(benchmark::State& state) {
    AgainstLimit(state, 5, 16, 12, 7, true);
}
// (b) two states by single years: S = 2, n = 1, A = 101, P = 40.
void BM_LimitOneYearTwoStatesFresh(benchmark::State& state) {
    AgainstLimit(state, 1, 101, 2, 40, false);
}
void BM_LimitOneYearTwoStatesKept(benchmark::State& state) {
    AgainstLimit(state, 1, 101, 2, 40, true);
}
// (e) the long one-year shape: S = 2, n = 1, A = 4, P = 1023.
void BM_LimitLongOneYearFresh(benchmark::State& state) {
    AgainstLimit(state, 1, 4, 2, 1023, false);
}
void BM_LimitLongOneYearKept(benchmark::State& state) {
    AgainstLimit(state, 1, 4, 2, 1023, true);
}

BENCHMARK(BM_LimitLargestFiveYearFresh)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitLargestFiveYearKept)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitOneYearTwoStatesFresh)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitOneYearTwoStatesKept)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitLongOneYearFresh)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LimitLongOneYearKept)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roz
