// roz-cli change: the parameter editor's "a" on a scope of schedules, every
// value times 1 + R/100, then written as "Save Scenario As" does. A result
// outside the value grid's limits refuses the whole change: nothing is
// written and the grid's message names the first offending value.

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
#include "number_text.h"
#include "scenario_file.h"
#include "schedule_change.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

// The initial Kind and Percent never stand in for a missing option, because ParseArguments refuses
// a line without --kind or --percent.
struct ChangeRequest {
    std::string In, Out;
    ParameterKind Kind = ParameterKind::Fertility;
    double Percent = 0;
    ScopeOptions Scope;
};

// Checks what can be judged from the arguments alone. Whether the scope fits the scenario is left
// to ResolveScope, once the file is loaded.
std::optional<std::string> ParseArguments(const Arguments& args, ChangeRequest& request) {
    static constexpr ParameterKind kKinds[] = {ParameterKind::Fertility, ParameterKind::Mortality,
                                               ParameterKind::Migration, ParameterKind::Transitions};
    bool kindGiven = false, percentGiven = false, sexGiven = false;
    OptionReader reader;
    AddKindOption(reader, kKinds, request.Kind, kindGiven);
    // A percentage, not a factor: 10 multiplies by 1.1, and -100 gives zeros.
    reader.AddValue("--percent", [&](const std::string& value) -> std::optional<std::string> {
        const auto r = NumberOption(value);
        if (!r)
            return "--percent must be a number";
        request.Percent = *r;
        percentGiven = true;
        return std::nullopt;
    });
    AddScopeOptions(reader, request.Scope, sexGiven);
    if (auto problem =
            reader.ReadInputOutput(args, request.In, request.Out, "change needs an input and an output file"))
        return problem;
    if (!kindGiven)
        return "change needs --kind";
    if (!percentGiven)
        return "change needs --percent";
    // Tested after all options are read, since --sex may stand before --kind on the command line.
    if (sexGiven && request.Kind == ParameterKind::Fertility)
        return "fertility has no sex: --sex is not taken";
    return std::nullopt;
}

}  // namespace

int RunChange(const Arguments& args) {
    ChangeRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    ScenarioDocument document;
    if (!OpenDocument(request.In, request.Out, document))
        return kExitFileError;
    // A reference into the document, not a copy: after Apply below it shows the changed values,
    // and those are what WriteScenarioOutput saves.
    const Scenario& scenario = document.Data();
    ScheduleScope scope;
    // The scope can be resolved only against a loaded scenario, so this usage error comes after
    // the file has been opened, yet still exits with the usage status.
    if (const auto problem = ResolveScope(scenario, request.Scope, scope))
        return UsageError(*problem);

    // The new values are built apart from the document, which stays as loaded until Apply. A
    // refusal can therefore return without undoing anything.
    ScheduleChange change = ChangeByPercentage(
        scenario.Dims(), request.Kind, ParameterArrayOf(scenario, request.Kind), scope, request.Percent);
    if (!change.Ok()) {
        const ScheduleRefusal& refusal = *change.Refusal;
        std::string text = refusal.Message.Title + ": " + refusal.Message.Text + "\n";
        // The place is a line of its own and is left out when there is none to name.
        const std::string place = RefusalPlace(scenario.Header, request.Kind, refusal);
        if (!place.empty())
            text += place + "\n";
        PrintError(text + request.Out + " was not written\n");
        return kExitFileError;
    }
    // The editor's step of the same change.
    document.Apply(MakeParameterEdit(request.Kind, std::move(change.Values)));

    const FileResult written = WriteScenarioOutput(request.Out, scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, request.Out);
        return kExitFileError;
    }
    // Only change.Values was moved into the edit, so the count of schedules is still there to
    // report.
    Status("changed " + FormatInteger(change.Schedules) + " schedule(s)\n");
    return kExitOk;
}

}  // namespace roz::cli
