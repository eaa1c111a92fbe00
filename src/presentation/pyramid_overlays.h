#pragma once
// The overlays of the pyramid, drawn over each bar on the bar's own scale:
// the uncertainty's 80 % interval of the age group as a light bar beyond the
// bar's end (up to the interval's upper end) and a whisker with caps from
// the interval's lower to its upper end, across the middle of the bar.

#include "pyramid_chart.h"

namespace roz {

// Age group `ageGroup` (from 1) of sex `sex` inside the half's rectangle,
// whose bar is `barLength` pixels long from the middle column; clipped to
// the half. An interval narrower than a pixel draws nothing.
void DrawPyramidBarOverlays(const ChartContext& chart, const PyramidInput& input, const PixelRect& half,
                            int ageGroup, int sex, double barLength);

}  // namespace roz
