/*
 * Checks how BuildNewScenario turns the scenario it is given into a new one in place, from a set
 * of entries and a choice to copy the old parameters or not. Most tests start from a
 * position-coded scenario of 2 states, 2 five-year periods from 1990 and 4 age groups. CellValue
 * recomputes its cells from table, state, period, sex and age, so a value copied to the wrong
 * place shows. EntriesLike describes a scenario of the same shape, and a test then changes the
 * entries it is about. Since the call overwrites its argument, tests that compare with the old
 * values keep a copy first.
 */
#include "new_scenario_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "palette.h"
#include "scenario_builder.h"

namespace roz {
namespace {

// Entries that ask for the dimensions, labels, names and colors `sc` already has, under new header
// texts. ContinueLastPeriod keeps its default. The result holds copies, so it stays good when `sc`
// itself is rebuilt from it.
NewScenarioEntries EntriesLike(const Scenario& sc) {
    NewScenarioEntries e;
    e.LargeHeader = "New";
    e.SmallHeader = "Variant";
    e.AgeLabels = sc.Header.AgeLabels;
    e.StartYear = sc.Header.StartYear;
    e.EndYear = sc.Header.EndYear;
    e.AgeGroupSize = sc.Header.AgeGroupSize;
    e.AgeGroupCount = sc.Header.AgeGroupCount;
    e.StateCount = sc.Header.StateCount;
    e.StateNames = sc.Header.StateNames;
    e.StateColors = sc.Header.StateColors;
    return e;
}

// True for an empty array as well, so the tests check the size separately.
bool AllZero(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return x == 0; });
}

TEST(NewScenarioBuilderTest, FreshScenarioHasEmptyArraysOfTheNewSize) {
    // The scenario starts out full of values, so zeros afterwards show that none of them was
    // carried over.
    Scenario sc = test::PositionCodedScenario();
    NewScenarioEntries e = EntriesLike(sc);
    e.StartYear = 2000;
    e.EndYear = 2030;  // P = 6
    e.AgeGroupCount = 5;
    e.StateCount = 3;
    e.StateNames = {"A", "B", "C"};
    e.StateColors = {1, 2, 3};
    BuildNewScenario(e, false, sc);
    const Dimensions d = sc.Dims();
    EXPECT_EQ(d, (Dimensions{5, 5, 3, 6}));
    // Periods by states by age groups; the other arrays have 10 in the last place, 2 sexes by 5
    // age groups. The starting population has no periods: 3 by 10.
    EXPECT_EQ(sc.FertilityRates.size(), 6u * 3 * 5);
    EXPECT_EQ(sc.MortalityRates.size(), 6u * 3 * 10);
    EXPECT_EQ(sc.MigrationValues.size(), 6u * 3 * 10);
    EXPECT_EQ(sc.TransitionRates.size(), 6u * 3 * 3 * 10);
    EXPECT_EQ(sc.StartingPopulation.size(), 3u * 10);
    for (const auto* v : {&sc.FertilityRates, &sc.MortalityRates, &sc.MigrationValues, &sc.TransitionRates,
                          &sc.StartingPopulation})
        EXPECT_TRUE(AllZero(*v));
    EXPECT_EQ(sc.Header.StateColors, (std::vector<int32_t>{1, 2, 3}));
    // Without copying, the story and the pyramid's extent start afresh as well; the next test
    // shows that copying keeps both.
    EXPECT_EQ(sc.Header.StoryText, "?");
    EXPECT_EQ(sc.Header.PyramidExtent, 0);
    EXPECT_EQ(sc.Header.LegendColumns, 1);  // at least one column
    EXPECT_EQ(sc.Header.FileName, "noname.roz");
}

TEST(NewScenarioBuilderTest, CopyWithSameDimensionsKeepsEveryParameter) {
    const Scenario old = test::PositionCodedScenario();
    Scenario sc = old;
    BuildNewScenario(EntriesLike(old), true, sc);
    EXPECT_EQ(sc.FertilityRates, old.FertilityRates);
    EXPECT_EQ(sc.MortalityRates, old.MortalityRates);
    EXPECT_EQ(sc.MigrationValues, old.MigrationValues);
    EXPECT_EQ(sc.TransitionRates, old.TransitionRates);
    EXPECT_EQ(sc.StartingPopulation, old.StartingPopulation);
    EXPECT_EQ(sc.Header.StoryText, old.Header.StoryText);
    EXPECT_EQ(sc.Header.PyramidExtent, old.Header.PyramidExtent);
}

