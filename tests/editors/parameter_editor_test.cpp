// The parameter editor's state and commands, driven directly: the lists,
// the indicators of the editor's own projection, the value axis, the mouse,
// undo, copies, changes, interpolation and the scroll bars.
#include "parameter_editor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "curve_for_grid.h"
#include "curve_geometry.h"
#include "indicators.h"
#include "life_table.h"
#include "population_totals.h"
#include "projection.h"
#include "scenario_builder.h"
#include "separator_guard.h"

namespace roz {
namespace {

// A scenario with plausible values everywhere: a population falling with
// age, fertility between 15 and 50, mortality rising with age, a little
// migration of young adults and small transitions; every period a bit
// different so that copies can be told from the original.
Scenario Plausible(int n, int A, int S, int P) {
    Scenario sc = test::EmptyScenario(n, A, S, P);
    const Dimensions d = sc.Dims();
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < A; ++a)
                sc.StartingPopulation[PopulationPosition(d, 0, s, x, a)] =
                    1000.0 * (A - a) + 100 * s + 10 * x;
        for (int p = 0; p < P; ++p)
            for (int a = 0; a < A; ++a) {
                const double age = a * n + n / 2.0;
                sc.FertilityRates[FertilityPosition(d, s, p, a)] =
                    age > 15 && age < 50 ? 0.08 + 0.001 * p + 0.002 * s - 0.0001 * a : 0;
                for (int x = 0; x < 2; ++x) {
                    sc.MortalityRates[MortalityPosition(d, s, p, x, a)] =
                        (0.0005 + 0.00002 * std::exp(0.09 * age)) * (x == 0 ? 1.3 : 1.0) * (1 - 0.02 * p);
                    sc.MigrationValues[MigrationPosition(d, s, p, x, a)] =
                        age > 18 && age < 40 ? 10.0 * (s + 1) - p + x : -0.5 * a;
                }
                for (int dst = 0; dst < S; ++dst)
                    for (int x = 0; x < 2; ++x)
                        if (dst != s)
                            sc.TransitionRates[TransitionPosition(d, p, s, dst, x, a)] = 0.01 + 0.001 * dst;
            }
    }
    return sc;
}

class ParameterEditorTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard_{'.', ','};
};

// ----- Lists and selection -----

TEST_F(ParameterEditorTest, ThreeStatesGiveSixPairsInOrder) {
    Scenario sc = Plausible(5, 4, 3, 2);
    sc.Header.StateNames = {"A", "B", "C"};
    const ParameterEditor e(sc, ParameterKind::Transit);
    const std::vector<EditorItem> expected = {{"A -> B", 1}, {"A -> C", 2}, {"B -> A", 3},
                                              {"B -> C", 5}, {"C -> A", 6}, {"C -> B", 7}};
    EXPECT_EQ(e.StateItems(), expected);
    EXPECT_EQ(e.StateItems()[4].Number, 2 * 3 + 0);  // the third state to the first
    EXPECT_EQ(e.Caption(), std::string("Transitions"));
    EXPECT_EQ(e.TotalIndicatorName(), std::string(""));

    ParameterEditor states(sc, ParameterKind::Migration);
    const std::vector<EditorItem> names = {{"A", 0}, {"B", 1}, {"C", 2}};
    EXPECT_EQ(states.StateItems(), names);
    EXPECT_EQ(states.SelectedItem(), 0);
}

TEST_F(ParameterEditorTest, TheCurveFollowsStatePairSexAndPeriod) {
    const Scenario sc = test::PositionCodedScenario();  // 2 states, P = 2, A = 4
    const Dimensions d = sc.Dims();
    ParameterEditor transit(sc, ParameterKind::Transit);
    transit.SelectItem(1);  // South -> North
    transit.SelectSex(1);
    transit.ScrollPeriod(1995);
    EXPECT_EQ(transit.CurrentPeriod(), 1);
    EXPECT_EQ(transit.Position(1, 2), TransitionPosition(d, 1, 1, 0, 1, 2));
    EXPECT_DOUBLE_EQ(transit.CurrentCurve()[2], test::CellValue(3, 1, 1, 1, 2, 0));

    ParameterEditor fertility(sc, ParameterKind::Fertility);
    EXPECT_FALSE(fertility.HasSex());
    fertility.SelectSex(1);  // no sex: nothing changes
    EXPECT_EQ(fertility.Sex(), 0);
    fertility.SelectItem(1);
    EXPECT_EQ(fertility.Position(1, 3), FertilityPosition(d, 1, 1, 3));

    ParameterEditor mortality(sc, ParameterKind::Mortality);
    mortality.SelectSex(1);
    EXPECT_EQ(mortality.TargetSex(), 1);  // the copy target follows the shown sex
    EXPECT_EQ(mortality.Position(0, 1), MortalityPosition(d, 0, 0, 1, 1));
}

