// Speed of the two charts: one pyramid and one total population graph of the
// largest scenarios the size limit allows, drawn onto a 1600 × 900 image with
// the installation's settings. The animation redraws the pyramid every 250 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "benchmark_scenarios.h"
#include "chart_settings.h"
#include "painter_surface.h"
#include "printer_font.h"
#include "pyramid_chart.h"
#include "pyramid_extent.h"
#include "scenario.h"
#include "scenario_projection.h"
#include "settings_file.h"
#include "state_selection.h"
#include "totals_chart.h"

namespace {

using namespace roz;

constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// A projected scenario of the given shape, every state in its own colour.
Scenario MakeChartScenario(int n, int A, int S, int P) {
    Scenario sc = bench::ScenarioOf(bench::MakeInputs(n, A, S, P), 1990);
    ScenarioHeader& h = sc.Header;
    h.LargeHeader = "Benchmark scenario of the largest size";
    h.SmallHeader = "Every array just below the size limit";
    h.LegendColumns = 2;
    for (int a = 0; a < A; ++a)
        h.AgeLabels[std::size_t(a)] = std::to_string(a * n) + "-" + std::to_string(a * n + n - 1);
    for (int s = 0; s < S; ++s) {
        h.StateNames[std::size_t(s)] = "Region " + std::to_string(s + 1);
        h.StateColors[std::size_t(s)] = (40 + 20 * s) + 256 * (200 - 15 * s) + 65536 * (60 + 17 * s);
    }
    return sc;
}

// The order matches the parameters of MakeChartScenario and MakeInputs, since the shapes below are
// filled by position.
struct Shape {
    int n, A, S, P;
};
// Ten states of 20 age groups over 8 periods: S·S·P·2·A = 32,000 transition cells.
constexpr Shape kWidest{5, 20, 10, 8};
// Two states over 200 one-year periods: 201 time points in the graph.
constexpr Shape kLongest{1, 16, 2, 200};

// The settings are read for the same pixel size as the image drawn on.
ChartSettings InstalledSettings() {
    return ReadChartSettings(SettingsPathIn(ROZ_DATA_DIR), InstalledFontFamilies(), kWidth, kHeight);
}

void BM_PyramidChart(benchmark::State& state, Shape shape) {
    const Scenario sc = MakeChartScenario(shape.n, shape.A, shape.S, shape.P);
    const ProjectionResult result = ProjectScenario(sc);
    // One scale, computed before the timed loop, serves every year drawn.
    const PyramidScale scale = ComputePyramidScale(sc, result);
    const ChartSettings settings = InstalledSettings();
    const StateSelection selection = StateSelection::Of({1, 3});
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // Declared after the image so that it is destroyed first: a QPainter must end before its paint
    // device goes away.
    QPainter painter(&image);
    PainterSurface surface(painter, kWidth, kHeight, true, false);
    int year = sc.Header.StartYear;
    for (auto _ : state) {
        DrawPyramidChart(surface, sc, result, selection, year, scale, settings);
        // Steps of one period land exactly on EndYear, which is drawn before the wrap: kWidest
        // cycles through 9 years, 1990, 1995 … 2030.
        year = year >= sc.Header.EndYear ? sc.Header.StartYear : year + sc.Header.AgeGroupSize;
    }
}

// Scenario, projection and settings are prepared outside the loop, so only drawing is timed; each
// iteration repeats the same picture.
void BM_TotalsChart(benchmark::State& state, Shape shape) {
    const Scenario sc = MakeChartScenario(shape.n, shape.A, shape.S, shape.P);
    const ProjectionResult result = ProjectScenario(sc);
    const ChartSettings settings = InstalledSettings();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface surface(painter, kWidth, kHeight, true, false);
    for (auto _ : state)
        DrawTotalsChart(surface, sc, result, StateSelection::All(), settings);
}

// The second argument becomes the name's suffix, as in BM_PyramidChart/widest, and the third is
// passed as shape.
BENCHMARK_CAPTURE(BM_PyramidChart, widest, kWidest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PyramidChart, longest, kLongest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TotalsChart, widest, kWidest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TotalsChart, longest, kLongest)->Unit(benchmark::kMillisecond);

}  // namespace
