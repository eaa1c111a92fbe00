// The parameter editor's commands, driven directly: the lists, the
// selection, the indicators of the editor's own projection, the period
// scroll bar, the value grid's hand-over and writing back.
#include "parameter_edits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arrays_edit.h"
#include "curve_for_grid.h"
#include "curve_geometry.h"
#include "curve_view.h"
#include "editor_test_scenarios.h"
#include "indicators.h"
#include "life_table.h"
#include "population_totals.h"
#include "projection.h"
#include "scenario_builder.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Plausible;

// Drives ParameterEdits without a window. Each test builds a small scenario, constructs the editor
// for one parameter kind, then picks a list item, a sex and a period before reading curve,
// indicators or lists. These choices together decide which cells of the working values are read,
// so they come before the checks. Expected results are literals or are recomputed from the arrays
// through the position functions. The last test adds a CurveView on the same editor and carries
// the working values into a scenario.
class EditorCommandsTest : public ::testing::Test {
  protected:
    // Expected texts such as "0.00" are written with a decimal point. As a fixture member the
    // guard is in place before each test body starts.
    test::SeparatorGuard guard_{'.', ','};
};

// ----- Lists and selection -----

TEST_F(EditorCommandsTest, ThreeStatesGiveSixPairsInOrder) {
    Scenario sc = Plausible(5, 4, 3, 2);
    sc.Header.StateNames = {"A", "B", "C"};
    const ParameterEdits e(sc, ParameterKind::Transitions);
    // A pair's Number is from * 3 + to, so B -> C is 1 * 3 + 2 = 5. The numbers 0, 4 and 8 would
    // lead from a state to itself and are left out.
    const std::vector<EditorItem> expected = {{"A -> B", 1}, {"A -> C", 2}, {"B -> A", 3},
                                              {"B -> C", 5}, {"C -> A", 6}, {"C -> B", 7}};
    EXPECT_EQ(e.StateItems(), expected);
    EXPECT_EQ(e.StateItems()[4].Number, 2 * 3 + 0);  // the third state to the first
    EXPECT_EQ(e.Caption(), std::string("Transitions"));
    EXPECT_EQ(e.TotalIndicatorName(), std::string(""));

    ParameterEdits states(sc, ParameterKind::Migration);
    const std::vector<EditorItem> names = {{"A", 0}, {"B", 1}, {"C", 2}};
    EXPECT_EQ(states.StateItems(), names);
    EXPECT_EQ(states.SelectedItem(), 0);
}

TEST_F(EditorCommandsTest, TheCurveFollowsStatePairSexAndPeriod) {
    // The cells hold values coded by their position, so a curve read from the wrong state, sex or
    // period fails the comparison.
    const Scenario sc = test::PositionCodedScenario();  // 2 states, P = 2, A = 4
    const Dimensions d = sc.Dims();
    ParameterEdits transitions(sc, ParameterKind::Transitions);
    // The argument is the place in the list, not the Number: with two states the pairs are
    // numbered 1 and 2, and place 1 holds number 1 * 2 + 0 = 2.
    transitions.SelectItem(1);  // South -> North
    transitions.SelectSex(1);
    transitions.ScrollPeriod(1995);
    EXPECT_EQ(transitions.CurrentPeriod(), 1);
    // Position takes its period and age group as arguments; state pair and sex come from the
    // selection.
    EXPECT_EQ(transitions.Position(1, 2), TransitionPosition(d, 1, 1, 0, 1, 2));
    EXPECT_DOUBLE_EQ(transitions.CurrentCurve()[2], test::CellValue(3, 1, 1, 1, 2, 0));

    ParameterEdits fertility(sc, ParameterKind::Fertility);
    EXPECT_FALSE(fertility.HasSex());
    fertility.SelectSex(1);  // no sex: nothing changes
    EXPECT_EQ(fertility.Sex(), 0);
    fertility.SelectItem(1);
    EXPECT_EQ(fertility.Position(1, 3), FertilityPosition(d, 1, 1, 3));

    ParameterEdits mortality(sc, ParameterKind::Mortality);
    mortality.SelectSex(1);
    EXPECT_EQ(mortality.TargetSex(), 1);  // the copy target follows the shown sex
    EXPECT_EQ(mortality.Position(0, 1), MortalityPosition(d, 0, 0, 1, 1));
}

// ----- Indicators -----

