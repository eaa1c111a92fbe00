// The main window's charts: their drawing into the pictures, printing the
// visible chart on the one printer of the run, the printer setup, and the
// row of "Export Chart..." (a PNG, SVG or PDF file). The drawings are those
// of the window's pictures and of the printed page.

#include "chart_area.h"
#include "chart_export.h"
#include "chart_picture.h"
#include "chart_printer.h"
#include "indicators_view.h"
#include "main_window.h"
#include "pyramid_chart.h"
#include "reference_match.h"
#include "totals_chart.h"
#include "wait_cursor.h"

namespace roz {

ChartPrinter& MainWindow::Printer() {
    if (!printer_)
        printer_ = std::make_unique<ChartPrinter>();
    return *printer_;
}

void MainWindow::DrawPyramidChart() {
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    overlays.Reference = MatchReference();
    chartArea_->DrawPyramid(document_, scale_, selection, view_.DisplayedYear(), settings_, overlays);
    ShowReferenceStatus();
}

void MainWindow::DrawTotalsChart() {
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    overlays.Reference = MatchReference();
    chartArea_->DrawTotals(document_, selection, settings_, overlays);
    ShowReferenceStatus();
}

std::shared_ptr<const ReferenceOverlay> MainWindow::KeptReference() {
    const ReferenceOverlay* matched = MatchReference();
    return matched != nullptr ? std::make_shared<const ReferenceOverlay>(*matched) : nullptr;
}

ChartDrawing MainWindow::PageDrawing() {
    if (!view_.Active())
        return {};
    const Scenario& scenario = document_.Data();
    const ProjectionResult& result = document_.Result();
    const PyramidScale& scale = scale_;
    const ChartSettings& settings = settings_;
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    // The reference as on screen, kept with the drawing.
    const std::shared_ptr<const ReferenceOverlay> reference = KeptReference();
    overlays.Reference = reference.get();
    switch (view_.CurrentView()) {
        case ViewKind::Pyramid:
            return [&scenario, &result, &scale, &settings, selection, overlays, reference,
                    year = view_.DisplayedYear()](Surface& surface) {
                DrawPyramidPage(surface, scenario, result, selection, year, scale, settings, overlays);
            };
        case ViewKind::Totals:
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
    const bool components = view_.CurrentView() == ViewKind::Indicators;
    ExportRow row{ExportKind::Chart, QLatin1String(kChartExportTitle), QLatin1String(kChartExportFilter),
                  QStringLiteral("png"),
                  components ? ProposedComponentsChartFileName(h.FileName)
                             : ProposedChartFileName(h.FileName, view_.CurrentView() == ViewKind::Pyramid,
                                                     view_.DisplayedYear())};
    const QSize size = components ? chartArea_->Indicators()->Picture()->size() : chartArea_->InnerSize();
    ChartExportDrawings drawings;
    drawings.Screen = [this](int width, int height) { return ScreenDrawing(width, height); };
    drawings.Page = PageDrawing();
    row.Write = [size, &drawings](const std::string& path, const QString&, InPlaceRewrite inPlace,
                                  std::string& error) {
        return WriteChartExportFile(path, ChartFileTypeOf(path), size.width(), size.height(), drawings,
                                    inPlace, error);
    };
    commands_.Export(row);
}

}  // namespace roz
