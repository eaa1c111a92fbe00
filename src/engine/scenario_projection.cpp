#include "scenario_projection.h"

#include "population_totals.h"
#include "projection.h"

namespace roz {

void ProjectScenario(Scenario& scenario) {
    const Dimensions d = scenario.Dims();
    scenario.LifeExpectancy.assign(d.S > 0 && d.P > 0 ? d.LifeExpectancyCells() : 0, 0.0);
    RunProjection(d, scenario.ProjectedPopulation, scenario.FertilityRates, scenario.MortalityRates,
                  scenario.MigrationValues, scenario.TransitionRates, scenario.ProjectedPopulation,
                  scenario.LifeExpectancy);
    ComputePopulationTotals(d, scenario.ProjectedPopulation, scenario.PopulationTotals);
}

}  // namespace roz
