#include "reference_overlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "dashed_line.h"
#include "legend_arrangement.h"
#include "numeric_helpers.h"
#include "reference_scenario.h"
#include "scenario.h"
#include "totals_chart.h"
#include "wrapped_text.h"

namespace roz {

namespace {

constexpr TextLayout kLegendText{TextAlign::Left, true, false, false};

// A polyline, the halo under the whole of it first, then the dark dashes
// over it, their pattern running on over the corners.
void DrawHaloLine(const ChartContext& chart, const std::vector<PointF>& points) {
    if (points.size() < 2)
        return;
    const ReferenceLineStyle style = ReferenceStyle(chart);
    for (std::size_t i = 1; i < points.size(); ++i)
        chart.Target.Line(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, style.Halo,
                          style.HaloWidth);
    DrawDashedPolyline(chart.Target, points, style.Dark, style.Width, style.Dash, style.Gap);
}

// NaN and infinities count as 0. std::clamp cannot bound a NaN, since each comparison with it is
// false, and an infinite total would ruin the common scale.
double Finite(double v) {
    return std::isfinite(v) ? v : 0;
}

}  // namespace

std::string ReferenceLegendText(const std::string& label, const std::string& currentSmallHeader) {
    const std::string prefix = OneLineLabel(currentSmallHeader);
    // The label must be longer than the prefix, so a reference with the very same header keeps its
    // full name. With prefix "Base", the label "Base - high" gives rest = 7 and shows "high"; if
    // only separators follow, the full label is used as well.
    if (!prefix.empty() && label.size() > prefix.size() && label.compare(0, prefix.size(), prefix) == 0) {
        const std::size_t rest = label.find_first_not_of(" -,;:", prefix.size());
        if (rest != std::string::npos)
            return "\u2014 reference: " + label.substr(rest);
    }
    return "\u2014 reference: " + label;
}

ReferenceLineStyle ReferenceStyle(const ChartContext& chart) {
    ReferenceLineStyle style;
    if (chart.Mapping.OnScreen())
        return style;
    // About 0.5 mm with a 1.3 mm halo at 300 printer pixels per inch, the
    // dashes as long as on a screen of 96 dpi.
    style.Width = 6;
    style.HaloWidth = 16;
    style.Dash = 21;
    style.Gap = 12;
    if (!chart.Target.Monochrome()) {
        style.Dark = RgbColor(0x202020);
        style.Halo = RgbColor(0xF8F8F8);
    }
    return style;
}

void DrawPyramidReference(const ChartContext& chart, const PyramidReferenceOutline& outline,
                          const PixelRect& half, int sex, double extent) {
    const std::vector<double>& values = outline.Population[std::size_t(sex == 0 ? 0 : 1)];
    const int A = int(values.size());
    if (A <= 0)
        return;
    const bool males = sex == 0;
    const double L = half.Left, R = half.Right;
    const double width = std::max(0.0, R - L);
    // An extent of 0 or less would divide by zero in xOf. Lengths are proportional to it: with E =
    // 200 and a width of 300, a population of 50 reaches 75 pixels from the middle.
    const double E = extent > 0 ? extent : 1;
    // Whole pixels per group, so the remainder stays empty above the oldest group: a height of 400
    // with 17 groups gives slots of 23 and 9 pixels left over.
    const int slot = static_cast<int>(std::floor(double(half.Bottom - half.Top) / A));
    auto xOf = [&](double v) {
        const double length = std::clamp(Finite(v) / E * width, 0.0, width);
        return males ? R - length : L + length;
    };
    const double middle = males ? R : L;
    // Group a (from 1) takes the slot from bottom + 1 − slot·a to bottom + 1 − slot·(a − 1).
    const double bottom = half.Bottom + 1;
    std::vector<PointF> points;
    points.push_back({middle, bottom});
    for (int a = 1; a <= A; ++a) {
        const double x = xOf(values[std::size_t(a - 1)]);
        // Two points per group make its vertical edge; the horizontal step comes from joining this
        // edge to the next group's first point, which has the same y.
        points.push_back({x, bottom - double(slot) * (a - 1)});
        points.push_back({x, bottom - double(slot) * a});
    }
    points.push_back({middle, bottom - double(slot) * A});
    DrawHaloLine(chart, points);
}

double CommonTotalsScaleMaximum(const Scenario& current, const ProjectionResult& result,
                                const ReferenceOverlay* reference) {
    const double own = TotalsScaleMaximum(current, result);
    // Without a totals line the graph keeps exactly the scale it has on its own.
    if (reference == nullptr || !reference->Totals)
        return own;
    double m = 0;
    for (double v : reference->Totals->Totals)
        m = std::max(m, Finite(v));
    // Each rounded up on its own: the larger of the two roundings is the
    // rounding of the larger total.
    return std::max(own, RoundNice(m, false, 2));
}

void DrawTotalsReference(const ChartContext& chart, const Scenario& current, const TotalsReferenceLine& line,
                         const PixelRect& g, double V) {
    const int N = current.Dims().T();
    const int n = current.Header.AgeGroupSize;
    // N - 1 and n are divisors below.
    if (N < 2 || n <= 0)
        return;
    // The x of time point j as the areas place it, for any j between 0 and N − 1.
    const double H = double(g.Right - g.Left - 2) / (N - 1);
    const double Vp = NonZero(V / NonZero(g.Bottom - g.Top));
    std::vector<PointF> points;
    for (std::size_t k = 0; k < line.Years.size() && k < line.Totals.size(); ++k) {
        // The position may fall between time points when the reference has other years: with
        // StartYear 2000 and n = 5, the year 2003 gives j = 0.6, and with H = 100 it lies 60
        // pixels along the axis.
        const double j = double(line.Years[k] - current.Header.StartYear) / n;
        const double y = std::clamp(double(RoundHalfEven(g.Bottom - Finite(line.Totals[k]) / Vp)),
                                    double(g.Top), double(g.Bottom));
        points.push_back({g.Left + double(RoundHalfEven(j * H)) + 1, y});
    }
    DrawHaloLine(chart, points);
}

void DrawReferenceLegend(const ChartContext& chart, const Scenario& current,
                         const ReferenceOverlay& reference, int keyEntries) {
    const LegendLayout l = ChartLegendLayout(chart);
    const ChartFont font = chart.Mapping.Font(chart.Settings.LegendFont, false);
    std::vector<double> widths;
    for (int s = 1; s <= current.Header.StateCount; ++s)
        widths.push_back(chart.Target.TextWidth(font, StateName(current.Header, s - 1)));
    const std::vector<LegendEntryPlace> places =
        ArrangeLegend(l, current.Header.LegendColumns, widths, chart.Target.Width());
    // One row (1.5 box heights) below the lowest row of states, in the first column.
    const int boxHeight = std::max(1, l.BoxHeight);
    PixelRect box{l.Left + l.BoxX, l.Top + l.BoxY, l.Left + l.BoxX + l.BoxWidth, l.Top + l.BoxY + boxHeight};
    int nameLeft = box.Right + l.BoxWidth;
    if (!places.empty()) {
        box = places.front().Box;
        nameLeft = places.front().Name.Left;
        for (const LegendEntryPlace& place : places)
            box.Top = std::max(box.Top, place.Box.Top);
        box.Top += RoundHalfEven(1.5 * boxHeight);
        box.Bottom = box.Top + boxHeight;
    }
    const double y = (box.Top + box.Bottom) / 2.0;
    DrawHaloLine(chart, {{double(box.Left), y}, {double(box.Right), y}});
    const int lineHeight = std::max(1, int(std::ceil(chart.Target.LineHeight(font))));
    const int top = RoundHalfEven(y - lineHeight / 2.0);
    // Within the chart: to the picture's right edge, or the print area's.
    int right = chart.Target.Width() - 1;
    if (!chart.Mapping.OnScreen())
        right = std::min(right, chart.Mapping.Area().Right);
    right = std::max(nameLeft, right);
    // As many lines as there are above the overlays' key, at least two.
    const double keyTop = double(l.Bottom) - 1.5 * std::max(0, keyEntries) * boxHeight;
    const int lines = std::max(2, int(std::floor((keyTop - top) / lineHeight)));
    const std::string text = ReferenceLegendText(reference.Label, current.Header.SmallHeader);
    const PixelRect name{nameLeft, top, right, top + lines * lineHeight};
    if (chart.Target.TextWidth(font, text) <= name.Width() - 1) {
        chart.Target.Text(name, text, font, kLegendText);
        return;
    }
    DrawWrappedText(chart.Target, name, WrapText(chart.Target, font, text, name.Width() - 1, lines, false),
                    TextAlign::Left);
}

}  // namespace roz
