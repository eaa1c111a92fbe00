/*
 * Builds and paints the small key that explains the interval overlays. OverlayKeyEntries turns the
 * overlays present into a list of symbols and texts, and DrawOverlayKey sets that list out in rows
 * counted from the foot of the legend's rectangle, with DrawSymbol painting the pictures. Colours
 * and line widths come from OverlayStyleOf, so that the symbols follow the style of the device
 * drawn on.
 */
#include "overlay_key.h"

#include <algorithm>

#include "numeric_helpers.h"
#include "overlay_style.h"

namespace roz {

namespace {

constexpr TextLayout kKeyText{TextAlign::Left, false, true, true};

// The bands are translucent, so Band80 repeats the layers white, 95 % band, 80 % band. With both
// at opacity 96 of 255 the two layers cover about 61 % of the white, one alone about 38 %; leaving
// out the lower layer would make the two symbols look alike.
void DrawSymbol(const ChartContext& chart, const OverlayStyle& style, OverlayKeySymbol symbol,
                const PixelRect& b) {
    Surface& surface = chart.Target;
    const double middle = (b.Top + b.Bottom) / 2.0;
    switch (symbol) {
        case OverlayKeySymbol::Median:
            surface.Line(b.Left, middle, b.Right, middle, style.MedianColor, style.MedianWidth);
            break;
        case OverlayKeySymbol::Band80:
            surface.Box(b.Left, b.Top, b.Right, b.Bottom, Fill{kWhite, 0}, style.BandEdge);
            surface.Box(b.Left, b.Top, b.Right, b.Bottom, style.Band95, style.BandEdge);
            surface.Box(b.Left, b.Top, b.Right, b.Bottom, style.Band80, style.BandEdge);
            break;
        case OverlayKeySymbol::Band95:
            surface.Box(b.Left, b.Top, b.Right, b.Bottom, Fill{kWhite, 0}, style.BandEdge);
            surface.Box(b.Left, b.Top, b.Right, b.Bottom, style.Band95, style.BandEdge);
            break;
        case OverlayKeySymbol::PyramidBand: {
            // The light bar starts a third of the way in and the whisker crosses the full width: a
            // box from 10 to 25 has its bar from 15 to 25.
            const double inner = b.Left + (b.Right - b.Left) / 3.0;
            surface.Box(inner, b.Top, b.Right, b.Bottom, style.PyramidBand, style.PyramidBandOutline);
            surface.Line(b.Left, middle, b.Right, middle, style.WhiskerColor, style.WhiskerWidth);
            surface.Line(b.Left, b.Top, b.Left, b.Bottom, style.WhiskerColor, style.WhiskerWidth);
            surface.Line(b.Right, b.Top, b.Right, b.Bottom, style.WhiskerColor, style.WhiskerWidth);
            break;
        }
    }
}

}  // namespace

std::vector<OverlayKeyEntry> OverlayKeyEntries(const ChartOverlays& overlays, OverlayKeyChart chart) {
    std::vector<OverlayKeyEntry> entries;
    if (overlays.Uncertainty) {
        if (chart == OverlayKeyChart::Totals) {
            entries.push_back({OverlayKeySymbol::Median, "Median"});
            entries.push_back({OverlayKeySymbol::Band80, "80 % interval"});
            entries.push_back({OverlayKeySymbol::Band95, "95 % interval"});
        } else {
            entries.push_back({OverlayKeySymbol::PyramidBand, "80 % interval"});
        }
    }
    return entries;
}

void DrawOverlayKey(const ChartContext& chart, std::span<const OverlayKeyEntry> entries) {
    if (entries.empty())
        return;
    const LegendLayout l = ChartLegendLayout(chart);
    if (l.BoxHeight <= 0 || l.BoxWidth <= 0)
        return;
    const OverlayStyle style = OverlayStyleOf(chart);
    const ChartFont font = chart.Mapping.Font(chart.Settings.LegendFont, false);
    // Rows stand as far apart as the state rows in ArrangeLegend.
    const double row = 1.5 * l.BoxHeight;
    const int n = int(entries.size());
    for (int k = 0; k < n; ++k) {
        // In real arithmetic, so that absurd settings cannot overflow.
        const int top = RoundHalfEven(double(l.Bottom) - double(n - k) * row + l.BoxY);
        // Example with Bottom 400, BoxHeight 20, BoxY 5 and three entries: a row is 30 high and
        // the tops are 315, 345 and 375.
        const int left = RoundHalfEven(double(l.Left) + l.BoxX);
        const PixelRect box{left, top, RoundHalfEven(double(left) + l.BoxWidth),
                            RoundHalfEven(double(top) + l.BoxHeight)};
        DrawSymbol(chart, style, entries[std::size_t(k)].Symbol, box);
        // The box's right edge plus BoxWidth less BoxX comes to two box widths from the legend's
        // left edge, where ArrangeLegend starts names at its full gap. The rectangle reaches a
        // quarter row above and below the box, so the centred text lines up with the symbol.
        const PixelRect text{RoundHalfEven(double(box.Right) + l.BoxWidth - l.BoxX),
                             RoundHalfEven(top - row / 4), l.Right,
                             RoundHalfEven(top + l.BoxHeight + row / 4)};
        chart.Target.Text(text, entries[std::size_t(k)].Text, font, kKeyText);
    }
}

}  // namespace roz
