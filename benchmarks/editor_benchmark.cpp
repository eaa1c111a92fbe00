// Speed of the parameter editor: one drag move (the new value, the value
// axis and the curves drawn into the curve area's image), one release of a
// fertility or mortality drag (the editor's projection and indicators), and
// opening the window to its first drawn curve. On the largest five-year
// scenario and on a one-year scenario, offscreen by default.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "benchmark_scenarios.h"
#include "curve_geometry.h"
#include "curve_picture.h"
#include "curve_view.h"
#include "parameter_editor_dialog.h"
#include "parameter_edits.h"
#include "scenario_projection.h"

namespace roz {
namespace {

Scenario MakeScenario(int n, int A, int S, int P) {
    Scenario s = bench::ScenarioOf(bench::MakeInputs(n, A, S, P), 1990);
    s.Header.FileName = "benchmark.roz";
    return s;
}

// (a) the largest five-year scenario: 32,256 transition cells; (b) one-year
// age groups and periods, two states.
const Scenario& Shape(int shape) {
    static const Scenario largest = MakeScenario(5, 16, 12, 7);
    static const Scenario oneYear = MakeScenario(1, 101, 2, 40);
    return shape == 0 ? largest : oneYear;
}

void SetShapeLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "S=12 P=7 A=16" : "S=2 P=40 A=101");
}

// The pixel height of visible point i of the current curve.
int PointY(const CurveView& v, int i) {
    const ParameterEdits& e = v.Edits();
    return v.AreaHeight() - 10 -
           ValueToPixel(e.Value(e.CurrentPeriod(), v.FirstVisibleAge() + i), v.AreaHeight() - 20,
                        v.ScaleMinimum(), v.ScaleMaximum());
}

void BM_DragMove(benchmark::State& state, ParameterKind kind) {
    SetShapeLabel(state);
    ParameterEditorDialog dialog(nullptr, Shape(int(state.range(0))), kind);
    dialog.show();
    CurveView& v = dialog.View();
    const int i = v.VisiblePoints() / 2;
    v.Press(PointColumnX(i, v.AreaWidth(), v.VisiblePoints()), PointY(v, i));
    if (dialog.Edits().SelectedPoint() < 0)
        state.SkipWithError("no point grabbed");
    int y = 20;
    for (auto _ : state) {
        y = y == 20 ? 120 : 20;
        v.Move(y);  // its notice: the axis labels and the curves drawn into the image
        benchmark::DoNotOptimize(dialog.Curves()->Image().constBits());
    }
    v.Release();
}

void BM_Release(benchmark::State& state, ParameterKind kind) {
    SetShapeLabel(state);
    ParameterEdits e(Shape(int(state.range(0))), kind);
    CurveView v(e);
    v.SetAreaSize(533, 200);
    const int i = v.VisiblePoints() / 2;
    int y = 20;
    for (auto _ : state) {
        // A drag before each release, so that every rerun has new values
        // (and the mortality editor new life tables).
        state.PauseTiming();
        v.Press(PointColumnX(i, v.AreaWidth(), v.VisiblePoints()), PointY(v, i));
        y = y == 20 ? 120 : 20;
        v.Move(y);
        state.ResumeTiming();
        v.Release();  // the editor's projection and the indicators
        benchmark::DoNotOptimize(e.StateIndicator().Shown.data());
    }
}

void BM_OpenEditor(benchmark::State& state, ParameterKind kind) {
    SetShapeLabel(state);
    const Scenario& scenario = Shape(int(state.range(0)));
    for (auto _ : state) {
        auto dialog = std::make_unique<ParameterEditorDialog>(nullptr, scenario, kind);
        dialog->show();  // the first activation draws the first curve
        benchmark::DoNotOptimize(dialog->Curves()->Image().constBits());
        state.PauseTiming();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_DragMove, fertility, ParameterKind::Fertility)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragMove, mortality, ParameterKind::Mortality)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DragMove, transitions, ParameterKind::Transitions)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Release, fertility, ParameterKind::Fertility)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Release, mortality, ParameterKind::Mortality)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenEditor, fertility, ParameterKind::Fertility)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenEditor, mortality, ParameterKind::Mortality)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenEditor, transitions, ParameterKind::Transitions)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roz
