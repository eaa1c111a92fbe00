#include "path_samples.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "finite_values.h"
#include "number_text.h"

namespace roz {

std::optional<std::string> PathSamplesProblem(long long runs, std::size_t values) {
    if (runs < 1 || runs > kMaxPathRuns)
        return "The number of runs must lie between 1 and " + FormatInteger(kMaxPathRuns) + ".";
    const double bytes = double(runs) * double(values) * sizeof(float);
    if (bytes > double(kMaxSampleBytes)) {
        const long long fitting = values > 0 ? (long long)(kMaxSampleBytes / (values * sizeof(float))) : 0;
        return FormatInteger(runs) + " runs of " + FormatInteger((long long)values) + " values each need " +
               FormatInteger((long long)std::ceil(bytes / (1024.0 * 1024.0))) + " MB, more than the " +
               FormatInteger((long long)(kMaxSampleBytes >> 20)) + " MB allowed: at most " +
               FormatInteger(fitting) + " runs fit this scenario; a larger run can be split into parts and joined.";
    }
    return std::nullopt;
}

PathSamples::PathSamples(std::vector<double> scenarioValues) : scenario_(std::move(scenarioValues)) {
    base_.resize(scenario_.size());
    for (std::size_t v = 0; v < scenario_.size(); ++v)
        base_[v] = std::isnan(scenario_[v]) ? 0.0 : scenario_[v];
}

void PathSamples::Resize(long long runs) {
    deviations_.resize(std::size_t(runs) * scenario_.size(), std::numeric_limits<float>::quiet_NaN());
    runs_ = runs;
}

void PathSamples::Set(long long row, std::span<const double> values) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    float* out = deviations_.data() + std::size_t(row) * scenario_.size();
    for (std::size_t v = 0; v < scenario_.size(); ++v) {
        const double value = v < values.size() ? values[v] : std::numeric_limits<double>::quiet_NaN();
        out[v] = std::isnan(value) ? std::numeric_limits<float>::quiet_NaN()
                                   : float(std::clamp(value - base_[v], -kFloatMax, kFloatMax));
    }
}

std::vector<ValueBand> PathSamples::Bands(long long runs, int threads) const {
    const std::size_t count = scenario_.size();
    runs = std::clamp(runs, 0LL, runs_);
    std::vector<ValueBand> bands(count);
    const int team = threads > 0 ? threads : omp_get_max_threads();
#pragma omp parallel num_threads(team)
    {
        std::vector<float> column(static_cast<std::size_t>(runs));
        std::optional<double> quantiles[kBandCount];
#pragma omp for schedule(dynamic, 16)
        for (long long v = 0; v < (long long)count; ++v) {
            for (long long r = 0; r < runs; ++r)
                column[std::size_t(r)] = deviations_[std::size_t(r) * count + std::size_t(v)];
            SampleQuantiles(column, kBandProbabilities, quantiles);
            for (int q = 0; q < kBandCount; ++q)
                if (quantiles[q])
                    bands[std::size_t(v)].Quantiles[q] =
                        CappedToFinite(base_[std::size_t(v)] + *quantiles[q]);
        }
    }
    return bands;
}

}  // namespace roz
