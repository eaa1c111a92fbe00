#pragma once
// The arrays of one projection run as its steps see them, and the rule that
// keeps every number of persons a finite value not below 0. Internal to the
// projection (projection.cpp and the files of its steps); everything is
// ROZ_INLINE so that it becomes part of both builds of RunProjection (see
// wide_vectors.h).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "finite_values.h"
#include "wide_vectors.h"

namespace roz::projection_run {

// max(0, v); also turns −0 into 0 so that no "-0" reaches a file.
ROZ_INLINE double NotNegative(double v) {
    return v > 0 ? v : 0.0;
}

// A number of persons: max(0, v), held at the largest finite value where v
// overflowed (rates or populations near the range of doubles); NaN gives 0.
// Every cell of the work population that has a lower bound is written
// through this, so each period starts from finite values (see
// finite_values.h).
//
// After max(0, v) the only value left above the largest finite one is +∞,
// the largest bit pattern left (0x7FF0…0), whose bits less one are those of
// the largest finite value. Adding 2^52 to the bits carries into the sign bit
// for +∞ alone, so the cap is three integer operations without a comparison,
// which vectorise in both builds (a second comparison next to that of
// max(0, v) costs several times as much, and a 64-bit integer comparison does
// not vectorise in the baseline build).
ROZ_INLINE double Persons(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(NotNegative(v));
    constexpr std::uint64_t kInfinityBits =
        std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    constexpr std::uint64_t kExponentUnit = std::uint64_t(1) << 52;
    static_assert(kInfinityBits + kExponentUnit == std::uint64_t(1) << 63);
    static_assert(std::bit_cast<double>(kInfinityBits - 1) == kLargestFinite);
    return std::bit_cast<double>(bits - ((bits + kExponentUnit) >> 63));
}

// Where one run keeps its life tables and its work population: the table of
// (state, period, sex) among the block of `Periods` periods from FirstPeriod
// on that the arrays hold (through Sources: a period with the mortality of
// the one before reads the cells of that period's table, which stay in the
// cache from one period to the next), and the population of (time point, state, sex),
// each E groups long, group k (1-based) at index k − 1. The work population
// holds two time points, the beginning and the end of the period being
// projected: time point t lies in half t mod 2.
struct RunArrays {
    int S, Periods, FirstPeriod;
    std::size_t e;
    const double* PersonYears;
    const double* SurvivalRatios;
    const std::size_t* Sources;  // the table whose cells each table uses
    double* Population;

    ROZ_INLINE std::size_t Table(int s, int p, int x) const {
        return Sources[(std::size_t(s) * Periods + (p - FirstPeriod)) * 2 + x];
    }
    ROZ_INLINE const double* Years(int s, int p, int x) const { return PersonYears + Table(s, p, x) * e; }
    ROZ_INLINE const double* Ratios(int s, int p, int x) const { return SurvivalRatios + Table(s, p, x) * e; }
    ROZ_INLINE double* Work(int t, int s, int x) const {
        return Population + ((std::size_t(t & 1) * S + s) * 2 + x) * e;
    }
};

}  // namespace roz::projection_run
