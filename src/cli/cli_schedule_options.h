#pragma once
// The options of roz-cli that name schedules and numbers the way a user types
// them: states counted from 1, sexes m/f, periods by their first year, and
// numbers with the locale's decimal separator or ".".

#include <optional>
#include <span>
#include <string>

#include "cli_arguments.h"
#include "scenario.h"
#include "schedule_scope.h"

namespace roz::cli {

// A number with DecimalSeparator() or "." (the strict grammar of the files).
std::optional<double> NumberOption(const std::string& text);

// "1", "2", … (at most 32767), or nothing.
std::optional<int> WholeNumberOption(const std::string& text);

// The values of --state, --sex and --period as typed ("all" or missing: every
// one), checked against a scenario by ResolveScope.
struct ScopeOptions {
    std::optional<int> State;  // from 1
    std::optional<int> Sex;    // 0 males, 1 females
    std::optional<int> Year;   // the first year of a period
};

// Reads the value of --state (N or all), --sex (m, f or all) or --period
// (YEAR or all) into `options`; returns a usage message when it does not read.
std::optional<std::string> ReadScopeOption(const std::string& option, const std::string& value,
                                           ScopeOptions& options);

// Adds --state, --sex and --period to `reader`, read into `options` by
// ReadScopeOption; `sexGiven` is set when --sex stands on the line (even as
// "all"), for the kinds that have no sex to refuse it.
void AddScopeOptions(OptionReader& reader, ScopeOptions& options, bool& sexGiven);

// Adds --kind to `reader`: one of `kinds` by its name (fertility, mortality,
// migration, transitions) into `kind`, `given` set; a usage message naming
// them when it is none of them.
void AddKindOption(OptionReader& reader, std::span<const ParameterKind> kinds, ParameterKind& kind,
                   bool& given);

// The scope in the scenario's indices, or a usage message when the state or
// the period is not one of the scenario's.
std::optional<std::string> ResolveScope(const Scenario& scenario, const ScopeOptions& options,
                                        ScheduleScope& scope);

}  // namespace roz::cli