TEST_F(EditorCommandsTest, FertilityTotalIsWeightedByTheEditorsOwnProjection) {
    const Scenario sc = Plausible(5, 10, 2, 5);
    const Dimensions d = sc.Dims();
    ParameterEdits e(sc, ParameterKind::Fertility);
    // Double the fertility of state 1 in every period: more girls are born,
    // and the weights of period 1 onwards follow.
    e.SelectItem(1);
    e.SelectCopyAll(true);
    // The change is in percent, so 100 doubles the rates. An assertion, because the rest means
    // nothing if the command was refused.
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100));
    e.SelectItem(0);
    // Girls born from 1990 to 1995 are in group 0 in 1995 and reach group 3, 15-19, in 2010. In
    // earlier periods the additional girls are all younger than 15.
    e.ScrollPeriod(2010);  // period 4: the first girls born in the editor's projection are 15

    std::vector<double> population, le(d.LifeExpectancyCells());
    RunProjection(d, sc.StartingPopulation, e.WorkingValues(), sc.MortalityRates, sc.MigrationValues,
                  sc.TransitionRates, population, le);
    // Exact equality of doubles: the editor must have projected from the same inputs, with its
    // working fertility in place of the scenario's.
    EXPECT_EQ(e.EditorPopulation(), population);
    const int p = 4;
    double tfr = 0;
    for (int a = 0; a < d.A; ++a) {
        // The rate of one age group is the mean over the states, weighted by their women: rates of
        // 0.1 and 0.2 with 300 and 100 women give (30 + 20) / 400 = 0.125.
        double weighted = 0, women = 0;
        for (int s = 0; s < d.S; ++s) {
            const double w = population[PopulationPosition(d, p, s, 1, a)];
            weighted += e.WorkingValues()[FertilityPosition(d, s, p, a)] * w;
            women += w;
        }
        // Without women in the group the numerator is 0 as well; dividing by 1 adds 0 where 0 / 0
        // would turn the whole sum into NaN.
        tfr += weighted / (women == 0 ? 1 : women);
    }
    // The rates are yearly and a woman spends n years in each group, so the sum is multiplied by
    // the group width.
    tfr *= d.n;
    EXPECT_EQ(e.TotalIndicator(), FormatIndicator(ParameterKind::Fertility, tfr));
    EXPECT_EQ(e.StateIndicator(),
              FormatIndicator(ParameterKind::Fertility, StateTFR(d, e.WorkingValues(), 0, p)));
    // The scenario's own projection would weight differently.
    std::vector<double> original;
    RunProjection(d, sc.StartingPopulation, sc.FertilityRates, sc.MortalityRates, sc.MigrationValues,
                  sc.TransitionRates, original, le);
    // Shows that the choice of projection matters here. If both gave the same total, the check of
    // TotalIndicator could not tell which one the editor used.
    EXPECT_NE(TotalTFR(d, e.WorkingValues(), original, p), TotalTFR(d, e.WorkingValues(), population, p));
}

TEST_F(EditorCommandsTest, MortalityIndicatorsAreLifeExpectanciesWeightedByTheTotals) {
    const Scenario sc = Plausible(5, 16, 3, 3);
    const Dimensions d = sc.Dims();
    ParameterEdits e(sc, ParameterKind::Mortality);
    e.SelectItem(2);
    e.SelectSex(1);
    e.ScrollPeriod(1995);
    const int p = 1, x = 1;
    // The age groups of one state, period and sex lie side by side, so d.A cells from age group 0
    // onwards are the complete schedule.
    std::vector<double> schedule(
        sc.MortalityRates.begin() + std::ptrdiff_t(MortalityPosition(d, 2, p, x, 0)),
        sc.MortalityRates.begin() + std::ptrdiff_t(MortalityPosition(d, 2, p, x, 0)) + d.A);
    const double e0 = LifeExpectancyOfRates(d.n, schedule);
    EXPECT_DOUBLE_EQ(e.EditorLifeExpectancy()[LifeExpectancyPosition(d, 2, p, x)], e0);
    EXPECT_EQ(e.StateIndicator(), FormatIndicator(ParameterKind::Mortality, e0));
    double weighted = 0, people = 0;
    for (int s = 0; s < d.S; ++s) {
        // The weights are the women of each state in the same period, since the shown sex is 1.
        const double n = e.EditorTotals()[FemaleTotalPosition(d, p, s)];
        weighted += e.EditorLifeExpectancy()[LifeExpectancyPosition(d, s, p, x)] * n;
        people += n;
    }
    // With nobody to weight by, the quotient below would be NaN.
    EXPECT_GT(people, 0);
    EXPECT_EQ(e.TotalIndicator(), FormatIndicator(ParameterKind::Mortality, weighted / people));
    EXPECT_EQ(e.TotalIndicator().Target,
              FormatIndicator(ParameterKind::Mortality,
                              TotalLifeExpectancy(d, e.EditorLifeExpectancy(), e.EditorTotals(), p, x))
                  .Target);
}

