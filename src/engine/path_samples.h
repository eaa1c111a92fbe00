#pragma once
// The values of many simulated paths, kept as compactly as their quantiles
// allow, and their quantile bands.
//
// Every value is kept as a float deviation from the scenario's own value (its
// projection without randomness, "path 0"), so that a float's seven digits
// go to the spread of the paths rather than to the level, and a path without
// randomness gives exactly the scenario's value back. Undefined values (NaN)
// are kept as NaN and left out of the quantiles.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "own_cache_lines.h"
#include "sample_quantiles.h"

namespace roz {

// The paths one run may have, and the memory their values may take.
inline constexpr long long kMaxPathRuns = 1'000'000;
inline constexpr std::size_t kMaxSampleBytes = std::size_t(1) << 30;

// The quantiles (2.5, 10, 50, 90 and 97.5 %) of one value; each empty when no
// path has the value defined.
struct ValueBand {
    std::optional<double> Quantiles[kBandCount];
};

// Why `runs` paths of `values` values each cannot be kept, or nothing when
// they can.
std::optional<std::string> PathSamplesProblem(long long runs, std::size_t values);

class PathSamples {
  public:
    // The scenario's own values, one per value of a path (NaN: undefined).
    explicit PathSamples(std::vector<double> scenarioValues);

    std::size_t Values() const { return scenario_.size(); }
    long long Runs() const { return runs_; }
    std::span<const double> ScenarioValues() const { return scenario_; }

    // Room for `runs` paths (keeping those already set); check
    // PathSamplesProblem first.
    void Resize(long long runs);
    // The values of path row `row` (0-based); distinct rows may be set from
    // different threads at once. A deviation beyond the range of a float is
    // held at its limit: check RangeExcess first.
    void Set(long long row, std::span<const double> values);
    // How far the largest deviation of `values` lies beyond what a float
    // keeps, as a multiple of the float's largest value: 0 when every one
    // fits (or is undefined), above 1 when one does not, infinity for a value
    // that is no longer finite.
    double RangeExcess(std::span<const double> values) const;

    // The bands of every value over the first `runs` rows, computed on
    // `threads` threads (0: all); the same whatever the number of threads.
    std::vector<ValueBand> Bands(long long runs, int threads) const;
    // The band of the sum of the values at `positions` over the first `runs`
    // rows (the population of several states together: quantiles do not
    // add up); undefined on a path where one of them is.
    ValueBand BandOfSum(long long runs, std::span<const std::size_t> positions) const;

  private:
    std::vector<double> scenario_;
    // The scenario's value, or 0 where it is undefined; read by every thread
    // for every path, so on lines of its own.
    OwnLinesVector<double> base_;
    // The rows of the paths in blocks of kBlockRows, so that growing never
    // copies what is already kept; each block and the table of them on lines
    // of their own, as the threads write their rows.
    static constexpr std::size_t kBlockRows = 256;
    float* Row(long long row) {
        return blocks_[std::size_t(row) / kBlockRows].data() +
               std::size_t(row) % kBlockRows * scenario_.size();
    }
    const float* Row(long long row) const {
        return blocks_[std::size_t(row) / kBlockRows].data() +
               std::size_t(row) % kBlockRows * scenario_.size();
    }
    std::vector<OwnLinesVector<float>, OwnLinesAllocator<OwnLinesVector<float>>> blocks_;
    long long runs_ = 0;
};

}  // namespace roz
