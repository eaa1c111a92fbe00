#pragma once
// A finished simulation of random paths around a scenario, as the window
// keeps it while its bands are shown: the settings it ran with, the
// quantile bands of every value (by quantity, state, sex, age group and
// time: SimulationBands), the scenario's header of that moment, and the
// paths' values themselves, from which the band of any sum of states is
// computed on demand (quantiles do not add up).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "path_simulation.h"
#include "scenario.h"

namespace roz {

class UncertaintyResult {
  public:
    // From a simulation whose paths have all been run.
    UncertaintyResult(std::unique_ptr<PathSimulation> simulation, ScenarioHeader header, int threads = 0);

    const SimulationSettings& Settings() const { return simulation_->Settings(); }
    const UncertaintyScales& Scales() const { return simulation_->Scales(); }
    long long Runs() const { return simulation_->Done(); }
    const ScenarioHeader& Header() const { return header_; }

    // Every value's band: Bands().Population(state, sex, t), .Tfr(state, p),
    // .E0(state, sex, p), .NetMigration(state, p), .OldDependency(state, t),
    // .MedianAge(state, t), .Pyramid(sex, age, t); ScenarioValue beside
    // them.
    const SimulationBands& Bands() const { return bands_; }

    // Per time point, the band of the population of both sexes of the
    // states given (0-based, each once): the whole population's for none or
    // for every state, a state's own for one, and for several the band of
    // their sum over the paths.
    std::vector<ValueBand> PopulationOfStates(std::span<const int> states) const;

    // The quantile file of roz-cli simulate (simulation_csv.h).
    std::string QuantileFile() const;

  private:
    std::unique_ptr<PathSimulation> simulation_;
    ScenarioHeader header_;
    SimulationBands bands_;
};

}  // namespace roz
