#pragma once
// The projection set: one indicator of several scenarios of the same
// population as lines on one chart, as statistics offices publish a medium
// variant with its high and low variants — the open scenario as a solid
// line, each reference in a colour and dash of its own, named in the legend
// — with the open scenario's 80 % and 95 % intervals as shaded bands behind
// the lines and a vertical line at the base year, between the years of the
// data and those of the projection.
//
// The value axis steps by 1, 2, 2.5 or 5 times a power of ten and spans the
// values in whole steps; it starts at 0 only when the values come near it.
// Period indicators (births, deaths, TFR, e0) stand at the middle of their
// period, the others at their time point.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "color.h"
#include "surface.h"

namespace roz {

// One scenario's line.
struct SetSeries {
    std::string Label;  // its small header or file name
    RgbColor Color = kBlack;
    LineDash Dash = LineDash::Solid;
    std::vector<double> Years;                  // the x of every value
    std::vector<std::optional<double>> Values;  // nothing: not defined there
};

// The open scenario's interval at one year: the 2.5, 10, 50, 90 and 97.5 %
// quantiles.
struct SetBand {
    double Year = 0;
    double Q025 = 0, Q10 = 0, Q50 = 0, Q90 = 0, Q975 = 0;
};

struct SetChartData {
    std::string Title;               // "Population, all states"
    std::string Unit;                // "persons", "children per woman", "years", …
    std::vector<SetSeries> Series;   // the open scenario first
    std::vector<SetBand> Bands;      // empty: no interval
    std::string BandsNote;           // "1,000 runs", beside the key
    std::optional<double> BaseYear;  // the last year of data
};

// The colour and dash of scenario i of a set (0: the open scenario, black
// and solid; then the references), repeating after the palette's end.
RgbColor SetSeriesColor(int i);
LineDash SetSeriesDash(int i);

// The value axis: Low and High multiples of Step, holding every value.
struct SetAxis {
    double Low = 0;
    double High = 1;
    double Step = 1;
};
// About `ticks` steps (at least 2) of 1, 2, 2.5 or 5 × 10^k over [low, high];
// the axis starts at 0 when low is within a quarter of the span of it; a
// single value gets a step around it.
SetAxis RoundSetAxis(double low, double high, int ticks = 6);
// A value of such an axis in the locale's numbers, with the decimals its
// step needs (2.5 one, 0.25 two).
std::string SetAxisLabel(double value, double step);

// The years' labels: a step of 1, 2, 5, 10, 20, 25, 50 … years that leaves
// at most `labels` labels over [first, last].
int SetYearStep(double first, double last, int labels);

// The whole chart: cleared on screen; title, legend (a sample of every
// line, the bands' key), frame, value and year labels in the locale's
// numbers, bands, base year line and the lines. `fontName` is every text's
// face.
void DrawSetChart(Surface& surface, const SetChartData& data, const std::string& fontName);

}  // namespace roz
