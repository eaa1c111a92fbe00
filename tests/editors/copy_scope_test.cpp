// The copy sentence's scope, driven on the editor's commands directly: "all states"
// (for transitions all pairs) and "both sexes" make "a" and "b" reach every
// schedule in one step, each from its own values; the target follows the
// shown sex unless both sexes are chosen; "b" is held to the value grid's
// limits as "a" is.
#include <gtest/gtest.h>

#include "parameter_edits.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "separator_guard.h"
#include "value_grid_form.h"

namespace roz {
namespace {

const ParameterKind kKinds[] = {ParameterKind::Fertility, ParameterKind::Mortality, ParameterKind::Migration,
                                ParameterKind::Transitions};

class CopyScopeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", sc_).Ok);
    }
    // Every schedule of the kind: "all states" and, where there is a sex,
    // "both sexes".
    static void TargetEverySchedule(ParameterEdits& e) {
        e.SelectTargetStates(CopyTargetStates::All);
        if (e.HasSex())
            e.SelectTargetSex(ParameterEdits::kBothSexes);
    }
    const std::vector<double>& Original(ParameterKind kind) const { return ParameterArrayOf(sc_, kind); }

    test::SeparatorGuard guard_{'.', ','};
    Scenario sc_;
};

TEST_F(CopyScopeTest, AWithAllStatesAndBothSexesScalesEveryScheduleInOneStep) {
    for (ParameterKind kind : kKinds) {
        SCOPED_TRACE(ParameterCaption(kind));
        ParameterEdits e(sc_, kind);
        e.SelectItem(1);  // what is shown plays no part
        e.SelectSex(1);
        TargetEverySchedule(e);
        const ScheduleScope scope = e.CopyTargetScope();
        EXPECT_FALSE(scope.State || scope.Destination || scope.Sex || scope.Period);
        EXPECT_TRUE(e.CopyReachesMany());
        EXPECT_FALSE(e.CopySource());

        const IndicatorText total = e.TotalIndicator();
        e.SelectCopyAll(true);
        ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -10));
        const ScheduleChange expected = ChangeByPercentage(sc_.Dims(), kind, Original(kind), {}, -10);
        EXPECT_EQ(e.WorkingValues(), expected.Values);
        EXPECT_EQ(expected.Schedules, int(SchedulesInScope(sc_.Dims(), kind, {}).size()));
        // The editor's projection ran again: the whole population's indicator follows.
        if (kind != ParameterKind::Transitions) {
            EXPECT_NE(e.TotalIndicator().Shown, total.Shown);
        }
        // One snapshot: one "&Undo" gives back every schedule.
        EXPECT_TRUE(e.UndoEnabled());
        e.RestoreUndoSnapshot();
        EXPECT_EQ(e.WorkingValues(), Original(kind));
    }
}

TEST_F(CopyScopeTest, ManyTargetsEachChangeFromTheirOwnValues) {
    const Dimensions d = sc_.Dims();
    const std::vector<double>& m = Original(ParameterKind::Mortality);
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectItem(2);
    e.SelectCopyAll(true);

    // All states, females, while males are shown: every state's own females.
    e.SelectTargetStates(CopyTargetStates::All);
    e.SelectTargetSex(1);
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, 20));
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int a = 0; a < d.A; ++a) {
                EXPECT_DOUBLE_EQ(e.WorkingValues()[MortalityPosition(d, s, p, 1, a)],
                                 m[MortalityPosition(d, s, p, 1, a)] * 1.2);
                EXPECT_EQ(e.WorkingValues()[MortalityPosition(d, s, p, 0, a)],
                          m[MortalityPosition(d, s, p, 0, a)]);
            }

    // The current state, both sexes: each sex its own, no copy of the shown one.
    e.RestoreUndoSnapshot();
    e.SelectTargetStates(CopyTargetStates::Current);
    e.SelectTargetSex(ParameterEdits::kBothSexes);
    ASSERT_TRUE(e.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -50));
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a) {
                    const std::size_t k = MortalityPosition(d, s, p, x, a);
                    EXPECT_EQ(e.WorkingValues()[k], s == 2 ? m[k] * 0.5 : m[k]);
                }

    // "b" on every schedule: each carries its own shape of the shown period on.
    for (ParameterKind kind : kKinds) {
        SCOPED_TRACE(ParameterCaption(kind));
        ParameterEdits b(sc_, kind);
        b.ScrollPeriod(2000);  // the third period
        TargetEverySchedule(b);
        ASSERT_TRUE(b.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 2.5));
        EXPECT_EQ(b.WorkingValues(), CopyShapeWithIncrease(d, kind, Original(kind), {}, 2, 2.5).Values);
        b.RestoreUndoSnapshot();
        EXPECT_EQ(b.WorkingValues(), Original(kind));
    }
}

