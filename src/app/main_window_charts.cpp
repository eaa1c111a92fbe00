// The main window's commands on its charts: printing the visible chart on
// the one printer of the run, the printer setup, and "Export Chart..." to a
// PNG, SVG or PDF file. The drawings are those of the window's pictures and
// of the printed page.

#include <QDir>
#include <QFileInfo>

#include "chart_area.h"
#include "chart_export.h"
#include "chart_picture.h"
#include "chart_printer.h"
#include "in_place_write.h"
#include "indicators_view.h"
#include "main_window.h"
#include "prompts.h"
#include "pyramid_chart.h"
#include "reference_match.h"
#include "totals_chart.h"
#include "wait_cursor.h"

namespace roz {

// Charts are handed on as deferred drawings: PageDrawing and ScreenDrawing pack the window's
// present state into a function that paints on the surface it is later given. Printing passes a
// page drawing to the printer, while export supplies both kinds together with a pixel size. Both
// builders draw on the same document, selection and matched reference, and both return an empty
// function while no view is active or the result tables are shown. The printer object is created
// on first use and then shared by the print and setup commands.
ChartPrinter& MainWindow::Printer() {
    if (!printer_)
        printer_ = std::make_unique<ChartPrinter>();
    return *printer_;
}

// The overlay is copied into shared ownership, so a drawing that holds it does not depend on how
// long the pointer from MatchReference stays valid. Without a match the result is null, and the
// callers pass that on as a null overlay pointer.
std::shared_ptr<const ReferenceOverlay> MainWindow::KeptReference() {
    const ReferenceOverlay* matched = MatchReference();
    return matched != nullptr ? std::make_shared<const ReferenceOverlay>(*matched) : nullptr;
}

ChartDrawing MainWindow::PageDrawing() {
    if (!view_.Active())
        return {};
    const Scenario& scenario = document_.Data();
    const ProjectionResult& result = document_.Result();
    // Scenario, result, scale and settings are captured by reference and read when the drawing
    // runs, so the drawing must not outlive the window's members. The selection, overlays and year
    // are copied now.
    const PyramidScale& scale = scale_;
    const ChartSettings& settings = settings_;
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    // The reference as on screen, kept with the drawing.
    const std::shared_ptr<const ReferenceOverlay> reference = KeptReference();
    // This is a bare pointer into the shared copy. The lambdas therefore capture `reference`
    // although their bodies do not name it; without that capture the pointer would dangle once
    // this method returns.
    overlays.Reference = reference.get();
    switch (view_.CurrentView()) {
        case ViewKind::Pyramid:
            return [&scenario, &result, &scale, &settings, selection, overlays, reference,
                    year = view_.DisplayedYear()](Surface& surface) {
                DrawPyramidPage(surface, scenario, result, selection, year, scale, settings, overlays);
            };
        case ViewKind::Lines:
            return [&scenario, &result, &settings, selection, overlays, reference](Surface& surface) {
                DrawTotalsPage(surface, scenario, result, selection, settings, overlays);
            };
        case ViewKind::Indicators:
            return IndicatorsPageDrawing();
        case ViewKind::Results:
            break;
    }
    return {};
}

ChartDrawing MainWindow::ScreenDrawing(int width, int height) {
    if (!view_.Active() || view_.CurrentView() == ViewKind::Results)
        return {};
    // The components chart fits itself to any size.
    if (view_.CurrentView() == ViewKind::Indicators)
        return IndicatorsPageDrawing();
    // The legend's pixels were laid out for the window's picture; another
    // size gets its own.
    ChartSettings settings = settings_;
    // `settings` is a local copy here, so the lambdas below take it by value, unlike those of
    // PageDrawing; a reference to it would dangle after the return.
    settings.Legend = ComputeLegendLayout(settings.LegendPosition, settings.ColorPosition, width, height);
    const Scenario& scenario = document_.Data();
    const ProjectionResult& result = document_.Result();
    const PyramidScale& scale = scale_;
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    const std::shared_ptr<const ReferenceOverlay> reference = KeptReference();
    overlays.Reference = reference.get();
    if (view_.CurrentView() == ViewKind::Pyramid)
        return [&scenario, &result, &scale, settings, selection, overlays, reference,
                year = view_.DisplayedYear()](Surface& surface) {
            roz::DrawPyramidChart(surface, scenario, result, selection, year, scale, settings, overlays);
        };
    return [&scenario, &result, settings, selection, overlays, reference](Surface& surface) {
        roz::DrawTotalsChart(surface, scenario, result, selection, settings, overlays);
    };
}

void MainWindow::OnFilePrint() {
    if (!view_.Active())
        return;
    // From the results view the dialog shows and nothing is printed.
    Printer().Print(this, PageDrawing());
}

void MainWindow::OnFileSetup() {
    Printer().Setup(this);
}

void MainWindow::OnFileExportChart() {
    if (!view_.Active() || view_.CurrentView() == ViewKind::Results)
        return;
    const ScenarioHeader& h = document_.Data().Header;
    const bool pyramid = view_.CurrentView() == ViewKind::Pyramid;
    const bool components = view_.CurrentView() == ViewKind::Indicators;
    QString proposed = QString::fromStdString(
        components ? ProposedComponentsChartFileName(h.FileName)
                   : ProposedChartFileName(h.FileName, pyramid, view_.DisplayedYear()));
    const QFileInfo scenarioFile(QString::fromStdString(h.FileName));
    // A relative scenario name, or one whose folder is gone, cannot give the dialog a usable
    // folder. Only the file name of the proposal is kept then: "old/land.png" becomes "land.png"
    // in the working directory.
    if (!scenarioFile.isAbsolute() || !scenarioFile.dir().exists())
        proposed = QDir(workingDirectory_).filePath(QFileInfo(proposed).fileName());
    FileDialogRequest request;
    request.Title = QLatin1String(kChartExportTitle);
    request.Filter = QLatin1String(kChartExportFilter);
    request.DefaultSuffix = QStringLiteral("png");
    request.ProposedPath = proposed;
    request.ConfirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(this, request);
    if (!path || path->isEmpty())
        return;
    const std::string file = path->toStdString();
    const QSize size = components ? chartArea_->Indicators()->Picture()->size() : chartArea_->InnerSize();
    ChartExportDrawings drawings;
    // The screen drawing is built anew for each size asked for, because the legend layout depends
    // on it. The page drawing below is built once.
    drawings.Screen = [this](int width, int height) { return ScreenDrawing(width, height); };
    drawings.Page = PageDrawing();
    std::string error;
    const std::optional<FileResult> written =
        WriteAskingBeforeInPlace(this, QLatin1String(kChartExportTitle), [&](InPlaceRewrite inPlace) {
            // The lambda may run more than once, so a message left by an earlier attempt must not
            // survive into the next.
            error.clear();
            return WriteChartExportFile(file, ChartFileTypeOf(file), size.width(), size.height(), drawings,
                                        inPlace, error);
        });
    // No value in `written` ends the command silently; only a result that is present and not Ok is
    // reported.
    if (written && !written->Ok)
        CurrentPrompts().Message(this, QLatin1String(kChartExportTitle), QString::fromStdString(error),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
}

}  // namespace roz
