#pragma once
// The scale of the pyramid's value axis: a fixed PyramidExtent from the
// scenario, or the automatic extent computed from the projection.

#include <string>

namespace roz {

struct Scenario;
struct ProjectionResult;
struct ScenarioHeader;

// What the pyramid keeps between drawings: recomputed after every
// projection (ComputeAutomaticExtent) and whenever the extent may have
// changed (UpdateExtentLabel).
struct PyramidScale {
    double AutomaticExtent = 0;
    std::string ExtentLabel;  // shown at both outer ends of the pyramid
};

// The largest cell, over all time points and the 2·A sex and age-group
// cells, of the population summed over the states, rounded up to two
// significant digits and strictly above it (RoundNice); 0 for no population.
double ComputeAutomaticExtent(const Scenario& scenario, const ProjectionResult& result);

// The label of an extent: x / 1,000,000 as "###,###,###,##0.0" + " Mln" from
// a million up, else x as "###,###,###,##0".
std::string ExtentLabelText(double extent);

// ExtentLabel from PyramidExtent when it is above 0, else AutomaticExtent.
void UpdateExtentLabel(PyramidScale& scale, const ScenarioHeader& header);

// Both steps after a projection: AutomaticExtent, then the label.
PyramidScale ComputePyramidScale(const Scenario& scenario, const ProjectionResult& result);

// The extent E of one drawing: PyramidExtent above 0, else AutomaticExtent,
// never below 1. On paper E is first rounded to a whole number.
double EffectiveExtent(double pyramidExtent, double automaticExtent, bool onScreen);

}  // namespace roz
