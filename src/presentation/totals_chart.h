#pragma once
// The total population graph: the population from StartYear to EndYear as
// stacked areas, one band per selected state in state order from the bottom,
// under the outline of the total of all states, whose uncovered part shows
// in EmptyColor. Three year labels below the frame, six value labels left of
// it (0 to the scale maximum in fifths).
//
// Entry points:
//   DrawTotalsChart — the whole view on screen (cleared first);
//   DrawTotalsPage  — the printed page.

#include <span>
#include <string>
#include <string_view>

#include "chart_overlays.h"
#include "chart_text.h"
#include "state_selection.h"

namespace roz {

struct Scenario;
struct ProjectionResult;
class Surface;
struct ChartSettings;
struct ReferenceOverlay;

// The whole graph on screen: clears the surface; headers (centred,
// word-wrapped), the frame with ticks, year labels, grid lines, areas and
// legend, and the value labels. Draws nothing beyond the clearing for a
// scenario of a single time point. The overlays are drawn over the areas and
// listed in their key below the legend.
void DrawTotalsChart(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, const ChartSettings& settings,
                     const ChartOverlays& overlays = {});

// The graph on a printed page: frame and areas, headers, value labels and
// the legend once, mapped onto the print area. Draw at about 300 printer
// pixels per inch.
void DrawTotalsPage(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                    const StateSelection& selection, const ChartSettings& settings,
                    const ChartOverlays& overlays = {});

// The scale maximum V: the largest all-states total, or the largest value of
// an overlay where that is larger, rounded up to two significant digits
// (strictly above it); 0 when that value is not positive.
double TotalsScaleMaximum(const Scenario& scenario, const ProjectionResult& result,
                          const ChartOverlays& overlays = {});

// The text of value label i (0 at the bottom to 5 at the top) for scale V:
// plain below 5 million, in millions (" Mln") below 5 thousand million, else
// in thousand millions (" Bln").
std::string TotalsValueLabelText(double scaleMaximum, int i);

// Frame "LTotal": box, year ticks and labels, grid lines, areas and
// overlays, and on screen the legend and the overlays' key.
void DrawTotalsFrame(const ChartContext& chart, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, std::string_view element,
                     const ChartOverlays& overlays = {});

// The stacked areas inside the graph rectangle, then the overlays over them.
void DrawTotalsAreas(const ChartContext& chart, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, const PixelRect& graph,
                     const ChartOverlays& overlays = {});

// Value label i (0 … 5) right-aligned on the line i fifths up the frame.
void DrawTotalsValueLabel(const ChartContext& chart, const Scenario& scenario, const ProjectionResult& result,
                          int i, const ChartOverlays& overlays = {});

// One closed polygon of the graph: on screen filled and outlined in the
// colour; on a colour printer outlined black; on a monochrome printer white
// with a black outline, then (pattern index s from 1) the state's hatch.
void FillPolygon(const ChartContext& chart, std::span<const PointF> points, RgbColor color, int patternIndex);

}  // namespace roz
