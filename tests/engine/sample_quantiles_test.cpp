// Quantiles by R's type 7: the values R gives, undefined values left out,
// and the order of the results.

#include "sample_quantiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "random_stream.h"

namespace roz {
namespace {

// The samples come in by value, so whatever order SampleQuantiles leaves them in stays in this
// copy and the caller's vector keeps its own.
std::vector<std::optional<double>> Bands(std::vector<float> samples) {
    std::vector<std::optional<double>> out(kBandCount);
    SampleQuantiles(samples, kBandProbabilities, out);
    return out;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// quantile(x, c(0.025, 0.1, 0.5, 0.9, 0.975)) in R.
TEST(SampleQuantiles, AsRComputesThem) {
    // Worked by h = (n - 1) * p: ten values and p = 0.025 give h = 0.225, so 1 + 0.225 * (2 - 1) =
    // 1.225. NaN does not count towards n: -1, 0, 1, 2 with two NaN is n = 4, and p = 0.9 gives h
    // = 2.7 and 1.7.
    struct Case {
        std::vector<float> Samples;
        double Expected[kBandCount];
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1.225, 1.9, 5.5, 9.1, 9.775}},
        {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {1.225, 1.9, 5.5, 9.1, 9.775}},
        {{3, 1}, {1.05, 1.2, 2, 2.8, 2.95}},
        {{4}, {4, 4, 4, 4, 4}},
        {{2, 2, 2, 5, 5}, {2, 2, 2, 5, 5}},
        {{-1, 0, 1, kNaN, 2, kNaN}, {-0.925, -0.7, 0.5, 1.7, 1.925}},
        {{0.5f, kNaN}, {0.5, 0.5, 0.5, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        const auto out = Bands(c.Samples);
        for (int q = 0; q < kBandCount; ++q) {
            // Has to stop the test here, since the next line dereferences the optional.
            ASSERT_TRUE(out[q]);
            EXPECT_NEAR(*out[q], c.Expected[q], 1e-12) << q;
        }
    }
}

TEST(SampleQuantiles, NoDefinedValueGivesEmptyQuantiles) {
    for (const auto& samples : {std::vector<float>{}, std::vector<float>{kNaN, kNaN}})
        for (const auto& q : Bands(samples))
            EXPECT_FALSE(q);
}

// Against a full sort on samples of many sizes with ties.
TEST(SampleQuantiles, EqualTheSortedDefinition) {
    const PathRandom random(3, 3);
    std::uint64_t draw = 0;
    for (const int n : {2, 3, 7, 40, 41, 999, 1000, 4097}) {
        std::vector<float> samples(static_cast<std::size_t>(n));
        // Rounding to whole numbers and dividing by 4 leaves multiples of 0.25, which float holds
        // exactly, so equal values turn up often in the larger samples.
        for (float& v : samples)
            v = float(std::round(random.Normal(draw++) * 20) / 4);
        std::vector<float> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const auto out = Bands(samples);
        for (int q = 0; q < kBandCount; ++q) {
            // For n = 7 and p = 0.9, h is 5.4: lo is 5, g is 0.4, and the result is 0.6 *
            // sorted[5] + 0.4 * sorted[6].
            const double h = (n - 1) * kBandProbabilities[q];
            const std::size_t lo = std::size_t(std::floor(h));
            const double g = h - double(lo);
            const double high = sorted[std::min(lo + 1, std::size_t(n - 1))];
            const double expected = (1 - g) * sorted[lo] + g * high;
            EXPECT_NEAR(*out[q], expected, 1e-12 * std::max(1.0, std::fabs(expected))) << n << " " << q;
            if (q > 0) {
                // No tolerance here: interpolation between ties must not put a higher quantile
                // even one rounding step below a lower one.
                EXPECT_LE(*out[q - 1], *out[q]);
            }
        }
    }
}

}  // namespace
}  // namespace roz
