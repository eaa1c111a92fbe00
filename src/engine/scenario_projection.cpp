#include "scenario_projection.h"

#include "population_totals.h"
#include "projection.h"

namespace roz {

namespace {

void Project(Scenario& scenario, ProjectionComponents* components) {
    const Dimensions d = scenario.Dims();
    scenario.LifeExpectancy.assign(d.S > 0 && d.P > 0 ? d.LifeExpectancyCells() : 0, 0.0);
    ProjectionWorkspace workspace;
    workspace.KeepTables = false;  // a one-off run
    RunProjection(d, scenario.ProjectedPopulation, scenario.FertilityRates, scenario.MortalityRates,
                  scenario.MigrationValues, scenario.TransitionRates, scenario.ProjectedPopulation,
                  scenario.LifeExpectancy, workspace, components);
    ComputePopulationTotals(d, scenario.ProjectedPopulation, scenario.PopulationTotals);
}

}  // namespace

void ProjectScenario(Scenario& scenario) {
    Project(scenario, nullptr);
}

void ProjectScenario(Scenario& scenario, ProjectionComponents& components) {
    Project(scenario, &components);
}

}  // namespace roz
