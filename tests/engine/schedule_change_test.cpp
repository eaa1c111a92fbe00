// Changing schedules by a percentage: every shared case against the cells
// worked out one by one, the value grid's limits with the first offending
// value named, copies from a source schedule, and the scopes themselves.
#include "schedule_change.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scenario_builder.h"
#include "scenario_file.h"
#include "schedule_change_cases.h"
#include "separator_guard.h"

namespace roz {
namespace {

Scenario FourRegions() {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(ROZ_EXAMPLES_DIR "/four-regions.roz", scenario).Ok);
    return scenario;
}

bool Picks(const std::optional<int>& chosen, int value) {
    return !chosen || *chosen == value;
}

// Whether cell k of the kind's array lies in the scope, from the layout of
// the array itself.
bool CellInScope(const Dimensions& d, ScheduleKind kind, const ScheduleScope& scope, std::size_t k) {
    const std::size_t A = std::size_t(d.A);
    if (kind == ScheduleKind::Fertility) {
        const std::size_t block = k / A;  // s·P + p
        return Picks(scope.State, int(block / d.P)) && Picks(scope.Period, int(block % d.P));
    }
    if (kind != ScheduleKind::Transit) {
        const std::size_t block = k / A;  // (s·P + p)·2 + x
        const int x = int(block % 2), p = int(block / 2 % d.P), s = int(block / 2 / d.P);
        return Picks(scope.State, s) && Picks(scope.Period, p) && Picks(scope.Sex, x);
    }
    const std::size_t block = k / A;  // ((p·S + o)·S + t)·2 + x
    const int x = int(block % 2), t = int(block / 2 % d.S), o = int(block / 2 / d.S % d.S);
    const int p = int(block / 2 / d.S / d.S);
    return o != t && Picks(scope.State, o) && Picks(scope.Period, p) && Picks(scope.Sex, x);
}

TEST(ScheduleChange, EverySharedCaseChangesExactlyItsCells) {
    const test::SeparatorGuard dot('.', ',');
    const Scenario scenario = FourRegions();
    const Dimensions d = scenario.Dims();
    for (const test::ChangeCase& c : test::kChangeCases) {
        SCOPED_TRACE(test::CaseName(c));
        const ScheduleKind kind = test::KindOf(c);
        const ScheduleScope scope = test::ScopeOf(c, scenario);
        const std::vector<double>& original = ScheduleArrayOf(scenario, kind);
        const ScheduleChange change = ChangeByPercentage(d, kind, original, scope, test::PercentOf(c));
        if (c.Refused) {
            ASSERT_FALSE(change.Ok());
            EXPECT_EQ(change.Refusal->Message.Title, c.Refused);
            EXPECT_TRUE(change.Values.empty());
            continue;
        }
        ASSERT_TRUE(change.Ok()) << change.Refusal->Message.Text;
        ASSERT_EQ(change.Values.size(), original.size());
        const double factor = 1 + test::PercentOf(c) / 100;
        std::size_t changed = 0;
        for (std::size_t k = 0; k < original.size(); ++k) {
            const bool in = CellInScope(d, kind, scope, k);
            changed += in ? 1 : 0;
            EXPECT_EQ(change.Values[k], in ? original[k] * factor : original[k]) << k;
        }
        EXPECT_EQ(changed, std::size_t(change.Schedules) * std::size_t(d.A));
        EXPECT_GT(change.Schedules, 0);
    }
}

TEST(ScheduleChange, ScopesCountTheirSchedules) {
    const Dimensions d{5, 4, 3, 2};
    const struct {
        ScheduleKind Kind;
        ScheduleScope Scope;
        std::size_t Count;
    } cases[] = {
        {ScheduleKind::Fertility, {}, 6},
        {ScheduleKind::Fertility, {1, {}, 0, {}}, 2},  // fertility has no sex to pick
        {ScheduleKind::Mortality, {}, 12},
        {ScheduleKind::Migration, {2, {}, 1, 0}, 1},
        {ScheduleKind::Transit, {}, 2 * 6 * 2},  // every pair but a state with itself
        {ScheduleKind::Transit, {0, {}, {}, {}}, 2 * 2 * 2},
        {ScheduleKind::Transit, {0, 2, 1, 1}, 1},
        {ScheduleKind::Transit, {1, 1, {}, {}}, 0},  // a state with itself
        {ScheduleKind::Mortality, {3, {}, {}, {}}, 0},
        {ScheduleKind::Mortality, {-1, {}, {}, {}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchedulesInScope(d, c.Kind, c.Scope).size(), c.Count);
    EXPECT_TRUE(SchedulesInScope({5, 4, 1, 2}, ScheduleKind::Transit, {}).empty());
}

TEST(ScheduleChange, TheFirstOffendingValueIsNamed) {
    const test::SeparatorGuard comma(',', '.');
    Scenario sc = test::EmptyScenario(5, 4, 2, 2);
    sc.Header.StateNamesText = "Capital;Coast;";
    const Dimensions d = sc.Dims();
    sc.MortalityRates.assign(d.MortalityCells(), 0.01);
    sc.MortalityRates[MortalityPosition(d, 1, 0, 1, 3)] = 0.2;  // doubles to 0.4 = 2/n
    sc.MortalityRates[MortalityPosition(d, 1, 1, 0, 2)] = 0.3;  // later in the array
    const ScheduleChange change = ChangeByPercentage(d, ScheduleKind::Mortality, sc.MortalityRates, {}, 100);
    ASSERT_FALSE(change.Ok());
    const ScheduleRefusal& refusal = *change.Refusal;
    EXPECT_EQ(refusal.Message.Title, "Value");
    EXPECT_EQ(refusal.Message.Text, "In this case value should not be equal or larger than 0,4!");
    EXPECT_EQ(refusal.Schedule, (ScheduleIndex{1, -1, 1, 0}));
    EXPECT_EQ(refusal.AgeGroup, 3);
    EXPECT_EQ(RefusalPlace(sc.Header, ScheduleKind::Mortality, refusal),
              "Coast, females, 1990 - 1995, age group 15+: 0,4");
    // Males only: the later rate is the first.
    const ScheduleChange males =
        ChangeByPercentage(d, ScheduleKind::Mortality, sc.MortalityRates, {{}, {}, 0, {}}, 100);
    ASSERT_FALSE(males.Ok());
    EXPECT_EQ(RefusalPlace(sc.Header, ScheduleKind::Mortality, *males.Refusal),
              "Coast, males, 1995 - 2000, age group 10-14: 0,6");
}

TEST(ScheduleChange, LimitsOfEachKind) {
    const Dimensions d{5, 1, 2, 1};
    const double largest = std::numeric_limits<double>::max();
    const struct {
        ScheduleKind Kind;
        double Value, Percent;
        ValueCheck Check;  // Valid: accepted
    } cases[] = {
        {ScheduleKind::Fertility, 0.1, -100, ValueCheck::Valid},
        {ScheduleKind::Fertility, -0.1, 0, ValueCheck::BelowZero},  // a value the grid refuses stays refused
        {ScheduleKind::Fertility, largest, 100, ValueCheck::NotANumber},
        {ScheduleKind::Mortality, 0.2, 99.9999, ValueCheck::Valid},
        {ScheduleKind::Mortality, 0.2, 99.99999,
         ValueCheck::MortalityTooLarge},  // 0.39999999 is saved as 0.4
        {ScheduleKind::Mortality, 0.2, 100, ValueCheck::MortalityTooLarge},
        {ScheduleKind::Transit, 0.5, 100, ValueCheck::Valid},  // exactly 1
        {ScheduleKind::Transit, 0.5, 100.00002, ValueCheck::AboveOne},
        {ScheduleKind::Migration, -500, 300, ValueCheck::Valid},
        {ScheduleKind::Migration, 500, -100, ValueCheck::Valid},
    };
    for (const auto& c : cases) {
        const std::vector<double> values(ScheduleArrayCells(d, c.Kind), c.Value);
        const ScheduleChange change = ChangeByPercentage(d, c.Kind, values, {}, c.Percent);
        SCOPED_TRACE(c.Percent);
        if (c.Check == ValueCheck::Valid) {
            EXPECT_TRUE(change.Ok());
            continue;
        }
        ASSERT_FALSE(change.Ok());
        EXPECT_EQ(change.Refusal->Message.Text, ValueCheckMessage(c.Check, d.n).Text);
        EXPECT_EQ(change.Refusal->AgeGroup, 0);
    }
}

TEST(ScheduleChange, PercentagesThatCannotBeAppliedAreRefusedFirst) {
    const Dimensions d{5, 4, 2, 2};
    const std::vector<double> zeros(d.MigrationCells(), 0.0);
    for (const double r : {-100.0000001, -150.0, -1e300, std::nan(""), HUGE_VAL}) {
        const ScheduleChange change = ChangeByPercentage(d, ScheduleKind::Migration, zeros, {}, r);
        ASSERT_FALSE(change.Ok()) << r;
        EXPECT_FALSE(change.Refusal->Schedule);
        EXPECT_EQ(change.Refusal->Message.Title, std::isfinite(r) ? "Change" : "Value");
    }
    EXPECT_EQ(PercentageBelowLimitMessage().Text, "The percentage should not be smaller than -100!");
    EXPECT_TRUE(ChangeByPercentage(d, ScheduleKind::Migration, zeros, {}, -100).Ok());
}

TEST(ScheduleChange, ASourceIsCopiedIntoItsTargetsPeriodByPeriod) {
    Scenario sc = test::PositionCodedScenario();
    const Dimensions d = sc.Dims();
    // North's males into South's females, scaled by 1.5.
    const std::vector<double>& g = sc.MigrationValues;
    const ScheduleChange change =
        ChangeByPercentage(d, ScheduleKind::Migration, g, {1, {}, 1, {}}, 50, ScheduleSource{0, -1, 0});
    ASSERT_TRUE(change.Ok());
    for (int p = 0; p < d.P; ++p)
        for (int a = 0; a < d.A; ++a) {
            EXPECT_EQ(change.Values[MigrationPosition(d, 1, p, 1, a)],
                      g[MigrationPosition(d, 0, p, 0, a)] * 1.5);
            EXPECT_EQ(change.Values[MigrationPosition(d, 1, p, 0, a)], g[MigrationPosition(d, 1, p, 0, a)]);
            EXPECT_EQ(change.Values[MigrationPosition(d, 0, p, 0, a)], g[MigrationPosition(d, 0, p, 0, a)]);
        }
    // A pair into another pair.
    std::vector<double> transitions(d.TransitionCells(), 0.0);
    transitions[TransitionPosition(d, 1, 0, 1, 1, 2)] = 0.25;
    const ScheduleChange pairs = ChangeByPercentage(d, ScheduleKind::Transit, transitions, {1, 0, 1, {}}, 100,
                                                    ScheduleSource{0, 1, 1});
    ASSERT_TRUE(pairs.Ok());
    EXPECT_EQ(pairs.Values[TransitionPosition(d, 1, 1, 0, 1, 2)], 0.5);
    EXPECT_EQ(pairs.Values[TransitionPosition(d, 1, 0, 1, 1, 2)], 0.25);
    EXPECT_EQ(pairs.Schedules, 2);
}

TEST(ScheduleChange, CellsTheArrayLacksAreLeftOut) {
    const Dimensions d{5, 4, 2, 2};
    const std::vector<double> shorter(d.FertilityCells() - 2, 0.1);
    const ScheduleChange change = ChangeByPercentage(d, ScheduleKind::Fertility, shorter, {}, 100);
    ASSERT_TRUE(change.Ok());
    EXPECT_EQ(change.Values, std::vector<double>(shorter.size(), 0.2));
    EXPECT_EQ(change.Schedules, 4);
}

TEST(ScheduleChange, SchedulesAreNamedAsTheEditorListsThem) {
    Scenario sc = test::PositionCodedScenario();
    EXPECT_EQ(ScheduleName(sc.Header, ScheduleKind::Fertility, {1, -1, 0, 1}), "South, 1995 - 2000");
    EXPECT_EQ(ScheduleName(sc.Header, ScheduleKind::Migration, {0, -1, 1, 0}), "North, females, 1990 - 1995");
    EXPECT_EQ(ScheduleName(sc.Header, ScheduleKind::Transit, {1, 0, 0, 1}),
              "South -> North, males, 1995 - 2000");
    sc.Header.StateNamesText = ";South;";
    EXPECT_EQ(ScheduleName(sc.Header, ScheduleKind::Fertility, {0, -1, 0, 0}), "state 1, 1990 - 1995");
}

}  // namespace
}  // namespace roz
