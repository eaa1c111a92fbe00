#include "time_point_fold.h"

#include <algorithm>
#include <cstddef>

#include "finite_values.h"
#include "wide_vectors.h"

namespace roz::projection_run {

namespace {

// The open groups of N rows side by side: row j's sum of its cells a − 1 …
// e − 1 (groups A … E) into open[j]. Each row's sum starts from 0 and adds
// its groups in order, exactly as one row alone; the N sums advance together,
// so that the additions of one row need not wait for each other's results
// one after another (with one-year groups a sum has up to a hundred terms).
template <int N>
ROZ_INLINE void OpenGroups(const double* rows, std::size_t e, std::size_t a, double* open) {
    double sum[N];
    for (int j = 0; j < N; ++j)
        sum[j] = 0;
    for (std::size_t k = a; k <= e; ++k)
        for (int j = 0; j < N; ++j)
            sum[j] += rows[std::size_t(j) * e + k - 1];
    for (int j = 0; j < N; ++j)
        open[j] = sum[j];
}

}  // namespace

// Rows of the work population lie one after another, E cells each, state by
// state and sex by sex, as those of the result (A cells each).
ROZ_WIDE_VECTORS
void FoldTimePoint(const Dimensions& d, const RunArrays& run, int t, double* out) {
    const std::size_t a = std::size_t(d.A), e = run.e;
    const std::size_t rows = std::size_t(d.S) * 2;
    const double* work = run.Work(t, 0, 0);
    double* result = out + PopulationPosition(d, t, 0, 0, 0);
    for (std::size_t r = 0; r < rows; ++r)
        std::copy_n(work + r * e, a - 1, result + r * a);
    // The open groups, eight (then four and two) rows at a time.
    double open[8];
    for (std::size_t r = 0; r < rows;) {
        const double* block = work + r * e;
        int count = 8;
        if (r + 8 <= rows)
            OpenGroups<8>(block, e, a, open);
        else if (r + 4 <= rows)
            OpenGroups<4>(block, e, a, open), count = 4;
        else
            OpenGroups<2>(block, e, a, open), count = 2;
        for (int j = 0; j < count; ++j)
            result[(r + std::size_t(j)) * a + a - 1] = CappedToFinite(open[j]);
        r += std::size_t(count);
    }
}

}  // namespace roz::projection_run
