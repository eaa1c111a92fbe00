// roz_editors_screenshots: renders the value grid and the starting
// population grid over the main window to PNG files, for looking at them on
// a given screen (run it under Xvfb with the screen size wanted, in the
// directory holding the settings).
//
//   roz_editors_screenshots OUTPUT_PREFIX SCENARIO.roz

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <cstdio>

#include "dialog_style.h"
#include "indicators.h"
#include "main_window.h"
#include "number_text.h"
#include "parameter_editor_dialog.h"
#include "population_grid_dialog.h"
#include "screenshots.h"
#include "value_grid_dialog.h"

using roz::test::SaveScreenshot;

namespace {

// The mortality curve of the first state, males, first period, as the
// parameter editor hands it over.
roz::CurveForGrid FirstMortalityCurve(const roz::Scenario& s) {
    const roz::Dimensions d = s.Dims();
    roz::CurveForGrid curve;
    curve.Kind = roz::ParameterKind::Mortality;
    curve.Caption = "Mortality";
    curve.AgeGroupSize = d.n;
    for (int a = 0; a < d.A; ++a) {
        curve.Values.push_back(s.MortalityRates[roz::MortalityPosition(d, 0, 0, 0, a)]);
        curve.AgeLabels.push_back(roz::AgeLabel(s.Header, a));
    }
    curve.TargetText = roz::FormatNumber(roz::LifeExpectancyOfRates(d.n, curve.Values), "##0.0#####");
    return curve;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<QString> shotPrefix =
        roz::test::ScreenshotPrefix(argc, argv, "roz_editors_screenshots OUTPUT_PREFIX SCENARIO.roz");
    if (!shotPrefix)
        return 2;
    const QString prefix = *shotPrefix;
    roz::MainWindow window;
    window.StartUp();
    if (auto* start = window.findChild<roz::StartDialog*>())
        start->hide();
    if (!window.Commands().OpenPath(argv[2]))
        return 1;
    {
        roz::ValueGridDialog grid(FirstMortalityCurve(window.Document().Data()), &window);
        roz::CentreWindow(&grid);
        grid.show();
        SaveScreenshot(window, prefix + "-values.png");
    }
    {
        roz::PopulationGridDialog grid(window.Document().Data(), &window);
        roz::CentreWindow(&grid);
        grid.show();
        SaveScreenshot(window, prefix + "-population.png");
        // The current cell at the last age group of the last row, with a
        // number typed: the label columns stay over the scrolled values.
        if (auto* view = grid.findChild<QTableView*>("PopGrid")) {
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(view, &end);
            for (const char* digit : {"4", "2"}) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, digit);
                QApplication::sendEvent(view, &key);
            }
        }
        SaveScreenshot(window, prefix + "-population-scrolled.png");
        // Escape over the typed cell's grid: the question, answered Cancel
        // once it is photographed, and the grid stays.
        QTimer::singleShot(300, [&window, &grid, prefix] {
            SaveScreenshot(window, prefix + "-population-discard.png");
            if (QWidget* box = QApplication::activeModalWidget(); box && box != &grid)
                QMetaObject::invokeMethod(box, "reject");
        });
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&grid, &escape);
        std::printf("grid still open after Cancel: %d\n", int(grid.isVisible()));
    }
    {
        // The mortality editor with its value grid beside it: the period
        // label stays in sight.
        roz::ParameterEditorDialog editor(&window, window.Document().Data(), roz::ParameterKind::Mortality);
        roz::CentreWindow(&editor);
        editor.show();
        SaveScreenshot(window, prefix + "-editor.png");
        roz::ValueGridDialog grid(editor.Edits().CurveForValueGrid(), &editor);
        roz::PlaceBeside(&grid, &editor);
        grid.show();
        SaveScreenshot(window, prefix + "-editor-values.png");
    }
    window.Document().MarkSaved();
    return 0;
}
