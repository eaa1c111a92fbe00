#pragma once
// Changing schedules by a percentage, the editor's command "a": every value
// of the chosen schedules becomes value · (1 + R/100); and the editor's "b",
// a period's schedule carried into the later periods with an increase. One function serves
// the editor (its copy sentence, whatever scope it names) and roz-cli, so
// that both change a scenario alike.
//
// A result that could not stand as a value of its kind is refused, with the
// value grid's own limits: a negative fertility, mortality or transition
// rate, a mortality rate of 2/n or more, a transition rate above 1. Each new
// value is checked as it is and as the scenario file keeps it (seven
// decimals), so that a saved change never holds a value the grid refuses. A
// percentage below −100 is refused before anything is computed: it would
// turn every value of a schedule around its sign. A refused change changes
// nothing; the caller gets the message naming the first offending value.
//
// The function never touches its input: it returns the whole new array, so
// that a window can make one undoable edit of it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "schedule_messages.h"
#include "schedule_scope.h"

namespace roz {

// The schedule whose values a change copies into its targets, period by
// period (the editor's "selected states:" with another state as target).
struct ScheduleSource {
    int State = 0;         // for transitions the origin
    int Destination = -1;  // transitions only
    int Sex = 0;
};

// Why a change or a variant was refused, and where.
struct ScheduleRefusal {
    ScheduleMessage Message;                // the value grid's (or the fitting's) title and text
    std::optional<ScheduleIndex> Schedule;  // none when no single schedule is to blame
    int AgeGroup = -1;                      // the offending value's age group, −1 for a whole schedule
    double Value = 0;                       // the offending value (when AgeGroup ≥ 0)
};

struct ScheduleChange {
    std::vector<double> Values;  // the whole new array (empty when refused)
    std::optional<ScheduleRefusal> Refusal;
    int Schedules = 0;  // the schedules written
    bool Ok() const { return !Refusal.has_value(); }
};

// "a" with the percentage r on the schedules of `target` in `values` (an
// array of the kind laid out for d): each becomes its own values, or with a
// source the source's values of the same period, times 1 + r/100. Cells the
// array lacks are left out.
ScheduleChange ChangeByPercentage(const Dimensions& d, ParameterKind kind, std::span<const double> values,
                                  const ScheduleScope& target, double r,
                                  const std::optional<ScheduleSource>& source = std::nullopt);

// "b" with the percentage r from period `from` on: each schedule of `target`
// in the periods from … P−1 becomes its own values of period `from`, or with
// a source the source's values of that period, times (1 + r/100)^(p − from).
// Period `from` itself thus keeps its values, or takes the source's; earlier
// periods and the scope's period are left alone. Refused as "a" is: a
// percentage below −100 (the powers would alternate in sign), or a result
// outside the kind's limits.
ScheduleChange CopyShapeWithIncrease(const Dimensions& d, ParameterKind kind, std::span<const double> values,
                                     const ScheduleScope& target, int from, double r,
                                     const std::optional<ScheduleSource>& source = std::nullopt);

// The check a changed value passes: finite, and within the kind's limits
// both as it is and to seven decimals.
ValueCheck CheckChangedValue(ParameterKind kind, int n, double value);

// Where a refusal points, for the second line of its message: "Coast,
// females, 1990 - 1995, age group 10-14: -0.0123" (the value in the grid's
// value format, left out when it is no finite number); empty when it names
// no schedule.
std::string RefusalPlace(const ScenarioHeader& header, ParameterKind kind, const ScheduleRefusal& refusal);

}  // namespace roz
