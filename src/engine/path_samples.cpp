#include "path_samples.h"

#include <omp.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "finite_values.h"
#include "number_text.h"
#include "wide_vectors.h"

namespace roz {

std::optional<std::string> PathSamplesProblem(long long runs, std::size_t values) {
    if (runs < 1 || runs > kMaxPathRuns)
        return "The number of runs must lie between 1 and " + FormatInteger(kMaxPathRuns) + ".";
    // Taken in double so that a huge product cannot wrap round. With four-byte floats, 10,000 runs
    // of 50,000 values come to 2,000,000,000 bytes.
    const double bytes = double(runs) * double(values) * sizeof(float);
    if (bytes > double(kMaxSampleBytes)) {
        // The division rounds down, so the result is 0 when even a single run is too large.
        const long long fitting = values > 0 ? (long long)(kMaxSampleBytes / (values * sizeof(float))) : 0;
        return FormatInteger(runs) + " runs of " + FormatInteger((long long)values) + " values each need " +
               FormatInteger((long long)std::ceil(bytes / (1024.0 * 1024.0))) + " MB, more than the " +
               FormatInteger((long long)(kMaxSampleBytes >> 20)) + " MB allowed: at most " +
               FormatInteger(fitting) +
               " runs fit this scenario; a larger run can be split into parts and joined.";
    }
    return std::nullopt;
}

PathSamples::PathSamples(std::vector<double> scenarioValues) : scenario_(std::move(scenarioValues)) {
    base_.assign(scenario_.size(), 0.0);
    for (std::size_t v = 0; v < scenario_.size(); ++v)
        base_[v] = std::isnan(scenario_[v]) ? 0.0 : scenario_[v];
}

void PathSamples::Resize(long long runs) {
    // Rounded up to whole blocks, so the last one may have spare rows. Blocks that remain keep
    // their contents, because resize fills only new cells.
    const std::size_t blocks = (std::size_t(runs) + kBlockRows - 1) / kBlockRows;
    blocks_.resize(blocks);
    for (auto& block : blocks_)
        block.resize(kBlockRows * scenario_.size(), std::numeric_limits<float>::quiet_NaN());
    runs_ = runs;
}

namespace {

// The float deviations of count values from their bases: NaN for NaN, the
// difference held within the range of floats otherwise. Selects without
// branches, so that the loop vectorises.
ROZ_WIDE_VECTORS
void Deviations(const double* __restrict values, const double* __restrict bases, std::size_t count,
                float* __restrict out) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Converted to float, this NaN is the float's quiet NaN.
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t v = 0; v < count; ++v) {
        const double value = values[v];
        const double deviation = value - bases[v];
        // Held before the conversion, because narrowing a double beyond the range of floats is
        // undefined; a deviation of 1e39 is kept as about 3.4e38.
        const double held = deviation < -kFloatMax  ? -kFloatMax
                            : kFloatMax < deviation ? kFloatMax
                                                    : deviation;
        out[v] = float(value != value ? kUndefined : held);
    }
}

// The largest |value − base| of count values: infinity for a value that is
// not finite, nothing for an undefined one (NaN). Every deviation is a
// double from +0 to +infinity, and such doubles are ordered as their bits
// read as integers: the running maximum of the bits needs no branch and no
// floating-point comparison, so that the loop vectorises.
ROZ_WIDE_VECTORS
double LargestDeviation(const double* __restrict values, const double* __restrict bases, std::size_t count) {
    constexpr double kDoubleMax = std::numeric_limits<double>::max();
    constexpr std::int64_t kInfinityBits =
        std::bit_cast<std::int64_t>(std::numeric_limits<double>::infinity());
    std::int64_t largest = 0;  // the bits of +0
    for (std::size_t v = 0; v < count; ++v) {
        const double value = values[v];
        const std::int64_t apart = std::bit_cast<std::int64_t>(std::fabs(value - bases[v]));
        // |value| ≤ the largest double: finite (false for NaN and infinity).
        const std::int64_t beyond = value == value ? kInfinityBits : 0;
        const std::int64_t deviation = std::fabs(value) <= kDoubleMax ? apart : beyond;
        largest = largest < deviation ? deviation : largest;
    }
    return std::bit_cast<double>(largest);
}

}  // namespace

