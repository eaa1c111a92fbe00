#pragma once
// Quantiles of a sample by R's default rule (type 7, Hyndman and Fan 1996):
// for n values sorted x_1 ≤ … ≤ x_n and probability q, h = (n − 1)·q, and the
// quantile lies between the sorted values around h, (1 − g)·x_⌊h⌋ + g·x_⌊h⌋+1
// with g = h − ⌊h⌋ (counted from 0).
//
// Undefined values (NaN) are left out; with no value left a quantile is
// empty. The results of several probabilities come out in their order, never
// one unit in the last place out of it.

#include <optional>
#include <span>
#include <vector>

namespace roz {

// The probabilities of the bands: the 95 % interval (2.5 to 97.5 %), the 80 %
// interval (10 to 90 %) and the median.
inline constexpr double kBandProbabilities[] = {0.025, 0.1, 0.5, 0.9, 0.975};
inline constexpr int kBandCount = 5;

// The quantiles of `samples` for the increasing `probabilities` (each in
// [0, 1]) into `out` (one per probability). The samples are reordered
// (partially sorted) in place; NaN values are moved to the end and ignored.
void SampleQuantiles(std::span<float> samples, std::span<const double> probabilities,
                     std::span<std::optional<double>> out);

}  // namespace roz
