#include "chart_area.h"

#include <QImage>
#include <QPainter>

#include "chart_picture.h"
#include "indicators_table_form.h"
#include "indicators_view.h"
#include "painter_surface.h"
#include "pyramid_chart.h"
#include "results_grid.h"
#include "scenario_document.h"
#include "totals_chart.h"
#include "wait_cursor.h"

namespace roz {

ChartArea::ChartArea(QWidget* parent, double dotsPerInch)
    : pyramidPicture_(new ChartPicture(parent)),
      totalsPicture_(new ChartPicture(parent)),
      resultsGrid_(new ResultsGrid(parent)),
      indicatorsView_(new IndicatorsView(parent)) {
    pyramidPicture_->setObjectName("ROZPicture");
    pyramidPicture_->hide();
    totalsPicture_->setObjectName("ROZPicture2");
    totalsPicture_->hide();
    resultsGrid_->setObjectName("ResultsGrid");
    resultsGrid_->SetDotsPerInch(dotsPerInch);
    resultsGrid_->SetCompact(false);
    resultsGrid_->hide();
    indicatorsView_->setObjectName("IndicatorsView");
    indicatorsView_->hide();
}

QWidget* ChartArea::ViewWidget(ViewKind view) const {
    switch (view) {
        case ViewKind::Pyramid:
            return pyramidPicture_;
        case ViewKind::Totals:
            return totalsPicture_;
        case ViewKind::Results:
            return resultsGrid_;
        case ViewKind::Indicators:
            return indicatorsView_;
    }
    return pyramidPicture_;
}

void ChartArea::SetGeometry(const QRect& rect) {
    for (QWidget* w : {static_cast<QWidget*>(pyramidPicture_), static_cast<QWidget*>(totalsPicture_),
                       static_cast<QWidget*>(resultsGrid_), static_cast<QWidget*>(indicatorsView_)})
        w->setGeometry(rect);
}

QSize ChartArea::InnerSize() const {
    return pyramidPicture_->contentsRect().size();
}

void ChartArea::DrawPyramid(const ScenarioDocument& document, const PyramidScale& scale,
                            const StateSelection& selection, int year, const ChartSettings& settings,
                            const ChartOverlays& overlays) {
    WaitCursor wait;
    QImage& image = pyramidPicture_->BeginDrawing();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        DrawPyramidChart(surface, document.Data(), document.Result(), selection, year, scale, settings,
                         overlays);
    }
    pyramidPicture_->EndDrawing();
}

void ChartArea::DrawTotals(const ScenarioDocument& document, const StateSelection& selection,
                           const ChartSettings& settings, const ChartOverlays& overlays) {
    WaitCursor wait;
    QImage& image = totalsPicture_->BeginDrawing();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        DrawTotalsChart(surface, document.Data(), document.Result(), selection, settings, overlays);
    }
    totalsPicture_->EndDrawing();
}

void ChartArea::FillResults(const ScenarioDocument& document) {
    resultsGrid_->FillResultsGrid(document.Data(), document.Result());
}

void ChartArea::DrawIndicators(const ScenarioDocument& document, const IndicatorTable& table,
                               const StateSelection& selection, const ChartSettings& settings,
                               const IndicatorsExtras& extras) {
    indicatorsView_->Show(document.Data(), table, IndicatorsStateOf(selection), settings.PrinterFontName,
                          extras);
}

bool ChartArea::ResultsShown() const {
    return resultsGrid_->isVisible();
}

void ChartArea::ResetForNewScenario() {
    pyramidPicture_->Clear();
    resultsGrid_->ResetPosition();
}

}  // namespace roz
