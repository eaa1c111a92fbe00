#pragma once
// The reference scenario drawn over the charts (ReferenceMatch says what of
// it matches): in the pyramid an outline per sex, in the totals graph a line
// of its whole population, and one legend entry
// "— reference: <label>". The line is dark and dashed on a light halo, so
// that it reads on any state colour and never looks like the uncertainty's
// solid median; on a monochrome page black dashes on a white halo.

#include <string>

#include "chart_text.h"
#include "reference_match.h"

namespace roz {

struct Scenario;
struct ProjectionResult;

// The line's colours and widths for this drawing.
struct ReferenceLineStyle {
    RgbColor Dark = kBlack;
    RgbColor Halo = kWhite;
    int Width = 2;      // the dark line
    int HaloWidth = 6;  // the halo under it
    double Dash = 7;    // the dark line's dashes and the gaps between them
    double Gap = 4;
};
ReferenceLineStyle ReferenceStyle(const ChartContext& chart);

// The outline of one half (sex 0 males, 1 females) in the half's rectangle
// with the pyramid's extent E: a step line from the middle column at the
// bottom of the youngest group out to each group's population, along the
// group's slot, and back to the middle above the oldest group; lengths held
// within the half.
void DrawPyramidReference(const ChartContext& chart, const PyramidReferenceOutline& outline,
                          const PixelRect& half, int sex, double extent);

// The scale maximum of the totals graph with the reference: the larger of
// both whole-population totals, rounded up to two significant digits (as
// TotalsScaleMaximum).
double CommonTotalsScaleMaximum(const Scenario& current, const ProjectionResult& result,
                                const ReferenceOverlay* reference);

// The reference's total as a line in the graph rectangle on the common
// scale, each point at its year on the open scenario's axis.
void DrawTotalsReference(const ChartContext& chart, const Scenario& current, const TotalsReferenceLine& line,
                         const PixelRect& graph, double scaleMaximum);

// The entry "— reference: <label>" one legend row below the states' rows:
// a sample of the line in the place of a colour box, then the text, wrapped
// between words within the chart (to the picture's right edge, on paper the
// print area's) in as many lines as stand above the overlays' key of
// `keyEntries` rows at the legend's foot (at least two); only what still
// does not fit is cut with "…".
void DrawReferenceLegend(const ChartContext& chart, const Scenario& current,
                         const ReferenceOverlay& reference, int keyEntries = 0);

// "— reference: " + label. A variant's small header repeats the header of
// the scenario it came from and adds what was done; when the label begins
// with the open scenario's small header only the rest is named
// ("high fertility (+0.5)"), so that the difference is what shows.
std::string ReferenceLegendText(const std::string& label, const std::string& currentSmallHeader = {});

}  // namespace roz
