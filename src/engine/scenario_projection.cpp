/*
 * Runs the projection, then the totals, which read the projected population and so must come
 * second; the overload that returns a result wraps the other with a workspace of its own.
 */
#include "scenario_projection.h"

#include "population_totals.h"

namespace roz {

void ProjectScenario(const Scenario& scenario, ProjectionWorkspace& workspace, ProjectionResult& result,
                     ProjectionComponents* components) {
    const Dimensions d = scenario.Dims();
    // Refilled with zeros so nothing of an earlier run stays in a reused result; without states or
    // periods it is empty.
    result.LifeExpectancy.assign(d.S > 0 && d.P > 0 ? d.LifeExpectancyCells() : 0, 0.0);
    RunProjection(d, scenario.StartingPopulation, scenario.FertilityRates, scenario.MortalityRates,
                  scenario.MigrationValues, scenario.TransitionRates, result.ProjectedPopulation,
                  result.LifeExpectancy, workspace, components);
    ComputePopulationTotals(d, result.ProjectedPopulation, result.PopulationTotals);
}

ProjectionResult ProjectScenario(const Scenario& scenario, ProjectionComponents* components) {
    ProjectionWorkspace workspace;
    workspace.KeepTables = false;  // a one-off run
    ProjectionResult result;
    ProjectScenario(scenario, workspace, result, components);
    return result;
}

}  // namespace roz
