#include "schedule_change.h"

#include <cmath>

#include "number_text.h"

namespace roz {

ValueCheck CheckChangedValue(ParameterKind kind, int n, double value) {
    if (!std::isfinite(value))
        return ValueCheck::NotANumber;
    const ValueCheck check = CheckScheduleValue(kind, n, value);
    if (check != ValueCheck::Valid)
        return check;
    // The file keeps seven decimals: a mortality rate just below 2/n is
    // saved as 2/n itself.
    return CheckScheduleValue(kind, n, SevenDecimals(value));
}

namespace {

// A percentage that is no number or below −100 is refused before anything is
// computed.
std::optional<ScheduleRefusal> PercentageRefusal(const Dimensions& d, double r) {
    if (!std::isfinite(r))
        return ScheduleRefusal{ValueCheckMessage(ValueCheck::NotANumber, d.n), {}, -1, 0};
    if (r < -100)
        return ScheduleRefusal{PercentageBelowLimitMessage(), {}, -1, 0};
    return std::nullopt;
}

// The schedule whose values go into `schedule`: its own, or the source's of
// the given period.
ScheduleIndex SourceOf(ParameterKind kind, ScheduleIndex schedule,
                       const std::optional<ScheduleSource>& source, int period) {
    schedule.Period = period;
    if (source) {
        schedule.State = source->State;
        schedule.Destination = source->Destination;
        schedule.Sex = KindHasSex(kind) ? source->Sex : 0;
    }
    return schedule;
}

// Writes the schedule `to` as the values of `from` times factor; false, with
// the refusal filled in, at the first value the kind cannot take.
bool WriteScaled(const Dimensions& d, ParameterKind kind, std::span<const double> values,
                 const ScheduleIndex& to, const ScheduleIndex& from, double factor, ScheduleChange& change) {
    bool written = false;
    for (int a = 0; a < d.A; ++a) {
        const std::size_t k = SchedulePosition(d, kind, to, a);
        const std::size_t j = SchedulePosition(d, kind, from, a);
        if (k >= values.size() || j >= values.size())
            continue;
        const double value = values[j] * factor;
        const ValueCheck check = CheckChangedValue(kind, d.n, value);
        if (check != ValueCheck::Valid) {
            change.Values.clear();
            change.Schedules = 0;
            change.Refusal = ScheduleRefusal{ValueCheckMessage(check, d.n), to, a, value};
            return false;
        }
        change.Values[k] = value;
        written = true;
    }
    change.Schedules += written ? 1 : 0;
    return true;
}

}  // namespace

ScheduleChange ChangeByPercentage(const Dimensions& d, ParameterKind kind, std::span<const double> values,
                                  const ScheduleScope& target, double r,
                                  const std::optional<ScheduleSource>& source) {
    ScheduleChange change;
    if ((change.Refusal = PercentageRefusal(d, r)))
        return change;
    const double factor = 1 + r / 100;
    change.Values.assign(values.begin(), values.end());
    for (const ScheduleIndex& schedule : SchedulesInScope(d, kind, target))
        if (!WriteScaled(d, kind, values, schedule, SourceOf(kind, schedule, source, schedule.Period), factor,
                         change))
            break;
    return change;
}

ScheduleChange CopyShapeWithIncrease(const Dimensions& d, ParameterKind kind, std::span<const double> values,
                                     const ScheduleScope& target, int from, double r,
                                     const std::optional<ScheduleSource>& source) {
    ScheduleChange change;
    if ((change.Refusal = PercentageRefusal(d, r)))
        return change;
    const double factor = 1 + r / 100;
    ScheduleScope every = target;
    every.Period.reset();
    change.Values.assign(values.begin(), values.end());
    // The values are read from the unchanged input, so a source that is
    // also a target gives every later period its shape of period `from`.
    for (const ScheduleIndex& schedule : SchedulesInScope(d, kind, every)) {
        if (schedule.Period < from)
            continue;
        if (!WriteScaled(d, kind, values, schedule, SourceOf(kind, schedule, source, from),
                         std::pow(factor, schedule.Period - from), change))
            break;
    }
    return change;
}

std::string RefusalPlace(const ScenarioHeader& header, ParameterKind kind, const ScheduleRefusal& refusal) {
    if (!refusal.Schedule)
        return {};
    std::string place = ScheduleName(header, kind, *refusal.Schedule);
    if (refusal.AgeGroup < 0)
        return place;
    const std::string label = AgeLabel(header, refusal.AgeGroup);
    place += ", age group " + (label.empty() ? FormatInteger(refusal.AgeGroup + 1) : label);
    if (std::isfinite(refusal.Value))
        place += ": " + FormatNumber(refusal.Value, ScheduleValueFormat(kind));
    return place;
}

}  // namespace roz