// ----- Indicators -----

TEST_F(ParameterEditorTest, FertilityTotalIsWeightedByTheEditorsOwnProjection) {
    const Scenario sc = Plausible(5, 10, 2, 5);
    const Dimensions d = sc.Dims();
    ParameterEditor e(sc, ParameterKind::Fertility);
    // Double the fertility of state 1 in every period: more girls are born,
    // and the weights of period 1 onwards follow.
    e.SelectItem(1);
    e.SelectCopyAll(true);
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100));
    e.SelectItem(0);
    e.ScrollPeriod(2010);  // period 4: the first girls born in the editor's projection are 15

    std::vector<double> population, le(d.LifeExpectancyCells());
    RunProjection(d, sc.StartingPopulation, e.WorkingValues(), sc.MortalityRates, sc.MigrationValues,
                  sc.TransitionRates, population, le);
    EXPECT_EQ(e.EditorPopulation(), population);
    const int p = 4;
    double tfr = 0;
    for (int a = 0; a < d.A; ++a) {
        double weighted = 0, women = 0;
        for (int s = 0; s < d.S; ++s) {
            const double w = population[PopulationPosition(d, p, s, 1, a)];
            weighted += e.WorkingValues()[FertilityPosition(d, s, p, a)] * w;
            women += w;
        }
        tfr += weighted / (women == 0 ? 1 : women);
    }
    tfr *= d.n;
    EXPECT_EQ(e.TotalIndicator(), FormatIndicator(ParameterKind::Fertility, tfr));
    EXPECT_EQ(e.StateIndicator(),
              FormatIndicator(ParameterKind::Fertility, StateTFR(d, e.WorkingValues(), 0, p)));
    // The scenario's own projection would weight differently.
    std::vector<double> original;
    RunProjection(d, sc.StartingPopulation, sc.FertilityRates, sc.MortalityRates, sc.MigrationValues,
                  sc.TransitionRates, original, le);
    EXPECT_NE(TotalTFR(d, e.WorkingValues(), original, p), TotalTFR(d, e.WorkingValues(), population, p));
}

TEST_F(ParameterEditorTest, MortalityIndicatorsAreLifeExpectanciesWeightedByTheTotals) {
    const Scenario sc = Plausible(5, 16, 3, 3);
    const Dimensions d = sc.Dims();
    ParameterEditor e(sc, ParameterKind::Mortality);
    e.SelectItem(2);
    e.SelectSex(1);
    e.ScrollPeriod(1995);
    const int p = 1, x = 1;
    std::vector<double> schedule(
        sc.MortalityRates.begin() + std::ptrdiff_t(MortalityPosition(d, 2, p, x, 0)),
        sc.MortalityRates.begin() + std::ptrdiff_t(MortalityPosition(d, 2, p, x, 0)) + d.A);
    const double e0 = LifeExpectancyOfRates(d.n, schedule);
    EXPECT_DOUBLE_EQ(e.EditorLifeExpectancy()[LifeExpectancyPosition(d, 2, p, x)], e0);
    EXPECT_EQ(e.StateIndicator(), FormatIndicator(ParameterKind::Mortality, e0));
    double weighted = 0, people = 0;
    for (int s = 0; s < d.S; ++s) {
        const double n = e.EditorTotals()[FemaleTotalPosition(d, p, s)];
        weighted += e.EditorLifeExpectancy()[LifeExpectancyPosition(d, s, p, x)] * n;
        people += n;
    }
    EXPECT_GT(people, 0);
    EXPECT_EQ(e.TotalIndicator(), FormatIndicator(ParameterKind::Mortality, weighted / people));
    EXPECT_EQ(e.TotalIndicator().Target,
              FormatIndicator(ParameterKind::Mortality,
                              TotalLifeExpectancy(d, e.EditorLifeExpectancy(), e.EditorTotals(), p, x))
                  .Target);
}

