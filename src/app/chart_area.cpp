/*
 * Keeps the chart views in one rectangle and asks for fresh inputs at each redraw. A view's index
 * in views_ is its ViewKind, so views are only appended, and the typed accessors depend on the
 * constructor's order. Showing one view does not hide the others; the caller does that through
 * SetViewVisible.
 */
#include "chart_area.h"

#include <QWidget>

#include "chart_picture.h"
#include "chart_views.h"
#include "indicators_view.h"
#include "results_grid.h"

namespace roz {

ChartArea::ChartArea(QWidget* parent, double dotsPerInch) : parent_(parent) {
    // In the order of ViewKind.
    Add(std::make_unique<PyramidView>(parent));
    Add(std::make_unique<TotalsView>(parent));
    Add(std::make_unique<ResultsView>(parent, dotsPerInch));
    Add(std::make_unique<IndicatorsChartView>(parent));
}

ChartArea::~ChartArea() = default;

// The view takes the current rect_, so one added after SetGeometry still lines up with the others.
// A fifth view gets ViewKind(4).
ViewKind ChartArea::Add(std::unique_ptr<ChartView> view) {
    QWidget* widget = view->Widget();
    if (widget->parentWidget() != parent_)
        widget->setParent(parent_);
    widget->setGeometry(rect_);
    widget->hide();
    views_.push_back(std::move(view));
    return ViewKind(views_.size() - 1);
}

void ChartArea::SetViewVisible(ViewKind view, bool visible) {
    ViewWidget(view)->setVisible(visible);
}

// Does nothing until SetInputs has supplied the callback.
void ChartArea::RedrawView(ViewKind view) {
    if (inputs_)
        View(view).Redraw(inputs_());
}

// The cast is unchecked; it holds because the constructor adds the PyramidView first.
ChartPicture* ChartArea::PyramidPicture() const {
    return static_cast<PyramidView&>(View(ViewKind::Pyramid)).Picture();
}

ChartPicture* ChartArea::TotalsPicture() const {
    return static_cast<TotalsView&>(View(ViewKind::Totals)).Picture();
}

ResultsGrid* ChartArea::Grid() const {
    return static_cast<ResultsView&>(View(ViewKind::Results)).Grid();
}

IndicatorsView* ChartArea::Indicators() const {
    return static_cast<IndicatorsChartView&>(View(ViewKind::Indicators)).View();
}

void ChartArea::SetGeometry(const QRect& rect) {
    rect_ = rect;
    for (const auto& view : views_)
        view->Widget()->setGeometry(rect);
}

QSize ChartArea::InnerSize() const {
    return PyramidPicture()->contentsRect().size();
}

bool ChartArea::ResultsShown() const {
    return Grid()->isVisible();
}

void ChartArea::ResetForNewScenario() {
    for (const auto& view : views_)
        view->Reset();
}

}  // namespace roz
