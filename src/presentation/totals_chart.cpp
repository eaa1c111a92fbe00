/*
 * Draws the total population graph, on screen through DrawTotalsChart and on paper through
 * DrawTotalsPage. Both take one settings snapshot, build a ChartContext and call DrawTotalsFrame
 * for the box, ticks and grid, which in turn calls DrawTotalsAreas for the stacked bands, the
 * overlays and the reference line. The scale maximum is worked out afresh for the areas and for
 * each value label, so both must be given the same overlays, or the labels will not fit the areas.
 * With fewer than two time points no graph is drawn.
 */
#include "totals_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart_settings.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "overlay_key.h"
#include "projection_result.h"
#include "reference_overlay.h"
#include "scenario.h"
#include "settings_file.h"
#include "surface.h"
#include "totals_axes.h"
#include "totals_overlays.h"

namespace roz {

namespace {

constexpr TextLayout kHeader{TextAlign::Centre, true, false};
constexpr TextLayout kYearLabel{TextAlign::Centre, false, false};
constexpr TextLayout kValueLabel{TextAlign::Right, false, true};

// A position past the end or a non-finite value counts as 0, which keeps NaN and infinity in the
// result out of the scale and the polygons.
double Cell(const std::vector<double>& v, std::size_t pos) {
    if (pos >= v.size())
        return 0;
    return std::isfinite(v[pos]) ? v[pos] : 0;
}

double WholeTotal(const Scenario& scenario, const ProjectionResult& result, int t) {
    return Cell(result.PopulationTotals, WholeTotalPosition(scenario.Dims(), t));
}

double StateTotal(const Scenario& scenario, const ProjectionResult& result, int t, int s) {
    return Cell(result.PopulationTotals, StateTotalPosition(scenario.Dims(), t, s - 1));
}

RgbColor StateColor(const Scenario& scenario, int s) {
    return static_cast<std::size_t>(s - 1) < scenario.Header.StateColors.size()
               ? scenario.Header.StateColors[s - 1]
               : kBlack;
}

void DrawHeaders(const ChartContext& chart, const Scenario& scenario) {
    DrawChartHeader(chart, "Header1", scenario.Header.LargeHeader, kHeader, kLargeHeaderLines);
    DrawChartHeader(chart, "Header2", scenario.Header.SmallHeader, kHeader, kSmallHeaderLines);
}

}  // namespace

// Takes the whole population at every time point, whichever states are selected, so the scale
// stays the same when the selection changes. Overlays can raise it.
double TotalsScaleMaximum(const Scenario& scenario, const ProjectionResult& result,
                          const ChartOverlays& overlays) {
    double m = TotalsOverlayMaximum(overlays);
    for (int t = 0; t < scenario.Dims().T(); ++t)
        m = std::max(m, WholeTotal(scenario, result, t));
    const double own = RoundNice(m, false, 2);
    // A reference's line shares the scale.
    return overlays.Reference != nullptr
               ? std::max(own, CommonTotalsScaleMaximum(scenario, result, overlays.Reference))
               : own;
}

// The unit follows the first step, V / 5, so that label 1 is at least 1 when written in Mln or
// Bln. V = 8,000,000 with i = 2 gives 3.2 Mln; V = 4,000,000 with i = 1 gives 800,000 in full.
std::string TotalsValueLabelText(double V, int i) {
    if (V >= 5000000000.0)
        return FormatNumber(V / 5000000000.0 * i, "###,###,###,##0.0##") + " Bln";
    if (V < 5000000.0)
        return FormatNumber(V / 5 * i, "###,###,###,##0");
    return FormatNumber(V / 5000000.0 * i, "###,###,###,##0.0##") + " Mln";
}

void FillPolygon(const ChartContext& chart, std::span<const PointF> points, RgbColor color,
                 int patternIndex) {
    Surface& surface = chart.Target;
    if (chart.Mapping.OnScreen()) {
        surface.Polygon(points, Fill{color, 0}, color);
    } else if (!surface.Monochrome()) {
        surface.Polygon(points, Fill{color, 0}, kBlack);
    } else {
        // Hatch lines have a transparent background, so a white polygon goes down first to hide
        // the total area and grid lines beneath. Index 0, used for the total area, stays plain
        // white.
        surface.Polygon(points, Fill{kWhite, 0}, kBlack);
        if (patternIndex >= 1)
            surface.Polygon(points, Fill{kBlack, HatchPattern(patternIndex)}, kBlack);
    }
}

void DrawTotalsAreas(const ChartContext& chart, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, const PixelRect& g, const ChartOverlays& overlays) {
    const int N = scenario.Dims().T();
    if (N < 2)
        return;
    const double V = TotalsScaleMaximum(scenario, result, overlays);
    const TotalsAxes axes = MakeTotalsAxes(g, N, V);
    const std::vector<double>& x = axes.X;

    // Upper line left to right, lower line right to left, first point again.
    std::vector<PointF> polygon(2 * N + 1);
    // Fills the one shared buffer, so each polygon must be drawn before the next call. With N = 3,
    // places 0 to 2 hold the upper line, 3 to 5 the lower line from right to left, and 6 the first
    // point again.
    auto close = [&](const std::vector<PointF>& upper, const std::vector<PointF>& lower) {
        for (int j = 0; j < N; ++j)
            polygon[j] = upper[j];
        for (int j = 0; j < N; ++j)
            polygon[N + j] = lower[N - 1 - j];
        polygon[2 * N] = upper[0];
    };
    std::vector<PointF> lower(N), upper(N);
    for (int j = 0; j < N; ++j)
        lower[j] = {x[j], axes.Bottom - 1};

    // The whole population goes first, in the empty colour, so that the share of states not drawn
    // shows above the bands.
    for (int j = 0; j < N; ++j)
        upper[j] = {x[j], axes.Y(WholeTotal(scenario, result, j))};
    close(upper, lower);
    FillPolygon(chart, polygon, chart.Settings.EmptyColor, 0);

    // The running sum of the drawn states only. With states of 100, 200 and 300 and the second
    // left out, the upper lines lie at 100 and 400, with no gap between the bands.
    std::vector<double> c(N, 0.0);
    for (int s = 1; s <= scenario.Header.StateCount; ++s) {
        if (!TotalsDrawsState(selection, s))
            continue;
        for (int j = 0; j < N; ++j) {
            c[j] += StateTotal(scenario, result, j, s);
            upper[j] = {x[j], axes.Y(c[j])};
        }
        close(upper, lower);
        FillPolygon(chart, polygon, StateColor(scenario, s), s);
        lower = upper;
    }
    // Overlays and the reference come last, or the bands would cover them.
    DrawTotalsOverlays(chart, axes, overlays);
    if (overlays.Reference != nullptr && overlays.Reference->Totals)
        DrawTotalsReference(chart, scenario, *overlays.Reference->Totals, g, V);
}

void DrawTotalsFrame(const ChartContext& chart, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, std::string_view element,
                     const ChartOverlays& overlays) {
    const int N = scenario.Dims().T();
    if (N < 2)
        return;
    Surface& surface = chart.Target;
    const bool onScreen = chart.Mapping.OnScreen();
    const PixelRect g =
        chart.Mapping.Map(ReadPositionSetting(chart.DrawKeys, std::string(element) + "Position"));
    const int L = g.Left, T = g.Top, R = g.Right, B = g.Bottom;
    surface.Box(L, T, R, B, Fill{kWhite, 0}, kBlack);
    // A margin of 2% on each side. For a width of 500, M is 10 and U is 480, so with 21 time
    // points the middle tick (k = 10) stands at L + 250.
    const int M = RoundHalfEven(0.02 * (R - L));
    const double U = R - L - 2 * M;
    const ChartFont font = chart.Mapping.Font(chart.Settings.TotalsStartLeftFont, false);
    for (int i = 0; i <= 2; ++i) {
        // Integer division rounds the middle down: with 4 time points the ticks stand at 0, 1 and
        // 3.
        const int k = i * (N - 1) / 2;
        const int x = RoundHalfEven(L + M + k * U / (N - 1));
        PixelRect label;
        int tickEnd;
        if (onScreen) {
            tickEnd = RoundHalfEven(B + 0.02 * (B - T));
            label = {x - 100, tickEnd, x + 100, tickEnd + 100};
        } else {
            // Paper ticks are shorter and end above their labels: at a graph height of 1000 the
            // tick is 14 pixels long and the label starts at 20, while on screen both are 20.
            tickEnd = RoundHalfEven(B + 0.02 * std::floor(0.7 * (B - T)));
            const int top = RoundHalfEven(B + 0.02 * (B - T));
            label = {x - 200, top, x + 200, top + 200};
        }
        surface.Line(x, B, x, tickEnd, kBlack, 1);
        surface.Text(label, FormatInteger(scenario.Header.StartYear + k * scenario.Header.AgeGroupSize), font,
                     kYearLabel);
    }
    // The grid is drawn before the areas, which therefore cover it.
    for (int i = 1; i <= 4; ++i) {
        const double y = T + i * double(B - T) / 5;
        surface.Line(L, y, R, y, kBlack, 1);
    }
    DrawTotalsAreas(chart, scenario, result, selection, g, overlays);
    // On paper DrawTotalsPage draws these itself, after the value labels.
    if (onScreen) {
        DrawLegend(chart, scenario);
        if (overlays.Reference != nullptr && overlays.Reference->Totals)
            DrawReferenceLegend(chart, scenario, *overlays.Reference,
                                int(OverlayKeyEntries(overlays, OverlayKeyChart::Totals).size()));
        DrawOverlayKey(chart, OverlayKeyEntries(overlays, OverlayKeyChart::Totals));
    }
}

void DrawTotalsValueLabel(const ChartContext& chart, const Scenario& scenario, const ProjectionResult& result,
                          int i, const ChartOverlays& overlays) {
    const double V = TotalsScaleMaximum(scenario, result, overlays);
    const PixelRect column = chart.Mapping.Map(chart.Settings.TotalsAxisTextPosition);
    const PixelRect frame = chart.Mapping.Map(chart.Settings.TotalsValuePosition);
    // The height of one of five steps, rounded down, is also the label's height. For a frame 503
    // high g is 100, and label 1 runs from 150 to 50 above the bottom, centred on its step.
    const int g = static_cast<int>(std::floor((frame.Bottom - frame.Top) / 5.0));
    const int top = RoundHalfEven(frame.Bottom - g / 2.0 - double(g) * i);
    const PixelRect r{column.Left, top, column.Right, top + g};
    chart.Target.Text(r, TotalsValueLabelText(V, i),
                      chart.Mapping.Font(chart.Settings.TotalsAxisTextFont, true), kValueLabel);
}

void DrawTotalsChart(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, const ChartSettings& settings,
                     const ChartOverlays& overlays) {
    surface.Clear(kPictureBackground);
    if (scenario.Dims().T() < 2)
        return;
    // This pointer keeps the snapshot alive until the drawing ends, even if a newer reading
    // replaces it in the cache meanwhile.
    const std::shared_ptr<const SettingsFile> snapshot = CurrentSettingsFile(settings.SettingsPath);
    const SettingsFile& drawKeys = *snapshot;
    const ChartContext chart{surface, ChartMapping::Screen(surface.Width(), surface.Height()), settings,
                             drawKeys};
    DrawHeaders(chart, scenario);
    DrawTotalsFrame(chart, scenario, result, selection, "LTotal", overlays);
    for (int i = 0; i <= 5; ++i)
        DrawTotalsValueLabel(chart, scenario, result, i, overlays);
}

void DrawTotalsPage(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                    const StateSelection& selection, const ChartSettings& settings,
                    const ChartOverlays& overlays) {
    if (scenario.Dims().T() < 2)
        return;
    const std::shared_ptr<const SettingsFile> snapshot = CurrentSettingsFile(settings.SettingsPath);
    const SettingsFile& drawKeys = *snapshot;
    const ChartContext chart{surface, ChartMapping::Page(surface, drawKeys, settings.PrinterFontName),
                             settings, drawKeys};
    DrawTotalsFrame(chart, scenario, result, selection, "LTotal", overlays);
    DrawHeaders(chart, scenario);
    for (int i = 0; i <= 5; ++i)
        DrawTotalsValueLabel(chart, scenario, result, i, overlays);
    DrawLegend(chart, scenario);
    if (overlays.Reference != nullptr && overlays.Reference->Totals)
        DrawReferenceLegend(chart, scenario, *overlays.Reference,
                            int(OverlayKeyEntries(overlays, OverlayKeyChart::Totals).size()));
    DrawOverlayKey(chart, OverlayKeyEntries(overlays, OverlayKeyChart::Totals));
}

}  // namespace roz