TEST_F(ParameterEditorTest, MortalityShowsZeroWithoutAnyoneOfTheShownSex) {
    Scenario sc = Plausible(5, 4, 2, 2);
    const Dimensions d = sc.Dims();
    for (int s = 0; s < d.S; ++s)
        for (int a = 0; a < d.A; ++a)
            sc.StartingPopulation[PopulationPosition(d, 0, s, 1, a)] = 0;  // no women
    ParameterEditor e(sc, ParameterKind::Mortality);
    EXPECT_NE(e.StateIndicator().Shown, "0.00");  // males
    e.SelectSex(1);
    EXPECT_EQ(e.StateIndicator(), (IndicatorText{"0.00", "0.0"}));
    EXPECT_EQ(e.TotalIndicator(), (IndicatorText{"0.00", "0.0"}));
}

TEST_F(ParameterEditorTest, MigrationSumsAreRoundedUpToWholePersons) {
    Scenario sc = test::EmptyScenario(5, 4, 2, 2);
    const Dimensions d = sc.Dims();
    auto set = [&](int s, int p, int x, std::vector<double> values) {
        for (int a = 0; a < d.A; ++a)
            sc.MigrationValues[MigrationPosition(d, s, p, x, a)] = values[std::size_t(a)];
    };
    set(0, 0, 0, {10, 2.3, 0, 0});    // 12.3
    set(1, 0, 0, {-20, -4.9, 0, 0});  // −24.9; with state 0: −12.6
    set(0, 1, 1, {5, 0, 0, 0});       // 5
    ParameterEditor e(sc, ParameterKind::Migration);
    EXPECT_EQ(e.StateIndicator(), (IndicatorText{"13", "13"}));
    EXPECT_EQ(e.TotalIndicator(), (IndicatorText{"-12", "-12"}));
    e.SelectSex(1);
    e.ScrollPeriod(1995);
    EXPECT_EQ(e.StateIndicator().Shown, "5");
    EXPECT_EQ(e.TotalIndicator().Shown, "5");
    EXPECT_TRUE(e.EditorPopulation().empty());  // migration runs no projection

    ParameterEditor transit(sc, ParameterKind::Transit);
    EXPECT_EQ(transit.StateIndicator(), IndicatorText{});
    EXPECT_EQ(transit.TotalIndicator(), IndicatorText{});
    EXPECT_EQ(transit.CurveForValueGrid().TargetText, "");
}

// ----- Value axis -----

TEST_F(ParameterEditorTest, ValueAxisRules) {
    struct Case {
        ParameterKind kind;
        double fill;       // every value of the array
        double peak;       // one value of the selection, period 1 (0: none)
        double low, high;  // the axis
        const char* top;   // YLabel 5
    };
    const Case cases[] = {
        {ParameterKind::Fertility, 0, 0, 0, 1, "1.00"},  // all zero
        {ParameterKind::Fertility, 0.05, 0.12, 0, 0.12, "0.12"},
        {ParameterKind::Mortality, 0, 0, 0, 1, "1.00"},
        {ParameterKind::Mortality, 0.2, 0, 0, 0.2, "0.20"},
        {ParameterKind::Migration, -5, 0, -5, -4, "-4.00"},  // equal values: v … v + 1
        {ParameterKind::Migration, 7, 0, 7, 8, "8.00"},
        {ParameterKind::Migration, -5, 2500, -5, 2500, "2,500.00"},
        {ParameterKind::Transit, 3, 7, 0, 1, "1.00"},  // at most 1
        {ParameterKind::Transit, 0, 0, 0, 1, "1.00"},
        // Small rates: the next nice maximum, labels with the decimals needed.
        {ParameterKind::Transit, 0.004, 0.03, 0, 0.05, "0.05"},
        {ParameterKind::Transit, 0.004, 0.021, 0, 0.025, "0.025"},
    };
    for (const Case& c : cases) {
        Scenario sc = test::EmptyScenario(5, 4, 2, 3);
        std::vector<double>& array = ParameterArrayOf(sc, c.kind);
        std::fill(array.begin(), array.end(), c.fill);
        {
            ParameterEditor probe(sc, c.kind);
            if (c.peak != 0)
                array[probe.Position(1, 2)] = c.peak;
        }
        // Another state's larger values do not count.
        ParameterEditor other(sc, c.kind);
        array[other.PositionOf(1, 0, 0, 0)] = 1e6;
        const ParameterEditor e(sc, c.kind);
        EXPECT_DOUBLE_EQ(e.ScaleMinimum(), c.low) << int(c.kind) << " " << c.fill;
        EXPECT_DOUBLE_EQ(e.ScaleMaximum(), c.high) << int(c.kind) << " " << c.fill;
        EXPECT_EQ(e.AxisLabels()[5], c.top) << int(c.kind) << " " << c.fill;
    }
}

