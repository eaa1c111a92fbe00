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
#include <utility>
#include <vector>

#include "arrays_edit.h"
#include "cli_commands.h"
#include "cli_document.h"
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
    ParameterKind Kind = ParameterKind::Fertility;
    std::string TargetText;  // with DecimalSeparator()
    ScopeOptions Scope;
};

// The target as the grid's box would hold it: the system's decimal
// separator, with "." accepted as well.
std::optional<std::string> TargetText(std::string text) {
    // The text is tried as typed first and changed only if that fails. With "," as separator, a
    // "1.75" that does not parse is tried again as "1,75".
    double value = 0;
    if (ParseTarget(text, value))
        return text;
    // Replaces every "." in the local copy; the second parse decides whether the outcome is a
    // number.
    for (char& c : text)
        if (c == '.')
            c = DecimalSeparator();
    if (ParseTarget(text, value))
        return text;
    return std::nullopt;
}

// Reads the arguments; a message on a usage error.
std::optional<std::string> ParseArguments(const Arguments& args, FitRequest& request) {
    static constexpr ParameterKind kKinds[] = {ParameterKind::Fertility, ParameterKind::Mortality,
                                               ParameterKind::Migration};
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
    if (sexGiven && request.Kind == ParameterKind::Fertility)
        return "fertility has no sex: --sex is not taken";
    return std::nullopt;
}

std::string ScheduleName(const Scenario& scenario, ParameterKind kind, int s, int x, int p) {
    const Dimensions d = scenario.Dims();
    const int first = scenario.Header.StartYear + p * d.n;
    std::string name = "state " + FormatInteger(s + 1);
    if (kind != ParameterKind::Fertility)
        name += x == 0 ? ", males" : ", females";
    return name + ", " + FormatInteger(first) + " - " + FormatInteger(first + d.n);
}

}  // namespace

int RunFit(const Arguments& args) {
    FitRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    ScenarioDocument document;
    if (!OpenDocument(request.In, request.Out, document))
        return kExitFileError;
    const Scenario& scenario = document.Data();
    const Dimensions d = scenario.Dims();
    ScheduleScope scope;
    if (const auto problem = ResolveScope(scenario, request.Scope, scope))
        return UsageError(*problem);

    // The fitted schedules go into a copy of the array, which the document
    // takes as the value grid's "&Ok" hands its values to the editor.
    std::vector<double> values = ParameterArrayOf(scenario, request.Kind);
    const int sexes = KindHasSex(request.Kind) ? 2 : 1;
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
                const std::size_t first = request.Kind == ParameterKind::Fertility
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
    document.Apply(MakeParameterEdit(request.Kind, std::move(values)));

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