void PathSamples::Set(long long row, std::span<const double> values) {
    float* out = Row(row);
    // Surplus values are ignored, and missing ones become NaN so that nothing from an earlier Set
    // survives in the row.
    const std::size_t given = std::min(values.size(), scenario_.size());
    Deviations(values.data(), base_.data(), given, out);
    std::fill(out + given, out + scenario_.size(), std::numeric_limits<float>::quiet_NaN());
}

double PathSamples::RangeExcess(std::span<const double> values) const {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    const std::size_t given = std::min(values.size(), scenario_.size());
    // Dividing by a positive constant keeps the order of the deviations, so
    // the largest quotient is the quotient of the largest deviation.
    const double excess = LargestDeviation(values.data(), base_.data(), given) / kFloatMax;
    return excess > 1 ? excess : 0;
}

std::vector<ValueBand> PathSamples::Bands(long long runs, int threads) const {
    const std::size_t count = scenario_.size();
    runs = std::clamp(runs, 0LL, runs_);
    std::vector<ValueBand> bands(count);
    const int team = threads > 0 ? threads : omp_get_max_threads();
    // The values are gathered 16 at a time (one cache line of floats per
    // path), so that each line of the samples is read once; with very many
    // runs fewer, so that each thread's columns stay within 16 MB.
    const std::size_t kBlock =
        std::clamp<std::size_t>((std::size_t(1) << 22) / std::size_t(std::max(runs, 1LL)), 1, 16);
    // Rounded up to cover a narrower last block. For 1,000,000 runs kBlock is 4194304 / 1000000 =
    // 4, so 10 values make 3 blocks.
    const long long blocks = (long long)((count + kBlock - 1) / kBlock);
#pragma omp parallel num_threads(team)
    {
        // Declared inside the parallel region so that each thread has its own buffers. Threads
        // write only the bands of their own blocks, so no lock is needed.
        std::vector<float> columns(kBlock * static_cast<std::size_t>(runs));
        std::optional<double> quantiles[kBandCount];
#pragma omp for schedule(dynamic, 1)
        for (long long b = 0; b < blocks; ++b) {
            const std::size_t first = std::size_t(b) * kBlock;
            const std::size_t width = std::min(kBlock, count - first);
            for (long long r = 0; r < runs; ++r) {
                const float* row = Row(r) + first;
                // Turns the rows into contiguous columns: value k of run r lands at k·runs + r.
                for (std::size_t k = 0; k < width; ++k)
                    columns[k * std::size_t(runs) + std::size_t(r)] = row[k];
            }
            for (std::size_t k = 0; k < width; ++k) {
                const std::span<float> column(columns.data() + k * std::size_t(runs), std::size_t(runs));
                SampleQuantiles(column, kBandProbabilities, quantiles);
                const std::size_t v = first + k;
                // Adding a constant shifts every quantile equally, so the base can be restored
                // afterwards. A quantile without a value leaves the band's entry untouched.
                for (int q = 0; q < kBandCount; ++q)
                    if (quantiles[q])
                        bands[v].Quantiles[q] = CappedToFinite(base_[v] + *quantiles[q]);
            }
        }
    }
    return bands;
}

// Quantiles of a sum are not sums of quantiles, so the deviations are added within each run first:
// deviations (1, −1) and (−1, 1) in two runs sum to 0 in both. A repeated position counts each
// time, and one out of range makes every run's sum NaN.
ValueBand PathSamples::BandOfSum(long long runs, std::span<const std::size_t> positions) const {
    runs = std::clamp(runs, 0LL, runs_);
    double base = 0;
    for (std::size_t v : positions)
        if (v < scenario_.size())
            base += base_[v];
    // The paths' deviations from the sum of the scenario's values, added in
    // double and kept as float as the single values are.
    std::vector<float> column(static_cast<std::size_t>(runs));
    for (long long r = 0; r < runs; ++r) {
        const float* row = Row(r);
        double sum = 0;
        for (std::size_t v : positions)
            sum += v < scenario_.size() ? double(row[v]) : std::numeric_limits<double>::quiet_NaN();
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        column[std::size_t(r)] = float(std::clamp(sum, -kFloatMax, kFloatMax));
    }
    std::optional<double> quantiles[kBandCount];
    SampleQuantiles(column, kBandProbabilities, quantiles);
    ValueBand band;
    for (int q = 0; q < kBandCount; ++q)
        if (quantiles[q])
            band.Quantiles[q] = CappedToFinite(base + *quantiles[q]);
    return band;
}

}  // namespace roz
