#pragma once
// The life tables of a projection by blocks of periods. A run that keeps no
// tables for the next one computes them a block of periods at a time, just
// before it projects those periods, so that its memory does not grow with
// the number of periods.

#include <span>

#include "dimensions.h"
#include "projection.h"

namespace roz {

// The number of periods the table arrays of a run hold: all of them when the
// run keeps its tables or they are few, otherwise a block of at least four.
int TableBlockPeriods(const Dimensions& d, bool keepTables);

// The tables of periods first … first + count − 1 of every state into the
// block arrays of `capacity` periods of the workspace, their life
// expectancies into place; the same tables as one run over every period.
void ComputeTableBlock(const Dimensions& d, std::span<const double> M, int first, int count, int capacity,
                       ProjectionWorkspace& ws);

}  // namespace roz
