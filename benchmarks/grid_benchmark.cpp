// Speed of opening the value grid and the starting population grid: the
// window built, shown and painted once.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchmark_scenarios.h"
#include "dialog_style.h"
#include "population_grid_dialog.h"
#include "scenario.h"
#include "value_grid_dialog.h"

namespace roz {
namespace {

void OpenValueGrid(benchmark::State& state, int n, int A) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, 1, 1);
    CurveForGrid curve;
    curve.Kind = ParameterKind::Mortality;
    curve.Caption = "Mortality";
    curve.Values.assign(in.mortality.begin(), in.mortality.begin() + A);
    for (int a = 0; a < A; ++a)
        curve.AgeLabels.push_back(std::to_string(a * n));
    curve.TargetText = "75.0";
    curve.AgeGroupSize = n;
    for (auto _ : state) {
        ValueGridDialog dialog(curve);
        CentreWindow(&dialog);
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab().cacheKey());
        dialog.hide();
    }
}
void BM_OpenValueGridFiveYear(benchmark::State& state) {
    OpenValueGrid(state, 5, 16);
}
BENCHMARK(BM_OpenValueGridFiveYear)->Unit(benchmark::kMillisecond);
void BM_OpenValueGridOneYear(benchmark::State& state) {
    OpenValueGrid(state, 1, 101);
}
BENCHMARK(BM_OpenValueGridOneYear)->Unit(benchmark::kMillisecond);

void OpenPopulationGrid(benchmark::State& state, int n, int A, int S, int P) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, S, P);
    Scenario s;
    s.Header.StartYear = 1990;
    s.Header.EndYear = int16_t(1990 + n * P);
    s.Header.AgeGroupSize = int16_t(n);
    s.Header.AgeGroupCount = int16_t(A);
    s.Header.StateCount = int16_t(S);
    for (int i = 0; i < S; ++i)
        s.Header.StateNames.push_back("State" + std::to_string(i + 1));
    for (int a = 0; a < A; ++a)
        s.Header.AgeLabels.push_back(std::to_string(a * n));
    SizeArraysToHeader(s);
    std::copy(in.population.begin(), in.population.end(), s.StartingPopulation.begin());
    for (auto _ : state) {
        PopulationGridDialog dialog(s);
        CentreWindow(&dialog);
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab().cacheKey());
        dialog.hide();
    }
    state.counters["cells"] = double(2 * S * A);
}
// The largest five-year scenario (12 states): 24 rows of 16 age groups.
void BM_OpenPopulationGridLargestFiveYear(benchmark::State& state) {
    OpenPopulationGrid(state, 5, 16, 12, 7);
}
BENCHMARK(BM_OpenPopulationGridLargestFiveYear)->Unit(benchmark::kMillisecond);
// One-year groups: 101 columns, two states.
void BM_OpenPopulationGridOneYear(benchmark::State& state) {
    OpenPopulationGrid(state, 1, 101, 2, 40);
}
BENCHMARK(BM_OpenPopulationGridOneYear)->Unit(benchmark::kMillisecond);
// The most cells a starting population can have with one state and one
// period (4·A < 32768): two rows of 8191 age groups.
void BM_OpenPopulationGridWidest(benchmark::State& state) {
    OpenPopulationGrid(state, 1, 8191, 1, 1);
}
BENCHMARK(BM_OpenPopulationGridWidest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
