/*
 * Turns typed options into values in two stages. While the command line is read, the handlers that
 * AddScopeOptions and AddKindOption register check the form of a value and write it into the
 * caller's variables. ResolveScope later compares the result with a loaded scenario and shifts it
 * to indices. In both stages an empty optional means success and a string is the complaint to
 * show.
 */
#include "cli_schedule_options.h"

#include <cstddef>
#include <vector>

#include "number_symbols.h"
#include "number_text.h"
#include "text_encoding.h"

namespace roz::cli {

std::optional<double> NumberOption(const std::string& text) {
    double value = 0;
    // The locale's separator is tried first and "." second, so with a comma locale both "1,5" and
    // "1.5" are accepted.
    if (ParseNumber(text, DecimalSeparator(), value) || ParseNumber(text, '.', value))
        return value;
    return std::nullopt;
}

std::optional<int> WholeNumberOption(const std::string& text) {
    double value = 0;
    // The digit test keeps signs, separators and exponents away from ParseNumber, and the limit is
    // checked before the cast, so the double always fits an int.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        !ParseNumber(text, '.', value) || value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> ReadScopeOption(const std::string& option, const std::string& value,
                                           ScopeOptions& options) {
    if (option == "--state") {
        // Cleared before reading, so a later "all" undoes an earlier number.
        options.State.reset();
        if (value == "all")
            return std::nullopt;
        const auto n = WholeNumberOption(value);
        if (!n || *n < 1)
            return "--state must be a state number from 1, or all";
        options.State = *n;
    } else if (option == "--sex") {
        options.Sex.reset();
        if (value == "m")
            options.Sex = 0;
        else if (value == "f")
            options.Sex = 1;
        else if (value != "all")
            return "--sex must be m, f or all";
    } else if (option == "--period") {
        options.Year.reset();
        if (value == "all")
            return std::nullopt;
        const auto year = WholeNumberOption(value);
        if (!year)
            return "--period must be the first year of a period, or all";
        options.Year = *year;
    } else {
        return "unknown option " + QuotedExcerpt(option);
    }
    return std::nullopt;
}

void AddScopeOptions(OptionReader& reader, ScopeOptions& options, bool& sexGiven) {
    for (const char* name : {"--state", "--sex", "--period"}) {
        const std::string option = name;
        // The handler copies `option`, which ends with this loop pass, but refers to `options` and
        // `sexGiven`, which must live until the reader has run.
        reader.AddValue(option, [option, &options, &sexGiven](const std::string& value) {
            sexGiven = sexGiven || option == "--sex";
            return ReadScopeOption(option, value, options);
        });
    }
}

namespace {

const char* KindName(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return "fertility";
        case ParameterKind::Mortality:
            return "mortality";
        case ParameterKind::Migration:
            return "migration";
        case ParameterKind::Transitions:
            return "transitions";
    }
    return "";
}

}  // namespace

void AddKindOption(OptionReader& reader, std::span<const ParameterKind> kinds, ParameterKind& kind,
                   bool& given) {
    // Copied because the handler runs after this call, when the caller's span may no longer be
    // valid.
    const std::vector<ParameterKind> known(kinds.begin(), kinds.end());
    reader.AddValue("--kind", [known, &kind, &given](const std::string& value) -> std::optional<std::string> {
        given = true;
        std::string names;
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (value == KindName(known[i])) {
                kind = known[i];
                return std::nullopt;
            }
            // Builds the list for the refusal during the search: three kinds give "fertility,
            // mortality or migration".
            names += (i == 0 ? "" : i + 1 == known.size() ? " or " : ", ") + std::string(KindName(known[i]));
        }
        return "--kind must be " + names;
    });
}

std::optional<std::string> ResolveScope(const Scenario& scenario, const ScopeOptions& options,
                                        ScheduleScope& scope) {
    const Dimensions d = scenario.Dims();
    scope = {};
    if (options.State) {
        if (*options.State > d.S)
            return "--state: the scenario has " + FormatInteger(d.S) + " states";
        scope.State = *options.State - 1;
    }
    scope.Sex = options.Sex;
    if (options.Year) {
        const int offset = *options.Year - scenario.Header.StartYear;
        // Testing d.n first keeps % and / from dividing by zero. With start 2020, n = 5 and P = 4,
        // 2030 gives period 2, 2032 leaves a remainder and 2040 gives 4, past the last period.
        if (d.n <= 0 || offset < 0 || offset % d.n != 0 || offset / d.n >= d.P)
            return "--period: no period of the scenario begins in " + FormatInteger(*options.Year);
        scope.Period = offset / d.n;
    }
    return std::nullopt;
}

}  // namespace roz::cli
