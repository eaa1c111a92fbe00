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

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns a Scenario. After a failed read the tests go on with whatever the scenario holds.
Scenario FourRegions() {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(ROZ_EXAMPLES_DIR "/four-regions.roz", scenario).Ok);
    return scenario;
}

// An unset choice means no restriction, so it matches any value.
bool Picks(const std::optional<int>& chosen, int value) {
    return !chosen || *chosen == value;
}

// Whether cell k of the kind's array lies in the scope, from the layout of
// the array itself.
bool CellInScope(const Dimensions& d, ParameterKind kind, const ScheduleScope& scope, std::size_t k) {
    // Works backwards from the index, independently of the position functions: dividing by A drops
    // the age, and the remaining block number is taken apart by remainder and division. For
    // fertility with A = 4 and P = 2, cell 13 lies in block 3, which is state 1, period 1. The
    // scope's sex is not asked, as fertility has none.
    const std::size_t A = std::size_t(d.A);
    if (kind == ParameterKind::Fertility) {
        const std::size_t block = k / A;  // s·P + p
        return Picks(scope.State, int(block / d.P)) && Picks(scope.Period, int(block % d.P));
    }
    if (kind != ParameterKind::Transitions) {
        // Sex varies fastest, then period, then state. With A = 4 and P = 2, cell 45 lies in block
        // 11: sex 1, and 11 / 2 = 5 gives period 1 of state 2.
        const std::size_t block = k / A;  // (s·P + p)·2 + x
        const int x = int(block % 2), p = int(block / 2 % d.P), s = int(block / 2 / d.P);
        return Picks(scope.State, s) && Picks(scope.Period, p) && Picks(scope.Sex, x);
    }
    const std::size_t block = k / A;  // ((p·S + o)·S + t)·2 + x
    // Here the period is the slowest index, unlike in the other kinds. With A = 4 and S = 3, cell
    // 61 lies in block 15: sex 1, and 15 / 2 = 7 gives t = 1, o = 2 and period 0.
    const int x = int(block % 2), t = int(block / 2 % d.S), o = int(block / 2 / d.S % d.S);
    const int p = int(block / 2 / d.S / d.S);
    // The cells of a state paired with itself exist in the array but belong to no scope. The
    // scope's state is compared with the origin o.
    return o != t && Picks(scope.State, o) && Picks(scope.Period, p) && Picks(scope.Sex, x);
}

// Runs the shared table of cases on one scenario. A case with Refused set expects that title and
// no values; the others must scale the cells in scope and leave the rest untouched, cell by cell.
TEST(ScheduleChange, EverySharedCaseChangesExactlyItsCells) {
    const test::SeparatorGuard dot('.', ',');
    const Scenario scenario = FourRegions();
    const Dimensions d = scenario.Dims();
    for (const test::ChangeCase& c : test::kChangeCases) {
        SCOPED_TRACE(test::CaseName(c));
        const ParameterKind kind = test::KindOf(c);
        const ScheduleScope scope = test::ScopeOf(c, scenario);
        const std::vector<double>& original = ParameterArrayOf(scenario, kind);
        const ScheduleChange change = ChangeByPercentage(d, kind, original, scope, test::PercentOf(c));
        if (c.Refused) {
            ASSERT_FALSE(change.Ok());
            EXPECT_EQ(change.Refusal->Message.Title, c.Refused);
            EXPECT_TRUE(change.Values.empty());
            continue;
        }
        ASSERT_TRUE(change.Ok()) << change.Refusal->Message.Text;
        ASSERT_EQ(change.Values.size(), original.size());
        // The comparison below is exact, so the factor has to be worked out in full before it is
        // multiplied in: 50 % gives 1 + 50 / 100 = 1.5. Scaling and then adding could differ in
        // the last bit.
        const double factor = 1 + test::PercentOf(c) / 100;
        std::size_t changed = 0;
        for (std::size_t k = 0; k < original.size(); ++k) {
            const bool in = CellInScope(d, kind, scope, k);
            changed += in ? 1 : 0;
            EXPECT_EQ(change.Values[k], in ? original[k] * factor : original[k]) << k;
        }
        // Ties the reported number of schedules to the cells in scope, counted independently. The
        // next check keeps a case whose scope matches nothing from passing unnoticed.
        EXPECT_EQ(changed, std::size_t(change.Schedules) * std::size_t(d.A));
        EXPECT_GT(change.Schedules, 0);
    }
}

