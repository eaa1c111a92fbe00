#pragma once
// The four views of the chart area: the pyramid of the year shown, the total
// population graph, the result table and the indicators (the components
// chart over the indicator table).

#include "chart_view.h"

namespace roz {

class ChartPicture;
class IndicatorsView;
class ResultsGrid;

class PyramidView final : public ChartView {
  public:
    explicit PyramidView(QWidget* parent);
    ChartPicture* Picture() const { return picture_; }
    QWidget* Widget() const override;
    void Redraw(const ChartInputs& inputs) override;
    ChartDrawing Page(const ChartInputs& inputs) const override;
    ChartDrawing Screen(const ChartInputs& inputs, int width, int height) const override;
    std::string ExportName(const ChartInputs& inputs) const override;
    QSize ExportSize() const override;
    void Reset() override;

  private:
    ChartPicture* picture_;
};

class TotalsView final : public ChartView {
  public:
    explicit TotalsView(QWidget* parent);
    ChartPicture* Picture() const { return picture_; }
    QWidget* Widget() const override;
    void Redraw(const ChartInputs& inputs) override;
    ChartDrawing Page(const ChartInputs& inputs) const override;
    ChartDrawing Screen(const ChartInputs& inputs, int width, int height) const override;
    std::string ExportName(const ChartInputs& inputs) const override;
    QSize ExportSize() const override;

  private:
    ChartPicture* picture_;
};

// The table prints and exports nothing (its data goes out as "Save
// &Results..." and "E&xport Data...").
class ResultsView final : public ChartView {
  public:
    ResultsView(QWidget* parent, double dotsPerInch);
    ResultsGrid* Grid() const { return grid_; }
    QWidget* Widget() const override;
    void Redraw(const ChartInputs& inputs) override;
    void Reset() override;

  private:
    ResultsGrid* grid_;
};

class IndicatorsChartView final : public ChartView {
  public:
    explicit IndicatorsChartView(QWidget* parent);
    IndicatorsView* View() const { return view_; }
    QWidget* Widget() const override;
    void Redraw(const ChartInputs& inputs) override;
    // The components chart fits itself to any size, on paper and on screen.
    ChartDrawing Page(const ChartInputs& inputs) const override;
    ChartDrawing Screen(const ChartInputs& inputs, int width, int height) const override;
    std::string ExportName(const ChartInputs& inputs) const override;
    QSize ExportSize() const override;

  private:
    IndicatorsView* view_;
};

}  // namespace roz
