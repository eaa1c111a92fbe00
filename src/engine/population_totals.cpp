#include "population_totals.h"

#include <algorithm>
#include <cstddef>

#include "finite_values.h"

namespace roz {

void ComputePopulationTotals(const Dimensions& d, std::span<const double> population,
                             std::vector<double>& totals) {
    if (d.S <= 0 || d.P < 0 || d.A < 0) {
        totals.clear();
        return;
    }
    totals.assign(d.TotalsCells(), 0.0);
    auto cell = [&](std::size_t i) { return i < population.size() ? population[i] : 0.0; };
    for (int t = 0; t < d.T(); ++t) {
        double whole = 0;
        for (int s = 0; s < d.S; ++s) {
            // Plain additions in the order of the cells: males, then females.
            // They are held within the range of doubles, which changes
            // nothing as long as no sum overflows.
            double state = 0, males = 0, females = 0;
            const std::size_t first = PopulationPosition(d, t, s, 0, 0);
            for (std::size_t i = 0; i < std::size_t(2 * d.A); ++i)
                state = AddCapped(state, cell(first + i));
            for (std::size_t i = 0; i < std::size_t(d.A); ++i)
                males = AddCapped(males, cell(first + i));
            for (std::size_t i = std::size_t(d.A); i < std::size_t(2 * d.A); ++i)
                females = AddCapped(females, cell(first + i));
            totals[StateTotalPosition(d, t, s)] = state;
            totals[MaleTotalPosition(d, t, s)] = males;
            totals[FemaleTotalPosition(d, t, s)] = females;
        }
        for (int s = 0; s < d.S; ++s)
            whole = AddCapped(whole, totals[StateTotalPosition(d, t, s)]);
        totals[WholeTotalPosition(d, t)] = whole;
    }
}

}  // namespace roz
