#pragma once
// The whole population's name in the tidy files (indicators, comparisons,
// quantiles and paths): "all", as R and pandas users filter it. A state may
// not be named so where names are typed ("all" in any case, blanks around
// it left out); a scenario file that already has such a state gets for the
// whole population the first of "all_states", "all_states_2", … that no
// state is named, so that no key of a tidy file appears twice.

#include <string>
#include <string_view>

#include "scenario.h"

namespace roz {

inline constexpr std::string_view kWholePopulationName = "all";

// Whether a state of this name would be taken for the whole population.
bool NamesWholePopulation(std::string_view stateName);

// The message of a refused name.
std::string WholePopulationNameMessage();

// The name of the whole population in the tidy files of a scenario.
std::string WholePopulationName(const ScenarioHeader& header);

}  // namespace roz
