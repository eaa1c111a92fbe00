#include "population_totals.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "finite_values.h"

namespace roz {

namespace {

// The sum of count cells from first on, plain additions in the order of the
// cells; cells the array lacks count as 0. Where that sum is not finite (it
// overflowed, or a cell is NaN or infinite) it is taken again with every
// partial sum held within the range of doubles and NaN cells as 0. As long as
// nothing overflows both give the same value, so the ordinary case keeps its
// plain, fast additions.
double SumOfCells(std::span<const double> population, std::size_t first, std::size_t count) {
    auto cell = [&](std::size_t i) { return i < population.size() ? population[i] : 0.0; };
    double sum = 0;
    for (std::size_t i = first; i < first + count; ++i)
        sum += cell(i);
    if (std::isfinite(sum))
        return sum;
    sum = 0;
    for (std::size_t i = first; i < first + count; ++i)
        sum = AddCapped(sum, cell(i));
    return sum;
}

}  // namespace

void ComputePopulationTotals(const Dimensions& d, std::span<const double> population,
                             std::vector<double>& totals) {
    if (d.S <= 0 || d.P < 0 || d.A < 0) {
        totals.clear();
        return;
    }
    totals.assign(d.TotalsCells(), 0.0);
    const std::size_t A = std::size_t(d.A);
    const bool whole = population.size() >= d.PopulationCells();
    for (int t = 0; t < d.T(); ++t) {
        for (int s = 0; s < d.S; ++s) {
            // Males, then females.
            const std::size_t first = PopulationPosition(d, t, s, 0, 0);
            double state, male, female;
            if (whole) {
                // The state's sum is the males' sum carried on through the
                // females, the same additions in the same order as one sum
                // over both; the females' own sum runs beside it.
                const double* males = population.data() + first;
                const double* females = males + A;
                male = 0;
                for (std::size_t i = 0; i < A; ++i)
                    male += males[i];
                state = male;
                female = 0;
                for (std::size_t i = 0; i < A; ++i) {
                    state += females[i];
                    female += females[i];
                }
                if (!std::isfinite(state))
                    state = SumOfCells(population, first, 2 * A);
                if (!std::isfinite(male))
                    male = SumOfCells(population, first, A);
                if (!std::isfinite(female))
                    female = SumOfCells(population, first + A, A);
            } else {
                state = SumOfCells(population, first, 2 * A);
                male = SumOfCells(population, first, A);
                female = SumOfCells(population, first + A, A);
            }
            totals[StateTotalPosition(d, t, s)] = state;
            totals[MaleTotalPosition(d, t, s)] = male;
            totals[FemaleTotalPosition(d, t, s)] = female;
        }
        double wholeTotal = 0;
        for (int s = 0; s < d.S; ++s)
            wholeTotal = AddCapped(wholeTotal, totals[StateTotalPosition(d, t, s)]);
        totals[WholeTotalPosition(d, t)] = wholeTotal;
    }
}

}  // namespace roz
