// The parameter editor's undo, copies, changes and interpolation, driven on
// the commands directly.
#include <gtest/gtest.h>

#include <cmath>

#include "curve_view.h"
#include "editor_test_scenarios.h"
#include "parameter_edits.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Plausible;

// These tests run the copy, change, interpolation and undo commands on a ParameterEdits built from
// a scenario and compare its working values with that scenario, which no test alters. Original
// reads the value before a command and At the one after it, both through MortalityPosition with
// the same order of state, period, sex and age. The dimensions are taken from the scenario, so
// that member has to be declared ahead of them.
class CopyTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard_{'.', ','};
    Scenario sc_ = Plausible(5, 4, 3, 5);
    Dimensions d_ = sc_.Dims();
    double Original(int s, int p, int x, int a) const {
        return sc_.MortalityRates[MortalityPosition(d_, s, p, x, a)];
    }
    static double At(const ParameterEdits& e, int s, int p, int x, int a) {
        return e.WorkingValues()[MortalityPosition(e.Dims(), s, p, x, a)];
    }
};

TEST_F(CopyTest, BCopiesTheCurrentShapeWithAnIncreasePerPeriod) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectItem(1);
    e.ScrollPeriod(1995);  // the second of five periods
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 10));
    // Ten percent is compounded from the current period on: period 1 keeps its curve, period 3
    // gets 1.1 * 1.1 = 1.21 times it.
    const double factors[] = {1, 1, 1.1, 1.21, 1.331};
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            // Period 0 lies before the current one and keeps its own values; the later ones lose
            // theirs and are all derived from period 1.
            const double expected = p == 0 ? Original(1, 0, 0, a) : Original(1, 1, 0, a) * factors[p];
            EXPECT_NEAR(At(e, 1, p, 0, a), expected, 1e-15) << p << " " << a;
            EXPECT_EQ(At(e, 1, p, 1, a), Original(1, p, 1, a));  // the other sex
            EXPECT_EQ(At(e, 0, p, 0, a), Original(0, p, 0, a));  // other states
        }
    // With 0 the curve goes unchanged into every later period.
    e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 0);
    // The first copy left period 1 as it was, so copying from it again gives the original curve
    // and not a second increase.
    EXPECT_EQ(At(e, 1, 4, 0, 2), Original(1, 1, 0, 2));
    e.RestoreUndoSnapshot();
    EXPECT_NEAR(At(e, 1, 4, 0, 2), Original(1, 1, 0, 2) * 1.331, 1e-15);
}

TEST_F(CopyTest, AChangesEveryPeriod) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectCopyAll(true);
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -50));
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            // Minus 50 percent is a factor of 0.5, and halving is exact in binary, so no tolerance
            // is needed here.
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
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectTargetSex(1);  // males shown, "female" the target
    // With 0 percent the command is a plain copy from the shown sex to the target sex, period by
    // period.
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 0));
    for (int p = 0; p < 5; ++p)
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(At(e, 0, p, 1, a), Original(0, p, 0, a));
            EXPECT_EQ(At(e, 0, p, 0, a), Original(0, p, 0, a));
        }
    // Showing females again makes them the target, too.
    e.SelectSex(1);
    // Selecting a sex resets the target chosen earlier, so SelectTargetSex has to come after
    // SelectSex.
    e.SelectSex(0);
    EXPECT_EQ(e.TargetSex(), 0);
}

TEST_F(CopyTest, IntoASelectedState) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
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
    // Undoing first brings back the original values and uses up the snapshot, so the enabled undo
    // below stems from the next command alone.
    e.RestoreUndoSnapshot();
    // 50 percent rather than 0, so that a write to any state would show.
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 50));
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
    EXPECT_TRUE(e.UndoEnabled());
    // "current state" again: the source is its own target.
    e.SelectIntoSelected(false);
    EXPECT_EQ(e.TargetItem(), -1);
}

