// roz_uncertainty_screenshots: the uncertainty dialog and the charts with
// their bands, for looking at them: the window's pyramid and total
// population graph as PNG, and both charts as PDF pages in colour and in
// the monochrome variant (run it in the directory holding the settings).
// With a reference, the same once more with its line and outline over the
// bands ("-compare-…").
//
//   roz_uncertainty_screenshots OUTPUT_PREFIX SCENARIO.roz [YEAR] [RUNS] [REFERENCE.roz]

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "chart_files.h"
#include "main_window.h"
#include "pyramid_chart.h"
#include "reference_comparison.h"
#include "scenario_file.h"
#include "screenshots.h"
#include "totals_chart.h"

using roz::test::SaveScreenshot;

namespace {

void Pdf(const QString& path, bool mono, const roz::ChartDrawing& drawing) {
    if (!roz::WriteChartPdfPage(path.toStdString(), mono, drawing).Ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<QString> shotPrefix = roz::test::ScreenshotPrefix(
        argc, argv, "roz_uncertainty_screenshots OUTPUT_PREFIX SCENARIO.roz [YEAR] [RUNS] [REFERENCE.roz]");
    if (!shotPrefix)
        return 2;
    const QString prefix = *shotPrefix;
    roz::MainWindow window;
    window.StartUp();
    if (!window.Commands().OpenPath(argv[2]))
        return 1;
    if (argc > 3)
        window.View().SetDisplayedYear(int16_t(std::atoi(argv[3])));
    // The dialog as the menu opens it: looked at, then run.
    QTimer::singleShot(100, [&] {
        auto* dialog = window.findChild<QDialog*>("UncertaintyDlg");
        if (!dialog)
            return;
        if (argc > 4)
            dialog->findChild<QLineEdit*>("RunsText")->setText(QString::fromLocal8Bit(argv[4]));
        SaveScreenshot(window, prefix + "-dialog.png");
        dialog->findChild<QPushButton*>("RunButton")->click();
        QTimer::singleShot(30, [&window, prefix] { SaveScreenshot(window, prefix + "-running.png"); });
    });
    window.findChild<QAction*>("EditUncertainty")->trigger();
    window.View().RedrawCharts();
    SaveScreenshot(window, prefix + "-pyramid.png");
    window.findChild<QToolButton*>("ButtonE1")->click();
    SaveScreenshot(window, prefix + "-lines.png");

    const roz::Scenario& scenario = window.Document().Data();
    const roz::ProjectionResult& result = window.Document().Result();
    const roz::StateSelection all = roz::StateSelection::All();
    const roz::ChartOverlays overlays = window.Uncertainty().Overlays(all);
    const roz::ChartSettings& settings = window.Settings();
    const int year = window.View().DisplayedYear();
    const roz::PyramidScale& scale = window.Scale();
    auto pyramid = [&](roz::Surface& s) {
        roz::DrawPyramidPage(s, scenario, result, all, year, scale, settings, overlays);
    };
    auto totals = [&](roz::Surface& s) { roz::DrawTotalsPage(s, scenario, result, all, settings, overlays); };
    Pdf(prefix + "-pyramid.pdf", false, pyramid);
    Pdf(prefix + "-pyramid-mono.pdf", true, pyramid);
    Pdf(prefix + "-lines.pdf", false, totals);
    Pdf(prefix + "-lines-mono.pdf", true, totals);

    if (argc > 5) {
        roz::Scenario referenceScenario;
        if (!roz::ReadScenarioFile(argv[5], referenceScenario).Ok)
            return 1;
        const std::string label = QFileInfo(QString::fromLocal8Bit(argv[5])).fileName().toStdString();
        roz::ReferenceComparison comparison;
        comparison.AddReference(referenceScenario, label);
        roz::ChartOverlays compared = overlays;
        auto comparedPyramid = [&](roz::Surface& s) {
            compared.Reference = comparison.Match(scenario, all, year);
            roz::DrawPyramidPage(s, scenario, result, all, year, scale, settings, compared);
        };
        auto comparedTotals = [&](roz::Surface& s) {
            compared.Reference = comparison.Match(scenario, all, year);
            roz::DrawTotalsPage(s, scenario, result, all, settings, compared);
        };
        Pdf(prefix + "-compare-pyramid.pdf", false, comparedPyramid);
        Pdf(prefix + "-compare-pyramid-mono.pdf", true, comparedPyramid);
        Pdf(prefix + "-compare-lines.pdf", false, comparedTotals);
        Pdf(prefix + "-compare-lines-mono.pdf", true, comparedTotals);
        window.AddReference(std::move(referenceScenario), label);
        SaveScreenshot(window, prefix + "-compare-lines.png");
        window.findChild<QToolButton*>("ButtonE1")->click();
        SaveScreenshot(window, prefix + "-compare-pyramid.png");
        window.findChild<QToolButton*>("ButtonE1")->click();
    }

    // Two states selected: the bands of their sum.
    if (auto* list = window.findChild<QListWidget*>("PresentList"); list && list->count() > 3) {
        list->item(0)->setSelected(false);
        list->item(1)->setSelected(true);
        list->item(3)->setSelected(true);
        SaveScreenshot(window, prefix + "-lines-selected.png");
    }
    // The indicators view of the whole population: the median and the 80 %
    // interval below every value with a band.
    if (auto* list = window.findChild<QListWidget*>("PresentList")) {
        list->clearSelection();
        list->item(0)->setSelected(true);
    }
    window.findChild<QToolButton*>("ButtonE3")->click();
    SaveScreenshot(window, prefix + "-indicators.png");
    window.Document().MarkSaved();
    return 0;
}
