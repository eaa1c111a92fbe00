#pragma once
// Projects a scenario on its own arrays, as the main window does after every
// New, Open and confirmed edit.

#include "projection.h"
#include "scenario.h"

namespace roz {

// RunProjection on the scenario's starting population and parameters into
// ProjectedPopulation and LifeExpectancy (sized to S·P·2), then
// ComputePopulationTotals into PopulationTotals.
void ProjectScenario(Scenario& scenario);
// The same, with the births and deaths of every period into components.
void ProjectScenario(Scenario& scenario, ProjectionComponents& components);

}  // namespace roz
