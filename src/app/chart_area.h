#pragma once
// The chart area of the main window: the pyramid picture, the total
// population picture, the result table and the indicators view, which take
// turns in the same rectangle. It owns the four widgets (children of the window's client
// area), draws the charts of the document into the pictures and fills the
// table.

#include <QRect>

#include "chart_overlays.h"
#include "chart_settings.h"
#include "indicator_table.h"
#include "indicators_table_form.h"
#include "state_selection.h"
#include "view_controller.h"

class QWidget;

namespace roz {

class ChartPicture;
class IndicatorsView;
class ResultsGrid;
class ScenarioDocument;
struct PyramidScale;
struct ReferenceOverlay;

class ChartArea {
  public:
    ChartArea(QWidget* parent, double dotsPerInch);

    ChartPicture* PyramidPicture() const { return pyramidPicture_; }
    ChartPicture* TotalsPicture() const { return totalsPicture_; }
    ResultsGrid* Grid() const { return resultsGrid_; }
    IndicatorsView* Indicators() const { return indicatorsView_; }
    // The widget of a view.
    QWidget* ViewWidget(ViewKind view) const;

    // All four views in the one rectangle.
    void SetGeometry(const QRect& rect);
    // The drawable size of the pictures (inside their frames).
    QSize InnerSize() const;

    void DrawPyramid(const ScenarioDocument& document, const PyramidScale& scale,
                     const StateSelection& selection, int year, const ChartSettings& settings,
                     const ChartOverlays& overlays = {});
    void DrawTotals(const ScenarioDocument& document, const StateSelection& selection,
                    const ChartSettings& settings, const ChartOverlays& overlays = {});
    void FillResults(const ScenarioDocument& document);
    // The components chart and the indicator table of the selection's state,
    // the table with the detail rows of `extras`.
    void DrawIndicators(const ScenarioDocument& document, const IndicatorTable& table,
                        const StateSelection& selection, const ChartSettings& settings,
                        const IndicatorsExtras& extras = {});
    bool ResultsShown() const;
    // Forgets the pyramid's drawing (a new scenario may never draw one) and
    // the table's position.
    void ResetForNewScenario();

  private:
    ChartPicture* pyramidPicture_;
    ChartPicture* totalsPicture_;
    ResultsGrid* resultsGrid_;
    IndicatorsView* indicatorsView_;
};

}  // namespace roz
