#pragma once
// The physical limit of a projection: the multiply-adds, divisions and reads
// its method needs for a shape, done by a plain loop at the full speed of the
// core's vector units, so that a benchmark can time the projection against
// it on the same core in the same run.

#include <cstddef>
#include <vector>

#include "dimensions.h"

namespace roz::bench {

// What one projection of a shape must do at the least, counted from the
// method's formulas (a multiply-add is one multiplication and one addition):
//  - the births: per period and state, 3 multiply-adds per women's group
//    (the average of two rates, the exposure and the sum);
//  - the survivors: per period, state and sex, 3 per group up to 100 (the
//    stayers' share, the survival ratio and the migrants);
//  - the transitions: per period, state and sex, S − 1 additions per group
//    for the share leaving and S − 1 multiply-adds per group for the movers
//    in;
//  - the fold of the extended groups into the open one, one addition each;
//  - with life tables (a fresh run): per table and group up to 100 two
//    divisions (the probability of dying and the survival ratio) and 4
//    multiply-adds (survivors, person-years, their sum, the fitted curve);
//  - the reads: every input cell once (mortality only with life tables) and
//    the result written once, counted as reads.
struct ShapeWork {
    std::size_t MultiplyAdds = 0;
    std::size_t Divisions = 0;
    std::size_t Cells = 0;  // doubles read
};

ShapeWork WorkOfShape(const Dimensions& d, bool lifeTables);

// Inputs of the right size for PhysicalLimit (any finite values).
std::vector<double> LimitData(const ShapeWork& work);

// The limit loop: the work's multiply-adds over its cells (again from the
// start where there are more multiply-adds than cells), 32 independent sums
// at a time, with the divisions interleaved, eight at a time. Returns a
// checksum that keeps the compiler from dropping the loop.
double PhysicalLimit(const ShapeWork& work, const std::vector<double>& data);

}  // namespace roz::bench
