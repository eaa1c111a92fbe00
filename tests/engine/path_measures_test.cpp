// The measures of a path give the engine's own values to the last bit: the
// totals, the pyramid and the age structure of every time point, the whole
// population's TFR and life expectancies of every period.

#include "path_measures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "age_structure.h"
#include "indicators.h"
#include "period_measures.h"
#include "population_totals.h"

namespace roz {
namespace {

// Marks an undefined measure in the flat arrays of doubles, which have no room for an empty
// optional.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Comparing bit patterns is stricter than == in one way and looser in another: 0.0 and -0.0 count
// as different, while two NaNs of the same pattern count as equal. An undefined measure can
// therefore be checked like any other value.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// Turns the engine's empty optional into the NaN that the path's values hold in its place.
double Defined(const std::optional<double>& v) {
    return v ? *v : kNaN;
}

// Populations of every kind a projection can give and a few it cannot:
// ordinary, empty states, negative newborns, cells of −0, and cells near the largest
// double whose sums overflow.
std::vector<double> Population(const Dimensions& d, std::mt19937_64& random, bool extreme) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> population(d.PopulationCells());
    for (int t = 0; t < d.T(); ++t)
        for (int s = 0; s < d.S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a) {
                    // State 1, where there is one, starts out empty and draws no random number
                    // here. Later steps can still turn its zeros into -0 or, in the extreme case,
                    // into huge cells.
                    double v = s == 1 ? 0.0 : 1e4 * unit(random);
                    if (a == 0 && unit(random) < 0.2)
                        v = -v;
                    if (a > 0 && unit(random) < 0.03)
                        v = -0.0;
                    // Two such cells already add up to 1.8e308, beyond the largest double of about
                    // 1.797e308, so the sums become infinite.
                    if (extreme && unit(random) < 0.1)
                        v = 0.9e308;
                    population[PopulationPosition(d, t, s, x, a)] = v;
                }
    return population;
}

// Time point t of `values` and `totals` against the engine's own functions.
void ExpectTimePoint(const Dimensions& d, const std::vector<double>& population,
                     const std::vector<double>& expectedTotals, const PathLayout& layout,
                     const std::vector<double>& values, const std::vector<double>& totals, int t) {
    EXPECT_EQ(Bits(totals[WholeTotalPosition(d, t)]), Bits(expectedTotals[WholeTotalPosition(d, t)]));
    EXPECT_EQ(Bits(values[layout.Population(kWholePopulation, kBothSexes, t)]),
              Bits(expectedTotals[WholeTotalPosition(d, t)]));
    std::vector<double> whole(std::size_t(d.A), 0.0);
    for (int x = 0; x < 2; ++x) {
        // Adds the states' finished totals in state order. Floating-point addition depends on
        // grouping and order, so summing the cells directly could differ in the last bit and fail
        // the comparison.
        double sex = 0;
        for (int s = 0; s < d.S; ++s)
            sex += expectedTotals[SexTotalPosition(d, t, s, x)];
        EXPECT_EQ(Bits(values[layout.Population(kWholePopulation, x, t)]), Bits(sex));
        for (int a = 0; a < d.A; ++a) {
            // A pyramid cell is one sex's age group summed over the states, in state order and
            // straight from the population cells.
            double group = 0;
            for (int s = 0; s < d.S; ++s)
                group += population[PopulationPosition(d, t, s, x, a)];
            EXPECT_EQ(Bits(values[layout.Pyramid(x, a, t)]), Bits(group));
        }
    }
    for (int s = 0; s < d.S; ++s) {
        for (int x = 0; x < 2; ++x) {
            const double expected = expectedTotals[SexTotalPosition(d, t, s, x)];
            EXPECT_EQ(Bits(totals[SexTotalPosition(d, t, s, x)]), Bits(expected));
            EXPECT_EQ(Bits(values[layout.Population(s, x, t)]), Bits(expected));
        }
        const double state = expectedTotals[StateTotalPosition(d, t, s)];
        EXPECT_EQ(Bits(totals[StateTotalPosition(d, t, s)]), Bits(state));
        EXPECT_EQ(Bits(values[layout.Population(s, kBothSexes, t)]), Bits(state));
        std::vector<double> persons(std::size_t(d.A));
        for (int a = 0; a < d.A; ++a) {
            persons[std::size_t(a)] =
                population[PopulationPosition(d, t, s, 0, a)] + population[PopulationPosition(d, t, s, 1, a)];
            // The whole population's age groups add up each state's already combined sexes. Adding
            // the two pyramid cells instead groups the same numbers differently and may round
            // differently.
            whole[std::size_t(a)] += persons[std::size_t(a)];
        }
        // A ratio or median that does not exist comes back as an empty optional and is compared as
        // NaN.
        const AgeStructure structure = MeasureAgeStructure(d.n, persons);
        EXPECT_EQ(Bits(values[layout.OldDependency(s, t)]), Bits(Defined(structure.OldDependency)));
        EXPECT_EQ(Bits(values[layout.MedianAge(s, t)]), Bits(Defined(structure.MedianAge)));
    }
    const AgeStructure structure = MeasureAgeStructure(d.n, whole);
    EXPECT_EQ(Bits(values[layout.OldDependency(kWholePopulation, t)]),
              Bits(Defined(structure.OldDependency)));
    EXPECT_EQ(Bits(values[layout.MedianAge(kWholePopulation, t)]), Bits(Defined(structure.MedianAge)));
}

// All time points in one call, or from time point 1 on (which leaves time
// point 0 as it was); periods that fill the passes' lanes, leave some of
// them empty, or need several passes (two states of 101 groups take 160
// time points a pass).
TEST(PathMeasures, TimePointsGiveTheTotalsAndAgeStructuresOfTheEngine) {
    // The fixed seed makes the populations repeatable, but one generator serves all the shapes in
    // turn, so adding or reordering shapes changes the data of those that follow.
    std::mt19937_64 random(31);
    struct Shape {
        int n, S, P;
    };
    // The 170 periods go beyond the 160 time points that fit in one pass for two states of 101
    // groups, which forces a second pass. The nested loops then add 2 · 5 · 3 = 30 smaller shapes.
    std::vector<Shape> shapes = {{1, 2, 170}, {1, 1, 36}, {5, 1, 170}};
    for (const int n : {1, 5})
        for (const int S : {1, 2, 7, 8, 12})
            for (const int P : {3, 7, 8})
                shapes.push_back({n, S, P});
    for (const Shape& shape : shapes)
        for (const bool extreme : {false, true}) {
            const Dimensions d{shape.n, shape.n == 1 ? 101 : 16, shape.S, shape.P};
            const std::vector<double> population = Population(d, random, extreme);
            std::vector<double> expectedTotals;
            ComputePopulationTotals(d, population, expectedTotals);
            const PathLayout layout(d);
            for (const int first : {0, 1}) {
                // Filled with -1 so that an entry left unwritten shows up, whether it should have
                // been measured or should have been left alone.
                std::vector<double> values(layout.Size(), -1.0), totals(d.TotalsCells(), -1.0);
                TimePointMeasures measures(d);
                measures.Measure(population, first, layout, values, totals);
                for (int t = 0; t < d.T(); ++t) {
                    SCOPED_TRACE(testing::Message()
                                 << "n = " << d.n << ", S = " << d.S << ", P = " << d.P << ", extreme "
                                 << extreme << ", from " << first << ", t = " << t);
                    // Reached only when measuring starts at time point 1. Three entries of time
                    // point 0, a total, a median age and the last pyramid cell, must still hold
                    // the -1 they began with.
                    if (t < first) {
                        EXPECT_EQ(totals[WholeTotalPosition(d, t)], -1.0);
                        EXPECT_EQ(values[layout.MedianAge(kWholePopulation, t)], -1.0);
                        EXPECT_EQ(values[layout.Pyramid(1, d.A - 1, t)], -1.0);
                    } else {
                        ExpectTimePoint(d, population, expectedTotals, layout, values, totals, t);
                    }
                }
            }
        }
}

// The whole TFR for finite rates and populations, groups without women
// included, with fertility at every age, only at 15–49 (and none at all in
// one state's period), or none anywhere; the whole e0 also where the
// weights overflow and are scaled.
TEST(PathMeasures, PeriodsGiveTheWholeTfrAndLifeExpectancyOfTheEngine) {
    enum Fertility { kEveryAge, kChildbearingAges, kNone };
    std::mt19937_64 random(47);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const int S : {1, 2, 3, 12})
        for (const int P : {7, 37})
            for (const Fertility ages : {kEveryAge, kChildbearingAges, kNone})
                for (const bool extreme : {false, true}) {
                    // The number of age groups varies with the states: 21 for three, 4 for two,
                    // otherwise 16. With only 4 groups the last is group 3, the one emptied of
                    // women below, so in the childbearing case the only fertile group has no women
                    // at all.
                    const Dimensions d{5, S == 3 ? 21 : S == 2 ? 4 : 16, S, P};
                    std::vector<double> population = Population(d, random, false);
                    // Runs before the totals are computed, so these and the population agree about
                    // the missing women.
                    for (int t = 0; t < d.T(); ++t)
                        for (int s = 0; s < S; ++s)
                            population[PopulationPosition(d, t, s, 1, 3)] = 0;  // no women of 15–19 anywhere
                    std::vector<double> fertility(d.FertilityCells()),
                        lifeExpectancy(d.LifeExpectancyCells());
                    for (int s = 0; s < S; ++s)
                        for (int p = 0; p < P; ++p)
                            for (int a = 0; a < d.A; ++a) {
                                // In five-year groups, 3 to 9 are ages 15 to 49. The exception
                                // removes fertility from the last state in period 2; with a single
                                // state that leaves the whole population without any in that
                                // period.
                                const bool fertile =
                                    ages == kEveryAge || (ages == kChildbearingAges && a >= 3 && a < 10 &&
                                                          !(s == S - 1 && p == 2));
                                fertility[FertilityPosition(d, s, p, a)] = fertile ? 0.2 * unit(random) : 0.0;
                            }
                    for (double& e : lifeExpectancy)
                        e = 60 + 30 * unit(random);
                    std::vector<double> totals;
                    ComputePopulationTotals(d, population, totals);
                    // Overwrites finished totals only, so the population behind the TFR stays
                    // finite. The sex alternates by state: with three states, 0 and 2 both give
                    // sex 0 a total of 1.7e308, and their sum exceeds the largest double.
                    if (extreme)
                        for (int s = 0; s < S; ++s)
                            totals[SexTotalPosition(d, 2, s, s % 2)] = 1.7e308;
                    PeriodMeasures measures(d);
                    // Life expectancies lie in pairs by period, sex x of period p at 2p + x, so
                    // period 3 occupies 6 and 7; the TFR has one entry a period.
                    std::vector<double> e0(2 * std::size_t(d.P), -1.0), tfr(std::size_t(d.P), -1.0);
                    measures.WholeLifeExpectancies(lifeExpectancy, totals, e0.data());
                    // FertileGroups reads the same fertility array that is passed beside it, so it
                    // has to be called after the array is filled.
                    measures.WholeTfr(fertility.data(), population.data(), FertileGroups(d, fertility.data()),
                                      tfr.data());
                    for (int p = 0; p < d.P; ++p) {
                        SCOPED_TRACE(testing::Message() << "S = " << S << ", P = " << P << ", fertility "
                                                        << ages << ", extreme " << extreme << ", p = " << p);
                        // Both sides get the same inputs, and the bits must match even where the
                        // result is zero or undefined.
                        EXPECT_EQ(Bits(tfr[std::size_t(p)]), Bits(TotalTFR(d, fertility, population, p)));
                        for (int x = 0; x < 2; ++x)
                            EXPECT_EQ(Bits(e0[2 * std::size_t(p) + std::size_t(x)]),
                                      Bits(TotalLifeExpectancy(d, lifeExpectancy, totals, p, x)));
                    }
                }
}

}  // namespace
}  // namespace roz
