#pragma once
// Projects a scenario, as the window does after every New, Open and edit of
// its parameters or starting population: the scenario's inputs in, a
// ProjectionResult out.

#include "projection.h"
#include "projection_result.h"
#include "scenario.h"

namespace roz {

// RunProjection on the scenario's starting population and parameters into
// the result's ProjectedPopulation (time point 0 the starting population
// with negative counts raised to 0) and LifeExpectancy (S·P·2), then
// ComputePopulationTotals into its PopulationTotals. The workspace is the
// caller's, kept from run to run (see ProjectionWorkspace); result reuses
// its arrays' memory. With components the births and deaths of every
// period are computed as well.
void ProjectScenario(const Scenario& scenario, ProjectionWorkspace& workspace, ProjectionResult& result,
                     ProjectionComponents* components = nullptr);

// The same in a one-off workspace that keeps no tables.
[[nodiscard]] ProjectionResult ProjectScenario(const Scenario& scenario,
                                               ProjectionComponents* components = nullptr);

}  // namespace roz
