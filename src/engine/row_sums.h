#pragma once
// Sums of several rows side by side: each row's sum starts from 0 and adds
// its cells in order, exactly as the row alone would be summed, while the
// sums of up to eight rows advance together in registers, so that the
// additions of one row need not wait for each other's results one after
// another (a row of one-year groups has a hundred cells). The projection
// sums the births of every state this way and the open groups of a time
// point. ROZ_INLINE, so that it becomes part of both builds of its callers
// (see wide_vectors.h).

#include <cstddef>

#include "wide_vectors.h"

namespace roz {

namespace row_sums {

template <int N>
ROZ_INLINE void Block(const double* first, std::size_t stride, std::size_t count, double* out) {
    double sum[N];
    for (int j = 0; j < N; ++j)
        sum[j] = 0;
    for (std::size_t k = 0; k < count; ++k)
        for (int j = 0; j < N; ++j)
            sum[j] += first[std::size_t(j) * stride + k];
    for (int j = 0; j < N; ++j)
        out[j] = sum[j];
}

}  // namespace row_sums

// out[j] = 0 + row_j[0] + … + row_j[count − 1] for the rows j = 0 … rows − 1,
// row j starting at first + j·stride.
ROZ_INLINE void SumRows(const double* first, std::size_t stride, std::size_t count, std::size_t rows,
                        double* out) {
    std::size_t r = 0;
    for (; r + 8 <= rows; r += 8)
        row_sums::Block<8>(first + r * stride, stride, count, out + r);
    if (r + 4 <= rows) {
        row_sums::Block<4>(first + r * stride, stride, count, out + r);
        r += 4;
    }
    if (r + 2 <= rows) {
        row_sums::Block<2>(first + r * stride, stride, count, out + r);
        r += 2;
    }
    if (r < rows)
        row_sums::Block<1>(first + r * stride, stride, count, out + r);
}

}  // namespace roz
