#pragma once
// Which schedules of a parameter array a batch command reaches. A schedule is
// the A values of one state (for transitions one ordered pair of states),
// one sex and one period; the scope picks one or every state, sex and period.
//
// For transitions the state of a scope is the origin: "state 2" means every
// pair leaving state 2. The pair of a state with itself is no transition and
// is never part of a scope (the editor does not show it either).
//
// Indices are 0-based, as in the model; fertility has no sex (always 0).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dimensions.h"
#include "parameter_kind.h"
#include "scenario.h"

namespace roz {

struct ScheduleScope {
    std::optional<int> State;        // for transitions the origin; every state when empty
    std::optional<int> Destination;  // transitions only: one pair; every pair leaving State when empty
    std::optional<int> Sex;          // 0 males, 1 females; both when empty (fertility: ignored)
    std::optional<int> Period;       // every period when empty
};

// One schedule of an array.
struct ScheduleIndex {
    int State = 0;         // for transitions the origin
    int Destination = -1;  // transitions only
    int Sex = 0;
    int Period = 0;
    bool operator==(const ScheduleIndex&) const = default;
};

// The position of age group a of a schedule in the kind's array.
std::size_t SchedulePosition(const Dimensions& d, ParameterKind kind, const ScheduleIndex& schedule,
                             int a = 0);

// The schedules of a scope in the order of the array (so "the first" of
// them is the first in the scenario file). Indices outside the dimensions
// select nothing.
std::vector<ScheduleIndex> SchedulesInScope(const Dimensions& d, ParameterKind kind,
                                            const ScheduleScope& scope);

// What a message calls a schedule: "Coast, females, 1990 - 1995", for
// transitions "Capital -> Coast, males, 1990 - 1995" (a state without a name
// is "state 2"); fertility names no sex.
std::string ScheduleName(const ScenarioHeader& header, ParameterKind kind, const ScheduleIndex& schedule);

}  // namespace roz
