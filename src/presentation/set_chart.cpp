/*
 * Draws several lines with shaded bands on a Surface, screen or paper, and works out the axis
 * steps, label texts and line styles for them. DrawSetChart settles the layout from the outside
 * inwards: the extent of the data, the legend's height, the value axis that suits the height left,
 * and last the left edge, which depends on the widest value label. Only then are the mappings from
 * data to surface fixed and the parts painted from back to front. Nothing is kept between calls.
 * Data without a usable point, or a surface with too little room, leaves the title alone.
 */
#include "set_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "chart_text_metrics.h"
#include "number_text.h"

namespace roz {

namespace {

constexpr RgbColor kGridColor = MakeRgb(220, 220, 220);
constexpr RgbColor kBandColor = MakeRgb(70, 110, 190);
constexpr RgbColor kBaseYearColor = MakeRgb(120, 120, 120);
constexpr TextLayout kLeftLine{TextAlign::Left, false, true, true};
constexpr TextLayout kRightLine{TextAlign::Right, false, true, false};
constexpr TextLayout kCentreLine{TextAlign::Centre, false, true, false};

// The references' colours, far apart for people with either common colour
// blindness, and their dashes.
constexpr RgbColor kSeriesColors[] = {
    kBlack,
    MakeRgb(213, 94, 0),     // vermilion
    MakeRgb(0, 114, 178),    // blue
    MakeRgb(0, 158, 115),    // bluish green
    MakeRgb(204, 121, 167),  // reddish purple
    MakeRgb(230, 159, 0),    // orange
    MakeRgb(86, 180, 233),   // sky blue
};
// Solid is missing here because it is kept for the open scenario. On a monochrome surface, where
// every line turns black, these dashes are all that tells the references apart.
constexpr LineDash kSeriesDashes[] = {LineDash::Dash, LineDash::DashDot, LineDash::Dot, LineDash::DashDotDot};

using Metrics = ChartTextMetrics;

int Round(double v) {
    return int(std::lround(v));
}

// The decimals a step of the axis needs (2.5 needs one, 0.25 two).
int StepDecimals(double step) {
    // Tries 0, 1, 2 … decimals until the scaled step is a whole number: 0.25 gives 0.25, 2.5 and
    // then 25, so two. The tolerance is needed because the product with a power of ten is seldom
    // exact.
    for (int decimals = 0; decimals < 9; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            return decimals;
    }
    return 9;
}

std::string AxisText(double value, int decimals) {
    std::string pattern = "###,###,###,###,##0";
    if (decimals > 0) {
        pattern += '.';
        pattern.append(std::size_t(decimals), '0');
    }
    // Low + i * Step can miss zero by a rounding residue; it is replaced by a true 0, so that the
    // label is not made from a tiny negative number.
    return FormatNumber(std::fabs(value) < 1e-12 ? 0.0 : value, pattern);
}

RgbColor LineColor(const Surface& surface, RgbColor color) {
    return surface.Monochrome() ? kBlack : color;
}

// A line's sample in the legend: a short stretch of it.
double LegendSample(const Metrics& m) {
    return std::round(m.LineHeight * 2.4);
}

// Lays the legend's entries out in rows from `top` and draws them when
// `draw`; returns the height taken.
double Legend(Surface& surface, const SetChartData& data, const Metrics& m, double left, double right,
              double top, bool draw) {
    struct Entry {
        std::string Text;
        int Series = -1;  // else a band: -2 the 95 %, -3 the 80 % interval
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < data.Series.size(); ++i)
        entries.push_back({data.Series[i].Label, int(i)});
    if (!data.Bands.empty()) {
        entries.push_back({"95 % interval", -2});
        entries.push_back(
            {"80 % interval" + (data.BandsNote.empty() ? "" : " (" + data.BandsNote + ")"), -3});
    }
    const double sample = LegendSample(m), gap = m.LineHeight * 1.2;
    double x = left, y = top;
    for (const Entry& e : entries) {
        // A long name is cut to what one row can hold beside its sample, so every entry fits into
        // a row of its own at worst.
        const double textWidth =
            std::min(surface.TextWidth(m.Text, e.Text) + 2, (right - left) - sample - gap);
        const double width = sample + m.LineHeight * 0.4 + textWidth;
        // The test on x keeps the first entry of a row where it is; without it an entry too wide
        // for the row would leave an empty row above itself.
        if (x > left && x + width > right) {
            x = left;
            y += m.LineHeight * 1.15;
        }
        if (draw) {
            const double mid = std::round(y + m.LineHeight / 2);
            if (e.Series >= 0) {
                const SetSeries& s = data.Series[std::size_t(e.Series)];
                const PointF line[] = {{x, mid}, {x + sample, mid}};
                surface.Polyline(line, LineColor(surface, s.Color), 2 * m.LineWidth, s.Dash);
            } else {
                // The 80 % sample is the denser one, as in the chart, where that band is painted
                // over the 95 % band.
                const int opacity = e.Series == -2 ? 60 : 110;
                const double h = std::round(m.LineHeight * 0.35);
                surface.Box(x, mid - h, x + sample, mid + h,
                            Fill{surface.Monochrome() ? kBlack : kBandColor, 0, opacity},
                            surface.Monochrome() ? kBlack : kBandColor);
            }
            surface.Text(PixelRect{Round(x + sample + m.LineHeight * 0.4), Round(y), Round(x + width),
                                   Round(y + m.LineHeight)},
                         e.Text, m.Text, kLeftLine);
        }
        x += width + gap;
    }
    // The offset of the last row plus one line: two rows take 2.15 line heights, three take 3.3.
    return entries.empty() ? 0 : y - top + m.LineHeight;
}

}  // namespace

// Black at index 0 is left out of the cycle, so no reference gets the open scenario's colour: 1 to
// 6 take the six others and 7 starts again at vermilion.
RgbColor SetSeriesColor(int i) {
    constexpr int n = int(std::size(kSeriesColors));
    return i <= 0 ? kBlack : kSeriesColors[1 + (i - 1) % (n - 1)];
}

// Four dashes against six colours: reference 7 has the colour of reference 1 but a dotted line
// instead of a dashed one. A pair of colour and dash comes back only after 12 references.
LineDash SetSeriesDash(int i) {
    constexpr int n = int(std::size(kSeriesDashes));
    return i <= 0 ? LineDash::Solid : kSeriesDashes[(i - 1) % n];
}

std::string SetAxisLabel(double value, double step) {
    return AxisText(value, StepDecimals(step));
}

// Works on the span after any move to zero. For 120 to 1000 with 6 ticks, 120 is under a quarter
// of 880, so low becomes 0; 1000 / 6 is 166.7, the next round step is 200 and the axis runs from 0
// to 1000 in five steps. Limits that are not finite give the default axis, 0 to 1.
SetAxis RoundSetAxis(double low, double high, int ticks) {
    SetAxis axis;
    if (!std::isfinite(low) || !std::isfinite(high))
        return axis;
    if (low > high)
        std::swap(low, high);
    ticks = std::max(2, ticks);
    // Near zero compared with the span: start at it, as readers expect.
    if (low > 0 && low < (high - low) * 0.25)
        low = 0;
    if (high < 0 && -high < (high - low) * 0.25)
        high = 0;
    double span = high - low;
    // Equal limits have no span and the logarithm below needs a positive one, so a tenth of the
    // value stands in, or 1e-9 at zero.
    if (!(span > 0))
        span = std::max(std::fabs(high) * 0.1, 1e-9);
    const double raw = span / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // raw / magnitude lies between 1 and 10, so the factor 10 ends the search when 5 is still too
    // small, as for 7.2. The slack of 1e-9 keeps a step that equals raw but for rounding.
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        axis.Step = factor * magnitude;
        if (axis.Step >= raw * (1 - 1e-9))
            break;
    }
    // The slack keeps a limit that already is a multiple of the step in its place: 0.3 / 0.1 comes
    // out just below 3, and a bare floor would add an empty step beneath it.
    axis.Low = std::floor(low / axis.Step + 1e-9) * axis.Step;
    axis.High = std::ceil(high / axis.Step - 1e-9) * axis.Step;
    // Happens when a single value falls on a multiple of the step: 50 with 6 ticks gets step 1 and
    // Low = High = 50, which is widened to 49 … 51. Callers divide by High - Low, so it must not
    // be zero.
    if (axis.High <= axis.Low) {
        axis.Low -= axis.Step;
        axis.High += axis.Step;
    }
    return axis;
}

