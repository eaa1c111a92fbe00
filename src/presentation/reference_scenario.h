#pragma once
// A second scenario shown beside the open one: read only, projected once,
// with its indicator table. The charts draw what of it matches the open
// scenario (ReferenceMatch); it never becomes the document.

#include <string>

#include "indicator_table.h"
#include "projection_result.h"
#include "scenario.h"

namespace roz {

class ReferenceScenario {
  public:
    // Projects the scenario (with its births and deaths, for the indicator
    // table). The label names it in the legend: the small header, or when
    // that is empty the given fall-back (the file name without its folder).
    ReferenceScenario(Scenario scenario, const std::string& fallbackLabel);

    const Scenario& Data() const { return scenario_; }
    const ProjectionResult& Result() const { return result_; }
    const std::string& Label() const { return label_; }
    // Every indicator of the reference, as the open scenario's table has them.
    const IndicatorTable& Indicators() const { return indicators_; }

  private:
    Scenario scenario_;
    ProjectionResult result_;
    std::string label_;
    IndicatorTable indicators_;
};

// The label of a reference: the small header, else `fallback`, as one line
// (OneLineLabel); the legend cuts what does not fit.
std::string ReferenceLabel(const Scenario& scenario, const std::string& fallback);
// Line breaks and tabs as blanks, blanks at both ends dropped.
std::string OneLineLabel(const std::string& text);

}  // namespace roz
