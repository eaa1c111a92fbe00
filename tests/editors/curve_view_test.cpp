// The parameter editor's curve view, driven directly: the value axis and
// its labels, the mouse (hit test, dragging, the age scroll bar) and the
// notice that tells the window once per change of the picture.
#include "curve_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "curve_geometry.h"
#include "editor_test_scenarios.h"
#include "parameter_edits.h"
#include "scenario_builder.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Area;
using test::Plausible;

class CurveViewTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard_{'.', ','};
};

// ----- Value axis -----

TEST_F(CurveViewTest, ValueAxisRules) {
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
        {ParameterKind::Transitions, 3, 7, 0, 1, "1.00"},  // at most 1
        {ParameterKind::Transitions, 0, 0, 0, 1, "1.00"},
        // Small rates: the next nice maximum, labels with the decimals needed.
        {ParameterKind::Transitions, 0.004, 0.03, 0, 0.05, "0.05"},
        {ParameterKind::Transitions, 0.004, 0.021, 0, 0.025, "0.025"},
    };
    for (const Case& c : cases) {
        Scenario sc = test::EmptyScenario(5, 4, 2, 3);
        std::vector<double>& array = sc.*ParameterArrayMember(c.kind);
        std::fill(array.begin(), array.end(), c.fill);
        {
            ParameterEdits probe(sc, c.kind);
            if (c.peak != 0)
                array[probe.Position(1, 2)] = c.peak;
        }
        // Another state's larger values do not count.
        ParameterEdits other(sc, c.kind);
        array[other.PositionOf(1, 0, 0, 0)] = 1e6;
        ParameterEdits e(sc, c.kind);
        const CurveView v(e);
        EXPECT_DOUBLE_EQ(v.ScaleMinimum(), c.low) << int(c.kind) << " " << c.fill;
        EXPECT_DOUBLE_EQ(v.ScaleMaximum(), c.high) << int(c.kind) << " " << c.fill;
        EXPECT_EQ(v.AxisLabels()[5], c.top) << int(c.kind) << " " << c.fill;
    }
}

TEST_F(CurveViewTest, AxisLabelsRunFromTheMinimumInFifths) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    std::fill(sc.MigrationValues.begin(), sc.MigrationValues.end(), -100);
    sc.MigrationValues[3] = 1000;
    ParameterEdits e(sc, ParameterKind::Migration);
    const std::array<std::string, 6> labels = {"-100.00", "120.00", "340.00", "560.00", "780.00", "1,000.00"};
    EXPECT_EQ(CurveView(e).AxisLabels(), labels);
}

// ----- Mouse -----

TEST_F(CurveViewTest, DraggingIsClampedToTheAxisAndFollowedByIt) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    const Dimensions d = sc.Dims();
    for (int p = 0; p < d.P; ++p)
        for (int a = 0; a < d.A; ++a)
            sc.FertilityRates[FertilityPosition(d, 0, p, a)] = 0.05 * (a + 1);  // highest 0.2 at a = 3
    ParameterEdits e(sc, ParameterKind::Fertility);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    ASSERT_DOUBLE_EQ(v.ScaleMaximum(), 0.2);
    // The highest point sits on the top line of the hit band (y = 10).
    v.Press(Area::X(3), 12);
    EXPECT_EQ(e.SelectedPoint(), int(FertilityPosition(d, 0, 0, 3)));
    EXPECT_FALSE(e.Dragging());
    std::vector<CurveViewChange> shown;
    v.Subscribe([&](const CurveViewChange& change) { shown.push_back(change); });
    v.Move(-80);  // 90 pixels above the band: half the axis again
    EXPECT_TRUE(e.Dragging());
    EXPECT_TRUE(e.UndoEnabled());
    EXPECT_DOUBLE_EQ(e.Value(0, 3), 0.3);
    // The axis grows to the next nice maximum, and its labels follow.
    EXPECT_DOUBLE_EQ(v.ScaleMaximum(), 0.5);
    EXPECT_EQ(v.AxisLabels()[5], "0.50");
    ASSERT_EQ(shown.size(), 1u);  // told once, axis included
    EXPECT_TRUE(shown[0].Axis);
    // The heights still read on the axis the drag began on.
    v.Move(-170);
    EXPECT_DOUBLE_EQ(e.Value(0, 3), 0.4);
    EXPECT_DOUBLE_EQ(v.ScaleMaximum(), 0.5);
    // Down to the middle of the band: period 1 still holds 0.2, the axis
    // returns to it.
    v.Move(100);
    EXPECT_DOUBLE_EQ(e.Value(0, 3), 0.1);
    EXPECT_DOUBLE_EQ(v.ScaleMaximum(), 0.2);
    EXPECT_EQ(shown.size(), 3u);
    // The indicators wait for the release, which leaves the picture alone.
    EXPECT_EQ(e.StateIndicator().Shown, "2.50");
    v.Release();
    EXPECT_EQ(e.StateIndicator().Shown, "2.00");
    EXPECT_EQ(e.SelectedPoint(), -1);
    EXPECT_FALSE(e.Dragging());
    EXPECT_EQ(shown.size(), 3u);

    // Without the other period's 0.2, dragging the top point down lowers the
    // axis, and a curve cannot go below 0.
    sc.FertilityRates[FertilityPosition(d, 0, 1, 3)] = 0;
    ParameterEdits lone(sc, ParameterKind::Fertility);
    CurveView lv(lone);
    lv.SetAreaSize(Area::W, Area::H);
    lv.Press(Area::X(3), 10);
    lv.Move(100);
    EXPECT_DOUBLE_EQ(lv.ScaleMaximum(), 0.15);  // now the point of age group 2
    EXPECT_EQ(lv.AxisLabels()[5], "0.15");
    lv.Release();
    lv.Press(Area::X(1), Area::H - 10 - int(std::lround(0.1 / 0.15 * 180)));
    ASSERT_NE(lone.SelectedPoint(), -1);
    lv.Move(5000);
    EXPECT_DOUBLE_EQ(lone.Value(0, 1), 0);
}

