#pragma once
// The overlays' key: one row per entry at the foot of the legend's
// rectangle, below the states' colour boxes, each a symbol in the place of
// a colour box and its text beside it, on screen and on paper alike.

#include <span>
#include <string>
#include <vector>

#include "chart_overlays.h"
#include "chart_text.h"

namespace roz {

enum class OverlayKeySymbol {
    Median,       // the median line
    Band80,       // the 80 % band of the total population graph
    Band95,       // the 95 % band
    PyramidBand,  // the pyramid's light bar and whisker
};

struct OverlayKeyEntry {
    OverlayKeySymbol Symbol = OverlayKeySymbol::Median;
    std::string Text;
    bool operator==(const OverlayKeyEntry&) const = default;
};

enum class OverlayKeyChart { Totals, Pyramid };

// The entries of every overlay present, for one chart; none without
// overlays.
std::vector<OverlayKeyEntry> OverlayKeyEntries(const ChartOverlays& overlays, OverlayKeyChart chart);

// The entries from the bottom of the legend's rectangle upward, the last
// entry lowest; the texts in the legend's font, one line each, cut with "…"
// at the rectangle's right edge.
void DrawOverlayKey(const ChartContext& chart, std::span<const OverlayKeyEntry> entries);

}  // namespace roz
