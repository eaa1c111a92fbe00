// roz-cli fit: fits schedules of a scenario to a target indicator exactly as
// the value grid's "&Apply" and "&Ok" do, then writes the scenario as "Save
// Scenario As" does.
//
// A schedule is the A values of one state, sex and period. Each selected
// schedule goes through the grid's own steps (engine/schedule_values.h): the
// cell texts in the grid's value format, the checks of its kind, the fitting,
// and the values handed back to seven decimals.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_schedule_options.h"
#include "cli_usage.h"
#include "number_symbols.h"
#include "number_text.h"
#include "scenario_file.h"
#include "schedule_messages.h"
#include "schedule_scope.h"
#include "schedule_values.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

struct FitRequest {
    std::string In, Out;
    ScheduleKind Kind = ScheduleKind::Fertility;
    std::string TargetText;  // with DecimalSeparator()
    ScopeOptions Scope;
};

// The target as the grid's box would hold it: the system's decimal
// separator, with "." accepted as well.
std::optional<std::string> TargetText(std::string text) {
    double value = 0;
    if (ParseTarget(text, value))
        return text;
    for (char& c : text)
        if (c == '.')
            c = DecimalSeparator();
    if (ParseTarget(text, value))
        return text;
    return std::nullopt;
}

// Reads the arguments; a message on a usage error.
std::optional<std::string> ParseArguments(const Arguments& args, FitRequest& request) {
    static constexpr ScheduleKind kKinds[] = {ScheduleKind::Fertility, ScheduleKind::Mortality,
                                              ScheduleKind::Migration};
    bool kindGiven = false, sexGiven = false;
    OptionReader reader;
    AddKindOption(reader, kKinds, request.Kind, kindGiven);
    reader.AddValue("--target", [&](const std::string& value) -> std::optional<std::string> {
        const auto text = TargetText(value);
        if (!text)
            return "--target must be a number";
        request.TargetText = *text;
        return std::nullopt;
    });
    AddScopeOptions(reader, request.Scope, sexGiven);
    if (auto problem =
            reader.ReadInputOutput(args, request.In, request.Out, "fit needs an input and an output file"))
        return problem;
    if (!kindGiven)
        return "fit needs --kind";
    if (request.TargetText.empty())
        return "fit needs --target";
    if (sexGiven && request.Kind == ScheduleKind::Fertility)
        return "fertility has no sex: --sex is not taken";
    return std::nullopt;
}

std::string ScheduleName(const Scenario& scenario, ScheduleKind kind, int s, int x, int p) {
    const Dimensions d = scenario.Dims();
    const int first = scenario.Header.StartYear + p * d.n;
    std::string name = "state " + FormatInteger(s + 1);
    if (kind != ScheduleKind::Fertility)
        name += x == 0 ? ", males" : ", females";
    return name + ", " + FormatInteger(first) + " - " + FormatInteger(first + d.n);
}

}  // namespace

int RunFit(const Arguments& args) {
    FitRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveScenario, request.Out) || !LoadScenario(request.In, scenario))
        return kExitFileError;
    const Dimensions d = scenario.Dims();
    ScheduleScope scope;
    if (const auto problem = ResolveScope(scenario, request.Scope, scope))
        return UsageError(*problem);

    std::vector<double>& values = ScheduleArrayOf(scenario, request.Kind);
    const int sexes = request.Kind == ScheduleKind::Fertility ? 1 : 2;
    int fitted = 0, unchanged = 0;
    for (int s = 0; s < d.S; ++s) {
        if (scope.State && *scope.State != s)
            continue;
        for (int x = 0; x < sexes; ++x) {
            if (scope.Sex && *scope.Sex != x)
                continue;
            for (int p = 0; p < d.P; ++p) {
                if (scope.Period && *scope.Period != p)
                    continue;
                const std::size_t first = request.Kind == ScheduleKind::Fertility
                                              ? FertilityPosition(d, s, p, 0)
                                              : MortalityPosition(d, s, p, x, 0);
                if (first + std::size_t(d.A) > values.size())
                    continue;
                const std::span<double> schedule(values.data() + first, std::size_t(d.A));
                // The grid opened on the schedule, "&Apply" with the target, "&Ok".
                std::vector<std::string> texts = ScheduleCellTexts(request.Kind, schedule);
                ApplyResult result = ApplyTarget(request.Kind, d.n, texts, request.TargetText);
                if (result.Outcome == ApplyOutcome::Fitted) {
                    const GridCheck check = ValidateScheduleTexts(request.Kind, d.n, texts);
                    if (!check.Valid()) {
                        result.Outcome = ApplyOutcome::InvalidValues;
                        result.Check = check;
                    }
                }
                if (result.Outcome == ApplyOutcome::AllZero) {
                    ++unchanged;
                    continue;
                }
                if (result.Outcome != ApplyOutcome::Fitted) {
                    const auto message = ApplyOutcomeMessage(result, d.n, d.A);
                    std::string text =
                        message ? message->Title + ": " + message->Text : "the target was refused";
                    if (result.Outcome == ApplyOutcome::InvalidValues)
                        text += " (age group " + FormatInteger(result.Check.Row + 1) + ")";
                    PrintError(text + "\n" + ScheduleName(scenario, request.Kind, s, x, p) + "; " +
                               request.Out + " was not written\n");
                    return kExitFileError;
                }
                const std::vector<double> back = ScheduleValuesOfTexts(texts);
                for (std::size_t a = 0; a < back.size(); ++a)
                    schedule[a] = back[a];
                ++fitted;
            }
        }
    }

    scenario.Header.FileName = request.Out;
    const FileResult written = WriteScenarioOutput(request.Out, scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, request.Out);
        return kExitFileError;
    }
    std::string summary = "fitted " + FormatInteger(fitted) + " schedule(s)";
    if (unchanged > 0)
        summary += "; " + FormatInteger(unchanged) + " left as they are (every value 0)";
    Status(summary + "\n");
    return kExitOk;
}

}  // namespace roz::cli
