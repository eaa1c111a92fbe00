#pragma once
// Variants of a scenario in one step, the way statistics offices publish
// them beside the medium variant: constant fertility, higher or lower
// fertility (with the UN's phase-in over the first periods), higher or lower
// life expectancy, and scaled or zero net migration.
//
// The changes come in a fixed order: constant fertility, then the fertility
// shift, then mortality, then migration. Fertility and mortality schedules
// are fitted to their new targets exactly as the value grid's "&Apply" and
// "&Ok" fit one schedule (schedule_values.h): the values in the grid's
// value format, the fitting, the values handed back to seven decimals. As in
// the grid, a negative rate is refused; unlike the grid, mortality rates of
// 2/n or more are taken (observed data often has them in the oldest group,
// a certain death within the group) and capped by the fitting like every
// scaled rate. A fit that cannot reach its target refuses the whole variant.
//
// MakeVariant never touches the scenario: it returns the new arrays, so a
// window can make one undoable edit of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario.h"
#include "schedule_change.h"

namespace roz {

struct VariantOptions {
    bool ConstantFertility = false;         // every period's fertility that of the first period
    std::optional<double> FertilityShift;   // D: each state's TFR + d(p)
    std::vector<double> PhaseIn;            // d(p) of the first periods (D afterwards)
    std::optional<double> MortalityShift;   // Y: each life expectancy + Y years
    std::optional<double> MigrationFactor;  // F: each net migration value times F (≥ 0)
    bool Changes() const { return ConstantFertility || FertilityShift || MortalityShift || MigrationFactor; }
};

// d(p): the phase-in value of period p, or D after the phase-in.
double FertilityShiftOf(const VariantOptions& options, int p);

struct VariantArrays {
    std::vector<double> FertilityRates;
    std::vector<double> MortalityRates;
    std::vector<double> MigrationValues;
};

struct ScenarioVariant {
    VariantArrays Arrays;  // the three arrays after every change (empty when refused)
    std::optional<ScheduleRefusal> Refusal;
    ParameterKind RefusedKind = ParameterKind::Fertility;  // the array the refusal names
    int FertilityFits = 0;                                 // schedules fitted to a TFR
    int MortalityFits = 0;                                 // schedules fitted to a life expectancy
    bool Ok() const { return !Refusal.has_value(); }
};

// The variant of `scenario` the options describe.
ScenarioVariant MakeVariant(const Scenario& scenario, const VariantOptions& options);

// A note of what the options do, for the small header: "constant fertility,
// high fertility (+0.25, +0.4, then +0.5), low mortality (life expectancy
// +2), zero migration". Numbers with DecimalSeparator().
std::string VariantNote(const VariantOptions& options);

// The small header with the note added ("Medium - high fertility (+0.5)"),
// as one line the scenario file can hold: line breaks become blanks and ";"
// is left out, cut to kHeaderCharacters characters as the file reader cuts
// headers. An empty note leaves the header as it is.
std::string SmallHeaderWithNote(std::string_view smallHeader, std::string_view note);

// The messages of a variant that are not the value grid's.
ScheduleMessage MigrationFactorBelowZeroMessage();
// A fit whose schedule is 0 at every age: there is nothing to scale, so only
// a target at its own level (within 0.005) is reached.
ScheduleMessage AllZeroScheduleMessage(ParameterKind kind);
// A fit whose indicator ends farther than 0.005 from the target.
ScheduleMessage TargetNotReachedMessage(ParameterKind kind, double target);

}  // namespace roz