TEST(NewScenarioBuilderTest, CopyWithOneMoreStateGivesZerosForIt) {
    const Scenario old = test::PositionCodedScenario();
    Scenario sc = old;
    NewScenarioEntries e = EntriesLike(old);
    e.StateCount = 3;
    BuildNewScenario(e, true, sc);
    // A cell's position depends on the dimensions, so the old array is read with `od` and the new
    // one with `d`.
    const Dimensions d = sc.Dims(), od = old.Dims();
    for (int s = 0; s < 3; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a) {
                    const bool kept = s < 2;
                    EXPECT_EQ(sc.FertilityRates[FertilityPosition(d, s, p, a)],
                              kept ? old.FertilityRates[FertilityPosition(od, s, p, a)] : 0.0);
                    EXPECT_EQ(sc.MortalityRates[MortalityPosition(d, s, p, x, a)],
                              kept ? test::CellValue(1, s, p, x, a) : 0.0);
                    EXPECT_EQ(sc.MigrationValues[MigrationPosition(d, s, p, x, a)],
                              kept ? test::CellValue(2, s, p, x, a) : 0.0);
                    // The starting population is addressed as period 0 of a population array,
                    // whatever the `p` of the loop.
                    EXPECT_EQ(sc.StartingPopulation[PopulationPosition(d, 0, s, x, a)],
                              kept ? test::CellValue(4, s, 0, x, a) : 0.0);
                    // A transition is kept only if both its states are old ones: from state 0 to 2
                    // and from state 2 to 0 are both zero.
                    for (int dst = 0; dst < 3; ++dst)
                        EXPECT_EQ(sc.TransitionRates[TransitionPosition(d, p, s, dst, x, a)],
                                  kept && dst < 2 ? test::CellValue(3, s, p, x, a, dst) : 0.0);
                }
}

// Fewer age groups move the cells that are kept. In period 0 of state 0, mortality of the second
// sex at age group 0 sits at position 4 with four age groups and at 3 with three, so copying the
// array's front part would mix up the sexes.
TEST(NewScenarioBuilderTest, FewerAgeGroupsAndLongerProjectionCutAndPad) {
    const Scenario old = test::PositionCodedScenario();
    Scenario sc = old;
    NewScenarioEntries e = EntriesLike(old);
    e.AgeGroupCount = 3;  // the curves are cut at the last age group
    e.EndYear = 2010;     // a third and fourth period, empty
    BuildNewScenario(e, true, sc);
    const Dimensions d = sc.Dims();
    // From 1990 to 2010 in steps of five years makes 4 periods.
    ASSERT_EQ(d, (Dimensions{5, 3, 2, 4}));
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 4; ++p)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < 3; ++a) {
                    EXPECT_EQ(sc.MortalityRates[MortalityPosition(d, s, p, x, a)],
                              p < 2 ? test::CellValue(1, s, p, x, a) : 0.0);
                    EXPECT_EQ(sc.FertilityRates[FertilityPosition(d, s, p, a)],
                              p < 2 ? test::CellValue(0, s, p, 0, a) : 0.0);
                }
}

TEST(NewScenarioBuilderTest, AddedPeriodsCanContinueTheLastPeriodsRates) {
    const Scenario old = test::PositionCodedScenario();
    Scenario sc = old;
    NewScenarioEntries e = EntriesLike(old);
    e.EndYear = 2010;  // periods 2 and 3 are added
    e.ContinueLastPeriod = true;
    BuildNewScenario(e, true, sc);
    const Dimensions d = sc.Dims();
    ASSERT_EQ(d.P, 4);
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 4; ++p) {
            // Periods 0 and 1 come from themselves, and 2 and 3 both from 1.
            const int from = std::min(p, 1);  // the old last period is 1
            for (int a = 0; a < 4; ++a) {
                EXPECT_EQ(sc.FertilityRates[FertilityPosition(d, s, p, a)],
                          test::CellValue(0, s, from, 0, a));
                for (int x = 0; x < 2; ++x) {
                    EXPECT_EQ(sc.MortalityRates[MortalityPosition(d, s, p, x, a)],
                              test::CellValue(1, s, from, x, a));
                    EXPECT_EQ(sc.MigrationValues[MigrationPosition(d, s, p, x, a)],
                              test::CellValue(2, s, from, x, a));
                    for (int dst = 0; dst < 2; ++dst)
                        EXPECT_EQ(sc.TransitionRates[TransitionPosition(d, p, s, dst, x, a)],
                                  test::CellValue(3, s, from, x, a, dst));
                }
            }
        }
    // The starting population is still only the starting population.
    EXPECT_EQ(sc.StartingPopulation.size(), d.StartingPopulationCells());
}