// A span of n steps can carry n + 1 labels, hence the comparison with labels - 1. From 2020 to
// 2070 with 6 labels, step 5 needs 10 intervals and fails, step 10 needs 5 and is taken. Spans too
// long for the list get 1000.
int SetYearStep(double first, double last, int labels) {
    const double span = std::max(0.0, last - first);
    labels = std::max(2, labels);
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000})
        if (span / step <= labels - 1)
            return step;
    return 1000;
}

void DrawSetChart(Surface& surface, const SetChartData& data, const std::string& fontName) {
    if (surface.OnScreen())
        surface.Clear(kWhite);
    const double W = surface.Width(), H = surface.Height();
    const Metrics m = MeasureChartText(surface, fontName, 0.018, 0.015);
    const double margin = std::round(0.03 * std::min(W, H));
    surface.Text(PixelRect{Round(margin), Round(margin), Round(W - margin), Round(margin + m.TitleHeight)},
                 data.Title, m.Title, kLeftLine);

    // The values' extent on both axes.
    double x1 = std::numeric_limits<double>::infinity(), x2 = -x1, y1 = x1, y2 = -x1;
    // Only points with a finite year and a defined, finite value widen the extent, and the shorter
    // of the two vectors sets the end.
    for (const SetSeries& s : data.Series)
        for (std::size_t i = 0; i < s.Values.size() && i < s.Years.size(); ++i)
            if (s.Values[i] && std::isfinite(*s.Values[i]) && std::isfinite(s.Years[i])) {
                x1 = std::min(x1, s.Years[i]), x2 = std::max(x2, s.Years[i]);
                y1 = std::min(y1, *s.Values[i]), y2 = std::max(y2, *s.Values[i]);
            }
    // The outer quantiles are enough, as the others lie between them.
    for (const SetBand& b : data.Bands) {
        x1 = std::min(x1, b.Year), x2 = std::max(x2, b.Year);
        y1 = std::min(y1, b.Q025), y2 = std::max(y2, b.Q975);
    }
    // The limits start at plus and minus infinity, so they are still crossed when nothing was
    // found. This must come before the base year is added, which alone would give the years an
    // extent but not the values.
    if (!(x1 <= x2) || !(y1 <= y2))
        return;
    if (data.BaseYear)
        x1 = std::min(x1, *data.BaseYear), x2 = std::max(x2, *data.BaseYear);
    // A single year gets one year on either side, since xOf divides by x2 - x1.
    if (x2 == x1)
        x1 -= 1, x2 += 1;

    const double legendTop = std::round(margin + m.TitleHeight + 0.4 * m.LineHeight);
    const double R = std::round(W - margin);
    // Measures only; the frame's top depends on the number of legend rows.
    const double legendHeight = Legend(surface, data, m, margin, R, legendTop, false);
    // The unit's line between the legend and the frame, clear of the top
    // value label, which stands half a line above the frame.
    const double T = std::round(legendTop + legendHeight + 2.0 * m.LineHeight);
    const double B = std::round(H - margin - 1.6 * m.LineHeight);
    if (B - T < 20)
        return;
    // About one step for every 2.2 line heights, so that labels do not touch: a frame 300 high
    // with lines of 20 gives 6.
    const int ticks = std::clamp(int((B - T) / (m.LineHeight * 2.2)), 2, 8);
    const SetAxis axis = RoundSetAxis(y1, y2, ticks);
    const int decimals = StepDecimals(axis.Step);
    // The quotient is whole but for rounding, and a plain cast could drop the top step. The loops
    // below count in whole steps and multiply, so no error builds up from label to label.
    const int steps = int(std::lround((axis.High - axis.Low) / axis.Step));
    // The value labels' column: as wide as the widest of them.
    double labelColumn = 0;
    for (int i = 0; i <= steps; ++i)
        labelColumn =
            std::max(labelColumn, surface.TextWidth(m.Text, AxisText(axis.Low + i * axis.Step, decimals)));
    const double L = std::round(margin + labelColumn + 0.8 * m.LineHeight);
    if (R - L < 20)
        return;
    // Painted only now, after both checks of the room, so that a surface too small for the frame
    // does not get a legend without a chart.
    Legend(surface, data, m, margin, R, legendTop, true);
    // Surface y grows downwards: axis.Low lands on the frame's bottom B and axis.High on its top
    // T.
    auto yOf = [&](double v) { return B - (v - axis.Low) / (axis.High - axis.Low) * (B - T); };
    auto xOf = [&](double year) { return L + (year - x1) / (x2 - x1) * (R - L); };

    // The frame, grid lines and value labels.
    surface.Box(L, T, R, B, Fill{kWhite, 0}, kBlack);
    const int half = Round(m.LineHeight / 2);
    for (int i = 0; i <= steps; ++i) {
        const double v = axis.Low + i * axis.Step;
        const double y = std::round(yOf(v));
        // The first and last steps coincide with the frame, so only the inner ones get a line.
        if (i > 0 && i < steps && !surface.Monochrome())
            surface.Line(L + 1, y, R - 1, y, kGridColor, 1);
        surface.Text(
            PixelRect{Round(margin), Round(y) - half, Round(L - 0.5 * m.LineHeight), Round(y) + half},
            AxisText(v, decimals), m.Text, kRightLine);
    }
    if (!data.Unit.empty())
        surface.Text(
            PixelRect{Round(margin), Round(T - 1.6 * m.LineHeight), Round(R), Round(T - 0.55 * m.LineHeight)},
            data.Unit, m.Text, kLeftLine);

    // The year labels with their ticks.
    const double labelWidth = 3.4 * m.LineHeight;
    // Each label is allowed 1.4 times its width: with lines of 20 a label is 68 wide, and a frame
    // 600 wide has room for 6.
    const int yearStep = SetYearStep(x1, x2, std::max(2, int((R - L) / (labelWidth * 1.4))));
    // Starts at the first multiple of the step inside the frame, so the labels are round years
    // even where the data begin between them: from 2022.5 with step 10 the first is 2030.
    for (double year = std::ceil(x1 / yearStep) * yearStep; year <= x2 + 1e-9; year += yearStep) {
        const double x = std::round(xOf(year));
        surface.Line(x, B, x, B + std::round(0.3 * m.LineHeight), kBlack, 1);
        // Centred under its tick, moved inwards where it would leave the surface.
        const double centre = std::clamp(x, labelWidth / 2, W - labelWidth / 2);
        surface.Text(PixelRect{Round(centre - labelWidth / 2), Round(B + 0.35 * m.LineHeight),
                               Round(centre + labelWidth / 2), Round(B + 1.35 * m.LineHeight)},
                     FormatInteger(std::llround(year)), m.Text, kCentreLine);
    }

    // The intervals: the 95 % band lighter beneath the 80 % band.
    if (data.Bands.size() >= 2) {
        const RgbColor band = surface.Monochrome() ? kBlack : kBandColor;
        // Goes along the upper quantile from left to right and back along the lower one, which
        // closes the outline without crossing itself. This relies on the bands standing in the
        // order of their years.
        auto area = [&](double SetBand::*lower, double SetBand::*upper, int opacity) {
            std::vector<PointF> points;
            for (const SetBand& b : data.Bands)
                points.push_back({xOf(b.Year), yOf(b.*upper)});
            for (auto it = data.Bands.rbegin(); it != data.Bands.rend(); ++it)
                points.push_back({xOf(it->Year), yOf((*it).*lower)});
            surface.Polygon(points, Fill{band, 0, opacity}, band);
        };
        area(&SetBand::Q025, &SetBand::Q975, 40);
        area(&SetBand::Q10, &SetBand::Q90, 70);
    }

    // The base year: data to its left, the projection to its right.
    if (data.BaseYear) {
        const double x = std::round(xOf(*data.BaseYear));
        const PointF line[] = {{x, T + 1}, {x, B - 1}};
        surface.Polyline(line, kBaseYearColor, m.LineWidth, LineDash::Dash);
        const std::string text = "base year " + FormatInteger(std::llround(*data.BaseYear));
        const double width = surface.TextWidth(m.Text, text) + 4;
        // The text goes right of the line if it ends a line height before the frame, else left of
        // it. With x 560, width 90, lines of 20 and R 660, 670 is too far, so the text starts at
        // 464.
        const bool right = x + width + m.LineHeight < R;
        const double left = right ? x + 0.3 * m.LineHeight : x - 0.3 * m.LineHeight - width;
        surface.Text(PixelRect{Round(left), Round(T + 0.3 * m.LineHeight), Round(left + width),
                               Round(T + 1.3 * m.LineHeight)},
                     text, m.Text, right ? kLeftLine : kRightLine);
    }

    // The lines, the references first, so that the open scenario lies on top;
    // an undefined value breaks its line.
    for (std::size_t k = data.Series.size(); k-- > 0;) {
        const SetSeries& s = data.Series[k];
        std::vector<PointF> points;
        // Draws the run of points gathered so far and empties it. A lone point would have no
        // length as a line, so it becomes a small square; an empty run draws nothing, which makes
        // several gaps in a row harmless.
        auto flush = [&] {
            if (points.size() == 1)
                surface.Box(points[0].X - m.LineWidth, points[0].Y - m.LineWidth, points[0].X + m.LineWidth,
                            points[0].Y + m.LineWidth, Fill{LineColor(surface, s.Color), 0},
                            LineColor(surface, s.Color));
            else if (points.size() > 1)
                surface.Polyline(points, LineColor(surface, s.Color), 2 * m.LineWidth, s.Dash);
            points.clear();
        };
        for (std::size_t i = 0; i < s.Values.size() && i < s.Years.size(); ++i) {
            if (s.Values[i] && std::isfinite(*s.Values[i]))
                points.push_back({xOf(s.Years[i]), yOf(*s.Values[i])});
            else
                flush();
        }
        // The loop flushes only at a gap, so the run that reaches the last value is still waiting
        // here. Values 1, 2, nothing, 4 give a line of two points and then a square.
        flush();
    }
}

}  // namespace roz
