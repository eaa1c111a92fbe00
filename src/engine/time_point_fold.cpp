#include "time_point_fold.h"

#include <algorithm>
#include <cstddef>

#include "finite_values.h"

namespace roz::projection_run {

namespace {

// The result of time point t: groups 1 … A−1 as they are, the extended groups
// A … E folded back into the open group A (their sum held within the range
// of doubles).
ROZ_INLINE void FoldExtendedAges(const double* w, double* out, std::size_t a, std::size_t e) {
    std::copy_n(w, a - 1, out);
    double open = 0;
    for (std::size_t k = a; k <= e; ++k)
        open += w[k - 1];
    out[a - 1] = CappedToFinite(open);
}

}  // namespace

void FoldTimePoint(const Dimensions& d, const RunArrays& run, int t, double* out) {
    const std::size_t a = std::size_t(d.A);
    for (int s = 0; s < d.S; ++s)
        for (int x = 0; x < 2; ++x)
            FoldExtendedAges(run.Work(t, s, x), out + PopulationPosition(d, t, s, x, 0), a, run.e);
}

}  // namespace roz::projection_run