TEST_F(ParameterEditorTest, AxisLabelsRunFromTheMinimumInFifths) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    std::fill(sc.MigrationValues.begin(), sc.MigrationValues.end(), -100);
    sc.MigrationValues[3] = 1000;
    const ParameterEditor e(sc, ParameterKind::Migration);
    const std::array<std::string, 6> labels = {"-100.00", "120.00", "340.00", "560.00", "780.00", "1,000.00"};
    EXPECT_EQ(e.AxisLabels(), labels);
}

// ----- Mouse -----

// The area of 533 × 200 pixels, as the window has it at 96 dpi; the points
// of a curve with A = 4 stand at x = 67, 200, 333, 466 (rounded).
struct Area {
    static constexpr int W = 533, H = 200;
    static int X(int i, int points = 4) {
        return int(std::lround(W / double(points) / 2 + i * W / double(points)));
    }
};

TEST_F(ParameterEditorTest, DraggingIsClampedToTheAxisAndFollowedByIt) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    const Dimensions d = sc.Dims();
    for (int p = 0; p < d.P; ++p)
        for (int a = 0; a < d.A; ++a)
            sc.FertilityRates[FertilityPosition(d, 0, p, a)] = 0.05 * (a + 1);  // highest 0.2 at a = 3
    ParameterEditor e(sc, ParameterKind::Fertility);
    e.SetAreaSize(Area::W, Area::H);
    ASSERT_DOUBLE_EQ(e.ScaleMaximum(), 0.2);
    // The highest point sits on the top line of the hit band (y = 10).
    e.Press(Area::X(3), 12);
    EXPECT_EQ(e.SelectedPoint(), int(FertilityPosition(d, 0, 0, 3)));
    EXPECT_FALSE(e.Dragging());
    const unsigned redraws = e.RedrawCount();
    e.Move(-80);  // 90 pixels above the band: half the axis again
    EXPECT_TRUE(e.Dragging());
    EXPECT_TRUE(e.UndoEnabled());
    EXPECT_DOUBLE_EQ(e.Value(0, 3), 0.3);
    // The axis grows to the next nice maximum, and its labels follow.
    EXPECT_DOUBLE_EQ(e.ScaleMaximum(), 0.5);
    EXPECT_EQ(e.AxisLabels()[5], "0.50");
    EXPECT_GT(e.RedrawCount(), redraws);
    // The heights still read on the axis the drag began on.
    e.Move(-170);
    EXPECT_DOUBLE_EQ(e.Value(0, 3), 0.4);
    EXPECT_DOUBLE_EQ(e.ScaleMaximum(), 0.5);
    // Down to the middle of the band: period 1 still holds 0.2, the axis
    // returns to it.
    e.Move(100);
    EXPECT_DOUBLE_EQ(e.Value(0, 3), 0.1);
    EXPECT_DOUBLE_EQ(e.ScaleMaximum(), 0.2);
    // The indicators wait for the release.
    EXPECT_EQ(e.StateIndicator().Shown, "2.50");
    e.Release();
    EXPECT_EQ(e.StateIndicator().Shown, "2.00");
    EXPECT_EQ(e.SelectedPoint(), -1);
    EXPECT_FALSE(e.Dragging());

    // Without the other period's 0.2, dragging the top point down lowers the
    // axis, and a curve cannot go below 0.
    sc.FertilityRates[FertilityPosition(d, 0, 1, 3)] = 0;
    ParameterEditor lone(sc, ParameterKind::Fertility);
    lone.SetAreaSize(Area::W, Area::H);
    lone.Press(Area::X(3), 10);
    lone.Move(100);
    EXPECT_DOUBLE_EQ(lone.ScaleMaximum(), 0.15);  // now the point of age group 2
    EXPECT_EQ(lone.AxisLabels()[5], "0.15");
    lone.Release();
    lone.Press(Area::X(1), Area::H - 10 - int(std::lround(0.1 / 0.15 * 180)));
    ASSERT_NE(lone.SelectedPoint(), -1);
    lone.Move(5000);
    EXPECT_DOUBLE_EQ(lone.Value(0, 1), 0);
}