TEST(NewScenarioBuilderTest, PeriodsAreMatchedByNumberNotByYear) {
    const Scenario old = test::PositionCodedScenario();
    Scenario sc = old;
    NewScenarioEntries e = EntriesLike(old);
    // The start moves one period on, from 1990 to 1995. The new period 0 covers the years of the
    // old period 1, yet takes the values of the old period 0.
    e.StartYear = 1995;
    e.EndYear = 2005;
    BuildNewScenario(e, true, sc);
    const Dimensions d = sc.Dims();
    EXPECT_EQ(sc.FertilityRates[FertilityPosition(d, 1, 0, 2)], test::CellValue(0, 1, 0, 0, 2));
}

// With a single state the transitions are neither cleared nor resized: the array keeps the cells
// of the two-state scenario, while the other arrays shrink to one state.
TEST(NewScenarioBuilderTest, OneStateLeavesTheTransitionsAsTheyWere) {
    const Scenario old = test::PositionCodedScenario();
    Scenario sc = old;
    NewScenarioEntries e = EntriesLike(old);
    e.StateCount = 1;
    e.StateNames = {"North"};
    e.StateColors = {MakeRgb(255, 0, 0)};
    BuildNewScenario(e, false, sc);
    EXPECT_EQ(sc.TransitionRates, old.TransitionRates);
    // Two periods of one state with 4 age groups.
    EXPECT_EQ(sc.FertilityRates.size(), 2u * 4);
    // And from one state to two: the transitions are made, empty.
    Scenario two = sc;
    NewScenarioEntries e2 = EntriesLike(old);
    // `two` still carries the old two-state transitions, of just the size now needed. Its header
    // says one state, though, so they must not come back even when copying is asked for.
    BuildNewScenario(e2, true, two);
    EXPECT_EQ(two.TransitionRates.size(), old.TransitionRates.size());
    EXPECT_TRUE(AllZero(two.TransitionRates));
    EXPECT_EQ(two.MortalityRates[MortalityPosition(two.Dims(), 0, 1, 1, 3)], 0.0);  // copied: fresh zeros
}

TEST(NewScenarioBuilderTest, NoCopyWithoutOldPeriods) {
    // A scenario without periods has nothing to copy, so asking for a copy gives the same zeros as
    // a fresh one.
    Scenario sc;  // no current scenario
    NewScenarioEntries e = EntriesLike(test::PositionCodedScenario());
    BuildNewScenario(e, true, sc);
    EXPECT_TRUE(AllZero(sc.FertilityRates));
    EXPECT_EQ(sc.FertilityRates.size(), 2u * 2 * 4);
}

// Copying must go by the length an array really has, not by what the header promises, or it would
// read past the end.
TEST(NewScenarioBuilderTest, ShortOldArraysLeaveZeros) {
    Scenario sc = test::PositionCodedScenario();
    sc.MortalityRates.resize(5);  // damaged: shorter than its header says
    BuildNewScenario(EntriesLike(sc), true, sc);
    const Dimensions d = sc.Dims();
    EXPECT_EQ(sc.MortalityRates.size(), d.MortalityCells());
    // Position 4 is the second sex at age group 0, after the 4 age groups of the first. It is the
    // last of the five cells left, and position 5 is the first that has no old value.
    EXPECT_EQ(sc.MortalityRates[4], test::CellValue(1, 0, 0, 1, 0));
    EXPECT_EQ(sc.MortalityRates[5], 0.0);
}

}  // namespace
}  // namespace roz