TEST_F(CurveViewTest, MigrationCannotBeDraggedBelowTheSmallestValue) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    const Dimensions d = sc.Dims();
    std::fill(sc.MigrationValues.begin(), sc.MigrationValues.end(), 10);
    sc.MigrationValues[MigrationPosition(d, 0, 1, 0, 0)] = -40;
    ParameterEdits e(sc, ParameterKind::Migration);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    v.Press(Area::X(2), 10);  // 10 is the top of the axis −40 … 10
    ASSERT_NE(e.SelectedPoint(), -1);
    v.Move(1000);
    EXPECT_DOUBLE_EQ(e.Value(0, 2), -40);
}

TEST_F(CurveViewTest, APressAwayFromEveryPointGrabsNothingButTheReleaseReruns) {
    const Scenario sc = Plausible(5, 4, 2, 2);
    ParameterEdits e(sc, ParameterKind::Mortality);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    const IndicatorText before = e.StateIndicator();
    // Drag the first age group's point to the top.
    const int y =
        Area::H - 10 - ValueToPixel(e.Value(0, 0), Area::H - 20, v.ScaleMinimum(), v.ScaleMaximum());
    v.Press(Area::X(0), y);
    ASSERT_EQ(e.SelectedPoint(), int(e.Position(0, 0)));
    v.Move(10);
    v.Release();
    const IndicatorText edited = e.StateIndicator();
    EXPECT_NE(edited, before);
    // "&Undo" restores the values but not the editor's projection.
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc.MortalityRates);
    EXPECT_FALSE(e.UndoEnabled());
    EXPECT_EQ(e.StateIndicator(), edited);
    // A press more than 10 pixels from every point: nothing is grabbed and a
    // move changes nothing, but the release reruns the projection.
    v.Press(Area::X(0) + 11, y);
    EXPECT_EQ(e.SelectedPoint(), -1);
    v.Move(10);
    EXPECT_EQ(e.WorkingValues(), sc.MortalityRates);
    EXPECT_FALSE(e.UndoEnabled());
    v.Release();
    EXPECT_EQ(e.StateIndicator(), before);
}

TEST_F(CurveViewTest, TheHitTestTakesTheFirstPointWithinTenPixels) {
    const Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    ParameterEdits e(sc, ParameterKind::Fertility);
    CurveView v(e);
    v.SetAreaSize(40, 200);  // points at x = 5, 15, 25, 35, all on the bottom line y = 190
    EXPECT_EQ(v.HitTestPoint(10, 190), int(e.Position(0, 0)));  // 5 away from two points
    EXPECT_EQ(v.HitTestPoint(21, 182), int(e.Position(0, 1)));  // √(36 + 64) = 10
    EXPECT_EQ(v.HitTestPoint(35, 179), -1);                     // 11 above
    EXPECT_EQ(v.HitTestPoint(35, 198), int(e.Position(0, 3)));
}

TEST_F(CurveViewTest, WithTwentyFiveAgeGroupsTheAgeScrollShowsTwenty) {
    Scenario sc = Plausible(5, 25, 1, 2);
    const Dimensions d = sc.Dims();
    ParameterEdits e(sc, ParameterKind::Migration);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    EXPECT_TRUE(v.AgeScrollShown());
    EXPECT_EQ(v.VisiblePoints(), 20);
    EXPECT_EQ(v.AgeScrollMaximum(), 5);
    EXPECT_EQ(v.FirstVisibleAge(), 1);  // the first age group with migrants
    v.ScrollAges(0);
    EXPECT_EQ(v.VisibleAgeLabels().front(), "0-4");
    v.ScrollAges(5);
    EXPECT_EQ(v.FirstVisibleAge(), 5);
    EXPECT_EQ(v.VisibleAgeLabels().front(), "25-29");
    EXPECT_EQ(v.VisibleAgeLabels().back(), "120+");
    v.ScrollAges(9);
    EXPECT_EQ(v.FirstVisibleAge(), 5);
    // Point 0 now stands for age group 5.
    const int y = Area::H - 10 - AxisPixel(e.Value(0, 5), Area::H - 20, v.Axis());
    v.Press(Area::X(0, 20), y);
    EXPECT_EQ(e.SelectedPoint(), int(MigrationPosition(d, 0, 0, 0, 5)));

    const Scenario small = Plausible(5, 20, 1, 2);
    ParameterEdits all(small, ParameterKind::Migration);
    const CurveView allView(all);
    EXPECT_FALSE(allView.AgeScrollShown());
    EXPECT_EQ(allView.VisiblePoints(), 20);
}

