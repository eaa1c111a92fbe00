#pragma once
// The chart area of the main window: the views that take turns in the same
// rectangle, one ChartView each, found by their ViewKind. The four of the
// program come first (pyramid, total population graph, result table,
// indicators); a view added later gets the next kind. It is the view
// controller's stage: each redraw feeds the view the inputs of that moment.

#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "chart_view.h"
#include "view_controller.h"

class QWidget;

namespace roz {

class ChartPicture;
class IndicatorsView;
class ResultsGrid;

class ChartArea final : public ViewStage {
  public:
    ChartArea(QWidget* parent, double dotsPerInch);
    ~ChartArea() override;

    // What every redraw feeds its view (the window's document, selection,
    // year, reference and bands).
    void SetInputs(std::function<ChartInputs()> inputs) { inputs_ = std::move(inputs); }
    void SetViewVisible(ViewKind view, bool visible) override;
    void RedrawView(ViewKind view) override;

    // Adds a view (its widget goes into the area, hidden); its kind.
    ViewKind Add(std::unique_ptr<ChartView> view);
    ChartView& View(ViewKind kind) const { return *views_[std::size_t(kind)]; }
    int ViewCount() const { return int(views_.size()); }
    QWidget* ViewWidget(ViewKind kind) const { return View(kind).Widget(); }

    ChartPicture* PyramidPicture() const;
    ChartPicture* TotalsPicture() const;
    ResultsGrid* Grid() const;
    IndicatorsView* Indicators() const;

    // All views in the one rectangle.
    void SetGeometry(const QRect& rect);
    // The drawable size of the pictures (inside their frames).
    QSize InnerSize() const;
    bool ResultsShown() const;
    // A new scenario: every view forgets what it kept of the previous one
    // (the pyramid's drawing, the table's position).
    void ResetForNewScenario();

  private:
    QWidget* parent_;
    std::function<ChartInputs()> inputs_;
    QRect rect_;
    std::vector<std::unique_ptr<ChartView>> views_;  // by ViewKind
};

}  // namespace roz