TEST_F(CopyScopeTest, TheTargetChoices) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
    EXPECT_EQ(e.TargetStates(), CopyTargetStates::Current);
    EXPECT_EQ(e.AllStatesCaption(), std::string("all states"));
    EXPECT_EQ(ParameterEdits(sc_, ParameterKind::Transitions).AllStatesCaption(), std::string("all pairs"));

    // "selected states:" starts at the shown item; the other choices have none.
    e.SelectItem(3);
    e.SelectTargetStates(CopyTargetStates::Selected);
    EXPECT_TRUE(e.IntoSelected());
    EXPECT_EQ(e.TargetItem(), 3);
    e.SelectTargetItem(1);
    EXPECT_EQ(e.CopyTargetScope().State, 1);
    EXPECT_FALSE(e.CopyReachesMany());
    ASSERT_TRUE(e.CopySource());
    EXPECT_EQ(e.CopySource()->State, 3);
    e.SelectTargetStates(CopyTargetStates::All);
    EXPECT_FALSE(e.IntoSelected());
    EXPECT_EQ(e.TargetItem(), -1);
    e.SelectTargetItem(2);  // only "selected states:" takes an item
    EXPECT_EQ(e.TargetItem(), -1);

    // The target sex follows the shown sex, but "both sexes" stays.
    e.SelectSex(1);
    EXPECT_EQ(e.TargetSex(), 1);
    e.SelectTargetSex(ParameterEdits::kBothSexes);
    e.SelectSex(0);
    EXPECT_EQ(e.TargetSex(), ParameterEdits::kBothSexes);
    EXPECT_FALSE(e.CopyTargetScope().Sex);
    e.SelectTargetSex(7);  // no sex: males
    EXPECT_EQ(e.TargetSex(), 0);

    // Fertility has no sex: "both sexes" makes no difference to its scope.
    ParameterEdits f(sc_, ParameterKind::Fertility);
    f.SelectTargetSex(ParameterEdits::kBothSexes);
    EXPECT_FALSE(f.CopyReachesMany());
    EXPECT_EQ(f.CopyTargetScope().State, 0);
}

TEST_F(CopyScopeTest, BIsHeldToTheGridsLimits) {
    ParameterEdits e(sc_, ParameterKind::Mortality);
    e.SelectItem(1);
    e.SelectSex(1);
    // +100 % a period from the first: rates reach 2/n in some later period.
    EXPECT_FALSE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 100));
    EXPECT_EQ(e.WorkingValues(), Original(ParameterKind::Mortality));
    EXPECT_FALSE(e.UndoEnabled());
    ASSERT_TRUE(e.ChangeRefusal());
    const std::optional<ScheduleMessage> message = e.ChangeRefusalMessage();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Title, "Value");
    // The second line names the offending value: Coast's females, a later
    // period, the age group and the value.
    const std::size_t line = message->Text.find('\r');
    ASSERT_NE(line, std::string::npos) << message->Text;
    EXPECT_EQ(message->Text.substr(line + 1).rfind("Coast, females, ", 0), 0u) << message->Text;
    EXPECT_NE(message->Text.find("age group "), std::string::npos);

    // Below −100 %: refused before anything is computed, with no place.
    EXPECT_FALSE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, -150));
    EXPECT_EQ(e.ChangeRefusalMessage()->Text, "The percentage should not be smaller than -100!");
    EXPECT_EQ(e.WorkingValues(), Original(ParameterKind::Mortality));

    // A change that fits clears the refusal.
    EXPECT_TRUE(e.ApplyCopyOrChange(CopyCommand::CopyCurrentShape, 1));
    EXPECT_FALSE(e.ChangeRefusal());
    EXPECT_TRUE(e.UndoEnabled());
}

}  // namespace
}  // namespace roz