TEST_F(ParameterEditorTest, MigrationCannotBeDraggedBelowTheSmallestValue) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    const Dimensions d = sc.Dims();
    std::fill(sc.MigrationValues.begin(), sc.MigrationValues.end(), 10);
    sc.MigrationValues[MigrationPosition(d, 0, 1, 0, 0)] = -40;
    ParameterEditor e(sc, ParameterKind::Migration);
    e.SetAreaSize(Area::W, Area::H);
    e.Press(Area::X(2), 10);  // 10 is the top of the axis −40 … 10
    ASSERT_NE(e.SelectedPoint(), -1);
    e.Move(1000);
    EXPECT_DOUBLE_EQ(e.Value(0, 2), -40);
}

TEST_F(ParameterEditorTest, APressAwayFromEveryPointGrabsNothingButTheReleaseReruns) {
    const Scenario sc = Plausible(5, 4, 2, 2);
    ParameterEditor e(sc, ParameterKind::Mortality);
    e.SetAreaSize(Area::W, Area::H);
    const IndicatorText before = e.StateIndicator();
    // Drag the first age group's point to the top.
    const int y =
        Area::H - 10 - ValueToPixel(e.Value(0, 0), Area::H - 20, e.ScaleMinimum(), e.ScaleMaximum());
    e.Press(Area::X(0), y);
    ASSERT_EQ(e.SelectedPoint(), int(e.Position(0, 0)));
    e.Move(10);
    e.Release();
    const IndicatorText edited = e.StateIndicator();
    EXPECT_NE(edited, before);
    // "&Undo" restores the values but not the editor's projection.
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc.MortalityRates);
    EXPECT_FALSE(e.UndoEnabled());
    EXPECT_EQ(e.StateIndicator(), edited);
    // A press more than 10 pixels from every point: nothing is grabbed and a
    // move changes nothing, but the release reruns the projection.
    e.Press(Area::X(0) + 11, y);
    EXPECT_EQ(e.SelectedPoint(), -1);
    e.Move(10);
    EXPECT_EQ(e.WorkingValues(), sc.MortalityRates);
    EXPECT_FALSE(e.UndoEnabled());
    e.Release();
    EXPECT_EQ(e.StateIndicator(), before);
}

TEST_F(ParameterEditorTest, TheHitTestTakesTheFirstPointWithinTenPixels) {
    const Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    ParameterEditor e(sc, ParameterKind::Fertility);
    e.SetAreaSize(40, 200);  // points at x = 5, 15, 25, 35, all on the bottom line y = 190
    EXPECT_EQ(e.HitTestPoint(10, 190), int(e.Position(0, 0)));  // 5 away from two points
    EXPECT_EQ(e.HitTestPoint(21, 182), int(e.Position(0, 1)));  // √(36 + 64) = 10
    EXPECT_EQ(e.HitTestPoint(35, 179), -1);                     // 11 above
    EXPECT_EQ(e.HitTestPoint(35, 198), int(e.Position(0, 3)));
}

