// Sums of the projected population by time point, state and sex.

#include "population_totals.h"

#include <gtest/gtest.h>

#include <vector>

namespace roz {
namespace {

// The positions are written out as numbers instead of calling the position functions, so a change
// of the layout itself is noticed. With T = 8 and S = 2 there are 8 whole, 16 state and 32 sex
// totals, 56 in all.
TEST(PopulationTotals, LayoutOfTwoStatesAndSevenPeriods) {
    const Dimensions d{5, 3, 2, 7};
    std::vector<double> population(d.PopulationCells());
    // Cell value: 1000·t + 100·s + 10·x + a.
    for (int t = 0; t < d.T(); ++t)
        for (int s = 0; s < 2; ++s)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < 3; ++a)
                    population[PopulationPosition(d, t, s, x, a)] = 1000.0 * t + 100 * s + 10 * x + a;
    // The old single element must be replaced and the vector resized.
    std::vector<double> totals = {42};
    ComputePopulationTotals(d, population, totals);
    ASSERT_EQ(totals.size(), 56u);
    for (int t = 0; t < d.T(); ++t) {
        for (int s = 0; s < 2; ++s) {
            // Three age groups add 0 + 1 + 2 = 3 to three times the base, and females have 10 more
            // in each group. For t = 1, s = 1 that is 3303 males at position 41, 3333 females at
            // 49 and 6636 together at 11.
            const double males = 3 * (1000.0 * t + 100 * s) + 3;
            const double females = males + 30;
            EXPECT_EQ(totals[std::size_t(8 + 2 * t + s)], males + females);  // T + t·S + s
            EXPECT_EQ(totals[std::size_t(8 * 3 + 16 * s + t)], males);       // T·(S+1) + 2·T·s + t
            EXPECT_EQ(totals[std::size_t(8 * 3 + 16 * s + 8 + t)], females);
        }
        EXPECT_EQ(totals[std::size_t(t)],
                  totals[std::size_t(8 + 2 * t)] + totals[std::size_t(8 + 2 * t + 1)]);
    }
}

TEST(PopulationTotals, OneStateWholeEqualsState) {
    const Dimensions d{5, 4, 1, 2};
    std::vector<double> population(d.PopulationCells());
    // Multiples of 0.5 add without rounding, so the exact comparisons hold in any order of
    // summation.
    for (std::size_t i = 0; i < population.size(); ++i)
        population[i] = 0.5 * double(i) + 3;
    std::vector<double> totals;
    ComputePopulationTotals(d, population, totals);
    ASSERT_EQ(totals.size(), 3u * 4);
    for (int t = 0; t < d.T(); ++t) {
        EXPECT_EQ(totals[WholeTotalPosition(d, t)], totals[StateTotalPosition(d, t, 0)]);
        EXPECT_EQ(totals[MaleTotalPosition(d, t, 0)] + totals[FemaleTotalPosition(d, t, 0)],
                  totals[StateTotalPosition(d, t, 0)]);
    }
}

TEST(PopulationTotals, ZerosGiveZerosAndOldContentIsDiscarded) {
    const Dimensions d{5, 4, 3, 2};
    // Longer than the 30 totals of three states and three time points, so the vector has to shrink
    // as well as lose its sevens.
    std::vector<double> totals(100, 7.0);
    ComputePopulationTotals(d, std::vector<double>(d.PopulationCells(), 0.0), totals);
    EXPECT_EQ(totals, std::vector<double>(d.TotalsCells(), 0.0));
    // A population array that lacks time points counts them as 0.
    std::vector<double> startOnly(d.StartingPopulationCells(), 1.0);
    ComputePopulationTotals(d, startOnly, totals);
    // 3 states · 2 sexes · 4 age groups of one person each.
    EXPECT_EQ(totals[WholeTotalPosition(d, 0)], 24);
    EXPECT_EQ(totals[WholeTotalPosition(d, 2)], 0);
}

}  // namespace
}  // namespace roz