TEST_F(EditorCommandsTest, MortalityShowsZeroWithoutAnyoneOfTheShownSex) {
    Scenario sc = Plausible(5, 4, 2, 2);
    const Dimensions d = sc.Dims();
    for (int s = 0; s < d.S; ++s)
        for (int a = 0; a < d.A; ++a)
            sc.StartingPopulation[PopulationPosition(d, 0, s, 1, a)] = 0;  // no women
    ParameterEdits e(sc, ParameterKind::Mortality);
    // The men are still there, so their indicator is a real life expectancy. This rules out that
    // the zeros below appear for both sexes.
    EXPECT_NE(e.StateIndicator().Shown, "0.00");  // males
    e.SelectSex(1);
    // The women's death rates are untouched and would still give a life expectancy; the zero comes
    // from the empty population alone.
    EXPECT_EQ(e.StateIndicator(), (IndicatorText{"0.00", "0.0"}));
    EXPECT_EQ(e.TotalIndicator(), (IndicatorText{"0.00", "0.0"}));
}

TEST_F(EditorCommandsTest, MigrationSumsAreRoundedUpToWholePersons) {
    Scenario sc = test::EmptyScenario(5, 4, 2, 2);
    const Dimensions d = sc.Dims();
    // Writes one whole age curve; values needs at least d.A entries.
    auto set = [&](int s, int p, int x, std::vector<double> values) {
        for (int a = 0; a < d.A; ++a)
            sc.MigrationValues[MigrationPosition(d, s, p, x, a)] = values[std::size_t(a)];
    };
    set(0, 0, 0, {10, 2.3, 0, 0});    // 12.3
    set(1, 0, 0, {-20, -4.9, 0, 0});  // −24.9; with state 0: −12.6
    set(0, 1, 1, {5, 0, 0, 0});       // 5
    ParameterEdits e(sc, ParameterKind::Migration);
    // Rounding goes towards positive infinity: 12.3 becomes 13, and the total 12.3 - 24.9 = -12.6
    // becomes -12, not -13.
    EXPECT_EQ(e.StateIndicator(), (IndicatorText{"13", "13"}));
    EXPECT_EQ(e.TotalIndicator(), (IndicatorText{"-12", "-12"}));
    e.SelectSex(1);
    e.ScrollPeriod(1995);
    // Only state 0 has migrants of this sex in period 1, so state and total agree.
    EXPECT_EQ(e.StateIndicator().Shown, "5");
    EXPECT_EQ(e.TotalIndicator().Shown, "5");
    EXPECT_TRUE(e.EditorPopulation().empty());  // migration runs no projection

    ParameterEdits transitions(sc, ParameterKind::Transitions);
    // Transitions have no indicator, so both texts stay empty, and so does the target handed to
    // the value grid.
    EXPECT_EQ(transitions.StateIndicator(), IndicatorText{});
    EXPECT_EQ(transitions.TotalIndicator(), IndicatorText{});
    EXPECT_EQ(transitions.CurveForValueGrid().TargetText, "");
}

// ----- Period scroll bar -----

TEST_F(EditorCommandsTest, ThePeriodThumbSnapsToTheNearestPeriodStart) {
    const Scenario sc = test::EmptyScenario(4, 4, 1, 5, 1990);  // periods start 1990, 1994, … 2006
    ParameterEdits e(sc, ParameterKind::Fertility);
    EXPECT_EQ(e.PeriodMinimum(), 1990);
    // The maximum is the start of the last period, 1990 + 4 * 4, not its end in 2010.
    EXPECT_EQ(e.PeriodMaximum(), 2006);
    EXPECT_EQ(e.PeriodStep(), 4);
    // 1992 lies halfway between 1990 and 1994 and goes up. Values outside the range, such as 1900
    // and 2010, end at the nearest limit.
    const std::pair<int, int> cases[] = {{1990, 1990}, {1991, 1990}, {1992, 1994}, {1993, 1994},
                                         {1997, 1998}, {2006, 2006}, {2010, 2006}, {1900, 1990}};
    for (const auto& [value, snapped] : cases)
        EXPECT_EQ(e.SnapPeriodValue(value), snapped) << value;
    // ScrollPeriod does not snap by itself: a year that starts no period leaves the current period
    // as it was.
    e.ScrollPeriod(1992);  // inside a period: the window puts the bar to 1994 first
    EXPECT_EQ(e.CurrentPeriod(), 0);
    e.ScrollPeriod(1994);
    EXPECT_EQ(e.CurrentPeriod(), 1);
    EXPECT_EQ(e.YearsText(), "1994 - 1998");
}

