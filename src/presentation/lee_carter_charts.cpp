/*
 * Turns fitted mortality series into a chart description in data units, and separately paints such
 * a description in pixels. The first step collects lines, bands and keys while tracking the
 * extremes of what it adds, then settles ranges that are never empty. The painter derives its two
 * coordinate mappings from those ranges, so it needs XMax above XMin. Nothing is shared between
 * the two steps except the SmallChart value, whose bands are painted in the order they were added
 * and before its lines.
 */
#include "lee_carter_charts.h"

#include <algorithm>
#include <cmath>

#include "data_numbers.h"
#include "set_chart.h"

namespace roz {

namespace {

constexpr RgbColor kMaleColor = MakeRgb(31, 90, 170);
constexpr RgbColor kFemaleColor = MakeRgb(200, 50, 60);
// Half-widths, in standard deviations, of the central 80 % and 95 % of a normal distribution.
constexpr double kZ80 = 1.2815515655446004, kZ95 = 1.959963984540054;

// Past the first two series, colour follows position in pairs, not sex: indices 2 and 3 both give
// 1 (brown), 4 and 5 give 2, and 6 and 7 wrap round to 0 (green).
RgbColor SeriesColor(const LeeCarterSeries& one, std::size_t index) {
    if (one.State == 0 || index < 2)
        return one.Sex == 0 ? kMaleColor : kFemaleColor;
    const RgbColor others[] = {MakeRgb(40, 140, 60), MakeRgb(150, 90, 30), MakeRgb(110, 60, 160)};
    return others[(index / 2) % 3];
}

}  // namespace

// Each fit's State must index history.States, and history.Ages must be at least as long as the
// fit's A and B, because neither is checked here.
SmallChart LeeCarterChart(LeeCarterChartKind kind, const MortalityHistory& history,
                          const std::vector<LeeCarterSeries>& fits, int forecastTo) {
    SmallChart chart;
    chart.Title = kind == LeeCarterChartKind::LevelA   ? "a(x): mean log death rate by age"
                  : kind == LeeCarterChartKind::ShapeB ? "b(x): how each age follows k"
                                                       : "k(t) and its forecast, 80 % and 95 %";
    // The limits start inverted, so that the first point sets all four; if they are still inverted
    // after the loop, no point was added.
    double yMin = 1e300, yMax = -1e300, xMin = 1e300, xMax = -1e300;
    auto extend = [&](double x, double y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    for (std::size_t i = 0; i < fits.size(); ++i) {
        const LeeCarterFit& fit = fits[i].Fit;
        const RgbColor color = SeriesColor(fits[i], i);
        SmallChartLine line;
        line.Color = color;
        line.Width = 2;
        // A state without a name leaves just the sex in the key, with no leading space.
        std::string key =
            history.States[fits[i].State].empty() ? std::string() : history.States[fits[i].State] + " ";
        chart.Keys.push_back({key + (fits[i].Sex == 0 ? "males" : "females"), color});
        if (kind != LeeCarterChartKind::IndexK) {
            const std::vector<double>& values = kind == LeeCarterChartKind::LevelA ? fit.A : fit.B;
            for (std::size_t a = 0; a < values.size(); ++a) {
                line.Points.push_back({double(history.Ages[a]), values[a]});
                extend(double(history.Ages[a]), values[a]);
            }
            chart.Lines.push_back(std::move(line));
            continue;
        }
        for (int t = 0; t < fit.Years(); ++t) {
            line.Points.push_back({double(fit.FirstYear + t), fit.K[std::size_t(t)]});
            extend(double(fit.FirstYear + t), fit.K[std::size_t(t)]);
        }
        chart.Lines.push_back(std::move(line));
        if (forecastTo <= fit.LastYear)
            continue;
        SmallChartLine central;
        central.Color = color;
        SmallChartBand wide{{}, {}, {}, color, 40}, narrow{{}, {}, {}, color, 70};
        // A fit of one year has no steps to estimate the drift from; the zero avoids dividing by N
        // − 1 = 0.
        const double driftVariance = fit.Years() > 1 ? fit.Sigma * fit.Sigma / (fit.Years() - 1) : 0;
        // Starting at h = 0, where sd is 0, makes both bands open from a point at the last fitted
        // year instead of leaving a gap before the first forecast year.
        for (int h = 0; h <= forecastTo - fit.LastYear; ++h) {
            const double x = fit.LastYear + h, k = fit.CentralK(h);
            // With Sigma 2 and 21 years, driftVariance is 4 / 20 = 0.2; at h = 5 sd is √(5·4 +
            // 25·0.2) = 5, so the 95 % band reaches about 9.8 either side of k.
            const double sd = std::sqrt(h * fit.Sigma * fit.Sigma + double(h) * h * driftVariance);
            central.Points.push_back({x, k});
            for (SmallChartBand* band : {&wide, &narrow}) {
                const double z = band == &wide ? kZ95 : kZ80;
                band->X.push_back(x);
                band->Low.push_back(k - z * sd);
                band->High.push_back(k + z * sd);
            }
            // The 95 % edges enclose the 80 % band and the central line, so they alone need to
            // extend the range.
            extend(x, k - kZ95 * sd);
            extend(x, k + kZ95 * sd);
        }
        // The wide band goes first so that the narrow one is painted over it and the overlap looks
        // denser.
        chart.Bands.push_back(std::move(wide));
        chart.Bands.push_back(std::move(narrow));
        chart.Lines.push_back(std::move(central));
    }
    if (xMin > xMax) {
        xMin = 0;
        xMax = 1;
        yMin = 0;
        yMax = 1;
    }
    // A flat series would give a height of zero: values all at 3 become 2 to 4, and 1.9 to 4.1
    // with the margin.
    if (yMax - yMin <= 0) {
        yMin -= 1;
        yMax += 1;
    }
    const double margin = (yMax - yMin) * 0.05;
    chart.XMin = xMin;
    // A single age or year gets a width of one, which keeps the painter's x mapping from dividing
    // by zero.
    chart.XMax = xMax > xMin ? xMax : xMin + 1;
    chart.YMin = yMin - margin;
    chart.YMax = yMax + margin;
    return chart;
}

// The value labels are measured first, since their width fixes the plot's left edge, on which both
// the mappings and the year steps depend. The keys come last and so lie over the curves.
void DrawSmallChart(Surface& surface, const SmallChart& chart, const ChartFont& font) {
    const double w = surface.Width(), h = surface.Height();
    surface.Clear(kWhite);
    const double line = surface.LineHeight(font);
    // Round steps on both axes (1, 2, 2.5, 5 × 10^k for the values; ages and
    // years by 1, 2, 5, 10, 20, 25 …), each labelled, as on the other charts.
    const SetAxis axis = RoundSetAxis(chart.YMin, chart.YMax, std::clamp(int(h / (3 * line)), 2, 6));
    const int valueSteps = int(std::lround((axis.High - axis.Low) / axis.Step));
    double left = 0;
    for (int i = 0; i <= valueSteps; ++i)
        left = std::max(left, surface.TextWidth(font, SetAxisLabel(axis.Low + i * axis.Step, axis.Step)));
    left += 8;
    const double top = line * 1.4 + 4, bottom = h - line - 6, right = w - 8;
    surface.Text({0, 2, int(w), int(top)}, chart.Title, font, {TextAlign::Centre, false, false, true});
    // On a surface too small for a plot, only the title remains.
    if (right <= left + 10 || bottom <= top + 10)
        return;
    auto px = [&](double x) { return left + (x - chart.XMin) / (chart.XMax - chart.XMin) * (right - left); };
    // Pixels grow downward, so axis.Low lands on bottom and axis.High on top. The rounded axis is
    // used here, not YMin and YMax, so that curves agree with the grid.
    auto py = [&](double y) { return bottom - (y - axis.Low) / (axis.High - axis.Low) * (bottom - top); };
    const RgbColor axisColor = MakeRgb(120, 120, 120), grid = MakeRgb(225, 225, 225);
    for (int i = 0; i <= valueSteps; ++i) {
        const double value = axis.Low + i * axis.Step, y = py(value);
        // The lowest step is left to the axis line drawn below. Zero is matched with a tolerance
        // because Low + i·Step may miss it by a rounding error.
        if (i > 0)
            surface.Line(left, y, right, y, std::fabs(value) < axis.Step * 1e-9 ? axisColor : grid, 1);
        surface.Text({0, int(y - line / 2), int(left - 4), int(y + line / 2)}, SetAxisLabel(value, axis.Step),
                     font, {TextAlign::Right, false, true, false});
    }
    surface.Line(left, top, left, bottom, axisColor, 1);
    surface.Line(left, bottom, right, bottom, axisColor, 1);
    const double labelWidth = surface.TextWidth(font, "0000") + 12;
    const int step = SetYearStep(chart.XMin, chart.XMax, std::max(2, int((right - left) / labelWidth)));
    // Ticks start at the first multiple of step within the range: 1953 with step 5 gives
    // ceil(390.6)·5 = 1955. The small tolerances keep a tick that rounding would push just past
    // either end.
    for (double x = std::ceil(chart.XMin / step - 1e-9) * step; x <= chart.XMax + 1e-9; x += step) {
        surface.Line(px(x), bottom, px(x), bottom + 3, axisColor, 1);
        // Centred under its tick, but kept within the chart at either end.
        const double from = std::clamp(px(x) - labelWidth / 2, 0.0, std::max(0.0, w - labelWidth));
        surface.Text({int(from), int(bottom + 2), int(from + labelWidth), int(h)}, ShortestNumberText(x),
                     font, {TextAlign::Centre, false, false, false});
    }
    // The outline runs along the upper edge from left to right and back along the lower edge,
    // forming one closed shape. A band with a single x has only two points and is skipped.
    for (const SmallChartBand& band : chart.Bands) {
        std::vector<PointF> points;
        for (std::size_t i = 0; i < band.X.size(); ++i)
            points.push_back({px(band.X[i]), py(band.High[i])});
        for (std::size_t i = band.X.size(); i-- > 0;)
            points.push_back({px(band.X[i]), py(band.Low[i])});
        if (points.size() >= 3)
            surface.Polygon(points, Fill{band.Color, 0, band.Opacity}, band.Color);
    }
    for (const SmallChartLine& series : chart.Lines)
        for (std::size_t i = 1; i < series.Points.size(); ++i)
            surface.Line(px(series.Points[i - 1].X), py(series.Points[i - 1].Y), px(series.Points[i].X),
                         py(series.Points[i].Y), series.Color, series.Width);
    // All keys start at the x set by the widest label, so their colour strokes line up in one
    // column.
    double y = top + 2, widest = 0;
    for (const SmallChartKey& key : chart.Keys)
        widest = std::max(widest, surface.TextWidth(font, key.Label));
    for (const SmallChartKey& key : chart.Keys) {
        const double x = right - widest - 4;
        surface.Line(x - 18, y + line / 2, x - 4, y + line / 2, key.Color, 2);
        surface.Text({int(x), int(y), int(right), int(y + line)}, key.Label, font,
                     {TextAlign::Left, false, false, false});
        y += line;
    }
}

}  // namespace roz
