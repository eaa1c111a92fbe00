#pragma once
// The random numbers of the simulated paths: a counter-based generator
// (Philox4x32-10) and its uniform and standard normal numbers.
//
// A counter-based generator turns a key and a counter into random bits with a
// fixed function, so the numbers of path i are a function of (seed, i, draw)
// alone: paths can run in any order, on any number of threads, or in separate
// jobs, and still get the same numbers. Everything here uses integer
// arithmetic and the four basic operations and the square root of IEEE
// doubles (see normal_quantile.h), so the same seed gives the same numbers
// with every compiler and standard library.

#include <array>
#include <cstddef>
#include <cstdint>

#include "normal_quantile.h"

namespace roz {

using PhiloxCounter = std::array<std::uint32_t, 4>;
using PhiloxKey = std::array<std::uint32_t, 2>;

// Philox4x32 with 10 rounds (Salmon et al., "Parallel random numbers: as easy
// as 1, 2, 3", 2011): four 32-bit words of random bits per counter.
constexpr PhiloxCounter Philox4x32(PhiloxCounter counter, PhiloxKey key) {
    constexpr std::uint32_t kMultiplier0 = 0xD2511F53u, kMultiplier1 = 0xCD9E8D57u;
    constexpr std::uint32_t kWeyl0 = 0x9E3779B9u, kWeyl1 = 0xBB67AE85u;
    for (int round = 0; round < 10; ++round) {
        const std::uint64_t product0 = std::uint64_t(kMultiplier0) * counter[0];
        const std::uint64_t product1 = std::uint64_t(kMultiplier1) * counter[2];
        counter = {std::uint32_t(product1 >> 32) ^ counter[1] ^ key[0], std::uint32_t(product1),
                   std::uint32_t(product0 >> 32) ^ counter[3] ^ key[1], std::uint32_t(product0)};
        key = {key[0] + kWeyl0, key[1] + kWeyl1};
    }
    return counter;
}

// The numbers of one path: the key is the seed, the counter the path's number
// and the draw's number. Each counter gives two 64-bit words, so draws 2j and
// 2j + 1 share one call.
class PathRandom {
  public:
    PathRandom(std::uint64_t seed, std::uint64_t path)
        : key_{std::uint32_t(seed), std::uint32_t(seed >> 32)},
          pathLow_(std::uint32_t(path)),
          pathHigh_(std::uint32_t(path >> 32)) {}

    // 64 random bits of draw j.
    std::uint64_t Bits(std::uint64_t draw) const {
        const std::uint64_t block = draw >> 1;
        const PhiloxCounter words =
            Philox4x32({std::uint32_t(block), std::uint32_t(block >> 32), pathLow_, pathHigh_}, key_);
        const int half = int(draw & 1) * 2;
        return (std::uint64_t(words[std::size_t(half)]) << 32) | words[std::size_t(half) + 1];
    }

    // A uniform number of draw j in (0, 1), never 0 or 1: the top 52 bits
    // plus one half, times 2^−52 (with 53 bits the largest would round to 1).
    double Uniform(std::uint64_t draw) const { return UniformOfBits(Bits(draw)); }

    // A standard normal number of draw j, by the inverse of the normal
    // distribution function (one uniform number gives one normal number).
    double Normal(std::uint64_t draw) const { return StandardNormalQuantile(Uniform(draw)); }

    // The standard normal numbers of draws first … first + count − 1, the
    // same as Normal's, with one generator call per pair of draws, many
    // calls side by side.
    void Normals(std::uint64_t first, std::size_t count, double* out) const;

    static constexpr double UniformOfBits(std::uint64_t bits) { return (double(bits >> 12) + 0.5) * 0x1p-52; }

  private:
    PhiloxKey key_;
    std::uint32_t pathLow_, pathHigh_;
};

}  // namespace roz