TEST_F(EditorCommandsTest, InterpolationListsAndFrame) {
    const Scenario three = Plausible(5, 4, 1, 3);  // 1990–2005
    const ParameterEdits e(three, ParameterKind::Fertility);
    EXPECT_TRUE(e.InterpolationShown());
    // At least one period must lie between the two ends. With three periods only 1990 can be the
    // start and 2000 the end; the Number of an item is the period's first year.
    EXPECT_EQ(e.InterpolationFromItems(), (std::vector<EditorItem>{{"1990-1995", 1990}}));
    EXPECT_EQ(e.InterpolationToItems(1990), (std::vector<EditorItem>{{"2000-2005", 2000}}));

    const Scenario five = Plausible(5, 4, 1, 5);
    const ParameterEdits f(five, ParameterKind::Fertility);
    // Five periods leave 1990, 1995 and 2000 as starts, as 2010 is the last possible end.
    EXPECT_EQ(f.InterpolationFromItems().size(), 3u);
    EXPECT_EQ(f.InterpolationToItems(1995),
              (std::vector<EditorItem>{{"2005-2010", 2005}, {"2010-2015", 2010}}));

    // One or two periods have nothing in between to interpolate.
    for (int periods : {1, 2}) {
        const Scenario few = Plausible(5, 4, 1, periods);
        const ParameterEdits g(few, ParameterKind::Fertility);
        EXPECT_FALSE(g.InterpolationShown());
        EXPECT_TRUE(g.InterpolationFromItems().empty());
    }
}

// ----- Value grid and writing back -----

TEST_F(EditorCommandsTest, TheValueGridGetsTheCurveAndGivesItBack) {
    const Scenario sc = Plausible(5, 25, 2, 3);
    ParameterEdits e(sc, ParameterKind::Fertility);
    CurveView view(e);
    e.SelectItem(1);
    e.ScrollPeriod(1995);
    // Moves the visible ages away from the first group, so that a curve cut to the visible part
    // would be noticed below.
    view.ScrollAges(5);
    const CurveForGrid curve = e.CurveForValueGrid();
    EXPECT_EQ(curve.Kind, ParameterKind::Fertility);
    EXPECT_EQ(curve.Caption, "Fertility");
    EXPECT_EQ(curve.Values.size(), 25u);  // all age groups, not only the visible ones
    EXPECT_EQ(curve.Values, e.CurrentCurve());
    EXPECT_EQ(curve.AgeLabels.front(), "0-4");
    EXPECT_EQ(curve.AgeLabels.back(), "120+");
    EXPECT_EQ(curve.TargetText, e.StateIndicator().Target);
    EXPECT_EQ(curve.AgeGroupSize, 5);

    std::vector<double> typed(25, 0.0);
    // The only rate above 0, so the state's total is 0.2 * 5 years = 1.0.
    typed[6] = 0.2;
    e.ApplyGridValues(typed);
    EXPECT_EQ(e.CurrentCurve(), typed);
    EXPECT_EQ(e.StateIndicator().Target, "1.0");
    // The scale spans all 3 periods of the selected state, not just the curve shown, so the other
    // periods' rates count too.
    EXPECT_DOUBLE_EQ(view.ScaleMaximum(), BlockMaximum(e.WorkingValues(), e.Position(0, 0), 0, 25, 3, 25));
    // ApplyGridValues has kept the values from before it, so one restore leads back to the
    // scenario's rates.
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc.FertilityRates);

    Scenario target = sc;
    e.ApplyGridValues(typed);
    // The editor works on its own values; they reach a scenario only through this edit, which
    // replaces the array of its kind and leaves the others alone.
    MakeParameterEdit(e.Kind(), e.WorkingValues())->Apply(target);
    EXPECT_EQ(target.FertilityRates, e.WorkingValues());
    EXPECT_EQ(target.MortalityRates, sc.MortalityRates);
}

}  // namespace
}  // namespace roz
