// Speed of fitting one mortality schedule to a target life expectancy (the
// value grid's "&Apply"): the whole repeated fitting, and its worst case of
// 31 bisections of 50 steps each.

#include <benchmark/benchmark.h>

#include <vector>

#include "benchmark_scenarios.h"
#include "indicators.h"
#include "schedule_fitting.h"
#include "schedule_values.h"

namespace roz {
namespace {

std::vector<double> Schedule(int n, int A) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, 1, 1);
    return std::vector<double>(in.mortality.begin(), in.mortality.begin() + A);  // males
}

// "&Apply" on the grid's texts: checks, the fitting, the texts rewritten.
void ApplyMortality(benchmark::State& state, int n, int A, const char* target) {
    const std::vector<std::string> texts = ScheduleCellTexts(ParameterKind::Mortality, Schedule(n, A));
    for (auto _ : state) {
        std::vector<std::string> grid = texts;
        const ApplyResult result = ApplyTarget(ParameterKind::Mortality, n, grid, target);
        benchmark::DoNotOptimize(result.Factor);
    }
}
void BM_ApplyMortalityFiveYear(benchmark::State& state) {
    ApplyMortality(state, 5, 16, "80.5");
}
BENCHMARK(BM_ApplyMortalityFiveYear)->Unit(benchmark::kMicrosecond);
void BM_ApplyMortalityOneYear(benchmark::State& state) {
    ApplyMortality(state, 1, 101, "80.5");
}
BENCHMARK(BM_ApplyMortalityOneYear)->Unit(benchmark::kMicrosecond);

// The bound: 31 searches that never meet the target to seven decimals (a
// target out of the factor's reach), 50 bisections each.
void WorstCase(benchmark::State& state, int n, int A) {
    const std::vector<double> rates(std::size_t(A), 0.00001);
    for (auto _ : state) {
        double f = 0;
        for (int i = 0; i < 31; ++i)
            f += FitMortalityFactor(n, rates, 10.0);
        benchmark::DoNotOptimize(f);
    }
    state.counters["life tables"] = 31.0 * 52;
}
void BM_MortalityFittingWorstCaseFiveYear(benchmark::State& state) {
    WorstCase(state, 5, 16);
}
BENCHMARK(BM_MortalityFittingWorstCaseFiveYear)->Unit(benchmark::kMicrosecond);
void BM_MortalityFittingWorstCaseOneYear(benchmark::State& state) {
    WorstCase(state, 1, 101);
}
BENCHMARK(BM_MortalityFittingWorstCaseOneYear)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roz
