#pragma once
// The overlays of the total population graph, drawn over its stacked areas
// on the graph's own axes: the uncertainty's 95 % and 80 % bands as shaded
// areas and its median as a line.

#include "chart_overlays.h"
#include "chart_text.h"
#include "totals_axes.h"

namespace roz {

// The largest value any overlay draws in the graph; 0 without one.
double TotalsOverlayMaximum(const ChartOverlays& overlays);

// Every overlay over the areas. Points without a value break the bands and
// the line; points beyond the axes' time points are left out.
void DrawTotalsOverlays(const ChartContext& chart, const TotalsAxes& axes, const ChartOverlays& overlays);

}  // namespace roz
