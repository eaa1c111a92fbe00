/*
 * Draws the births, deaths, net migration and net transfers of each period as stacked bars, with
 * the net change as a line over them. ComponentsOfChange copies the values from an indicator table
 * into a ComponentsChartData. DrawComponentsChart then measures the texts, draws title and legend,
 * gets the value range from ComputeComponentsScale and draws labels, frame, grid, bars and net
 * line, later parts covering earlier ones. Deaths keep the table's sign in the data and are
 * negated in ComponentValue and NetChange, which must agree on signs for the line to match the
 * bars.
 */
#include "components_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "chart_text.h"
#include "chart_text_metrics.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "scenario.h"

namespace roz {

namespace {

constexpr RgbColor kGridColor = MakeRgb(215, 215, 215);
constexpr TextLayout kLeftLine{TextAlign::Left, false, true, true};
constexpr TextLayout kRightLine{TextAlign::Right, false, true, false};
constexpr TextLayout kCentreLine{TextAlign::Centre, false, true, false};

// Turns NaN and infinity into 0, since one such value would spoil the sums and the scale.
double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The result has PeriodCount values whatever the table holds: a missing row, a short row or an
// empty value leaves zeros. The component vectors can therefore share one period index.
std::vector<double> RowValues(const IndicatorTable& table, Indicator kind, int state) {
    std::vector<double> values(std::size_t(table.PeriodCount), 0.0);
    if (const IndicatorRow* row = table.Find(kind, state, IndicatorSex::All))
        for (std::size_t p = 0; p < values.size() && p < row->Values.size(); ++p)
            values[p] = Finite(row->Values[p].value_or(0.0));
    return values;
}

using Metrics = ChartTextMetrics;

// A box in the scheme of the states' areas (see the header).
void ComponentBox(Surface& surface, double x1, double y1, double x2, double y2, Component component) {
    const RgbColor color = ComponentColor(component);
    // On screen the border has the fill's own colour, so stacked parts meet without a black line;
    // on paper black borders separate them.
    if (surface.OnScreen()) {
        surface.Box(x1, y1, x2, y2, Fill{color, 0}, color);
    } else if (!surface.Monochrome()) {
        surface.Box(x1, y1, x2, y2, Fill{color, 0}, kBlack);
    } else {
        surface.Box(x1, y1, x2, y2, Fill{kWhite, 0}, kBlack);
        surface.Box(x1, y1, x2, y2, Fill{kBlack, ComponentHatch(component)}, kBlack);
    }
}

// The signed height of one part of a bar: deaths come out negative and so stack below zero. The
// vectors are indexed directly, so p must lie within the periods.
double ComponentValue(const ComponentsChartData& data, Component component, int p) {
    switch (component) {
        case Component::Births:
            return data.Births[std::size_t(p)];
        case Component::Deaths:
            return -data.Deaths[std::size_t(p)];
        case Component::NetMigration:
            return data.NetMigration[std::size_t(p)];
        case Component::NetTransfers:
            return data.NetTransfers[std::size_t(p)];
    }
    return 0;
}

std::string ValueLabelText(double value, double step) {
    std::string pattern = "###,###,###,##0";
    if (step < 1) {
        // As many decimals as the step needs, at most 9: a step of 0.5 gives 1, a step of 0.01
        // gives 2. The 1e-9 keeps a logarithm that lands a hair above a whole number from adding a
        // decimal.
        const int decimals = std::min(9, int(std::ceil(-std::log10(step) - 1e-9)));
        pattern += '.';
        pattern.append(std::size_t(decimals), '0');
    }
    return FormatNumber(value, pattern);
}

void DrawTitle(Surface& surface, const ComponentsChartData& data, const Metrics& m, double left, double right,
               double top) {
    const int box = int(std::lround(m.TitleHeight * 0.7));
    double textLeft = left;
    if (data.HasStateColor) {
        const double boxTop = top + (m.TitleHeight - box) / 2;
        if (surface.Monochrome()) {
            surface.Box(left, boxTop, left + box, boxTop + box, Fill{kWhite, 0}, kBlack);
            // State counts from 0 here and HatchPattern from 1; the added 1 gives the state the
            // same hatch as in the legend of states.
            surface.Box(left, boxTop, left + box, boxTop + box, Fill{kBlack, HatchPattern(data.State + 1)},
                        kBlack);
        } else {
            surface.Box(left, boxTop, left + box, boxTop + box, Fill{data.StateColor, 0}, kBlack);
        }
        textLeft += box * 1.6;
    }
    const int bottom = int(std::lround(top + m.TitleHeight));
    surface.Text(
        PixelRect{int(std::lround(textLeft)), int(std::lround(top)), int(std::lround(right)), bottom},
        "Components of change: " + data.StateName, m.Title, kLeftLine);
}

void DrawLegend(Surface& surface, const Metrics& m, double left, double right, double top) {
    // Five equal slots: the four components and the net change.
    const double slot = (right - left) / 5;
    const double box = std::round(m.LineHeight * 0.7);
    const double boxTop = top + (m.LineHeight - box) / 2;
    const int bottom = int(std::lround(top + m.LineHeight));
    for (int i = 0; i < 5; ++i) {
        const double x = left + i * slot;
        std::string name;
        if (i < 4) {
            ComponentBox(surface, x, boxTop, x + box, boxTop + box, kComponents[i]);
            name = ComponentName(kComponents[i]);
        } else {
            const double y = top + m.LineHeight / 2;
            // As thick as the net change line in the chart, so that the key matches it.
            surface.Line(x, y, x + box, y, kBlack, 2 * m.LineWidth);
            name = kNetChangeName;
        }
        surface.Text(PixelRect{int(std::lround(x + box * 1.5)), int(std::lround(top)),
                               int(std::lround(x + slot)), bottom},
                     name, m.Text, kLeftLine);
    }
}

}  // namespace

// 100 births, 80 deaths, net migration of 10 and net transfers of -5 give 25.
double ComponentsChartData::NetChange(int p) const {
    const std::size_t i = std::size_t(p);
    return Births[i] - Deaths[i] + NetMigration[i] + NetTransfers[i];
}

ComponentsChartData ComponentsOfChange(const Scenario& scenario, const IndicatorTable& table, int state) {
    ComponentsChartData data;
    if (state >= 0 && state < table.StateCount) {
        data.StateName = StateName(scenario.Header, state);
        data.State = state;
        if (std::size_t(state) < scenario.Header.StateColors.size()) {
            data.HasStateColor = true;
            data.StateColor = scenario.Header.StateColors[std::size_t(state)];
        }
    } else {
        // Any state outside the table means the whole population. The parameter is overwritten
        // because the rows below are looked up by it; HasStateColor is not set, so the title gets
        // no colour box.
        state = kWholePopulation;
        data.StateName = "All states";
    }
    // A period's label ends with the year at which the next one starts, so Year is also asked for
    // PeriodCount, the end of the last period.
    for (int p = 0; p < table.PeriodCount; ++p)
        data.PeriodLabels.push_back(FormatInteger(table.Year(p)) + "\u2013" +
                                    FormatInteger(table.Year(p + 1)));
    data.Births = RowValues(table, Indicator::Births, state);
    data.Deaths = RowValues(table, Indicator::Deaths, state);
    data.NetMigration = RowValues(table, Indicator::NetMigration, state);
    data.NetTransfers = RowValues(table, Indicator::NetTransfers, state);
    return data;
}

std::string ComponentName(Component component) {
    switch (component) {
        case Component::Births:
            return "Births";
        case Component::Deaths:
            return "Deaths";
        case Component::NetMigration:
            return "Net migration";
        case Component::NetTransfers:
            return "Net transfers";
    }
    return {};
}

RgbColor ComponentColor(Component component) {
    switch (component) {
        case Component::Births:
            return MakeRgb(60, 150, 90);
        case Component::Deaths:
            return MakeRgb(190, 60, 50);
        case Component::NetMigration:
            return MakeRgb(60, 110, 200);
        case Component::NetTransfers:
            return MakeRgb(230, 170, 40);
    }
    return kBlack;
}

// The hatch follows the enumerator's number, so reordering Component changes the printed patterns.
// The offset of 2 is also the lowest pattern HatchPattern gives.
int ComponentHatch(Component component) {
    return 2 + static_cast<int>(component);
}

ComponentsScale ComputeComponentsScale(const ComponentsChartData& data) {
    // Both ends start at 0, so the scale takes in the zero line even when all values have one
    // sign.
    double high = 0, low = 0;
    for (int p = 0; p < data.PeriodCount(); ++p) {
        double up = 0, down = 0;
        for (const Component c : kComponents) {
            const double v = ComponentValue(data, c, p);
            (v > 0 ? up : down) += v;
        }
        high = std::max({high, up, data.NetChange(p)});
        low = std::min({low, down, data.NetChange(p)});
    }
    ComponentsScale scale;
    const double range = high - low;
    // Without any spread the logarithm below would have no finite result, so the scale gets a High
    // of 1. The negated comparison also catches NaN.
    if (!(range > 0) || !std::isfinite(range)) {
        scale.High = 1;
        return scale;
    }
    // Aims at about five steps of 1, 2 or 5 times a power of ten. For high 730 and low -410 the
    // range is 1140 and raw 228; the magnitude is 100, and 500 is the first step not below raw.
    const double raw = range / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        scale.Step = factor * magnitude;
        if (scale.Step >= raw)
            break;
    }
    // Both ends move outwards to whole steps, so zero falls on a step: with a step of 500, 730
    // becomes 1000 and -410 becomes -500.
    scale.High = std::ceil(high / scale.Step) * scale.Step;
    scale.Low = std::floor(low / scale.Step) * scale.Step;
    if (scale.High == scale.Low)
        scale.High = scale.Step;
    return scale;
}

