#pragma once
// How the overlays look: one place for the colours, shades and line widths
// that the charts and the overlays' key share.
//
// The intervals of the total population graph are shades of one middle
// grey laid over the stacked areas, so that the areas show through: the
// 95 % band lighter, the 80 % band (drawn over it) darker, the median a
// dark line on a light halo. On paper the lines are as wide as on a screen of 96 dpi. A
// monochrome page gets the same shades in grey, which a grey-scale printer
// prints as they are, and the bands' edges as black lines, which stay
// visible where a printer of two colours dithers the grey.
//
// The pyramid's interval is a light bar beyond each bar's end and a dark
// whisker with caps over the whole interval.

#include "chart_text.h"

namespace roz {

struct OverlayStyle {
    Fill Band95;
    Fill Band80;
    RgbColor BandEdge = kBlack;
    RgbColor MedianColor = kBlack;
    int MedianWidth = 2;
    // Drawn under the median line, a pixel wider on each side, so that the
    // line stands out over dark areas too.
    RgbColor MedianHalo = kWhite;
    Fill PyramidBand;
    RgbColor PyramidBandOutline = kBlack;
    RgbColor WhiskerColor = kBlack;
    int WhiskerWidth = 1;
};

// The style of a drawing: on screen, on a colour page or on a monochrome
// page (300 printer pixels per inch).
OverlayStyle OverlayStyleOf(const ChartContext& chart);

}  // namespace roz
