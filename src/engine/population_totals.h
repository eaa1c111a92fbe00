#pragma once
// Sums of a projected population: the whole population, each state, and each
// state by sex, at every time point.

#include <span>
#include <vector>

#include "dimensions.h"

namespace roz {

// totals is resized to T·(3·S + 1) cells and fully rewritten, laid out as
// PopulationTotals (see WholeTotalPosition … FemaleTotalPosition). population
// is laid out as ProjectedPopulation; cells it lacks count as 0. The sums are
// plain double additions in the order of the cells. Every total is finite: a
// sum that overflows is held at the largest finite value of its sign, and a
// NaN cell counts as 0.
void ComputePopulationTotals(const Dimensions& d, std::span<const double> population,
                             std::vector<double>& totals);

}  // namespace roz
