// Dependency ratios and median age of an age structure, worked by hand.

#include "age_structure.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "age_structure_measure.h"

namespace roz {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(AgeStructure, FiveYearGroupsSplitNothing) {
    // 0-4 … 60-64 hold 10 each (13 groups), 65+ holds 30.
    std::vector<double> persons(14, 10.0);
    persons[13] = 30;
    const AgeStructure m = MeasureAgeStructure(5, persons);
    // Young: 3 groups = 30; working 15-64: 10 groups = 100; old: 30.
    ASSERT_TRUE(m.YoungDependency && m.OldDependency && m.MedianAge);
    EXPECT_DOUBLE_EQ(*m.YoungDependency, 30.0);
    EXPECT_DOUBLE_EQ(*m.OldDependency, 30.0);
    // Total 160, half 80: seven full groups give 70, the eighth (35-39) adds
    // the rest at a rate of 10 per 5 years: 35 + 5 · 10/10 = 40.
    EXPECT_DOUBLE_EQ(*m.MedianAge, 40.0);
}

TEST(AgeStructure, GroupsStraddlingTheLimitsAreSplitByYears) {
    // Ten-year groups: 0-9, 10-19, …, 60-69, 70+. The group 10-19 gives half
    // its persons to the young, 60-69 half to the old.
    const std::vector<double> persons{20, 40, 10, 10, 10, 10, 20, 5};
    const AgeStructure m = MeasureAgeStructure(10, persons);
    ASSERT_TRUE(m.YoungDependency && m.OldDependency && m.MedianAge);
    const double young = 20 + 20, working = 20 + 40 + 10, old = 10 + 5;
    EXPECT_DOUBLE_EQ(*m.YoungDependency, 100 * young / working);
    EXPECT_DOUBLE_EQ(*m.OldDependency, 100 * old / working);
    // Total 125, half 62.5: 60 persons are younger than 20, so the median
    // lies 2.5 of the 10 persons into 20-29: 20 + 10 · 2.5/10.
    EXPECT_DOUBLE_EQ(*m.MedianAge, 22.5);
}

TEST(AgeStructure, TheOpenGroupIsNeverSplit) {
    struct Case {
        int n;
        std::vector<double> persons;
        bool young, old, median;
    };
    const Case cases[] = {
        // Open group from 60: 65 would split it; 15 is fine but the working
        // ages need 65 too.
        {5, std::vector<double>(13, 1.0), false, false, true},
        // Open group from exactly 65: nothing is split.
        {5, std::vector<double>(14, 1.0), true, true, true},
        // Most persons in the open group: the median falls inside it.
        {5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100}, true, true, false},
        // One open group from 0 holds everyone.
        {1, {50}, false, false, false},
        // Nobody of working age: the ratios have no denominator.
        {5, {3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, false, false, true},
        // Nobody at all.
        {5, std::vector<double>(14, 0.0), false, false, false},
    };
    for (const Case& c : cases) {
        const AgeStructure m = MeasureAgeStructure(c.n, c.persons);
        EXPECT_EQ(m.YoungDependency.has_value(), c.young) << c.persons.size();
        EXPECT_EQ(m.OldDependency.has_value(), c.old) << c.persons.size();
        EXPECT_EQ(m.MedianAge.has_value(), c.median) << c.persons.size();
    }
}

TEST(AgeStructure, SingleYearsAndBadCells) {
    // One-year groups 0 … 99 and 100+: one person at every age below 100.
    std::vector<double> persons(101, 1.0);
    persons[100] = 0;
    persons[3] = -5;                                        // counts as 0
    persons[4] = std::numeric_limits<double>::quiet_NaN();  // counts as 0
    const AgeStructure m = MeasureAgeStructure(1, persons);
    ASSERT_TRUE(m.YoungDependency && m.OldDependency && m.MedianAge);
    EXPECT_DOUBLE_EQ(*m.YoungDependency, 100.0 * 13 / 50);
    EXPECT_DOUBLE_EQ(*m.OldDependency, 100.0 * 35 / 50);
    // 98 persons, half 49: ages 0-2 and 5-50 hold 49; the 49th ends age 50,
    // so the cumulated count reaches 49 at age 51 (the end of group 50).
    EXPECT_DOUBLE_EQ(*m.MedianAge, 51.0);
}

// The measure of many populations of one shape gives MeasureAgeStructure's
// values to the last bit, whatever the cells: ordinary, zero, negative,
// infinite, NaN and near the range of doubles.
TEST(AgeStructure, MeasureOfOneShapeGivesTheSameBits) {
    std::mt19937_64 random(1965);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double awkward[] = {
        0.0,   -3.0,  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
        1e308, 5e-324};
    auto bits = [](const std::optional<double>& v) { return v ? std::bit_cast<std::uint64_t>(*v) : 0; };
    int measured = 0;
    for (const int n : {1, 4, 5, 10, 30, 70})
        for (const int groups : {1, 2, 3, 4, 13, 14, 16, 21, 101}) {
            AgeStructureMeasure measure(n, groups);
            for (int repeat = 0; repeat < 40; ++repeat) {
                std::vector<double> persons(static_cast<std::size_t>(groups));
                for (double& v : persons)
                    v = unit(random) < 0.1 ? awkward[random() % 6] : 1e5 * unit(random);
                if (repeat == 0)
                    std::fill(persons.begin(), persons.end(), 0.0);
                const AgeStructure expected = MeasureAgeStructure(n, persons);
                const AgeStructure got = measure(persons);
                SCOPED_TRACE(testing::Message()
                             << "n = " << n << ", groups = " << groups << ", repeat " << repeat);
                ASSERT_EQ(got.YoungDependency.has_value(), expected.YoungDependency.has_value());
                ASSERT_EQ(got.OldDependency.has_value(), expected.OldDependency.has_value());
                ASSERT_EQ(got.MedianAge.has_value(), expected.MedianAge.has_value());
                EXPECT_EQ(bits(got.YoungDependency), bits(expected.YoungDependency));
                EXPECT_EQ(bits(got.OldDependency), bits(expected.OldDependency));
                EXPECT_EQ(bits(got.MedianAge), bits(expected.MedianAge));
                measured += expected.MedianAge.has_value();
            }
        }
    EXPECT_GT(measured, 1000);  // most populations have a median
}

// Populations measured side by side get the values each gets alone, to the
// last bit, whatever their neighbours: ordinary, empty, awkward cells, a
// median in the first or the last closed group, at a group's end or none.
TEST(AgeStructure, PopulationsSideBySideGetTheirOwnBits) {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double awkward[] = {
        0.0,   -3.0,  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
        1e308, 5e-324};
    auto bits = [](const std::optional<double>& v) {
        return v ? std::bit_cast<std::uint64_t>(*v) : std::bit_cast<std::uint64_t>(kNaN);
    };
    int medians = 0;
    for (const int n : {1, 5, 10, 30, 70})
        for (const int groups : {1, 2, 4, 13, 14, 16, 21, 101})
            for (const std::size_t lanes :
                 {AgeStructureMeasure::kLaneBlock, 3 * AgeStructureMeasure::kLaneBlock}) {
                AgeStructureMeasure measure(n, groups);
                const std::size_t g = std::size_t(groups);
                std::vector<double> side(g * lanes);
                for (std::size_t l = 0; l < lanes; ++l) {
                    // 0 ordinary, 1 awkward cells, 2 empty, 3 young, 4 old, 5 whole
                    // numbers, whose cumulated sum often meets half of the total
                    const int kind = int(l % 6);
                    for (std::size_t a = 0; a < g; ++a) {
                        double v = kind == 5 ? double(random() % 4) : 1e5 * unit(random);
                        if (kind == 1 && unit(random) < 0.3)
                            v = awkward[random() % 6];
                        if (kind == 2)
                            v = 0;
                        if (kind == 3 && a > 0)
                            v = unit(random);
                        if (kind == 4 && a + 2 < g)
                            v = unit(random);
                        side[a * lanes + l] = v;
                    }
                }
                std::vector<double> old(lanes), median(lanes);
                measure.OldDependencyAndMedian(side.data(), lanes, old.data(), median.data());
                for (std::size_t l = 0; l < lanes; ++l) {
                    std::vector<double> persons(g);
                    for (std::size_t a = 0; a < g; ++a)
                        persons[a] = side[a * lanes + l];
                    const AgeStructure alone = measure(persons);
                    SCOPED_TRACE(testing::Message()
                                 << "n = " << n << ", groups = " << groups << ", lane " << l);
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(old[l]), bits(alone.OldDependency));
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(median[l]), bits(alone.MedianAge));
                    medians += alone.MedianAge.has_value();
                }
            }
    EXPECT_GT(medians, 200);
}

}  // namespace
}  // namespace roz
