#include "staggered_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace roz {
namespace {

// Every array is its own zeroed stretch of the block, and the arrays begin
// spread over a page: no two within 4096 / N bytes of each other, either way
// round the page, wherever the block lies.
TEST(StaggeredArrays, EachBeginsElsewhereInItsPageAndNoneOverlaps) {
    constexpr std::size_t kPage = 4096;
    for (int round = 0; round < 8; ++round) {
        // Sizes of whole pages (the case that aliased) and odd ones.
        const std::array<std::size_t, 5> sizes = {512, 512, 1536 + std::size_t(round), 7, 512};
        const StaggeredArrays<5> arrays(sizes);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_TRUE(std::all_of(arrays[i], arrays[i] + sizes[i], [](double v) { return v == 0; }));
            for (std::size_t j = i + 1; j < 5; ++j) {
                const auto a = reinterpret_cast<std::uintptr_t>(arrays[i]);
                const auto b = reinterpret_cast<std::uintptr_t>(arrays[j]);
                EXPECT_GE(b, a + sizes[i] * sizeof(double)) << i << " overlaps " << j;
                const std::size_t apart = (b - a) % kPage;
                EXPECT_GE(std::min(apart, kPage - apart), kPage / 5 / 64 * 64) << i << ", " << j;
            }
        }
        // Written to the end of the last, nothing beyond the block is touched
        // (the sanitizers' builds check it).
        std::fill(arrays[4], arrays[4] + sizes[4], 1.0);
    }
}

}  // namespace
}  // namespace roz
