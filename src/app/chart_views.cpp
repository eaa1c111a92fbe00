#include "chart_views.h"

#include <QImage>
#include <QPainter>

#include "chart_export.h"
#include "chart_picture.h"
#include "components_chart.h"
#include "indicators_view.h"
#include "painter_surface.h"
#include "pyramid_chart.h"
#include "results_grid.h"
#include "scenario_document.h"
#include "totals_chart.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Draws into the picture as the screen shows it; the pyramid and the graph
// clear the whole picture to their own background first.
template <class Draw>
void DrawInto(ChartPicture* picture, Draw draw) {
    WaitCursor wait;
    QImage& image = picture->BeginDrawing(ChartPicture::Drawing::OfEveryPixel);
    {
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        draw(surface);
    }
    picture->EndDrawing();
}

// The legend's pixels were laid out for the window's picture; another size
// gets its own.
ChartSettings SettingsFor(const ChartSettings& settings, int width, int height) {
    ChartSettings sized = settings;
    sized.Legend = ComputeLegendLayout(settings.LegendPosition, settings.ColorPosition, width, height);
    return sized;
}

ChartPicture* MakePicture(QWidget* parent, const char* name) {
    auto* picture = new ChartPicture(parent);
    picture->setObjectName(QLatin1String(name));
    picture->hide();
    return picture;
}

}  // namespace

QSize ChartView::ExportSize() const {
    return Widget()->size();
}

// ----- The pyramid -----

PyramidView::PyramidView(QWidget* parent) : picture_(MakePicture(parent, "ROZPicture")) {}

QWidget* PyramidView::Widget() const {
    return picture_;
}

void PyramidView::Redraw(const ChartInputs& in) {
    DrawInto(picture_, [&in](Surface& surface) {
        DrawPyramidChart(surface, in.Document.Data(), in.Document.Result(), in.Selection, in.Year, in.Scale,
                         in.Settings, in.Overlays);
    });
}

ChartDrawing PyramidView::Page(const ChartInputs& in) const {
    return [&scenario = in.Document.Data(), &result = in.Document.Result(), &scale = in.Scale,
            &settings = in.Settings, selection = in.Selection, overlays = in.Overlays,
            reference = in.Reference, year = in.Year](Surface& surface) {
        DrawPyramidPage(surface, scenario, result, selection, year, scale, settings, overlays);
    };
}

ChartDrawing PyramidView::Screen(const ChartInputs& in, int width, int height) const {
    return [&scenario = in.Document.Data(), &result = in.Document.Result(), &scale = in.Scale,
            settings = SettingsFor(in.Settings, width, height), selection = in.Selection,
            overlays = in.Overlays, reference = in.Reference, year = in.Year](Surface& surface) {
        DrawPyramidChart(surface, scenario, result, selection, year, scale, settings, overlays);
    };
}

std::string PyramidView::ExportName(const ChartInputs& in) const {
    return ProposedChartFileName(in.Document.Data().Header.FileName, true, in.Year);
}

QSize PyramidView::ExportSize() const {
    return picture_->contentsRect().size();
}

void PyramidView::Reset() {
    // A scenario whose starting and ending years are equal never draws its
    // pyramid; the picture must not go on showing the scenario before it.
    picture_->Clear();
}

// ----- The total population graph -----

TotalsView::TotalsView(QWidget* parent) : picture_(MakePicture(parent, "ROZPicture2")) {}

QWidget* TotalsView::Widget() const {
    return picture_;
}

// The graph is drawn when it is first needed: while the pyramid is shown (as
// at the start) the hidden graph waits, and every change of what it shows
// replaces the waiting drawing, which holds copies of the selection, the
// settings and the overlays (with the reference they point into); the
// document outlives the window's pictures.
void TotalsView::Redraw(const ChartInputs& in) {
    picture_->DrawWhenNeeded([&document = in.Document, selection = in.Selection, settings = in.Settings,
                              overlays = in.Overlays, reference = in.Reference](QImage& image) {
        WaitCursor wait;
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        DrawTotalsChart(surface, document.Data(), document.Result(), selection, settings, overlays);
    });
}

ChartDrawing TotalsView::Page(const ChartInputs& in) const {
    return [&scenario = in.Document.Data(), &result = in.Document.Result(), &settings = in.Settings,
            selection = in.Selection, overlays = in.Overlays, reference = in.Reference](Surface& surface) {
        DrawTotalsPage(surface, scenario, result, selection, settings, overlays);
    };
}

ChartDrawing TotalsView::Screen(const ChartInputs& in, int width, int height) const {
    return [&scenario = in.Document.Data(), &result = in.Document.Result(),
            settings = SettingsFor(in.Settings, width, height), selection = in.Selection,
            overlays = in.Overlays, reference = in.Reference](Surface& surface) {
        DrawTotalsChart(surface, scenario, result, selection, settings, overlays);
    };
}

std::string TotalsView::ExportName(const ChartInputs& in) const {
    return ProposedChartFileName(in.Document.Data().Header.FileName, false, in.Year);
}

QSize TotalsView::ExportSize() const {
    return picture_->contentsRect().size();
}

// ----- The result table -----

ResultsView::ResultsView(QWidget* parent, double dotsPerInch) : grid_(new ResultsGrid(parent)) {
    grid_->setObjectName("ResultsGrid");
    grid_->SetDotsPerInch(dotsPerInch);
    grid_->SetCompact(false);
    grid_->hide();
}

QWidget* ResultsView::Widget() const {
    return grid_;
}

void ResultsView::Redraw(const ChartInputs& in) {
    grid_->FillResultsGrid(in.Document.Data(), in.Document.Result());
}

void ResultsView::Reset() {
    grid_->ResetPosition();
}

// ----- The indicators -----

IndicatorsChartView::IndicatorsChartView(QWidget* parent) : view_(new IndicatorsView(parent)) {
    view_->setObjectName("IndicatorsView");
    view_->hide();
}

QWidget* IndicatorsChartView::Widget() const {
    return view_;
}

void IndicatorsChartView::Redraw(const ChartInputs& in) {
    view_->Show(in.Document.Data(), in.Indicators, IndicatorsStateOf(in.Selection),
                in.Settings.PrinterFontName, in.Extras);
}

ChartDrawing IndicatorsChartView::Page(const ChartInputs& in) const {
    return [data = view_->ChartData(), font = in.Settings.PrinterFontName](Surface& surface) {
        DrawComponentsChart(surface, data, font);
    };
}

ChartDrawing IndicatorsChartView::Screen(const ChartInputs& in, int, int) const {
    return Page(in);
}

std::string IndicatorsChartView::ExportName(const ChartInputs& in) const {
    return ProposedComponentsChartFileName(in.Document.Data().Header.FileName);
}

QSize IndicatorsChartView::ExportSize() const {
    return view_->Picture()->size();
}

}  // namespace roz
