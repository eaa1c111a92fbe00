#include "indicators.h"

#include <array>
#include <cstddef>
#include <vector>

#include "life_table.h"
#include "numeric_helpers.h"

namespace roz {

namespace {

bool Valid(const Dimensions& d, int s, int p, int x = 0) {
    return s >= 0 && s < d.S && p >= 0 && p < d.P && x >= 0 && x <= 1 && d.A >= 0;
}

double Cell(std::span<const double> values, std::size_t i) {
    return i < values.size() ? values[i] : 0.0;
}

}  // namespace

double StateTFR(const Dimensions& d, std::span<const double> fertility, int s, int p) {
    if (!Valid(d, s, p))
        return 0;
    double sum = 0;
    for (int a = 0; a < d.A; ++a)
        sum += Cell(fertility, FertilityPosition(d, s, p, a));
    return d.n * sum;
}

double TotalTFR(const Dimensions& d, std::span<const double> fertility, std::span<const double> population,
                int p) {
    if (!Valid(d, 0, p))
        return 0;
    double sum = 0;
    for (int a = 0; a < d.A; ++a) {
        double weighted = 0, women = 0;
        for (int s = 0; s < d.S; ++s) {
            const double w = Cell(population, PopulationPosition(d, p, s, 1, a));
            weighted += Cell(fertility, FertilityPosition(d, s, p, a)) * w;
            women += w;
        }
        sum += weighted / NonZero(women);
    }
    return d.n * sum;
}

double StateLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy, int s, int p, int x) {
    if (!Valid(d, s, p, x))
        return 0;
    return Cell(lifeExpectancy, LifeExpectancyPosition(d, s, p, x));
}

double TotalLifeExpectancy(const Dimensions& d, std::span<const double> lifeExpectancy,
                           std::span<const double> totals, int p, int x) {
    if (!Valid(d, 0, p, x))
        return 0;
    double weighted = 0, persons = 0;
    for (int s = 0; s < d.S; ++s) {
        const double N = Cell(totals, SexTotalPosition(d, p, s, x));
        weighted += Cell(lifeExpectancy, LifeExpectancyPosition(d, s, p, x)) * N;
        persons += N;
    }
    return persons == 0 ? 0.0 : weighted / persons;
}

double StateNetMigration(const Dimensions& d, std::span<const double> migration, int s, int p, int x) {
    if (!Valid(d, s, p, x))
        return 0;
    double sum = 0;
    for (int a = 0; a < d.A; ++a)
        sum += Cell(migration, MigrationPosition(d, s, p, x, a));
    return sum;
}

double TotalNetMigration(const Dimensions& d, std::span<const double> migration, int p, int x) {
    if (!Valid(d, 0, p, x))
        return 0;
    double sum = 0;
    for (int s = 0; s < d.S; ++s)
        for (int a = 0; a < d.A; ++a)
            sum += Cell(migration, MigrationPosition(d, s, p, x, a));
    return sum;
}

double LifeExpectancyOfRates(int n, std::span<const double> rates) {
    Dimensions d;
    d.n = n;
    d.A = static_cast<int>(rates.size());
    const std::size_t E = std::size_t(d.E());
    // The fitting evaluates this many times: the usual tables fit on the stack.
    std::array<double, 128> small;
    std::vector<double> large;
    std::span<double> years;
    if (E <= small.size()) {
        years = std::span<double>(small.data(), E);
    } else {
        large.resize(E);
        years = large;
    }
    return ScheduleLifeTable(n, rates, years);
}

}  // namespace roz
