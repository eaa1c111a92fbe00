// How far a path's values lie beyond what the float samples keep: undefined
// values left out, the deviation taken from the scenario's own value, and
// values that are no longer finite infinitely far.

#include "path_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace roz {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kFloatMax = std::numeric_limits<float>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

TEST(PathSamples, RangeExcessOfSingleValues) {
    struct Case {
        std::string Name;
        std::vector<double> Scenario, Path;
        double Expected;
    };
    const Case cases[] = {
        {"every deviation fits", {1, 2, kNaN}, {1e30, -3e38, 5}, 0},
        {"undefined values are left out", {1, 2, 3}, {kNaN, kNaN, kNaN}, 0},
        {"the float's largest still fits", {0, 0}, {kFloatMax, -kFloatMax}, 0},
        {"twice the float's largest", {0, 0}, {1, 2 * kFloatMax}, 2},
        {"below the scenario as above it", {0, 5}, {-8 * kFloatMax, 5}, 8},
        {"a level far beyond floats that does not move", {1e300, -1e300}, {1e300, -1e300}, 0},
        {"measured from the scenario's value", {1e300}, {-1e300}, 2e300 / kFloatMax},
        {"an undefined scenario value counts from 0", {kNaN}, {4 * kFloatMax}, 4},
        {"plus infinity", {1, 2}, {kInf, 2}, kInf},
        {"minus infinity among undefined values", {1, 2, 3}, {kNaN, -kInf, kNaN}, kInf},
        {"a difference beyond the doubles", {-kDoubleMax}, {kDoubleMax}, kInf},
        {"only the values the scenario has", {0}, {1, kInf}, 0},
        {"a short path: only its values", {0, 0, 0}, {16 * kFloatMax}, 16},
        {"an empty path", {1, 2}, {}, 0},
    };
    for (const Case& c : cases) {
        const PathSamples samples(c.Scenario);
        EXPECT_EQ(samples.RangeExcess(c.Path), c.Expected) << c.Name;
    }
}

// The largest of several deviations beyond floats, wherever it lies in rows
// of every length up to a few vectors' width, with a smaller excess and
// undefined and finite values around it.
TEST(PathSamples, RangeExcessIsTheLargestWhereverItLies) {
    for (std::size_t count = 1; count <= 40; ++count) {
        const std::vector<double> scenario(count, 100.0);
        for (std::size_t at = 0; at < count; ++at) {
            std::vector<double> path(count, 150.0);
            for (std::size_t v = at % 3; v < count; v += 3)
                path[v] = kNaN;
            path[count - 1 - at] = 100 - 2 * kFloatMax;
            path[at] = 100 + 3 * kFloatMax;
            const PathSamples samples(scenario);
            EXPECT_EQ(samples.RangeExcess(path), 3) << count << " values, the largest at " << at;
            path[(at + count / 2) % count] = -kInf;
            EXPECT_EQ(samples.RangeExcess(path), kInf) << count << " values, the largest at " << at;
        }
    }
}

}  // namespace
}  // namespace roz
