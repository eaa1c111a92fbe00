// Speed of reading a scenario file. The largest file the size limit allows is
// one state in one-year age groups over 161 periods (S = 1, n = 1, A = 101,
// P = 161: 2·(P+1)·S·A = 32724 population cells, just below 32768), about
// 0.7 MB of text. It is written by the program's own writer from plausible
// rates, so that the numbers look like those of a real file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "atomic_file.h"
#include "benchmark_scenarios.h"
#include "number_symbols.h"
#include "scenario.h"
#include "scenario_file.h"

namespace roz {
namespace {

Scenario LargestScenario() {
    const bench::ProjectionInputs in = bench::MakeInputs(1, 101, 1, 161);
    Scenario s;
    ScenarioHeader& h = s.Header;
    h.LargeHeader = "Population Projection of";
    h.SmallHeader = "One-year age groups";
    h.StartYear = 1990;
    h.EndYear = 1990 + 161;
    h.AgeGroupCount = 101;
    h.AgeGroupSize = 1;
    h.StateCount = 1;
    for (int a = 0; a < 100; ++a)
        h.AgeLabels.push_back(std::to_string(a));
    h.AgeLabels.push_back("100+");
    h.StateNames = {"Finland"};
    h.StoryText = "The largest scenario the file format allows.";
    s.Header.StateColors = {255};
    s.FertilityRates = in.fertility;
    s.MortalityRates = in.mortality;
    // Net migration as a real file holds it: an estimate with four decimals,
    // not a round figure (the file is then about 680 KB).
    s.MigrationValues = in.migration;
    for (std::size_t i = 0; i < s.MigrationValues.size(); ++i)
        s.MigrationValues[i] += std::round(1e4 * (12.3456789 * std::sin(0.1 * double(i)) - 3.75)) / 1e4;
    s.StartingPopulation = in.population;
    return s;
}

const std::string& LargestFileText() {
    static const std::string text = [] {
        SetDecimalSeparator('.');
        SetGroupingSeparator(',');
        return ScenarioFileText(LargestScenario());
    }();
    return text;
}

// Parsing the text alone (decoding, splitting, number conversion).
void BM_ScenarioParseLargest(benchmark::State& state) {
    const std::string& text = LargestFileText();
    for (auto _ : state) {
        Scenario s;
        if (!ParseScenarioText(text, s).Ok)
            state.SkipWithError("the largest scenario does not read");
        benchmark::DoNotOptimize(s.MortalityRates.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ScenarioParseLargest)->Unit(benchmark::kMillisecond);

// The whole read from disk, as Open does it (the file is in the page cache).
void BM_ScenarioReadLargestFile(benchmark::State& state) {
    const std::string& text = LargestFileText();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("roz-bench-largest-" + std::to_string(::getpid()) + ".roz"))
                                 .string();
    if (!WriteFileAtomically(path, text).Ok) {
        state.SkipWithError("cannot write the benchmark file");
        return;
    }
    for (auto _ : state) {
        Scenario s;
        if (!ReadScenarioFile(path, s).Ok)
            state.SkipWithError("the largest scenario file does not read");
        benchmark::DoNotOptimize(s.MortalityRates.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["file_bytes"] = double(text.size());
    std::remove(path.c_str());
}
BENCHMARK(BM_ScenarioReadLargestFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
