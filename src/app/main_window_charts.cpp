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
#include "printer_font.h"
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

const ChartSettings& MainWindow::Settings() {
    ChoosePrinterFont();
    return settings_;
}

void MainWindow::ChoosePrinterFont() {
    if (!settings_.PrinterFontChosen)
        ChoosePrinterFontOf(settings_, InstalledFontFamilies());
}

ChartInputs MainWindow::Inputs() {
    // The pyramid, the graph and the table draw on screen without the
    // printer font; the indicators and any later view may use it.
    if (view_.Active() && int(view_.CurrentView()) >= int(ViewKind::Indicators))
        ChoosePrinterFont();
    const StateSelection selection = Selection();
    ChartInputs inputs{document_,
                       indicators_,
                       scale_,
                       settings_,
                       selection,
                       view_.DisplayedYear(),
                       uncertainty_.Overlays(selection),
                       KeptReference(),
                       {}};
    inputs.Overlays.Reference = inputs.Reference.get();
    // Beside the open scenario's indicators: the reference's while one is
    // compared, the bands' while they are shown.
    if (const ReferenceScenario* reference = comparison_.Reference()) {
        inputs.Extras.Reference = &reference->Data();
        inputs.Extras.ReferenceTable = &reference->Indicators();
    }
    inputs.Extras.References = comparison_.References();
    if (const UncertaintyResult* result = uncertainty_.Result())
        inputs.Extras.Bands = &result->Bands();
    inputs.References = comparison_.References();
    inputs.Uncertainty = uncertainty_.Result();
    return inputs;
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
    ChoosePrinterFont();
    return chartArea_->View(view_.CurrentView()).Page(Inputs());
}

ChartDrawing MainWindow::ScreenDrawing(int width, int height) {
    if (!view_.Active())
        return {};
    ChoosePrinterFont();
    return chartArea_->View(view_.CurrentView()).Screen(Inputs(), width, height);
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
    if (!view_.Active())
        return;
    ChoosePrinterFont();
    const ChartView& view = chartArea_->View(view_.CurrentView());
    const ChartInputs inputs = Inputs();
    std::string name = view.ExportName(inputs);
    if (name.empty())  // the result table
        return;
    ExportRow row{ExportKind::Chart, QLatin1String(kChartExportTitle), QLatin1String(kChartExportFilter),
                  QStringLiteral("png"), std::move(name)};
    const QSize size = view.ExportSize();
    ChartExportDrawings drawings;
    drawings.Screen = [this](int width, int height) { return ScreenDrawing(width, height); };
    drawings.Page = view.Page(inputs);
    row.Write = [size, &drawings](const std::string& path, const QString&, InPlaceRewrite inPlace,
                                  std::string& error) {
        return WriteChartExportFile(path, ChartFileTypeOf(path), size.width(), size.height(), drawings,
                                    inPlace, error);
    };
    commands_.Export(row);
}

ChartView& MainWindow::ViewOf(ViewKind kind) const {
    return chartArea_->View(kind);
}

ViewKind MainWindow::AddView(std::unique_ptr<ChartView> view, const char* name, const char* text) {
    const ViewKind kind = chartArea_->Add(std::move(view));
    CommandRow row{name, "MenuView", text};
    row.Handler = [this, kind] {
        view_.ShowView(kind);
        UpdateActions();
    };
    row.When = CommandCondition::Scenario;
    actions_.Add(std::move(row));
    UpdateActions();
    return kind;
}

}  // namespace roz