TEST(ScheduleChange, ScopesCountTheirSchedules) {
    // The counts follow from these numbers: 3 * 2 = 6 fertility schedules, 12 for mortality with
    // two sexes, and for transitions 2 periods * 6 ordered pairs * 2 sexes = 24. Scopes list
    // state, second state, sex and period. A state outside the range, 3 or -1, gives an empty
    // scope instead of an error.
    const Dimensions d{5, 4, 3, 2};
    const struct {
        ParameterKind Kind;
        ScheduleScope Scope;
        std::size_t Count;
    } cases[] = {
        {ParameterKind::Fertility, {}, 6},
        {ParameterKind::Fertility, {1, {}, 0, {}}, 2},  // fertility has no sex to pick
        {ParameterKind::Mortality, {}, 12},
        {ParameterKind::Migration, {2, {}, 1, 0}, 1},
        {ParameterKind::Transitions, {}, 2 * 6 * 2},  // every pair but a state with itself
        {ParameterKind::Transitions, {0, {}, {}, {}}, 2 * 2 * 2},
        {ParameterKind::Transitions, {0, 2, 1, 1}, 1},
        {ParameterKind::Transitions, {1, 1, {}, {}}, 0},  // a state with itself
        {ParameterKind::Mortality, {3, {}, {}, {}}, 0},
        {ParameterKind::Mortality, {-1, {}, {}, {}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SchedulesInScope(d, c.Kind, c.Scope).size(), c.Count);
    // With a single state the only pair is the state with itself, so no transition schedule is
    // left.
    EXPECT_TRUE(SchedulesInScope({5, 4, 1, 2}, ParameterKind::Transitions, {}).empty());
}

TEST(ScheduleChange, TheFirstOffendingValueIsNamed) {
    const test::SeparatorGuard comma(',', '.');
    Scenario sc = test::EmptyScenario(5, 4, 2, 2);
    sc.Header.StateNames = {"Capital", "Coast"};
    const Dimensions d = sc.Dims();
    sc.MortalityRates.assign(d.MortalityCells(), 0.01);
    sc.MortalityRates[MortalityPosition(d, 1, 0, 1, 3)] = 0.2;  // doubles to 0.4 = 2/n
    sc.MortalityRates[MortalityPosition(d, 1, 1, 0, 2)] = 0.3;  // later in the array
    // An increase of 100 % doubles the rates: 0.01 becomes 0.02 and passes, 0.2 becomes 0.4 and
    // 0.3 becomes 0.6. The first in array order is reported, not the largest, and reaching the
    // limit of 0.4 is already too much.
    const ScheduleChange change = ChangeByPercentage(d, ParameterKind::Mortality, sc.MortalityRates, {}, 100);
    ASSERT_FALSE(change.Ok());
    const ScheduleRefusal& refusal = *change.Refusal;
    EXPECT_EQ(refusal.Message.Title, "Value");
    EXPECT_EQ(refusal.Message.Text, "In this case value should not be equal or larger than 0,4!");
    EXPECT_EQ(refusal.Schedule, (ScheduleIndex{1, -1, 1, 0}));
    EXPECT_EQ(refusal.AgeGroup, 3);
    // The place shows the value after the change, 0,4, not the 0.2 stored in the scenario.
    EXPECT_EQ(RefusalPlace(sc.Header, ParameterKind::Mortality, refusal),
              "Coast, females, 1990 - 1995, age group 15+: 0,4");
    // Males only: the later rate is the first.
    const ScheduleChange males =
        ChangeByPercentage(d, ParameterKind::Mortality, sc.MortalityRates, {{}, {}, 0, {}}, 100);
    ASSERT_FALSE(males.Ok());
    EXPECT_EQ(RefusalPlace(sc.Header, ParameterKind::Mortality, *males.Refusal),
              "Coast, males, 1995 - 2000, age group 10-14: 0,6");
}

TEST(ScheduleChange, LimitsOfEachKind) {
    // One age group and one period keep the arrays tiny; n = 5 sets the mortality limit at 2/5 =
    // 0.4.
    const Dimensions d{5, 1, 2, 1};
    const double largest = std::numeric_limits<double>::max();
    // Each row holds a starting value, a percentage and the check expected for the product. 0.2
    // raised by 99.9999 % is 0.3999998 and passes; 0.5 raised by 100.00002 % is 1.0000001 and is
    // above one. Doubling the largest double overflows to infinity. Migration may be negative, so
    // -500 * 4 = -2000 is accepted.
    const struct {
        ParameterKind Kind;
        double Value, Percent;
        ValueCheck Check;  // Valid: accepted
    } cases[] = {
        {ParameterKind::Fertility, 0.1, -100, ValueCheck::Valid},
        {ParameterKind::Fertility, -0.1, 0, ValueCheck::BelowZero},  // a value the grid refuses stays refused
        {ParameterKind::Fertility, largest, 100, ValueCheck::NotANumber},
        {ParameterKind::Mortality, 0.2, 99.9999, ValueCheck::Valid},
        {ParameterKind::Mortality, 0.2, 99.99999,
         ValueCheck::MortalityTooLarge},  // 0.39999999 is saved as 0.4
        {ParameterKind::Mortality, 0.2, 100, ValueCheck::MortalityTooLarge},
        {ParameterKind::Transitions, 0.5, 100, ValueCheck::Valid},  // exactly 1
        {ParameterKind::Transitions, 0.5, 100.00002, ValueCheck::AboveOne},
        {ParameterKind::Migration, -500, 300, ValueCheck::Valid},
        {ParameterKind::Migration, 500, -100, ValueCheck::Valid},
    };
    for (const auto& c : cases) {
        // The cells share one value, so the first cell is the one refused and its age group is 0.
        const std::vector<double> values(ParameterCellCount(d, c.Kind), c.Value);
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
    // Zeros times a finite factor stay zero, so checking the products would not reveal a
    // percentage such as -150. The percentage itself has to be checked before the cells.
    const std::vector<double> zeros(d.MigrationCells(), 0.0);
    for (const double r : {-100.0000001, -150.0, -1e300, std::nan(""), HUGE_VAL}) {
        const ScheduleChange change = ChangeByPercentage(d, ParameterKind::Migration, zeros, {}, r);
        ASSERT_FALSE(change.Ok()) << r;
        // The fault lies in the percentage, so the refusal names no schedule. A finite number
        // below the limit is titled "Change", NaN and infinity are titled "Value".
        EXPECT_FALSE(change.Refusal->Schedule);
        EXPECT_EQ(change.Refusal->Message.Title, std::isfinite(r) ? "Change" : "Value");
    }
    EXPECT_EQ(PercentageBelowLimitMessage().Text, "The percentage should not be smaller than -100!");
    EXPECT_TRUE(ChangeByPercentage(d, ParameterKind::Migration, zeros, {}, -100).Ok());
}

TEST(ScheduleChange, ASourceIsCopiedIntoItsTargetsPeriodByPeriod) {
    Scenario sc = test::PositionCodedScenario();
    const Dimensions d = sc.Dims();
    // North's males into South's females, scaled by 1.5.
    const std::vector<double>& g = sc.MigrationValues;
    // The source gives state, second state and sex but no period: a target period takes its shape
    // from the same period of the source. The target's own old values play no part, and both the
    // source and South's males must come out unchanged.
    const ScheduleChange change =
        ChangeByPercentage(d, ParameterKind::Migration, g, {1, {}, 1, {}}, 50, ScheduleSource{0, -1, 0});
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
    // The arguments here are period, origin, target, sex and age, whereas a scope puts the period
    // last. The value sits in period 1 of the pair 0 to 1, females, and must arrive doubled in the
    // pair 1 to 0.
    transitions[TransitionPosition(d, 1, 0, 1, 1, 2)] = 0.25;
    const ScheduleChange pairs = ChangeByPercentage(d, ParameterKind::Transitions, transitions, {1, 0, 1, {}},
                                                    100, ScheduleSource{0, 1, 1});
    ASSERT_TRUE(pairs.Ok());
    EXPECT_EQ(pairs.Values[TransitionPosition(d, 1, 1, 0, 1, 2)], 0.5);
    EXPECT_EQ(pairs.Values[TransitionPosition(d, 1, 0, 1, 1, 2)], 0.25);
    EXPECT_EQ(pairs.Schedules, 2);
}

TEST(ScheduleChange, CellsTheArrayLacksAreLeftOut) {
    const Dimensions d{5, 4, 2, 2};
    // The full array would have 16 cells, so the last of its four schedules keeps just two of its
    // four ages. The change is accepted, the result stays 14 values long, and the cut schedule
    // still counts as one of the four.
    const std::vector<double> shorter(d.FertilityCells() - 2, 0.1);
    const ScheduleChange change = ChangeByPercentage(d, ParameterKind::Fertility, shorter, {}, 100);
    ASSERT_TRUE(change.Ok());
    EXPECT_EQ(change.Values, std::vector<double>(shorter.size(), 0.2));
    EXPECT_EQ(change.Schedules, 4);
}

// "b": a period's schedules carried into the later periods with an increase
// per period; the earlier periods stay.
TEST(ScheduleCopy, EveryScheduleCarriesItsOwnShapeOnWithTheIncrease) {
    const Scenario scenario = FourRegions();
    const Dimensions d = scenario.Dims();
    // The shape's own period gets the power 0 and keeps its values; period 4, two later, is
    // multiplied by 1.03 squared, 1.0609. Periods before this one must not change.
    const int from = 2;
    for (ParameterKind kind : {ParameterKind::Fertility, ParameterKind::Mortality, ParameterKind::Migration,
                               ParameterKind::Transitions}) {
        SCOPED_TRACE(int(kind));
        const std::vector<double>& values = ParameterArrayOf(scenario, kind);
        const ScheduleChange change = CopyShapeWithIncrease(d, kind, values, {}, from, 3);
        ASSERT_TRUE(change.Ok()) << change.Refusal->Message.Text;
        int later = 0;
        for (const ScheduleIndex& schedule : SchedulesInScope(d, kind, {})) {
            ScheduleIndex shape = schedule;
            shape.Period = from;
            for (int a = 0; a < d.A; ++a) {
                const double now = change.Values[SchedulePosition(d, kind, schedule, a)];
                // Untouched cells are compared exactly. The raised ones allow for a few units in
                // the last place, since a power can be rounded differently depending on how it is
                // worked out.
                if (schedule.Period < from)
                    EXPECT_EQ(now, values[SchedulePosition(d, kind, schedule, a)]);
                else
                    EXPECT_DOUBLE_EQ(now, values[SchedulePosition(d, kind, shape, a)] *
                                              std::pow(1.03, schedule.Period - from));
            }
            // The starting period counts as written although its factor is 1, hence >= and not >.
            later += schedule.Period >= from ? 1 : 0;
        }
        EXPECT_EQ(change.Schedules, later);
        // The pair of a state with itself is no schedule and stays.
        if (kind == ParameterKind::Transitions) {
            EXPECT_EQ(change.Values[TransitionPosition(d, 4, 1, 1, 0, 3)],
                      values[TransitionPosition(d, 4, 1, 1, 0, 3)]);
        }
    }
}

TEST(ScheduleCopy, ASourceShapeGoesIntoItsTargetFromThatPeriodOn) {
    const Scenario sc = test::PositionCodedScenario();
    const Dimensions d = sc.Dims();
    const std::vector<double>& g = sc.MigrationValues;
    // North's males of the second period into South's females, +10 % a period.
    const ScheduleChange change =
        CopyShapeWithIncrease(d, ParameterKind::Migration, g, {1, {}, 1, 0}, 1, 10, ScheduleSource{0, -1, 0});
    ASSERT_TRUE(change.Ok());
    EXPECT_EQ(change.Schedules, d.P - 1);  // the scope's period plays no part
    // Period 0 lies before the shape and keeps South's own values. From period 1 on, South's
    // females take North's males of period 1 times 1.1 to the power p - 1, not North's values of
    // the same period as ChangeByPercentage would.
    for (int p = 0; p < d.P; ++p)
        for (int a = 0; a < d.A; ++a) {
            const double south = change.Values[MigrationPosition(d, 1, p, 1, a)];
            if (p == 0)
                EXPECT_EQ(south, g[MigrationPosition(d, 1, p, 1, a)]);
            else
                EXPECT_DOUBLE_EQ(south, g[MigrationPosition(d, 0, 1, 0, a)] * std::pow(1.1, p - 1));
            EXPECT_EQ(change.Values[MigrationPosition(d, 0, p, 0, a)], g[MigrationPosition(d, 0, p, 0, a)]);
            EXPECT_EQ(change.Values[MigrationPosition(d, 1, p, 0, a)], g[MigrationPosition(d, 1, p, 0, a)]);
        }
    // From a period the scenario lacks: nothing to write.
    const ScheduleChange none = CopyShapeWithIncrease(d, ParameterKind::Migration, g, {}, d.P, 10);
    ASSERT_TRUE(none.Ok());
    EXPECT_EQ(none.Schedules, 0);
    // Having nothing to write is a success that returns the array as it was, in contrast to a
    // refusal, which returns no values.
    EXPECT_EQ(none.Values, g);
}

TEST(ScheduleCopy, ResultsOutsideTheGridsLimitsAreRefusedNamingTheFirst) {
    const test::SeparatorGuard dot('.', ',');
    const Scenario scenario = FourRegions();
    const Dimensions d = scenario.Dims();
    const std::vector<double>& m = scenario.MortalityRates;
    // Below −100 %: the powers would turn the sign from period to period.
    const ScheduleChange below =
        CopyShapeWithIncrease(d, ParameterKind::Migration, scenario.MigrationValues, {}, 0, -101);
    ASSERT_FALSE(below.Ok());
    EXPECT_EQ(below.Refusal->Message.Text, "The percentage should not be smaller than -100!");
    EXPECT_TRUE(below.Values.empty());
    // Doubling a period: the first rate of 2/n or more, in array order from
    // the first period after the shape's own.
    const ScheduleChange doubled = CopyShapeWithIncrease(d, ParameterKind::Mortality, m, {}, 3, 100);
    ASSERT_FALSE(doubled.Ok());
    EXPECT_EQ(doubled.Refusal->Message.Title, "Value");
    // The schedule is optional in a refusal, since a bad percentage names none, so it has to be
    // checked before it is dereferenced.
    ASSERT_TRUE(doubled.Refusal->Schedule);
    const ScheduleIndex at = *doubled.Refusal->Schedule;
    // Period 3 is multiplied by 1 and stays below the limit as it was, so the first rate that is
    // too high can only lie in a later period.
    EXPECT_GT(at.Period, 3);
    EXPECT_GE(doubled.Refusal->Value, 2.0 / d.n);
    ScheduleIndex shape = at;
    shape.Period = 3;
    // Recomputes the reported value from the shape's period: two periods on, the rate of period 3
    // is multiplied by 4. This shows that the refusal carries the new value and the right age
    // group.
    EXPECT_DOUBLE_EQ(doubled.Refusal->Value,
                     m[SchedulePosition(d, ParameterKind::Mortality, shape, doubled.Refusal->AgeGroup)] *
                         std::pow(2.0, at.Period - 3));
    EXPECT_TRUE(doubled.Values.empty());
    // Powers that overflow are no numbers.
    EXPECT_FALSE(
        CopyShapeWithIncrease(d, ParameterKind::Migration, scenario.MigrationValues, {}, 0, 1e300).Ok());
}

// The kind decides which parts of the index appear: fertility leaves out the sex, and transitions
// join origin and target with an arrow. The -1 for a missing second state is not shown.
TEST(ScheduleChange, SchedulesAreNamedAsTheEditorListsThem) {
    Scenario sc = test::PositionCodedScenario();
    EXPECT_EQ(ScheduleName(sc.Header, ParameterKind::Fertility, {1, -1, 0, 1}), "South, 1995 - 2000");
    EXPECT_EQ(ScheduleName(sc.Header, ParameterKind::Migration, {0, -1, 1, 0}),
              "North, females, 1990 - 1995");
    EXPECT_EQ(ScheduleName(sc.Header, ParameterKind::Transitions, {1, 0, 0, 1}),
              "South -> North, males, 1995 - 2000");
    // Without a name the state is shown by its number counted from 1, so index 0 becomes "state
    // 1".
    sc.Header.StateNames = {"", "South"};
    EXPECT_EQ(ScheduleName(sc.Header, ParameterKind::Fertility, {0, -1, 0, 0}), "state 1, 1990 - 1995");
}

}  // namespace
}  // namespace roz
