// The main window's indicators view: its drawing (the components chart and
// the indicator table of the selected state) and "Export In&dicators...".

#include "chart_area.h"
#include "indicators_view.h"
#include "main_window.h"

namespace roz {

void MainWindow::DrawIndicators() {
    // Beside the open scenario's values: the reference's while one is
    // compared, the bands' while they are shown.
    IndicatorsExtras extras;
    if (const ReferenceScenario* reference = comparison_.Reference()) {
        extras.Reference = &reference->Data();
        extras.ReferenceTable = &reference->Indicators();
    }
    if (const UncertaintyResult* result = uncertainty_.Result())
        extras.Bands = &result->Bands();
    chartArea_->DrawIndicators(document_, indicators_, Selection(), settings_, extras);
}

ChartDrawing MainWindow::IndicatorsPageDrawing() const {
    return [data = chartArea_->Indicators()->ChartData(),
            font = settings_.PrinterFontName](Surface& surface) { DrawComponentsChart(surface, data, font); };
}

void MainWindow::OnFileExportIndicators() {
    if (!view_.Active())
        return;
    commands_.ExportIndicators(indicators_);
}

}  // namespace roz
