#pragma once
// Where the legend's boxes and names go. The settings give the legend's
// rectangle and its colour box; the states fill LegendColumns columns row by
// row, rows 1.5 box heights apart. Names are measured, so that each gets the
// room it needs:
//
// - When every name fits its column of equal width (the settings' layout),
//   the columns are equal and a name starts two box widths right of its
//   column's left edge.
// - Otherwise the gap before the names shrinks to half a box and every
//   column is as wide as its widest name needs, the spare width shared out
//   equally; the last column may reach past the legend's right edge up to
//   one column width (no further than the surface). Only when even that
//   cannot hold the names are the columns narrowed in proportion, and the
//   names that still do not fit are cut with "…".
//
// A name may run up to a quarter box before the next column's box; the last
// name of a short last row may use the rest of the row.

#include <span>
#include <vector>

#include "chart_settings.h"
#include "pixel_rect.h"

namespace roz {

struct LegendEntryPlace {
    PixelRect Box;   // the colour box, both corners included
    PixelRect Name;  // the name's one-line rectangle, left-aligned at its top
    bool operator==(const LegendEntryPlace&) const = default;
};

// The places of the names' states in order; nameWidths holds each name's
// width in the legend font on the surface, surfaceWidth bounds the legend.
std::vector<LegendEntryPlace> ArrangeLegend(const LegendLayout& layout, int columns,
                                            std::span<const double> nameWidths, int surfaceWidth);

}  // namespace roz
