#pragma once
// The choices of a change by a percentage that the tests of roz-cli change,
// of the editor's "a" and of the engine share: every kind with one or all
// states, sexes and periods, on the four-region example (four states,
// 1990-2025 in periods of five years). Some are refused: a percentage below
// −100, or results outside the value grid's limits.

#include <optional>
#include <string>
#include <vector>

#include "number_text.h"
#include "scenario.h"
#include "schedule_scope.h"

namespace roz::test {

struct ChangeCase {
    const char* Kind;     // as --kind: fertility, mortality, migration, transitions
    const char* Percent;  // as --percent, with "."
    const char* State;    // "all" or a state from 1 (for transitions the origin); nullptr: not given
    const char* Sex;      // "all", "m" or "f"; nullptr: not given
    const char* Period;   // "all" or the first year of a period; nullptr: not given
    const char* Refused;  // the refusal's title, or nullptr
};

inline const ChangeCase kChangeCases[] = {
    {"fertility", "-10", nullptr, nullptr, nullptr, nullptr},
    {"fertility", "-10", "all", nullptr, "all", nullptr},
    {"fertility", "25.5", "2", nullptr, nullptr, nullptr},
    {"fertility", "0", "4", nullptr, "2020", nullptr},
    {"fertility", "-100", "all", nullptr, "1995", nullptr},
    {"fertility", "-150", nullptr, nullptr, nullptr, "Change"},
    {"fertility", "1000000", "3", nullptr, "2005", nullptr},
    {"mortality", "-20", nullptr, nullptr, nullptr, nullptr},
    {"mortality", "15", "1", "f", nullptr, nullptr},
    {"mortality", "-5.25", "all", "m", "2010", nullptr},
    {"mortality", "7", "3", "all", "1990", nullptr},
    {"mortality", "1000000", "2", nullptr, nullptr, "Value"},
    {"mortality", "-100.5", "1", "m", "1990", "Change"},
    {"migration", "50", nullptr, nullptr, nullptr, nullptr},
    {"migration", "-100", "1", "f", "2000", nullptr},
    {"migration", "-33.3", "all", "all", "all", nullptr},
    {"migration", "200", "4", "m", nullptr, nullptr},
    {"migration", "-150", nullptr, nullptr, nullptr, "Change"},
    {"transitions", "10", nullptr, nullptr, nullptr, nullptr},
    {"transitions", "-50", "2", nullptr, nullptr, nullptr},
    {"transitions", "100", "1", "f", "1995", nullptr},
    {"transitions", "30", "all", "m", "2020", nullptr},
    {"transitions", "100000", "3", nullptr, nullptr, "Value"},
};

inline ParameterKind KindOf(const ChangeCase& c) {
    const std::string kind = c.Kind;
    if (kind == "fertility")
        return ParameterKind::Fertility;
    if (kind == "mortality")
        return ParameterKind::Mortality;
    return kind == "migration" ? ParameterKind::Migration : ParameterKind::Transitions;
}

inline double PercentOf(const ChangeCase& c) {
    double r = 0;
    ParseNumber(c.Percent, '.', r);
    return r;
}

// The case's scope in the scenario's 0-based indices.
inline ScheduleScope ScopeOf(const ChangeCase& c, const Scenario& scenario) {
    ScheduleScope scope;
    auto number = [](const char* text) { return text && std::string(text) != "all" ? std::stoi(text) : -1; };
    if (number(c.State) > 0)
        scope.State = number(c.State) - 1;
    if (c.Sex && std::string(c.Sex) != "all")
        scope.Sex = std::string(c.Sex) == "m" ? 0 : 1;
    if (number(c.Period) > 0)
        scope.Period = (number(c.Period) - scenario.Header.StartYear) / scenario.Header.AgeGroupSize;
    return scope;
}

// The arguments of roz-cli change after the command's name.
inline std::vector<std::string> ChangeArguments(const ChangeCase& c, const std::string& in,
                                                const std::string& out) {
    std::vector<std::string> args{in, out, "--kind", c.Kind, "--percent", c.Percent};
    const std::pair<const char*, const char*> options[] = {
        {"--state", c.State}, {"--sex", c.Sex}, {"--period", c.Period}};
    for (const auto& [option, value] : options)
        if (value) {
            args.push_back(option);
            args.push_back(value);
        }
    return args;
}

inline std::string CaseName(const ChangeCase& c) {
    std::string name = std::string(c.Kind) + " " + c.Percent + "%";
    name += std::string(" state ") + (c.State ? c.State : "-");
    name += std::string(" sex ") + (c.Sex ? c.Sex : "-");
    return name + " period " + (c.Period ? c.Period : "-");
}

}  // namespace roz::test
