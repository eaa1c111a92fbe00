/*
 * Computes fertility, life expectancy and net migration from flat parameter arrays, for one state
 * or for all states together. The public functions first check their indices with Valid, then read
 * through the local Cell, which makes short arrays harmless, and accumulate with sums that stay
 * finite. Whole-population fertility and life expectancy are averages weighted by the population
 * at the start of the period. LifeExpectancyOfRates takes another path and builds a life table
 * from the mortality rates themselves. No state is kept between calls.
 */
#include "indicators.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "finite_values.h"
#include "life_table.h"
#include "numeric_helpers.h"

namespace roz {

namespace {

// The functions for the whole population pass s = 0, which also makes them return 0 when there are
// no states.
bool Valid(const Dimensions& d, int s, int p, int x = 0) {
    return s >= 0 && s < d.S && p >= 0 && p < d.P && x >= 0 && x <= 1 && d.A >= 0;
}

// Returns the cell as it is, infinite or NaN included; keeping the result finite is left to the
// callers.
double Cell(std::span<const double> values, std::size_t i) {
    return i < values.size() ? values[i] : 0.0;
}

// The weighted average of TotalLifeExpectancy with every weight multiplied by
// scale (a power of two, so the average stays the same).
double WeightedLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy,
                              std::span<const double> totals, int p, int x, double scale, bool& inRange) {
    // States with e0 of 70 and 80 and with 300 and 100 persons give (21000 + 8000) / 400 = 72.5.
    // The sums are plain ones, not capped, so that an overflow shows up in inRange and the caller
    // can repeat with a smaller scale.
    double weighted = 0, persons = 0;
    for (int s = 0; s < d.S; ++s) {
        const double N = CappedToFinite(Cell(totals, SexTotalPosition(d, p, s, x))) * scale;
        weighted += CappedToFinite(Cell(lifeExpectancy, LifeExpectancyPosition(d, s, p, x))) * N;
        persons += N;
    }
    inRange = std::isfinite(weighted) && std::isfinite(persons);
    return persons == 0 ? 0.0 : CappedToFinite(weighted / persons);
}

}  // namespace

double StateTFR(const Dimensions& d, std::span<const double> fertility, int s, int p) {
    if (!Valid(d, s, p))
        return 0;
    double sum = 0;
    for (int a = 0; a < d.A; ++a)
        sum = AddCapped(sum, Cell(fertility, FertilityPosition(d, s, p, a)));
    return CappedToFinite(d.n * sum);
}

double TotalTFR(const Dimensions& d, std::span<const double> fertility, std::span<const double> population,
                int p) {
    if (!Valid(d, 0, p))
        return 0;
    double sum = 0;
    for (int a = 0; a < d.A; ++a) {
        double weighted = 0, women = 0;
        for (int s = 0; s < d.S; ++s) {
            // Sex index 1 selects the women. For one group, rates of 0.1 and 0.2 with 300 and 100
            // women average to 50 / 400 = 0.125, which adds 0.625 to the result when n = 5.
            const double w = CappedToFinite(Cell(population, PopulationPosition(d, p, s, 1, a)));
            weighted =
                AddCapped(weighted, CappedToFinite(Cell(fertility, FertilityPosition(d, s, p, a))) * w);
            women = AddCapped(women, w);
        }
        // Without women the weighted sum is 0 as well, and NonZero keeps the division from being 0
        // / 0.
        sum = AddCapped(sum, weighted / NonZero(women));
    }
    return CappedToFinite(d.n * sum);
}

double StateLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy, int s, int p, int x) {
    if (!Valid(d, s, p, x))
        return 0;
    return CappedToFinite(Cell(lifeExpectancy, LifeExpectancyPosition(d, s, p, x)));
}

double TotalLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy,
                           std::span<const double> totals, int p, int x) {
    if (!Valid(d, 0, p, x))
        return 0;
    // Populations near the range of doubles make the sums overflow; then the
    // weights are scaled down by 2^64, which leaves the average as it is.
    bool inRange = true;
    const double e0 = WeightedLifeExpectancy(d, lifeExpectancy, totals, p, x, 1.0, inRange);
    // The first average is kept unless one of its sums overflowed, so the scaled pass costs
    // nothing in the usual case.
    return inRange ? e0 : WeightedLifeExpectancy(d, lifeExpectancy, totals, p, x, 0x1p-64, inRange);
}

double StateNetMigration(const Dimensions& d, std::span<const double> migration, int s, int p, int x) {
    if (!Valid(d, s, p, x))
        return 0;
    double sum = 0;
    for (int a = 0; a < d.A; ++a)
        sum = AddCapped(sum, Cell(migration, MigrationPosition(d, s, p, x, a)));
    return sum;
}

double TotalNetMigration(const Dimensions& d, std::span<const double> migration, int p, int x) {
    if (!Valid(d, 0, p, x))
        return 0;
    double sum = 0;
    for (int s = 0; s < d.S; ++s)
        for (int a = 0; a < d.A; ++a)
            sum = AddCapped(sum, Cell(migration, MigrationPosition(d, s, p, x, a)));
    return sum;
}

double LifeExpectancyOfRates(int n, std::span<const double> rates) {
    // Filled in only to let Dimensions derive E, the number of groups of the full table, from n
    // and the number of rates.
    Dimensions d;
    d.n = n;
    d.A = static_cast<int>(rates.size());
    const std::size_t E = std::size_t(d.E());
    // The fitting evaluates this many times: the usual tables fit on the stack.
    std::array<double, 128> small;
    std::vector<double> large;
    std::span<double> years;
    // The array is left uninitialised, which works because ScheduleLifeTable writes each cell
    // before it reads it. Longer tables go to the vector, which must live until the call returns,
    // as years only points into it.
    if (E <= small.size()) {
        years = std::span<double>(small.data(), E);
    } else {
        large.resize(E);
        years = large;
    }
    return ScheduleLifeTable(n, rates, years);
}

}  // namespace roz
