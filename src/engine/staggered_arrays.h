#pragma once
// Arrays that one loop reads and writes side by side, laid out in one block
// so that each begins at another place within a 4 KiB page.
//
// A processor decides whether a load must wait for an earlier store by the
// low 12 bits of their addresses first: a load from one array at the same
// offset within its page as a store just made to another is held until the
// store's full address is known ("4K aliasing"). Arrays of equal sizes taken
// from the heap one after another often begin a whole number of pages plus
// the heap's 16-byte header apart, so that row i of one and row i of the
// next fall on the same 12 bits, and then every pass over them stalls; how
// often depends on where the heap happens to place them (each thread has a
// heap of its own), which made the same paths run up to a tenth slower on
// some threads than on others. Here array k begins k · 4096 / N bytes
// (rounded down to whole cache lines) past a page boundary, whatever the
// block's address: the N arrays spread evenly over the page, every two at
// least 4096 / N bytes apart either way.

#include <array>
#include <cstddef>
#include <cstdint>

#include "own_cache_lines.h"

namespace roz {

template <std::size_t N>
class StaggeredArrays {
  public:
    StaggeredArrays() = default;
    // Array k of sizes[k] doubles, every cell 0.
    explicit StaggeredArrays(const std::array<std::size_t, N>& sizes) {
        constexpr std::size_t kPage = 4096, kLine = 64;
        constexpr std::size_t kStagger = kPage / N / kLine * kLine > 0 ? kPage / N / kLine * kLine : kLine;
        std::size_t cells = 0;
        for (std::size_t size : sizes)
            cells += size + kPage / sizeof(double);
        storage_.assign(cells + kPage / sizeof(double), 0.0);
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(storage_.data());
        std::size_t next = 0;  // bytes from the block's start
        for (std::size_t k = 0; k < N; ++k) {
            const std::size_t want = (k * kStagger) % kPage;
            const std::size_t at = (base + next) % kPage;
            next += (want + kPage - at) % kPage;  // a multiple of 8: both are
            arrays_[k] = storage_.data() + next / sizeof(double);
            next += sizes[k] * sizeof(double);
        }
    }
    // The arrays point into the block: not copied.
    StaggeredArrays(const StaggeredArrays&) = delete;
    StaggeredArrays& operator=(const StaggeredArrays&) = delete;
    StaggeredArrays(StaggeredArrays&&) noexcept = default;
    StaggeredArrays& operator=(StaggeredArrays&&) noexcept = default;

    double* operator[](std::size_t k) const { return arrays_[k]; }

  private:
    OwnLinesVector<double> storage_;
    std::array<double*, N> arrays_{};
};

}  // namespace roz
