#include "time_point_fold.h"

#include <algorithm>
#include <cstddef>

#include "finite_values.h"
#include "row_sums.h"
#include "state_sums.h"
#include "wide_vectors.h"

namespace roz::projection_run {

// Rows of the work population lie one after another, E cells each, state by
// state and sex by sex, as those of the result (A cells each).
ROZ_WIDE_VECTORS
void FoldTimePoint(const Dimensions& d, const RunArrays& run, int t, double* out, const double* open) {
    const std::size_t a = std::size_t(d.A), e = run.e;
    const std::size_t rows = std::size_t(d.S) * 2;
    const double* work = run.Work(t, 0, 0);
    double* result = out + PopulationPosition(d, t, 0, 0, 0);
    // Rows of a few cells are copied inline, four cells at a time (a call
    // of memcpy per row costs more than its copy).
    const std::size_t cells = a - 1;
    for (std::size_t r = 0; r < rows; ++r) {
        const double* from = work + r * e;
        double* to = result + r * a;
        std::size_t k = 0;
        for (; k + 4 <= cells; k += 4) {
            state_sums::Four v;
            state_sums::LoadFour(v, from + k);
            state_sums::StoreFour(to + k, v);
        }
        for (; k < cells; ++k)
            to[k] = from[k];
    }
    if (open) {
        for (std::size_t r = 0; r < rows; ++r)
            result[r * a + a - 1] = CappedToFinite(open[r]);
        return;
    }
    // The open groups, the rows' sums side by side (row_sums.h).
    double sums[16];
    for (std::size_t r = 0; r < rows; r += 16) {
        const std::size_t block = std::min<std::size_t>(16, rows - r);
        SumRows(work + r * e + (a - 1), e, e - a + 1, block, sums);
        for (std::size_t j = 0; j < block; ++j)
            result[(r + j) * a + a - 1] = CappedToFinite(sums[j]);
    }
}

}  // namespace roz::projection_run
