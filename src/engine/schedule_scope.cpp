/*
 * Expands a scope of optional choices into the schedules it covers, and gives each one its place
 * in the array and a readable name. The indices made by SchedulesInScope are what SchedulePosition
 * and ScheduleName take. Results depend on the arguments alone.
 */
#include "schedule_scope.h"

#include <string_view>

#include "number_text.h"

namespace roz {

namespace {

// A chosen index outside the dimensions equals no loop value, so it selects nothing rather than
// failing.
bool Picks(const std::optional<int>& chosen, int value) {
    return !chosen || *chosen == value;
}

std::string NamedState(const ScenarioHeader& header, int s) {
    const std::string& name = StateName(header, s);
    if (!name.empty())
        return name;
    return "state " + FormatInteger(s + 1);
}

}  // namespace

std::size_t SchedulePosition(const Dimensions& d, ParameterKind kind, const ScheduleIndex& i, int a) {
    switch (kind) {
        case ParameterKind::Fertility:
            return FertilityPosition(d, i.State, i.Period, a);
        case ParameterKind::Mortality:
        case ParameterKind::Migration:
            return MortalityPosition(d, i.State, i.Period, i.Sex, a);
        case ParameterKind::Transitions:
            break;
    }
    // The period comes before the states here, unlike in the calls above. All are plain ints, so a
    // swapped pair would compile and address another schedule.
    return TransitionPosition(d, i.Period, i.State, i.Destination, i.Sex, a);
}

std::vector<ScheduleIndex> SchedulesInScope(const Dimensions& d, ParameterKind kind,
                                            const ScheduleScope& scope) {
    std::vector<ScheduleIndex> schedules;
    const int sexes = KindHasSex(kind) ? 2 : 1;
    // With one sex x is only 0, so a scope asking for sex 1 would match nothing if its choice were
    // not ignored.
    auto sexPicked = [&](int x) { return sexes == 1 || Picks(scope.Sex, x); };
    if (kind == ParameterKind::Transitions) {
        if (d.S < 2)
            return schedules;
        // The nesting fixes the order of the result, and the filter only leaves entries out. With
        // 3 states, origin 1 and one period, the pairs are 1 to 0 and 1 to 2, each for both sexes:
        // 4 schedules.
        for (int p = 0; p < d.P; ++p)
            for (int o = 0; o < d.S; ++o)
                for (int t = 0; t < d.S; ++t)
                    for (int x = 0; x < 2; ++x)
                        if (t != o && Picks(scope.Period, p) && Picks(scope.State, o) &&
                            Picks(scope.Destination, t) && sexPicked(x))
                            schedules.push_back({o, t, x, p});
        return schedules;
    }
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < sexes; ++x)
                if (Picks(scope.State, s) && Picks(scope.Period, p) && sexPicked(x))
                    schedules.push_back({s, -1, x, p});
    return schedules;
}

std::string ScheduleName(const ScenarioHeader& header, ParameterKind kind, const ScheduleIndex& i) {
    std::string name = NamedState(header, i.State);
    if (kind == ParameterKind::Transitions)
        name += " -> " + NamedState(header, i.Destination);
    if (KindHasSex(kind))
        name += i.Sex == 0 ? ", males" : ", females";
    // A period is as long as an age group: from 1990 with groups of 5 years, period 2 starts at
    // 1990 + 2·5 = 2000 and ends at 2005.
    const int first = header.StartYear + i.Period * header.AgeGroupSize;
    return name + ", " + FormatInteger(first) + " - " + FormatInteger(first + header.AgeGroupSize);
}

}  // namespace roz
