/*
 * Stacks the components chart over the indicator grid and fills both from one call of Show(). The
 * chart's data is stored there, so a later resize can lay out and redraw without the scenario.
 */
#include "indicators_view.h"

#include <QPainter>
#include <algorithm>

#include "chart_picture.h"
#include "indicators_grid.h"
#include "painter_surface.h"
#include "wait_cursor.h"

namespace roz {

IndicatorsView::IndicatorsView(QWidget* parent)
    : QWidget(parent), picture_(new ChartPicture(this)), grid_(new IndicatorsGrid(this)) {
    picture_->setObjectName("ComponentsPicture");
    grid_->setObjectName("IndicatorsGrid");
}

void IndicatorsView::Show(const Scenario& scenario, const IndicatorTable& table, int state,
                          const std::string& fontName, const IndicatorsExtras& extras) {
    chartData_ = ComponentsOfChange(scenario, table, state);
    fontName_ = fontName;
    shown_ = true;
    grid_->Fill(scenario, table, state, extras);
    DrawChart();
}

void IndicatorsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The share is rounded down and the grid takes the remainder: a height of 501 gives 225 and
    // 276. Neither part falls below one pixel.
    const int chartHeight = std::max(1, int(height() * kChartShare));
    picture_->setGeometry(0, 0, width(), chartHeight);
    grid_->setGeometry(0, chartHeight, width(), std::max(1, height() - chartHeight));
    if (shown_)
        DrawChart();
}

void IndicatorsView::DrawChart() {
    WaitCursor wait;
    QImage& image = picture_->BeginDrawing();
    {
        // The inner block ends the painter before EndDrawing(), so nothing is still painting on
        // the image by then.
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        DrawComponentsChart(surface, chartData_, fontName_);
    }
    picture_->EndDrawing();
}

}  // namespace roz
