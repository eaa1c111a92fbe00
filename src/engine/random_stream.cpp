#include "random_stream.h"

#include <algorithm>

#include "wide_vectors.h"

namespace roz {

namespace {

constexpr std::size_t kChunk = 64;  // draws, and generator calls, a pass

// The uniform numbers of `count` draws from `first` (count ≤ kChunk): the
// generator calls of their pairs side by side, as Philox4x32 makes them
// round by round, so that the vector units run many calls at once.
ROZ_WIDE_VECTORS
void Uniforms(std::uint64_t first, std::size_t count, PhiloxKey key, std::uint32_t pathLow,
              std::uint32_t pathHigh, double* out) {
    constexpr std::uint32_t kMultiplier0 = 0xD2511F53u, kMultiplier1 = 0xCD9E8D57u;
    constexpr std::uint32_t kWeyl0 = 0x9E3779B9u, kWeyl1 = 0xBB67AE85u;
    const std::uint64_t firstBlock = first >> 1;
    const std::size_t blocks = std::size_t(((first + count - 1) >> 1) - firstBlock + 1);
    std::uint32_t w0[kChunk / 2 + 1], w1[kChunk / 2 + 1], w2[kChunk / 2 + 1], w3[kChunk / 2 + 1];
    for (std::size_t i = 0; i < blocks; ++i) {
        const std::uint64_t block = firstBlock + i;
        w0[i] = std::uint32_t(block);
        w1[i] = std::uint32_t(block >> 32);
        w2[i] = pathLow;
        w3[i] = pathHigh;
    }
    for (int round = 0; round < 10; ++round) {
        const std::uint32_t key0 = key[0], key1 = key[1];
        for (std::size_t i = 0; i < blocks; ++i) {
            const std::uint64_t product0 = std::uint64_t(kMultiplier0) * w0[i];
            const std::uint64_t product1 = std::uint64_t(kMultiplier1) * w2[i];
            w0[i] = std::uint32_t(product1 >> 32) ^ w1[i] ^ key0;
            w1[i] = std::uint32_t(product1);
            w2[i] = std::uint32_t(product0 >> 32) ^ w3[i] ^ key1;
            w3[i] = std::uint32_t(product0);
        }
        key = {key[0] + kWeyl0, key[1] + kWeyl1};
    }
    // Draw 2j takes words 0 and 1 of block j, draw 2j + 1 words 2 and 3.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t draw = first + i;
        const std::size_t block = std::size_t((draw >> 1) - firstBlock);
        const bool second = (draw & 1) != 0;
        const std::uint64_t high = second ? w2[block] : w0[block], low = second ? w3[block] : w1[block];
        out[i] = PathRandom::UniformOfBits((high << 32) | low);
    }
}

}  // namespace

void PathRandom::Normals(std::uint64_t first, std::size_t count, double* out) const {
    double uniform[kChunk];
    for (std::size_t done = 0; done < count;) {
        const std::size_t size = std::min(kChunk, count - done);
        Uniforms(first + done, size, key_, pathLow_, pathHigh_, uniform);
        StandardNormalQuantiles(uniform, out + done, size);
        done += size;
    }
}

}  // namespace roz
