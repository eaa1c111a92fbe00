// Speed of the window program: start-up to the shown window, opening the
// largest scenarios (read, projected, activated) to the first drawn pyramid, one
// animation step, and filling the result table. Runs on whatever Qt platform
// is set (offscreen by default), from the repository's data directory.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "benchmark_scenarios.h"
#include "main_window.h"
#include "prompts.h"
#include "results_grid.h"
#include "scenario_file.h"

namespace roz {
namespace {

const QString kData = QStringLiteral(ROZ_DATA_DIR "/");

// Answers every question with No and every file dialog with Cancel, so that
// nothing blocks.
class SilentPrompts final : public Prompts {
  public:
    PromptAnswer Message(QWidget*, const QString&, const QString&, PromptIcon, PromptButtons) override {
        return PromptAnswer::No;
    }
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
    void Beep() override {}
};

// A scenario file of the given shape with plausible rates.
std::string WriteShape(const QTemporaryDir& dir, const char* name, int n, int A, int S, int P) {
    const bench::ProjectionInputs in = bench::MakeInputs(n, A, S, P);
    Scenario s;
    ScenarioHeader& h = s.Header;
    h.LargeHeader = "Benchmark";
    h.SmallHeader = std::to_string(S) + " states";
    h.StartYear = 1990;
    h.EndYear = int16_t(1990 + P * n);
    h.AgeGroupCount = int16_t(A);
    h.AgeGroupSize = int16_t(n);
    h.StateCount = int16_t(S);
    for (int i = 0; i < S; ++i) {
        h.StateNames.push_back("State" + std::to_string(i + 1));
        s.Header.StateColors.push_back(int32_t(0x203040 * (i + 1)) & 0xFFFFFF);
    }
    for (int a = 0; a < A; ++a)
        h.AgeLabels.push_back(std::to_string(a * n));
    h.LegendColumns = 2;
    s.FertilityRates = in.fertility;
    s.MortalityRates = in.mortality;
    s.MigrationValues = in.migration;
    s.TransitionRates = in.transitions;
    s.StartingPopulation = in.population;
    const std::string path = dir.filePath(QLatin1String(name)).toStdString();
    if (!WriteScenarioFile(path, s).Ok)
        std::abort();
    return path;
}

struct Fixture {
    SilentPrompts prompts;
    QTemporaryDir dir;
    Fixture() { InstallPrompts(&prompts); }
    ~Fixture() { InstallPrompts(nullptr); }
};

void BM_StartUpToShownWindow(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        MainWindow window;
        window.StartUp(kData);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

// Read, project, extent, totals, first pyramid and graph drawn.
void OpenShape(benchmark::State& state, int n, int A, int S, int P) {
    Fixture f;
    const std::string path = WriteShape(f.dir, "largest.roz", n, A, S, P);
    MainWindow window;
    window.StartUp(kData);
    for (auto _ : state) {
        if (!window.Commands().OpenPath(path))
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(window.Document().Result().PopulationTotals.data());
    }
    state.counters["cells"] = double(window.Document().Result().ProjectedPopulation.size());
    window.close();
}

// S·S·P·2·A = 32256 transition cells, the largest five-year scenario.
void BM_OpenLargestFiveYear(benchmark::State& state) {
    OpenShape(state, 5, 16, 12, 7);
}
BENCHMARK(BM_OpenLargestFiveYear)->Unit(benchmark::kMillisecond);

// 2·T·A = 32724 population cells: the largest result table.
void BM_OpenLargestTable(benchmark::State& state) {
    OpenShape(state, 1, 101, 1, 161);
}
BENCHMARK(BM_OpenLargestTable)->Unit(benchmark::kMillisecond);

void BM_AnimationStep(benchmark::State& state) {
    Fixture f;
    MainWindow window;
    window.StartUp(kData);
    if (!window.Commands().OpenPath((kData + "examples/four-regions.roz").toStdString()))
        state.SkipWithError("open failed");
    for (auto _ : state) {
        window.View().TimerTick();
        benchmark::DoNotOptimize(window.View().DisplayedYear());
    }
    window.close();
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMillisecond);

// FillResultsGrid alone, and with the grid's first painting of its visible part.
void FillTable(benchmark::State& state, bool paint) {
    Fixture f;
    const std::string path = WriteShape(f.dir, "table.roz", 1, 101, 1, 161);
    MainWindow window;
    window.StartUp(kData);
    if (!window.Commands().OpenPath(path))
        state.SkipWithError("open failed");
    auto* grid = window.findChild<ResultsGrid*>(QStringLiteral("ResultsGrid"));
    grid->show();
    for (auto _ : state) {
        grid->FillResultsGrid(window.Document().Data(), window.Document().Result());
        if (paint)
            benchmark::DoNotOptimize(grid->grab().cacheKey());
    }
    state.counters["rows"] = double(grid->Table().RowCount());
    window.close();
}
void BM_FillResultsGridLargest(benchmark::State& state) {
    FillTable(state, false);
}
BENCHMARK(BM_FillResultsGridLargest)->Unit(benchmark::kMillisecond);
void BM_FillAndPaintResultsGridLargest(benchmark::State& state) {
    FillTable(state, true);
}
BENCHMARK(BM_FillAndPaintResultsGridLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
