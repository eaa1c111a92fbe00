#pragma once
// Blocks of four doubles for the paths' measures, which lay rows out as
// columns and copy short rows: the starts of the blocks that cover a row, and
// a block of 4 rows by 4 columns turned into 4 columns by 4 rows. Only
// values move, so every form gives the same bits.

#include <algorithm>
#include <cstddef>

#include "wide_vectors.h"

namespace roz {

// The starts of the blocks of 4 that cover 0 … count − 1: 0, 4, 8, … and,
// where count is no multiple of 4, a last block that ends at count and
// overlaps the one before (its cells are laid out twice, the same values).
// Nothing where count < 4.
ROZ_INLINE std::size_t FourBlockStart(std::size_t block, std::size_t count) {
    return std::min(4 * block, count - 4);
}
ROZ_INLINE std::size_t FourBlocks(std::size_t count) {
    return count < 4 ? 0 : (count + 3) / 4;
}

// Rows of 4 by 4 columns turned into rows of 4 by 4. With GCC's and Clang's
// vectors: four loads, eight shuffles (pairs within halves, then halves) and
// four stores; elsewhere the plain loops, element by element. Only values
// move, so both give the same bits.
#if defined(__GNUC__) && \
    ((defined(__clang__) && __clang_major__ >= 10) || (!defined(__clang__) && __GNUC__ >= 12))
typedef double FourDoubles __attribute__((vector_size(32), aligned(8), may_alias));
ROZ_INLINE void Transpose4(const double* __restrict rows, std::size_t stride, double* __restrict out,
                           std::size_t lanes) {
    const FourDoubles r0 = *reinterpret_cast<const FourDoubles*>(rows);
    const FourDoubles r1 = *reinterpret_cast<const FourDoubles*>(rows + stride);
    const FourDoubles r2 = *reinterpret_cast<const FourDoubles*>(rows + 2 * stride);
    const FourDoubles r3 = *reinterpret_cast<const FourDoubles*>(rows + 3 * stride);
    const FourDoubles even01 = __builtin_shufflevector(r0, r1, 0, 4, 2, 6);
    const FourDoubles odd01 = __builtin_shufflevector(r0, r1, 1, 5, 3, 7);
    const FourDoubles even23 = __builtin_shufflevector(r2, r3, 0, 4, 2, 6);
    const FourDoubles odd23 = __builtin_shufflevector(r2, r3, 1, 5, 3, 7);
    *reinterpret_cast<FourDoubles*>(out) = __builtin_shufflevector(even01, even23, 0, 1, 4, 5);
    *reinterpret_cast<FourDoubles*>(out + lanes) = __builtin_shufflevector(odd01, odd23, 0, 1, 4, 5);
    *reinterpret_cast<FourDoubles*>(out + 2 * lanes) = __builtin_shufflevector(even01, even23, 2, 3, 6, 7);
    *reinterpret_cast<FourDoubles*>(out + 3 * lanes) = __builtin_shufflevector(odd01, odd23, 2, 3, 6, 7);
}
#else
ROZ_INLINE void Transpose4(const double* __restrict rows, std::size_t stride, double* __restrict out,
                           std::size_t lanes) {
    double block[4][4];
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            block[i][j] = rows[i * stride + j];
    for (std::size_t j = 0; j < 4; ++j)
        for (std::size_t i = 0; i < 4; ++i)
            out[j * lanes + i] = block[i][j];
}
#endif

}  // namespace roz
