#pragma once
// What both charts share: the positioned text elements, the legend of state
// colours and names, and the hatch patterns that stand for colours on a
// monochrome printer.

#include <string>
#include <string_view>

#include "chart_layout.h"
#include "chart_settings.h"
#include "surface.h"

namespace roz {

struct Scenario;
class SettingsFile;

// The hatch pattern of state s (from 1) on a monochrome printer:
// min(7, max(2, (s + 1) mod 8)). 2 horizontal, 3 vertical, 4 upward diagonal
// (lower left to upper right), 5 downward diagonal, 6 cross, 7 diagonal
// cross. States 1 to 6 get 2 to 7; state 7 and 8 start over with 2.
int HatchPattern(int state);

// The colour a chart picture is cleared to before each screen drawing.
inline constexpr RgbColor kPictureBackground = kWhite;

// Everything one drawing needs besides the scenario: the surface, how
// positions map onto it, the start-up settings and the snapshot of the
// settings file taken for this drawing.
struct ChartContext {
    Surface& Target;  // the surface drawn on
    ChartMapping Mapping;
    const ChartSettings& Settings;
    const SettingsFile& DrawKeys;
};

// Draws one text element: the position from key `element` + "Position" and
// the font from `element` + "Font", both read from the snapshot; the text cut
// to its first 100 characters, black, clipped to the rectangle. On paper the
// size is rounded to whole points.
void DrawChartText(const ChartContext& chart, std::string_view element, std::string_view text,
                   TextLayout layout);

// Draws a chart's header ("Header1", "Header2") as DrawChartText does, but
// whole: a text too long for the width of its position wraps into at most
// maxLines lines from the top of the position (lines beyond its height
// reach below it), centred, the font shrinking a little first where that
// saves a line and what still does not fit cut with "…". A text that fits
// one line is drawn as DrawChartText draws it, with `layout`.
// The lines the headers may take: the large header one (the small header
// stands right below it), the small header two (the space above the charts
// holds a second line; a variant's note makes it long).
inline constexpr int kLargeHeaderLines = 1;
inline constexpr int kSmallHeaderLines = 2;
void DrawChartHeader(const ChartContext& chart, std::string_view element, std::string_view text,
                     TextLayout layout, int maxLines);

// The legend of all states: a colour box and the state's name for each,
// filling LegendColumns columns row by row (rows 1.5 box heights apart). On
// screen from settings.Legend; on paper from LegendPosition and ColorPosition
// mapped onto the print area. Monochrome: the boxes show the hatch patterns.
// A column count below 1 counts as 1. The names are measured on the surface
// and arranged by ArrangeLegend: in full wherever the legend's width allows.
void DrawLegend(const ChartContext& chart, const Scenario& scenario);

// The legend's rectangle and colour box of this drawing: on screen
// settings.Legend, on paper LegendPosition and ColorPosition mapped onto the
// print area.
LegendLayout ChartLegendLayout(const ChartContext& chart);

}  // namespace roz
