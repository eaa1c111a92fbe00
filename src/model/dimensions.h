#pragma once
// The shape of a scenario and the position formulas of every flat array.
//
// All arrays are flat vectors of doubles addressed zero-based. The block
// orders differ on purpose: parameters and life expectancies are stored state
// by state and then period by period, transitions period by period and then
// origin and destination, the population time point by time point and then
// state. The scenario file stores the parameter arrays in exactly this order.
//
// Symbols: n = age-group size (also the length of a period), A = age groups,
// S = states, P = periods, T = P + 1 time points, E = age groups when the ages
// are extended to 100 years (used by the engine only).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace roz {

struct Dimensions {
    int n = 5;  // AgeGroupSize
    int A = 0;  // AgeGroupCount
    int S = 0;  // StateCount
    int P = 0;  // PeriodCount

    constexpr int T() const { return P + 1; }  // TimePointCount
    // ExtendedAgeCount: enough groups of n years to reach age 100.
    int E() const {
        if (n <= 0)
            return A;
        const int ToHundred = static_cast<int>(std::floor((100.0 + n / 2.0) / n));
        return std::max(A, ToHundred);
    }

    // Cell counts of the arrays.
    std::size_t FertilityCells() const { return std::size_t(S) * P * A; }
    std::size_t MortalityCells() const { return std::size_t(S) * P * 2 * A; }
    std::size_t MigrationCells() const { return MortalityCells(); }
    std::size_t TransitionCells() const { return S > 1 ? std::size_t(P) * S * S * 2 * A : 0; }
    std::size_t PopulationCells() const { return std::size_t(T()) * S * 2 * A; }
    std::size_t StartingPopulationCells() const { return std::size_t(S) * 2 * A; }
    std::size_t LifeExpectancyCells() const { return std::size_t(S) * P * 2; }
    std::size_t TotalsCells() const { return std::size_t(T()) * (3 * S + 1); }

    bool operator==(const Dimensions&) const = default;
};

// PeriodCount: (EndYear − StartYear) / n, rounded to the nearest whole number
// with halves to even; 0 when n is not positive.
int PeriodCountOf(int startYear, int endYear, int ageGroupSize);

// Position functions, one per array.
constexpr std::size_t FertilityPosition(const Dimensions& d, int s, int p, int a) {
    return (std::size_t(s) * d.P + p) * d.A + a;
}
constexpr std::size_t MortalityPosition(const Dimensions& d, int s, int p, int x, int a) {
    return ((std::size_t(s) * d.P + p) * 2 + x) * d.A + a;
}
constexpr std::size_t MigrationPosition(const Dimensions& d, int s, int p, int x, int a) {
    return MortalityPosition(d, s, p, x, a);
}
constexpr std::size_t TransitionPosition(const Dimensions& d, int p, int origin, int destination, int x,
                                         int a) {
    return (((std::size_t(p) * d.S + origin) * d.S + destination) * 2 + x) * d.A + a;
}
constexpr std::size_t PopulationPosition(const Dimensions& d, int t, int s, int x, int a) {
    return ((std::size_t(t) * d.S + s) * 2 + x) * d.A + a;
}
constexpr std::size_t LifeExpectancyPosition(const Dimensions& d, int s, int p, int x) {
    return (std::size_t(s) * d.P + p) * 2 + x;
}

// Positions in the totals array (T·(3·S + 1) cells).
constexpr std::size_t WholeTotalPosition(const Dimensions&, int t) {
    return std::size_t(t);
}
constexpr std::size_t StateTotalPosition(const Dimensions& d, int t, int s) {
    return std::size_t(d.T()) + std::size_t(t) * d.S + s;
}
constexpr std::size_t MaleTotalPosition(const Dimensions& d, int t, int s) {
    return std::size_t(d.T()) * (d.S + 1) + 2 * std::size_t(d.T()) * s + t;
}
constexpr std::size_t FemaleTotalPosition(const Dimensions& d, int t, int s) {
    return MaleTotalPosition(d, t, s) + d.T();
}
constexpr std::size_t SexTotalPosition(const Dimensions& d, int t, int s, int x) {
    return x == 0 ? MaleTotalPosition(d, t, s) : FemaleTotalPosition(d, t, s);
}

// Every array of a scenario must stay below this many cells.
inline constexpr std::size_t kMaxArrayCells = 32768;

}  // namespace roz