TEST_F(CopyTest, IntoASelectedPairOfStates) {
    ParameterEdits e(sc_, ParameterKind::Transitions);  // pairs 0→1, 0→2, 1→0, 1→2, 2→0, 2→1
    e.SelectItem(0);
    e.SelectIntoSelected(true);
    // Each source state has two pairs, so position 4 is 2 * 2 + 0, the first pair of state 2.
    e.SelectTargetItem(4);  // 2 -> 0
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100));
    const Dimensions& d = d_;
    // TransitionPosition takes the period first, unlike MortalityPosition: here period 3, from 2
    // to 0, sex 0, age 1. Plus 100 percent doubles the value taken from pair 0 -> 1.
    EXPECT_DOUBLE_EQ(e.WorkingValues()[TransitionPosition(d, 3, 2, 0, 0, 1)],
                     2 * sc_.TransitionRates[TransitionPosition(d, 3, 0, 1, 0, 1)]);
    EXPECT_EQ(e.WorkingValues()[TransitionPosition(d, 3, 0, 1, 0, 1)],
              sc_.TransitionRates[TransitionPosition(d, 3, 0, 1, 0, 1)]);
}

TEST_F(CopyTest, PercentagesThatAreNoNumbersChangeNothing) {
    {
        const test::SeparatorGuard comma(',', '.');
        EXPECT_EQ(ParameterEdits::InitialPercentageText(), "0,0");
        EXPECT_EQ(ParameterEdits::ReadPercentage("0,0"), 0.0);
        EXPECT_EQ(ParameterEdits::ReadPercentage("-12,5"), -12.5);
        // With the comma as decimal separator the point is refused, neither read as a decimal
        // point nor skipped to give 15.
        EXPECT_EQ(ParameterEdits::ReadPercentage("1.5"), std::nullopt);
    }
    EXPECT_EQ(ParameterEdits::InitialPercentageText(), "0.0");
    EXPECT_EQ(ParameterEdits::ReadPercentage(" 10 "), 10.0);
    for (const char* text : {"", "abc", "1e3", "5%", "--1", "nan"})
        EXPECT_EQ(ParameterEdits::ReadPercentage(text), std::nullopt) << text;

    // A percentage whose results overflow is refused as a whole.
    ParameterEdits e(sc_, ParameterKind::Mortality);
    // The factor is about 1e298 per period, so its square in the second period after the current
    // one exceeds the range of a double. Not even the first period's finite results are kept, and
    // no snapshot is taken.
    EXPECT_FALSE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 1e300));
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
    EXPECT_FALSE(e.UndoEnabled());
}

TEST_F(CopyTest, UndoHasOneLevel) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectCopyAll(true);
    e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100);
    const std::vector<double> doubled = e.WorkingValues();
    e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 100);
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), doubled);
    EXPECT_FALSE(e.UndoEnabled());
    // The snapshot stays readable after the undo but can't be restored again; the fourfold values
    // are gone.
    EXPECT_EQ(e.UndoValues(), doubled);
}

// ----- Interpolation -----

TEST_F(CopyTest, InterpolationInThirds) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectItem(1);
    e.SelectSex(1);
    CurveView view(e);
    const double axis = view.ScaleMaximum();
    int shown = 0;
    view.Subscribe([&](const CurveViewChange& change) {
        ++shown;
        EXPECT_FALSE(change.Axis);
    });
    // The arguments are years, not period indices: with five-year periods 2005 is (2005 - 1990) /
    // 5 = 3.
    e.Interpolate(1990, 2005);  // periods 0 and 3
    for (int a = 0; a < 4; ++a) {
        const double v0 = Original(1, 0, 1, a), v3 = Original(1, 3, 1, a);
        // Each inner period moves a third of the way on: from 0.03 to 0.06 they get 0.04 and 0.05.
        // The end periods must stay exactly equal, as must period 4 beyond them.
        EXPECT_DOUBLE_EQ(At(e, 1, 1, 1, a), v0 + (v3 - v0) / 3);
        EXPECT_DOUBLE_EQ(At(e, 1, 2, 1, a), v0 + (v3 - v0) * 2 / 3);
        EXPECT_EQ(At(e, 1, 0, 1, a), v0);
        EXPECT_EQ(At(e, 1, 3, 1, a), v3);
        EXPECT_EQ(At(e, 1, 4, 1, a), Original(1, 4, 1, a));
        EXPECT_EQ(At(e, 1, 1, 0, a), Original(1, 1, 0, a));  // the other sex
    }
    EXPECT_EQ(view.ScaleMaximum(), axis);  // the axis is not recomputed
    // Eight values change, four ages in two periods, but the view reports them as one change.
    EXPECT_EQ(shown, 1);
    e.RestoreUndoSnapshot();
    EXPECT_EQ(e.WorkingValues(), sc_.MortalityRates);
}

}  // namespace
}  // namespace roz
