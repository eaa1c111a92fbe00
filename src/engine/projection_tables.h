#pragma once
// The life tables of a projection run: reused from the workspace when its
// mortality is the same, otherwise computed in full or, for a run that keeps
// no tables, a block of periods at a time. Internal to the projection.

#include <span>

#include "dimensions.h"
#include "projection.h"

namespace roz::projection_run {

// Makes the workspace hold the life tables of mortality M (full size) for
// the first periods of the run and returns the number of periods its table
// arrays hold: P, or a block of them when the run keeps no tables, in which
// case ComputeTableBlock brings in the later blocks as the run reaches them.
int PrepareLifeTables(const Dimensions& d, std::span<const double> M, ProjectionWorkspace& ws);

// The tables of periods first … first + count − 1 of every state into the
// block arrays of `capacity` periods, their life expectancies into place.
// Each table is computed as it would be with all the others, so blocks give
// the same tables as one run over every period.
void ComputeTableBlock(const Dimensions& d, std::span<const double> M, int first, int count, int capacity,
                       ProjectionWorkspace& ws);

}  // namespace roz::projection_run
