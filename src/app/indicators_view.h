#pragma once
// The indicators view of the main window: the components of change of the
// chosen state (or the whole population) as a chart above, the indicator
// table of the same state below. It shows the indicator table it is given
// and keeps the chart's data, so that it can draw the chart again when its
// size changes; the table itself is computed by the window once per
// projection.

#include <QWidget>
#include <string>

#include "components_chart.h"
#include "indicator_table.h"
#include "indicators_table_form.h"

namespace roz {

class ChartPicture;
class IndicatorsGrid;

class IndicatorsView : public QWidget {
    Q_OBJECT
  public:
    explicit IndicatorsView(QWidget* parent = nullptr);

    ChartPicture* Picture() const { return picture_; }
    IndicatorsGrid* Grid() const { return grid_; }
    // The chart and the table of state s (0 … S−1) or kWholePopulation, the
    // chart's texts in the face fontName; the table's detail rows from
    // `extras` (a reference, uncertainty bands).
    void Show(const Scenario& scenario, const IndicatorTable& table, int state, const std::string& fontName,
              const IndicatorsExtras& extras = {});
    const ComponentsChartData& ChartData() const { return chartData_; }
    // The chart's share of the height; the table takes the rest.
    static constexpr double kChartShare = 0.45;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void DrawChart();

    ChartPicture* picture_;
    IndicatorsGrid* grid_;
    ComponentsChartData chartData_;
    std::string fontName_;
    bool shown_ = false;
};

}  // namespace roz
