/*
 * Draws the uncertainty on the axes it is given, without computing a scale of its own.
 * TotalsOverlayMaximum must therefore enter the scale before those axes are made, or the upper
 * band could rise above the frame. The values are first split into unbroken runs, which both the
 * bands and the median line follow.
 */
#include "totals_overlays.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "overlay_style.h"

namespace roz {

namespace {

// The runs of consecutive time points with a value: [first, last] each.
std::vector<std::pair<int, int>> DefinedRuns(const std::vector<std::optional<Spread>>& values, int count) {
    // Values at points 0, 1 and 3 give the runs {0, 1} and {3, 3}. Taking the smaller count keeps
    // every index valid for the axes and for the values.
    std::vector<std::pair<int, int>> runs;
    const int n = std::min(count, int(values.size()));
    for (int j = 0; j < n; ++j) {
        if (!values[std::size_t(j)])
            continue;
        if (!runs.empty() && runs.back().second == j - 1)
            runs.back().second = j;
        else
            runs.push_back({j, j});
    }
    return runs;
}

// The band between two ends of the spread, over one run of points: the
// upper end left to right, the lower end right to left.
void DrawBand(const ChartContext& chart, const TotalsAxes& axes, const std::vector<std::optional<Spread>>& v,
              std::pair<int, int> run, double Spread::*low, double Spread::*high, Fill fill, RgbColor edge) {
    // Every point of the run is dereferenced unchecked, so the run must come from DefinedRuns over
    // the same values.
    std::vector<PointF> polygon;
    for (int j = run.first; j <= run.second; ++j)
        polygon.push_back({axes.X[std::size_t(j)], axes.Y((*v[std::size_t(j)]).*high)});
    for (int j = run.second; j >= run.first; --j)
        polygon.push_back({axes.X[std::size_t(j)], axes.Y((*v[std::size_t(j)]).*low)});
    polygon.push_back(polygon.front());
    chart.Target.Polygon(polygon, fill, edge);
}

void DrawUncertainty(const ChartContext& chart, const TotalsAxes& axes, const UncertaintyOverlay& overlay) {
    const OverlayStyle style = OverlayStyleOf(chart);
    const auto& v = overlay.Totals;
    const auto runs = DefinedRuns(v, int(axes.X.size()));
    for (const auto& run : runs) {
        // A single point has no width to fill.
        if (run.second == run.first)
            continue;
        // The wider band goes first so that the narrower one lies on top of it.
        DrawBand(chart, axes, v, run, &Spread::Low95, &Spread::High95, style.Band95, style.BandEdge);
        DrawBand(chart, axes, v, run, &Spread::Low80, &Spread::High80, style.Band80, style.BandEdge);
    }
    // The halo shows 1 pixel on either side of the median on screen and 3 on paper.
    const int halo = style.MedianWidth + (chart.Mapping.OnScreen() ? 2 : 6);
    // All halo segments are drawn before any median segment; otherwise the halo of one segment
    // would cover the end of the line before it.
    for (const auto& [colour, width] :
         {std::pair{style.MedianHalo, halo}, {style.MedianColor, style.MedianWidth}})
        for (const auto& run : runs)
            for (int j = run.first; j < run.second; ++j)
                chart.Target.Line(axes.X[std::size_t(j)], axes.Y(v[std::size_t(j)]->Median),
                                  axes.X[std::size_t(j + 1)], axes.Y(v[std::size_t(j + 1)]->Median), colour,
                                  width);
}

}  // namespace

double TotalsOverlayMaximum(const ChartOverlays& overlays) {
    double m = 0;
    if (overlays.Uncertainty)
        for (const auto& spread : overlays.Uncertainty->Totals)
            if (spread && std::isfinite(spread->High95))
                m = std::max(m, spread->High95);
    return m;
}

void DrawTotalsOverlays(const ChartContext& chart, const TotalsAxes& axes, const ChartOverlays& overlays) {
    if (overlays.Uncertainty)
        DrawUncertainty(chart, axes, *overlays.Uncertainty);
}

}  // namespace roz
