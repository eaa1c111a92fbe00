#pragma once
// The population pyramid of one year: males on the left, females on the
// right, the youngest age group at the bottom; each bar stacked outward from
// the middle column from the states' pieces in state order, and the
// population of the states not selected as one last piece in EmptyColor.
//
// Entry points:
//   DrawPyramidChart — the whole view on screen (cleared first);
//   DrawPyramidPage  — the printed page (the drawing of one print command).
// The element routines below are what both are made of.

#include <array>
#include <string_view>

#include "chart_overlays.h"
#include "chart_text.h"
#include "pyramid_extent.h"
#include "state_selection.h"

namespace roz {

struct Scenario;
struct ProjectionResult;
class Surface;
struct ChartSettings;
struct ReferenceOverlay;

// Everything one pyramid drawing reads besides the surface and settings.
struct PyramidInput {
    const Scenario& Data;
    const ProjectionResult& Result;
    const StateSelection& Selection;
    int Year;  // the year shown
    const PyramidScale& Scale;
    const ChartOverlays& Overlays = kNoChartOverlays;
};

// The whole pyramid view on screen: clears the surface, draws the text
// elements (word-wrapped), both halves with their bars and the legend, and
// the age labels. The settings file is read once for this drawing. The
// overlays are drawn over the bars and listed in their key below the legend.
void DrawPyramidChart(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                      const StateSelection& selection, int currentYear, const PyramidScale& scale,
                      const ChartSettings& settings, const ChartOverlays& overlays = {});

// The pyramid on a printed page: the halves, the text elements on one line
// each, the age labels and the legend once. The page's print area comes from
// "PrinterWindow"; on a monochrome surface colours become hatch patterns.
// Draw at about 300 printer pixels per inch.
void DrawPyramidPage(Surface& surface, const Scenario& scenario, const ProjectionResult& result,
                     const StateSelection& selection, int currentYear, const PyramidScale& scale,
                     const ChartSettings& settings, const ChartOverlays& overlays = {});

// One half: element "PopMales" (sex 0) or "PopFemales" (sex 1); its box with
// four grid lines at 20 % steps of the extent, the bars with their
// overlays, and on screen the legend and the overlays' key.
void DrawPyramidHalf(const ChartContext& chart, const PyramidInput& input, std::string_view element, int sex);

// The bar of age group `ageGroup` (from 1) inside the half's rectangle;
// returns the length of the whole bar from the middle column in pixels (of
// every state, before clipping to the half).
double DrawPyramidBar(const ChartContext& chart, const PyramidInput& input, const PixelRect& half,
                      int ageGroup, int sex);

// The label of age group `ageGroup` (from 1), from the age labels, one line
// centred on the group's slot in the AxisTextPosition column. Its rectangle
// spans three slots on screen and one on paper, or 2·floor(step / 2) + 1
// slots when that is more (labels drawn only every `step` groups).
void DrawAgeLabel(const ChartContext& chart, const Scenario& scenario, int ageGroup, int step = 1);

// The age labels that stay apart: with many narrow groups (single years)
// only every k-th is drawn, k the smallest of 1, 2, 5, 10 and 20 for which k
// slots are at least one line of the label font high; the first group and
// the last, open one always have their labels.
void DrawAgeLabels(const ChartContext& chart, const Scenario& scenario);

inline constexpr std::array<int, 5> kAgeLabelSteps{1, 2, 5, 10, 20};
// k for a label of `lineHeight` pixels and slots of `slotHeight` pixels; 20
// when even that is too close.
int AgeLabelStep(double lineHeight, int slotHeight);
// Whether age group `ageGroup` (from 1) of `ageGroupCount` is labelled with
// every `step`-th label: the first, the last, and every step-th from the
// first that stands a whole step below the last.
bool AgeLabelShown(int ageGroup, int ageGroupCount, int step);

// The texts of the pyramid's elements.
std::string PyramidTotalText(const Scenario& scenario, const ProjectionResult& result,
                             int timePoint);  // "Population:  1,234,567"

}  // namespace roz
