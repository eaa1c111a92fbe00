#pragma once
// The results of a projection run, one time point at a time: the work
// population of E groups folded back into the scenario's A groups. Internal
// to the projection.

#include "dimensions.h"
#include "projection_arrays.h"

namespace roz::projection_run {

// Time point t of the work population folded into the result out (laid out
// as ProjectedPopulation): groups 1 … A−1 as they are, the extended groups
// A … E summed into the open group A, that sum held within the range of
// doubles. open: those sums, 0 + w[A − 1] + … + w[E − 1] row by row, where
// the period has taken them already, or nullptr.
void FoldTimePoint(const Dimensions& d, const RunArrays& run, int t, double* out, const double* open);

}  // namespace roz::projection_run