TEST_F(ParameterEditorTest, WithTwentyFiveAgeGroupsTheAgeScrollShowsTwenty) {
    Scenario sc = Plausible(5, 25, 1, 2);
    const Dimensions d = sc.Dims();
    ParameterEditor e(sc, ParameterKind::Migration);
    e.SetAreaSize(Area::W, Area::H);
    EXPECT_TRUE(e.AgeScrollShown());
    EXPECT_EQ(e.VisiblePoints(), 20);
    EXPECT_EQ(e.AgeScrollMaximum(), 5);
    EXPECT_EQ(e.FirstVisibleAge(), 1);  // the first age group with migrants
    e.ScrollAges(0);
    EXPECT_EQ(e.VisibleAgeLabels().front(), "0-4");
    e.ScrollAges(5);
    EXPECT_EQ(e.FirstVisibleAge(), 5);
    EXPECT_EQ(e.VisibleAgeLabels().front(), "25-29");
    EXPECT_EQ(e.VisibleAgeLabels().back(), "120+");
    e.ScrollAges(9);
    EXPECT_EQ(e.FirstVisibleAge(), 5);
    // Point 0 now stands for age group 5.
    const int y = Area::H - 10 - AxisPixel(e.Value(0, 5), Area::H - 20, e.Axis());
    e.Press(Area::X(0, 20), y);
    EXPECT_EQ(e.SelectedPoint(), int(MigrationPosition(d, 0, 0, 0, 5)));

    const Scenario small = Plausible(5, 20, 1, 2);
    const ParameterEditor all(small, ParameterKind::Migration);
    EXPECT_FALSE(all.AgeScrollShown());
    EXPECT_EQ(all.VisiblePoints(), 20);
}

// ----- Period scroll bar -----

TEST_F(ParameterEditorTest, ThePeriodThumbSnapsToTheNearestPeriodStart) {
    const Scenario sc = test::EmptyScenario(4, 4, 1, 5, 1990);  // periods start 1990, 1994, … 2006
    ParameterEditor e(sc, ParameterKind::Fertility);
    EXPECT_EQ(e.PeriodMinimum(), 1990);
    EXPECT_EQ(e.PeriodMaximum(), 2006);
    EXPECT_EQ(e.PeriodStep(), 4);
    const std::pair<int, int> cases[] = {{1990, 1990}, {1991, 1990}, {1992, 1994}, {1993, 1994},
                                         {1997, 1998}, {2006, 2006}, {2010, 2006}, {1900, 1990}};
    for (const auto& [value, snapped] : cases)
        EXPECT_EQ(e.SnapPeriodValue(value), snapped) << value;
    e.ScrollPeriod(1992);  // inside a period: the window puts the bar to 1994 first
    EXPECT_EQ(e.CurrentPeriod(), 0);
    e.ScrollPeriod(1994);
    EXPECT_EQ(e.CurrentPeriod(), 1);
    EXPECT_EQ(e.YearsText(), "1994 - 1998");
}

// ----- Undo, copies and changes -----

class CopyTest : public ParameterEditorTest {
  protected:
    Scenario sc_ = Plausible(5, 4, 3, 5);
    Dimensions d_ = sc_.Dims();
    double Original(int s, int p, int x, int a) const {
        return sc_.MortalityRates[MortalityPosition(d_, s, p, x, a)];
    }
    static double At(const ParameterEditor& e, int s, int p, int x, int a) {
        return e.WorkingValues()[MortalityPosition(e.Dims(), s, p, x, a)];
    }
};

TEST_F(CopyTest, BCopiesTheCurrentShapeWithAnIncreasePerPeriod) {
    ParameterEditor e(sc_, ParameterKind::Mortality);
    e.SelectItem(1);
    e.ScrollPeriod(1995);  // the second of five periods
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 10));
    const double factors[] = {1, 1, 1.1, 1.21, 1.331};
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            const double expected = p == 0 ? Original(1, 0, 0, a) : Original(1, 1, 0, a) * factors[p];
            EXPECT_NEAR(At(e, 1, p, 0, a), expected, 1e-15) << p << " " << a;
            EXPECT_EQ(At(e, 1, p, 1, a), Original(1, p, 1, a));  // the other sex
            EXPECT_EQ(At(e, 0, p, 0, a), Original(0, p, 0, a));  // other states
        }
    // With 0 the curve goes unchanged into every later period.
    e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 0);
    EXPECT_EQ(At(e, 1, 4, 0, 2), Original(1, 1, 0, 2));
    e.RestoreUndoSnapshot();
    EXPECT_NEAR(At(e, 1, 4, 0, 2), Original(1, 1, 0, 2) * 1.331, 1e-15);
}