// ----- The notice -----

// Each command tells the commands' listeners once what it changed, and the
// view tells whoever shows the curves once when the picture changed.
TEST_F(CurveViewTest, EveryChangeIsToldOnce) {
    Scenario sc = Plausible(5, 25, 2, 3);
    for (double& rate : sc.MortalityRates)
        rate = std::min(rate, 0.3);  // 10 % more stays below 2/n
    ParameterEdits e(sc, ParameterKind::Mortality);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    std::vector<EditorChanges> told;
    std::vector<CurveViewChange> shown;
    e.Subscribe([&](EditorChanges changes) { told.push_back(changes); });
    v.Subscribe([&](const CurveViewChange& change) { shown.push_back(change); });

    using P = EditorPart;
    const EditorChanges all = P::Curves | P::AxisRange | P::Indicators | P::Undo;
    const int bottom = Area::H - 10;
    struct Case {
        const char* command;
        std::function<void()> run;
        EditorChanges told;  // empty: no notice
        int shown;           // pictures: 0 or 1
        bool axis, ages;
    };
    const Case cases[] = {
        {"another state", [&] { e.SelectItem(1); }, P::Curves | P::AxisRange | P::Indicators, 1, true, false},
        {"another sex", [&] { e.SelectSex(1); }, P::Curves | P::AxisRange | P::Indicators, 1, true, false},
        {"another period", [&] { e.ScrollPeriod(1995); }, P::Curves | P::Indicators, 1, false, false},
        {"inside a period", [&] { e.ScrollPeriod(1997); }, {}, 0, false, false},
        {"other ages", [&] { v.ScrollAges(3); }, {}, 1, false, true},
        {"log scale", [&] { v.SetLogScale(true); }, {}, 1, true, false},
        {"linear scale", [&] { v.SetLogScale(false); }, {}, 1, true, false},
        {"a press on no point", [&] { v.Press(0, 0); }, {}, 0, false, false},
        {"a move with nothing grabbed", [&] { v.Move(10); }, {}, 0, false, false},
        {"the release", [&] { v.Release(); }, P::Indicators, 0, false, false},
        {"a", [&] { e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 10); }, all, 1, true, false},
        {"a refused", [&] { e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -150); }, {}, 0, false, false},
        {"undo", [&] { e.RestoreUndoSnapshot(); }, P::Curves | P::Indicators | P::Undo, 1, false, false},
        {"interpolation", [&] { e.Interpolate(1990, 2000); }, P::Curves | P::Indicators | P::Undo, 1, false,
         false},
        {"typed values", [&] { e.ApplyGridValues(std::vector<double>(25, 0.01)); }, all, 1, true, false},
        {"a press on the first point", [&] { v.Press(Area::X(0, 20), bottom); }, {}, 0, false, false},
        {"the first move", [&] { v.Move(bottom - 50); }, P::Curves | P::AxisRange | P::Undo, 1, true, false},
        {"the next move", [&] { v.Move(bottom - 60); }, P::Curves | P::AxisRange, 1, true, false},
        {"its release", [&] { v.Release(); }, P::Indicators, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        told.clear();
        shown.clear();
        c.run();
        if (c.told.Empty()) {
            EXPECT_TRUE(told.empty());
        } else {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_TRUE(told[0] == c.told);
        }
        ASSERT_EQ(int(shown.size()), c.shown);
        if (c.shown == 1) {
            EXPECT_EQ(shown[0].Axis, c.axis);
            EXPECT_EQ(shown[0].Ages, c.ages);
        }
    }
    // The typed values, then age group 3's point dragged up from them.
    EXPECT_DOUBLE_EQ(e.Value(1, 4), 0.01);
    EXPECT_GT(e.Value(1, 3), 0.01);
}

// A view that goes leaves the commands it showed: later commands tell only
// the listeners that remain.
TEST_F(CurveViewTest, AViewThatGoesIsToldNoMore) {
    const Scenario sc = Plausible(5, 4, 2, 2);
    ParameterEdits e(sc, ParameterKind::Fertility);
    int shown = 0;
    {
        CurveView first(e);
        first.Subscribe([&](const CurveViewChange&) { ++shown; });
        e.SelectItem(1);
    }
    CurveView second(e);
    e.SelectItem(0);
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(second.ScaleMaximum(), CurveView(e).ScaleMaximum());
}

}  // namespace
}  // namespace roz
