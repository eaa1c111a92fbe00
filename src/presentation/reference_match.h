#pragma once
// What of a reference scenario the charts can show beside the open one, and
// one status text for what they cannot.
//
// - Pyramid: the reference's population of the year shown, per sex and age
//   group, when the reference has a time point of that very year and the
//   same age groups (count and size). With "All states" (or nothing
//   selected) it is the reference's whole population; with states selected,
//   the sum of the reference's states of the same names (a name the
//   reference lacks is left out).
// - Totals graph: the reference's whole-population total at each of its time
//   points that lies within the open scenario's years, drawn at its own
//   year on the open scenario's axis; at least two such points, else none.
//
// Whatever does not match is left out and named in the status text, e.g.
// "the reference has other age groups: not drawn in the pyramid"; several
// mismatches are joined by "; ". The text does not depend on the year shown,
// so that an animation does not repeat it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state_selection.h"

namespace roz {

struct Scenario;
struct ProjectionResult;

struct PyramidReferenceOutline {
    // By sex (0 males, 1 females), then age group (0 … A − 1).
    std::array<std::vector<double>, 2> Population;
};

struct TotalsReferenceLine {
    std::vector<int> Years;      // ascending, within the open scenario's years
    std::vector<double> Totals;  // the whole population in each year
};

// What one drawing of the charts overlays; nullopt where a chart draws no
// reference.
struct ReferenceOverlay {
    std::string Label;  // "— reference: " + Label in the legend
    std::optional<PyramidReferenceOutline> Pyramid;
    std::optional<TotalsReferenceLine> Totals;
};

struct ReferenceMatch {
    ReferenceOverlay Overlay;
    std::string Status;  // empty when everything matches
};

// The match for the pyramid of `year` (shown as the open scenario's time
// point of that year) with `selection`, and for the totals graph; the
// reference is projected (its results are read), `label` names it.
ReferenceMatch MatchReference(const Scenario& current, const StateSelection& selection, int year,
                              const Scenario& reference, const ProjectionResult& referenceResult,
                              const std::string& label);

}  // namespace roz
