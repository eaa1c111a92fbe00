#pragma once
// The state number that stands for the whole population (all states
// together) in tables of values by state.

namespace roz {

inline constexpr int kWholePopulation = -1;

}  // namespace roz