TEST_F(CopyTest, AChangesEveryPeriod) {
    ParameterEditor e(sc_, ParameterKind::Mortality);
    e.SelectCopyAll(true);
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -50));
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(At(e, 0, p, 0, a), Original(0, p, 0, a) / 2);
            EXPECT_EQ(At(e, 0, p, 1, a), Original(0, p, 1, a));
        }
    EXPECT_TRUE(e.UndoEnabled());
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
    // With 0 and the source as target nothing changes.
    e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 0);
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
}

TEST_F(CopyTest, MalesIntoFemales) {
    ParameterEditor e(sc_, ParameterKind::Mortality);
    e.SelectTargetSex(1);  // males shown, "female" the target
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 0));
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(At(e, 0, p, 1, a), Original(0, p, 0, a));
            EXPECT_EQ(At(e, 0, p, 0, a), Original(0, p, 0, a));
        }
    // Showing females again makes them the target, too.
    e.SelectSex(1);
    e.SelectSex(0);
    EXPECT_EQ(e.TargetSex(), 0);
}

TEST_F(CopyTest, IntoASelectedState) {
    ParameterEditor e(sc_, ParameterKind::Mortality);
    e.SelectItem(2);
    e.SelectIntoSelected(true);
    EXPECT_EQ(e.TargetItem(), 2);  // the state list's position
    e.SelectTargetItem(0);
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 0));
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(At(e, 0, p, 0, a), Original(2, p, 0, a));
            EXPECT_EQ(At(e, 2, p, 0, a), Original(2, p, 0, a));
            EXPECT_EQ(At(e, 1, p, 0, a), Original(1, p, 0, a));
        }
    // No target chosen: no value changes, but the command still runs.
    e.SelectTargetItem(-1);
    e.RestoreUndoSnapshot();
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 50));
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
    EXPECT_TRUE(e.UndoEnabled());
    // "current state" again: the source is its own target.
    e.SelectIntoSelected(false);
    EXPECT_EQ(e.TargetItem(), -1);
}

TEST_F(CopyTest, IntoASelectedPairOfStates) {
    ParameterEditor e(sc_, ParameterKind::Transit);  // pairs 0→1, 0→2, 1→0, 1→2, 2→0, 2→1
    e.SelectItem(0);
    e.SelectIntoSelected(true);
    e.SelectTargetItem(4);  // 2 -> 0
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100));
    const Dimensions& d = d_;
    EXPECT_DOUBLE_EQ(e.WorkingValues()[TransitionPosition(d, 3, 2, 0, 0, 1)],
                     2 * sc_.TransitionRates[TransitionPosition(d, 3, 0, 1, 0, 1)]);
    EXPECT_EQ(e.WorkingValues()[TransitionPosition(d, 3, 0, 1, 0, 1)],
              sc_.TransitionRates[TransitionPosition(d, 3, 0, 1, 0, 1)]);
}

TEST_F(CopyTest, PercentagesThatAreNoNumbersChangeNothing) {
    {
        const test::SeparatorGuard comma(',', '.');
        EXPECT_EQ(ParameterEditor::InitialPercentageText(), "0,0");
        EXPECT_EQ(ParameterEditor::ReadPercentage("0,0"), 0.0);
        EXPECT_EQ(ParameterEditor::ReadPercentage("-12,5"), -12.5);
        EXPECT_EQ(ParameterEditor::ReadPercentage("1.5"), std::nullopt);
    }
    EXPECT_EQ(ParameterEditor::InitialPercentageText(), "0.0");
    EXPECT_EQ(ParameterEditor::ReadPercentage(" 10 "), 10.0);
    for (const char* text : {"", "abc", "1e3", "5%", "--1", "nan"})
        EXPECT_EQ(ParameterEditor::ReadPercentage(text), std::nullopt) << text;

    // A percentage whose results overflow is refused as a whole.
    ParameterEditor e(sc_, ParameterKind::Mortality);
    EXPECT_FALSE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 1e300));
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
    EXPECT_FALSE(e.UndoEnabled());
}

