// The random numbers of the paths: the generator against its published
// known answers, the numbers of a seed pinned so that no change of code or
// compiler moves them, and the normal transform against the distribution.

#include "random_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace roz {
namespace {

// Checks random numbers that are addressed by seed, path and draw index, so a const object can be
// read in any order. The block function comes first, then the bits, the uniform numbers inside (0,
// 1) and the normal numbers made from them by the quantile. Exact comparisons pin what must repeat
// everywhere, while tolerances serve the sample moments and the comparisons with the standard
// library.
TEST(Philox, KnownAnswersOfItsAuthors) {
    EXPECT_EQ(Philox4x32({0, 0, 0, 0}, {0, 0}),
              (PhiloxCounter{0x6627e8d5, 0xe169c58d, 0xbc57ac4c, 0x9b00dbd8}));
    EXPECT_EQ(Philox4x32({0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff}, {0xffffffff, 0xffffffff}),
              (PhiloxCounter{0x408f276d, 0x41c83b0e, 0xa20bc7c6, 0x6d5451fd}));
    // Six different words catch a swap of two counter or key words, which the case of equal words
    // above cannot.
    EXPECT_EQ(Philox4x32({0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344}, {0xa4093822, 0x299f31d0}),
              (PhiloxCounter{0xd16cfe09, 0x94fdcceb, 0x5001e420, 0x24126ea1}));
}

// The numbers of seed 1, path 1 and of a large seed and path, exactly: every
// compiler and library must give these.
TEST(PathRandom, NumbersOfASeedArePinned) {
    const PathRandom random(1, 1);
    EXPECT_EQ(random.Bits(0), 0x07071c12428264b6u);
    EXPECT_EQ(random.Bits(1), 0x3909104b6da2bda2u);
    EXPECT_EQ(random.Bits(3), 0xd17763c25a36f3a3u);
    // The leading 0x0707 of Bits(0) is 1799/65536, about 0.0274, whose normal quantile is about
    // -1.92. The comparison is exact, so a change in the last bit fails.
    EXPECT_EQ(random.Normal(0), -1.9196314434557593);
    EXPECT_EQ(random.Normal(1), -0.76278923750625482);
    EXPECT_EQ(random.Normal(2), -0.7331138825207465);
    EXPECT_EQ(random.Normal(3), 0.90863274485315204);
    EXPECT_EQ(PathRandom(0xFFFFFFFFFFFFFFFFull, 123456789).Normal(1000001), 1.6108770152728187);
}

// A path number's high word counts too: path 1 + 2³² has the low word of
// path 1.
TEST(PathRandom, SeedsPathsAndDrawsGiveOtherNumbers) {
    const PathRandom a(1, 1), b(2, 1), c(1, 2), high(1, 1 + (1ull << 32));
    EXPECT_NE(a.Bits(0), b.Bits(0));
    EXPECT_NE(a.Bits(0), c.Bits(0));
    EXPECT_NE(a.Bits(0), high.Bits(0));
    EXPECT_NE(a.Bits(0), a.Bits(1ull << 33));
}

TEST(PathRandom, UniformNumbersNeverReachZeroOrOne) {
    // The expected values fit (k + 0.5) / 2^52 with k the top 52 bits: k = 0 gives 2^-53 and k =
    // 2^51 gives 0.5 + 2^-53. The half step keeps both ends off 0 and 1, where the quantile is
    // infinite.
    EXPECT_EQ(PathRandom::UniformOfBits(0), 0x1p-53);
    EXPECT_EQ(PathRandom::UniformOfBits(~0ull), 1 - 0x1p-53);
    EXPECT_LT(PathRandom::UniformOfBits(~0ull), 1.0);
    EXPECT_EQ(PathRandom::UniformOfBits(1ull << 63), 0.5 + 0x1p-53);
    // So the normal numbers are finite: at most about 8.2 standard deviations.
    EXPECT_NEAR(StandardNormalQuantile(PathRandom::UniformOfBits(0)), -8.2, 0.1);
    EXPECT_NEAR(StandardNormalQuantile(PathRandom::UniformOfBits(~0ull)), 8.2, 0.1);
}

TEST(PathRandom, NormalNumbersHaveMeanZeroAndVarianceOne) {
    const PathRandom random(7, 3);
    constexpr int kCount = 200000;
    double sum = 0, squares = 0, fourth = 0;
    int below = 0;
    for (int j = 0; j < kCount; ++j) {
        const double z = random.Normal(std::uint64_t(j));
        sum += z;
        squares += z * z;
        fourth += z * z * z * z;
        below += z < kNormalQuantile90;
    }
    // The fixed seed makes the outcome repeatable. The tolerances are about 4.5 standard errors:
    // for the mean, 1 / sqrt(200000) is about 0.0022, against 0.01.
    EXPECT_NEAR(sum / kCount, 0, 0.01);
    EXPECT_NEAR(squares / kCount, 1, 0.015);
    EXPECT_NEAR(fourth / kCount, 3, 0.1);
    EXPECT_NEAR(double(below) / kCount, 0.9, 0.003);
}

// The batch of a path's normal numbers: the same bits as one by one, from an
// odd or even first draw, across the batch's chunks, tails included.
TEST(PathRandom, NormalsOfARunOfDrawsAreTheSingleOnes) {
    const PathRandom random(7, 12345);
    for (const std::uint64_t first : {0u, 1u, 96u, 1001u})
        for (const std::size_t count : {std::size_t(1), std::size_t(2), std::size_t(37), std::size_t(200)}) {
            std::vector<double> batch(count);
            random.Normals(first, count, batch.data());
            for (std::size_t i = 0; i < count; ++i)
                ASSERT_EQ(batch[i], random.Normal(first + i)) << "draw " << first + i << " of " << count;
        }
    // Uniform numbers at the ends of the central range, in both tails (near
    // and far), at the ends of (0, 1) and beyond, subnormal and not numbers.
    const std::vector<double> p = {1e-300,
                                   0.02425,
                                   0.074999999,
                                   0.075,
                                   0.5,
                                   0.925,
                                   0.925000001,
                                   1 - 1e-16,
                                   1e-12,
                                   1 - 1e-12,
                                   4.9e-324,
                                   2.2250738585072014e-308,
                                   0.0,
                                   1.0,
                                   -0.1,
                                   1.5,
                                   std::numeric_limits<double>::quiet_NaN()};
    std::vector<double> out(p.size());
    StandardNormalQuantiles(p.data(), out.data(), p.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(out[i], StandardNormalQuantile(p[i])) << "p = " << p[i];
}

TEST(PortableLog, AgreesWithTheLibraryWithinTwoUnitsInTheLastPlace) {
    const double cases[] = {1e-300,
                            4.9e-324,
                            2.2250738585072014e-308,
                            0x1p-54,
                            1e-10,
                            0.0123,
                            0.075,
                            0.5,
                            0.70710678118654746,
                            0.9999999999999999,
                            1.0,
                            1.0000000000000002,
                            1.5,
                            2.0,
                            3.0,
                            10.0,
                            1e300};
    for (const double x : cases) {
        const double expected = std::log(x);
        // For x = 10 this is about 1e-15. The floor of 1e-300 keeps the tolerance above zero at x
        // = 1, where the logarithm is 0.
        const double tolerance =
            2 * std::max(std::fabs(expected), 1e-300) * std::numeric_limits<double>::epsilon();
        EXPECT_NEAR(PortableLog(x), expected, tolerance) << x;
    }
    EXPECT_EQ(PortableLog(1.0), 0.0);
    EXPECT_EQ(PortableLog(0.0), 0.0);
    EXPECT_EQ(PortableLog(-1.0), 0.0);
}

TEST(StandardNormalQuantile, KnownPointsAndSymmetry) {
    EXPECT_EQ(StandardNormalQuantile(0.5), 0.0);
    EXPECT_NEAR(StandardNormalQuantile(0.9), kNormalQuantile90, 1e-15);
    EXPECT_NEAR(StandardNormalQuantile(0.975), 1.959963984540054, 1e-15);
    EXPECT_NEAR(StandardNormalQuantile(0.025), -1.959963984540054, 1e-15);
    EXPECT_NEAR(StandardNormalQuantile(1e-10), -6.361340902404056, 1e-13);
    EXPECT_EQ(StandardNormalQuantile(0.0), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(StandardNormalQuantile(1.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(StandardNormalQuantile(std::nan("")), 0.0);
    EXPECT_EQ(StandardNormalQuantile(1.5), 0.0);
    // These p are binary fractions, so 1 - p is exact and the symmetry can be tested without a
    // tolerance.
    for (const double p : {1.0 / 1024, 0.125, 0.3125, 0.421875})
        EXPECT_EQ(StandardNormalQuantile(p), -StandardNormalQuantile(1 - p)) << p;
}

// One point of each of the three ranges bit for bit, the central one close
// to its limit |p − ½| = 0.425, where the next range would give other bits.
TEST(StandardNormalQuantile, OnePointOfEachRangeIsPinned) {
    EXPECT_EQ(StandardNormalQuantile(0.0775), -1.4220904321223204);
    EXPECT_EQ(StandardNormalQuantile(0.001), -3.0902323061678132);
    EXPECT_EQ(StandardNormalQuantile(1e-12), -7.0344838253011321);
}

// Φ(x(p)) = p over the three ranges of the algorithm, Φ from the library's
// complementary error function.
TEST(StandardNormalQuantile, InvertsTheDistributionFunction) {
    // Steps by a factor reach the far tail in about 1300 points. At p = 1e-300, x is near -37 and
    // the tolerance near 1.4e-12.
    for (double p = 1e-300; p < 0.5; p *= 1.7) {
        const double x = StandardNormalQuantile(p);
        const double phi = 0.5 * std::erfc(-x / std::sqrt(2.0));
        // The tail's steepness turns x's relative error δ into about x²·δ.
        EXPECT_NEAR(phi / p, 1.0, 1e-15 * (1 + x * x)) << p;
    }
    for (double p = 0.5; p < 1; p += 0.0123) {
        const double x = StandardNormalQuantile(p);
        EXPECT_NEAR(0.5 * std::erfc(-x / std::sqrt(2.0)), p, 1e-15) << p;
    }
}

}  // namespace
}  // namespace roz
