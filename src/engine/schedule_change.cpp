#include "schedule_change.h"

#include <cmath>

#include "list_items.h"
#include "number_text.h"

namespace roz {

ValueCheck CheckChangedValue(ScheduleKind kind, int n, double value) {
    if (!std::isfinite(value))
        return ValueCheck::NotANumber;
    const ValueCheck check = CheckScheduleValue(kind, n, value);
    if (check != ValueCheck::Valid)
        return check;
    // The file keeps seven decimals: a mortality rate just below 2/n is
    // saved as 2/n itself.
    return CheckScheduleValue(kind, n, SevenDecimals(value));
}

ScheduleChange ChangeByPercentage(const Dimensions& d, ScheduleKind kind, std::span<const double> values,
                                  const ScheduleScope& target, double r,
                                  const std::optional<ScheduleSource>& source) {
    ScheduleChange change;
    if (!std::isfinite(r)) {
        change.Refusal = ScheduleRefusal{ValueCheckMessage(ValueCheck::NotANumber, d.n), {}, -1, 0};
        return change;
    }
    if (r < -100) {
        change.Refusal = ScheduleRefusal{PercentageBelowLimitMessage(), {}, -1, 0};
        return change;
    }
    const double factor = 1 + r / 100;
    change.Values.assign(values.begin(), values.end());
    for (const ScheduleIndex& schedule : SchedulesInScope(d, kind, target)) {
        ScheduleIndex from = schedule;
        if (source) {
            from.State = source->State;
            from.Destination = source->Destination;
            from.Sex = KindHasSex(kind) ? source->Sex : 0;
        }
        bool written = false;
        for (int a = 0; a < d.A; ++a) {
            const std::size_t k = SchedulePosition(d, kind, schedule, a);
            const std::size_t j = SchedulePosition(d, kind, from, a);
            if (k >= values.size() || j >= values.size())
                continue;
            const double value = values[j] * factor;
            const ValueCheck check = CheckChangedValue(kind, d.n, value);
            if (check != ValueCheck::Valid) {
                change.Values.clear();
                change.Schedules = 0;
                change.Refusal = ScheduleRefusal{ValueCheckMessage(check, d.n), schedule, a, value};
                return change;
            }
            change.Values[k] = value;
            written = true;
        }
        change.Schedules += written ? 1 : 0;
    }
    return change;
}

std::string RefusalPlace(const ScenarioHeader& header, ScheduleKind kind, const ScheduleRefusal& refusal) {
    if (!refusal.Schedule)
        return {};
    std::string place = ScheduleName(header, kind, *refusal.Schedule);
    if (refusal.AgeGroup < 0)
        return place;
    const std::string label = ListItemText(header.AxisText, refusal.AgeGroup + 1);
    place += ", age group " + (label.empty() ? FormatInteger(refusal.AgeGroup + 1) : label);
    if (std::isfinite(refusal.Value))
        place += ": " + FormatNumber(refusal.Value, ScheduleValueFormat(kind));
    return place;
}

}  // namespace roz
