#include "sample_quantiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace roz {

void SampleQuantiles(std::span<float> samples, std::span<const double> probabilities,
                     std::span<std::optional<double>> out) {
    // The defined values first.
    const auto definedEnd =
        std::partition(samples.begin(), samples.end(), [](float v) { return !std::isnan(v); });
    const std::size_t n = std::size_t(definedEnd - samples.begin());
    std::optional<double> previous;
    // Each probability needs the sorted values at ⌊h⌋ and ⌊h⌋ + 1; they are
    // found in increasing order, each selection working on what lies above
    // the last one, so the whole costs a few passes over the sample.
    // Every position selected so far holds its sorted value, and whatever lies
    // below sortedUpTo is no larger than what lies above.
    std::size_t sortedUpTo = 0;
    for (std::size_t i = 0; i < probabilities.size() && i < out.size(); ++i) {
        if (n == 0) {
            out[i].reset();
            continue;
        }
        const double h = double(n - 1) * std::clamp(probabilities[i], 0.0, 1.0);
        const std::size_t lo = std::min(std::size_t(std::floor(h)), n - 1);
        const std::size_t hi = std::min(lo + 1, n - 1);
        for (const std::size_t position : {lo, hi}) {
            if (position < sortedUpTo)
                continue;
            const auto first = samples.begin() + std::ptrdiff_t(sortedUpTo);
            const auto nth = samples.begin() + std::ptrdiff_t(position);
            if (position == sortedUpTo)
                std::iter_swap(first, std::min_element(first, definedEnd));
            else
                std::nth_element(first, nth, definedEnd);
            sortedUpTo = position + 1;
        }
        const double low = samples[lo], high = samples[hi];
        const double g = h - double(lo);
        double value = g > 0 && high != low ? (1 - g) * low + g * high : low;
        value = std::clamp(value, low, high);
        if (previous && value < *previous)
            value = *previous;
        out[i] = value;
        previous = value;
    }
}

}  // namespace roz
