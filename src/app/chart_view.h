#pragma once
// A view of the chart area: the pyramid, the total population graph, the
// result table, the indicators, or any later one. Each is fed one
// ChartInputs per redraw and says what it draws on screen, the page it
// prints, the drawing and the name it is exported under, and its widget. A
// new view is one class implementing this and one row of the View menu
// (MainWindow::AddView).

#include <QSize>
#include <memory>
#include <string>
#include <vector>

#include "chart_files.h"
#include "chart_overlays.h"
#include "chart_settings.h"
#include "indicator_table.h"
#include "indicators_table_form.h"
#include "pyramid_extent.h"
#include "state_selection.h"

class QWidget;

namespace roz {

class ReferenceScenario;
class ScenarioDocument;
class UncertaintyResult;
struct ReferenceOverlay;

// Everything a view is drawn from, gathered once per redraw.
struct ChartInputs {
    const ScenarioDocument& Document;
    const IndicatorTable& Indicators;  // of the document's projection
    const PyramidScale& Scale;
    const ChartSettings& Settings;
    StateSelection Selection;
    int Year;  // the year the pyramid shows
    // The bands and the matched reference; the reference kept alive for
    // drawings that outlive this moment (a printed page, an exported file).
    ChartOverlays Overlays;
    std::shared_ptr<const ReferenceOverlay> Reference;
    // The reference's and the bands' rows of the indicator table.
    IndicatorsExtras Extras;
    // Every reference (the projection set draws them all) and the finished
    // run whose bands are shown (nullptr without one).
    std::vector<const ReferenceScenario*> References = {};
    const UncertaintyResult* Uncertainty = nullptr;
};

class ChartView {
  public:
    virtual ~ChartView() = default;

    virtual QWidget* Widget() const = 0;
    // Draws (or fills) the view on screen.
    virtual void Redraw(const ChartInputs& inputs) = 0;
    // The printed page; empty for a view that prints nothing.
    virtual ChartDrawing Page(const ChartInputs& /*inputs*/) const { return {}; }
    // The drawing on a picture of width × height for "Export Chart...";
    // empty for a view without a chart.
    virtual ChartDrawing Screen(const ChartInputs& /*inputs*/, int /*width*/, int /*height*/) const {
        return {};
    }
    // The file the chart is proposed to be exported to, and its size on
    // screen.
    virtual std::string ExportName(const ChartInputs& /*inputs*/) const { return {}; }
    virtual QSize ExportSize() const;
    // A new scenario: whatever the view kept of the previous one goes.
    virtual void Reset() {}
};

}  // namespace roz
