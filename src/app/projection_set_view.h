#pragma once
// The projection set view: one indicator of the open scenario and of every
// reference as lines on one chart (ProjectionSetData), with the open
// scenario's intervals where a run of random paths has been made and the
// base year line; a choice of the indicator above the chart. The states are
// those of the state list ("All states": the whole population). Printing
// and "Export Chart..." draw what the view shows.

#include <functional>
#include <memory>

#include "chart_view.h"
#include "set_chart.h"
#include "set_chart_data.h"

class QComboBox;

namespace roz {

class ChartPicture;

class ProjectionSetView final : public ChartView {
  public:
    // `redraw` asks the window to draw the view again (a new choice).
    ProjectionSetView(QWidget* parent, std::function<void()> redraw);

    QWidget* Widget() const override { return widget_; }
    ChartPicture* Picture() const { return picture_; }
    QComboBox* IndicatorChoice() const { return choice_; }
    void Redraw(const ChartInputs& inputs) override;
    ChartDrawing Page(const ChartInputs& inputs) const override;
    ChartDrawing Screen(const ChartInputs& inputs, int width, int height) const override;
    std::string ExportName(const ChartInputs& inputs) const override;
    QSize ExportSize() const override;

    // What the chart shows for the inputs and the choice above it.
    SetChartData Data(const ChartInputs& inputs) const;
    SetChoice Choice(const ChartInputs& inputs) const;
    // What the chart showed last; nullptr before its first drawing.
    const SetChartData* Shown() const { return shown_.get(); }

  private:
    void Draw();

    QWidget* widget_;
    QComboBox* choice_;
    ChartPicture* picture_;
    std::shared_ptr<const SetChartData> shown_;
    std::string fontName_;
};

}  // namespace roz