TEST_F(CopyTest, UndoHasOneLevel) {
    ParameterEditor e(sc_, ParameterKind::Mortality);
    e.SelectCopyAll(true);
    e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100);
    const std::vector<double> doubled = e.WorkingValues();
    e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100);
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), doubled);
    EXPECT_FALSE(e.UndoEnabled());
    EXPECT_EQ(e.UndoValues(), doubled);
}

// ----- Interpolation -----

TEST_F(CopyTest, InterpolationInThirds) {
    ParameterEditor e(sc_, ParameterKind::Mortality);
    e.SelectItem(1);
    e.SelectSex(1);
    const double axis = e.ScaleMaximum();
    const unsigned redraws = e.RedrawCount();
    e.Interpolate(1990, 2005);  // periods 0 and 3
    for (int a = 0; a < 4; ++a) {
        const double v0 = Original(1, 0, 1, a), v3 = Original(1, 3, 1, a);
        EXPECT_DOUBLE_EQ(At(e, 1, 1, 1, a), v0 + (v3 - v0) / 3);
        EXPECT_DOUBLE_EQ(At(e, 1, 2, 1, a), v0 + (v3 - v0) * 2 / 3);
        EXPECT_EQ(At(e, 1, 0, 1, a), v0);
        EXPECT_EQ(At(e, 1, 3, 1, a), v3);
        EXPECT_EQ(At(e, 1, 4, 1, a), Original(1, 4, 1, a));
        EXPECT_EQ(At(e, 1, 1, 0, a), Original(1, 1, 0, a));  // the other sex
    }
    EXPECT_EQ(e.ScaleMaximum(), axis);  // the axis is not recomputed
    EXPECT_GT(e.RedrawCount(), redraws);
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
}

TEST_F(ParameterEditorTest, InterpolationListsAndFrame) {
    const Scenario three = Plausible(5, 4, 1, 3);  // 1990–2005
    const ParameterEditor e(three, ParameterKind::Fertility);
    EXPECT_TRUE(e.InterpolationShown());
    EXPECT_EQ(e.InterpolationFromItems(), (std::vector<EditorItem>{{"1990-1995", 1990}}));
    EXPECT_EQ(e.InterpolationToItems(1990), (std::vector<EditorItem>{{"2000-2005", 2000}}));

    const Scenario five = Plausible(5, 4, 1, 5);
    const ParameterEditor f(five, ParameterKind::Fertility);
    EXPECT_EQ(f.InterpolationFromItems().size(), 3u);
    EXPECT_EQ(f.InterpolationToItems(1995),
              (std::vector<EditorItem>{{"2005-2010", 2005}, {"2010-2015", 2010}}));

    for (int periods : {1, 2}) {
        const Scenario few = Plausible(5, 4, 1, periods);
        const ParameterEditor g(few, ParameterKind::Fertility);
        EXPECT_FALSE(g.InterpolationShown());
        EXPECT_TRUE(g.InterpolationFromItems().empty());
    }
}

// ----- Value grid and writing back -----

TEST_F(ParameterEditorTest, TheValueGridGetsTheCurveAndGivesItBack) {
    const Scenario sc = Plausible(5, 25, 2, 3);
    ParameterEditor e(sc, ParameterKind::Fertility);
    e.SelectItem(1);
    e.ScrollPeriod(1995);
    e.ScrollAges(5);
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
    typed[6] = 0.2;
    e.ApplyGridValues(typed);
    EXPECT_EQ(e.CurrentCurve(), typed);
    EXPECT_EQ(e.StateIndicator().Target, "1.0");
    EXPECT_DOUBLE_EQ(e.ScaleMaximum(), BlockMaximum(e.WorkingValues(), e.Position(0, 0), 0, 25, 3, 25));
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc.FertilityRates);

    Scenario target = sc;
    e.ApplyGridValues(typed);
    e.WriteBack(target);
    EXPECT_EQ(target.FertilityRates, e.WorkingValues());
    EXPECT_EQ(target.MortalityRates, sc.MortalityRates);
}

}  // namespace
}  // namespace roz