void DrawComponentsChart(Surface& surface, const ComponentsChartData& data, const std::string& fontName) {
    if (surface.OnScreen())
        surface.Clear(kWhite);
    const double W = surface.Width(), H = surface.Height();
    const Metrics m = MeasureChartText(surface, fontName);
    const double margin = std::round(0.03 * std::min(W, H));
    // The column for the value labels also grows with the text height, so that it does not shrink
    // with the width alone on a narrow surface.
    const double labelColumn = std::round(std::max(0.1 * W, 7.5 * m.LineHeight * 0.55));
    const double L = std::round(margin + labelColumn), R = std::round(W - margin);
    DrawTitle(surface, data, m, L, R, margin);
    const int P = data.PeriodCount();
    // Without periods only the title appears. Past this point P is at least 1, which the division
    // for slot relies on.
    if (P < 1 || R - L < 10)
        return;
    const double legendTop = std::round(margin + m.TitleHeight + 0.4 * m.LineHeight);
    DrawLegend(surface, m, L, R, legendTop);
    const double T = std::round(legendTop + 1.8 * m.LineHeight);
    const double B = std::round(H - margin - 1.6 * m.LineHeight);
    // Too little height would leave no room for the bars, and a negative one would turn the value
    // axis upside down.
    if (B - T < 10)
        return;

    const ComponentsScale scale = ComputeComponentsScale(data);
    const double perUnit = (B - T) / (scale.High - scale.Low);
    // High lands on T, Low on B. With T 100, B 400 and a scale from -500 to 1000, one unit is 0.2
    // pixels and zero lies at 300.
    auto yOf = [&](double v) { return T + (scale.High - v) * perUnit; };
    const double zero = std::round(yOf(0));

    // Value labels and grid lines at every step.
    const int steps = int(std::lround((scale.High - scale.Low) / scale.Step));
    // Both ends get a label, hence steps + 1 of them. Each value is computed from Low afresh, so
    // rounding errors do not add up.
    for (int i = 0; i <= steps; ++i) {
        const double v = scale.Low + i * scale.Step;
        const double y = std::round(yOf(v));
        const int half = int(std::lround(m.LineHeight / 2));
        surface.Text(PixelRect{int(margin), int(y) - half, int(L - 0.6 * m.LineHeight * 0.55), int(y) + half},
                     ValueLabelText(v, scale.Step), m.Text, kRightLine);
    }
    // The frame is filled white, so it has to come before the grid lines and the bars.
    surface.Box(L, T, R, B, Fill{kWhite, 0}, kBlack);
    for (int i = 1; i < steps; ++i) {
        const double y = std::round(yOf(scale.Low + i * scale.Step));
        // No grid line at zero, where the black zero line comes later, and none at all on a
        // monochrome surface.
        if (!surface.Monochrome() && std::fabs(y - zero) > 0.5)
            surface.Line(L + 1, y, R - 1, y, kGridColor, 1);
    }

    // The bars: each component stacked from zero on the side of its sign.
    const double slot = (R - L) / P;
    // A bar takes about 64 % of its slot, the rest being the gap to its neighbours.
    const double barHalf = std::max(1.0, std::floor(slot * 0.32));
    std::vector<PointF> line;
    for (int p = 0; p < P; ++p) {
        const double centre = std::round(L + (p + 0.5) * slot);
        double up = 0, down = 0;
        for (const Component c : kComponents) {
            const double v = ComponentValue(data, c, p);
            if (v == 0)
                continue;
            // Each sign has its own running sum. Births of 100 and net migration of 10 reach up to
            // 110, while deaths of 80 go down to -80. Since a part starts at the sum where the
            // previous one ended, both round to the same pixel and leave no gap.
            double& stack = v > 0 ? up : down;
            const double y1 = std::round(yOf(stack)), y2 = std::round(yOf(stack + v));
            stack += v;
            // A part that rounds to no height is left out, as its border would still show as a
            // line; its value has already been added to the stack.
            if (y1 != y2)
                ComponentBox(surface, centre - barHalf, std::min(y1, y2), centre + barHalf, std::max(y1, y2),
                             c);
        }
        line.push_back(PointF{centre, std::round(yOf(data.NetChange(p)))});
    }
    // Drawn after the bars, so that it stays visible across them.
    surface.Line(L, zero, R, zero, kBlack, m.LineWidth);

    // The net change: a line through the periods, a square at each.
    const int width = 2 * m.LineWidth;
    // A single point has no segment to draw, so it gets a level stroke as wide as the bar.
    if (line.size() == 1)
        surface.Line(line[0].X - barHalf, line[0].Y, line[0].X + barHalf, line[0].Y, kBlack, width);
    for (std::size_t i = 1; i < line.size(); ++i)
        surface.Line(line[i - 1].X, line[i - 1].Y, line[i].X, line[i].Y, kBlack, width);
    // The square never reaches beyond the bar, however narrow the slots become.
    const double mark = std::min(barHalf, 1.5 * width);
    for (const PointF& point : line)
        surface.Box(point.X - mark, point.Y - mark, point.X + mark, point.Y + mark, Fill{kBlack, 0}, kBlack);

    // Period labels under the frame, every k-th where they would overlap.
    const double labelWidth = 11 * m.LineHeight * 0.5;  // "1990–1995" and a gap
    // With a line height of 16 a label needs 88 pixels; slots of 30 then give every third period a
    // label.
    const int every = std::max(1, int(std::ceil(labelWidth / slot)));
    for (int p = 0; p < P; p += every) {
        // Centred under the period, moved inwards where it would leave the surface.
        const double centre = std::clamp(L + (p + 0.5) * slot, labelWidth / 2, W - labelWidth / 2);
        surface.Text(
            PixelRect{int(std::lround(centre - labelWidth / 2)), int(std::lround(B + 0.3 * m.LineHeight)),
                      int(std::lround(centre + labelWidth / 2)), int(std::lround(B + 1.3 * m.LineHeight))},
            data.PeriodLabels[std::size_t(p)], m.Text, kCentreLine);
    }
}

}  // namespace roz
