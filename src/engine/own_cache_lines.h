#pragma once
// Memory on cache lines of its own, for data that several threads use at
// once. A line that one thread writes and another reads moves between their
// cores on every write, though neither touches the other's values ("false
// sharing"); the heap puts small blocks side by side, so an array that every
// thread reads may share its first and last lines with a block that one
// thread writes on every path. These arrays begin on a line and fill their
// last one, so no other block shares a line with them.

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

namespace roz {

// Two lines of 64 bytes: processors that fetch lines in pairs move both.
inline constexpr std::size_t kOwnLineBytes = 128;

template <class T>
struct OwnLinesAllocator {
    using value_type = T;

    OwnLinesAllocator() = default;
    template <class U>
    OwnLinesAllocator(const OwnLinesAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(::operator new(Bytes(n), std::align_val_t(kOwnLineBytes)));
    }
    // The unsized form: not every compiler declares the sized one by default.
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, std::align_val_t(kOwnLineBytes)); }

    template <class U>
    bool operator==(const OwnLinesAllocator<U>&) const noexcept {
        return true;
    }

  private:
    // n cells rounded up to whole lines.
    static std::size_t Bytes(std::size_t n) {
        if (n > (std::numeric_limits<std::size_t>::max() - kOwnLineBytes) / sizeof(T))
            throw std::bad_array_new_length();
        return (n * sizeof(T) + kOwnLineBytes - 1) / kOwnLineBytes * kOwnLineBytes;
    }
};

template <class T>
using OwnLinesVector = std::vector<T, OwnLinesAllocator<T>>;

}  // namespace roz
