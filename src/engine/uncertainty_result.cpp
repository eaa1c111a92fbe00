/*
 * Serves the bands of a finished simulation from a table computed once at construction; only a sum
 * over several states goes back to the paths' values.
 */
#include "uncertainty_result.h"

#include "simulation_csv.h"

namespace roz {

// The members are declared in the order simulation_, header_, bands_, so the moved-in simulation
// is already in place when its bands are computed.
UncertaintyResult::UncertaintyResult(std::unique_ptr<PathSimulation> simulation, ScenarioHeader header,
                                     int threads)
    : simulation_(std::move(simulation)), header_(std::move(header)), bands_(simulation_->Bands(threads)) {}

std::vector<ValueBand> UncertaintyResult::PopulationOfStates(std::span<const int> states) const {
    const PathLayout& layout = simulation_->Layout();
    const Dimensions& d = layout.Dims();
    const int T = d.T();
    std::vector<ValueBand> bands(std::size_t(std::max(0, T)));
    // Comparing the size alone is enough because each state is given once; a repeated state could
    // pass a partial list off as the whole.
    const bool whole = states.empty() || int(states.size()) >= d.S;
    for (int t = 0; t < T; ++t) {
        if (whole) {
            bands[std::size_t(t)] = bands_.Population(kWholePopulation, kBothSexes, t);
        } else if (states.size() == 1) {
            bands[std::size_t(t)] = bands_.Population(states[0], kBothSexes, t);
        } else {
            std::vector<std::size_t> positions;
            for (int s : states)
                positions.push_back(layout.Population(s, kBothSexes, t));
            bands[std::size_t(t)] = simulation_->BandOfSum(positions);
        }
    }
    return bands;
}

std::string UncertaintyResult::QuantileFile() const {
    return QuantileFileText(PathKeyTexts(simulation_->Layout(), header_), bands_.All(),
                            PathAgeTexts(simulation_->Layout(), header_));
}

}  // namespace roz
