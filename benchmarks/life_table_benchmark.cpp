// Speed of the life tables alone: all tables of a scenario, and the single
// schedule that the fitting of rates to a target life expectancy evaluates
// many times.

#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "benchmark_scenarios.h"
#include "indicators.h"
#include "life_table.h"

namespace roz {
namespace {

void LifeTables(benchmark::State& state, int n, int A, int S, int P) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, S, P);
    const std::size_t cells = in.d.LifeExpectancyCells() * std::size_t(in.d.E());
    std::vector<double> years(cells), ratios(cells), e0(in.d.LifeExpectancyCells());
    for (auto _ : state) {
        ComputeLifeTables(in.d, in.mortality, years, ratios, e0);
        benchmark::DoNotOptimize(e0.data());
        benchmark::ClobberMemory();
    }
    state.counters["tables"] = double(in.d.LifeExpectancyCells());
}

// The tables of projection (a): 12·7·2 = 168 tables of 20 groups.
void BM_ComputeLifeTablesLargestFiveYear(benchmark::State& state) {
    LifeTables(state, 5, 16, 12, 7);
}
BENCHMARK(BM_ComputeLifeTablesLargestFiveYear)->Unit(benchmark::kMicrosecond);

// The tables of projection (b): 2·40·2 = 160 tables of 101 groups.
void BM_ComputeLifeTablesOneYearTwoStates(benchmark::State& state) {
    LifeTables(state, 1, 101, 2, 40);
}
BENCHMARK(BM_ComputeLifeTablesOneYearTwoStates)->Unit(benchmark::kMicrosecond);

void Schedule(benchmark::State& state, int n, int A) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, 1, 1);
    const std::span<const double> rates(in.mortality.data(), std::size_t(A));
    for (auto _ : state)
        benchmark::DoNotOptimize(LifeExpectancyOfRates(n, rates));
}

void BM_LifeExpectancyOfRatesFiveYear(benchmark::State& state) {
    Schedule(state, 5, 16);
}
BENCHMARK(BM_LifeExpectancyOfRatesFiveYear);

void BM_LifeExpectancyOfRatesOneYear(benchmark::State& state) {
    Schedule(state, 1, 101);
}
BENCHMARK(BM_LifeExpectancyOfRatesOneYear);

}  // namespace
}  // namespace roz
