// Speed of the tidy data tables: writing the inputs table and importing it.
//
// The largest scenario the array ceiling allows in one-year groups (S = 1,
// n = 1, A = 101, P = 161) has about 81,500 input cells, so an import that
// is accepted names at most that many rows. A million rows are measured on
// that table written thirteen times over: every row is read, located and
// checked as in an accepted import, and the repeated ones are then refused
// as cells named twice, which needs the same work per row.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "atomic_file.h"
#include "benchmark_scenarios.h"
#include "data_import.h"
#include "data_tables.h"
#include "scenario.h"

namespace roz {
namespace {

Scenario LargestScenario() {
    const bench::ProjectionInputs in = bench::MakeInputs(1, 101, 1, 161);
    Scenario s;
    ScenarioHeader& h = s.Header;
    h.StartYear = 1990;
    h.EndYear = 1990 + 161;
    h.AgeGroupCount = 101;
    h.AgeGroupSize = 1;
    h.StateCount = 1;
    h.StateNames = {"Finland"};
    s.Header.StateColors = {255};
    s.FertilityRates = in.fertility;
    s.MortalityRates = in.mortality;
    s.MigrationValues = in.migration;
    for (std::size_t i = 0; i < s.MigrationValues.size(); ++i)
        s.MigrationValues[i] += 0.123456789 * double(i % 97);
    s.StartingPopulation = in.population;
    return s;
}

std::size_t Rows(const std::string& text) {
    std::size_t rows = 0;
    for (const char c : text)
        rows += c == '\n';
    return rows - 1;
}

// The largest table repeated until it has a million rows.
const std::string& MillionRows() {
    static const std::string text = [] {
        const std::string table = InputsTableText(LargestScenario());
        const std::string body = table.substr(table.find('\n') + 1);
        std::string out = table;
        while (Rows(out) < 1000000)
            out += body;
        return out;
    }();
    return text;
}

void BM_DataWriteInputsTable(benchmark::State& state) {
    const Scenario s = LargestScenario();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = InputsTableText(s);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_DataWriteInputsTable)->Unit(benchmark::kMillisecond);

// Every cell of the largest scenario, accepted.
void BM_DataImportLargestTable(benchmark::State& state) {
    const Scenario s = LargestScenario();
    const std::string text = InputsTableText(s);
    for (auto _ : state) {
        const DataImport import = ImportDataTable(s, text, "table.csv");
        if (!import.Ok())
            state.SkipWithError("the largest table is refused");
        benchmark::DoNotOptimize(import.MortalityRates.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(Rows(text)));
    state.counters["rows"] = double(Rows(text));
}
BENCHMARK(BM_DataImportLargestTable)->Unit(benchmark::kMillisecond);

// A million rows from the text.
void BM_DataImportMillionRows(benchmark::State& state) {
    const Scenario s = LargestScenario();
    const std::string& text = MillionRows();
    for (auto _ : state) {
        const DataImport import = ImportDataTable(s, text, "table.csv");
        if (import.Ok() ||
            import.Reasons.size() + import.MoreReasons != Rows(text) - Rows(InputsTableText(s)))
            state.SkipWithError("the repeated rows are not refused as cells named twice");
        benchmark::DoNotOptimize(import.Reasons.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(Rows(text)));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DataImportMillionRows)->Unit(benchmark::kMillisecond);

// A million rows as Import Data reads them: streamed from the file (in the
// page cache) through the decoder and the reader.
void BM_DataImportMillionRowFile(benchmark::State& state) {
    const Scenario s = LargestScenario();
    const std::string& text = MillionRows();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("roz-bench-rows-" + std::to_string(::getpid()) + ".csv"))
            .string();
    if (!WriteFileAtomically(path, text).Ok) {
        state.SkipWithError("cannot write the benchmark file");
        return;
    }
    for (auto _ : state) {
        const DataFileImport import = ImportDataFile(s, path, path);
        if (!import.Read.Ok)
            state.SkipWithError("the table does not read");
        benchmark::DoNotOptimize(import.Import.Reasons.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(Rows(text)));
    state.counters["file_bytes"] = double(text.size());
    std::remove(path.c_str());
}
BENCHMARK(BM_DataImportMillionRowFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
