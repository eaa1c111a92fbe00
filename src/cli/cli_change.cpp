// roz-cli change: the parameter editor's "a" on a scope of schedules, every
// value times 1 + R/100, then written as "Save Scenario As" does. A result
// outside the value grid's limits refuses the whole change: nothing is
// written and the grid's message names the first offending value.

#include <string>
#include <vector>

#include "cli_commands.h"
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

struct ChangeRequest {
    std::string In, Out;
    ScheduleKind Kind = ScheduleKind::Fertility;
    double Percent = 0;
    ScopeOptions Scope;
};

std::optional<std::string> ParseArguments(const Arguments& args, ChangeRequest& request) {
    static constexpr ScheduleKind kKinds[] = {ScheduleKind::Fertility, ScheduleKind::Mortality,
                                              ScheduleKind::Migration, ScheduleKind::Transit};
    bool kindGiven = false, percentGiven = false, sexGiven = false;
    OptionReader reader;
    AddKindOption(reader, kKinds, request.Kind, kindGiven);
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
    if (sexGiven && request.Kind == ScheduleKind::Fertility)
        return "fertility has no sex: --sex is not taken";
    return std::nullopt;
}

}  // namespace

int RunChange(const Arguments& args) {
    ChangeRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveScenario, request.Out) || !LoadScenario(request.In, scenario))
        return kExitFileError;
    ScheduleScope scope;
    if (const auto problem = ResolveScope(scenario, request.Scope, scope))
        return UsageError(*problem);

    std::vector<double>& values = ScheduleArrayOf(scenario, request.Kind);
    ScheduleChange change = ChangeByPercentage(scenario.Dims(), request.Kind, values, scope, request.Percent);
    if (!change.Ok()) {
        const ScheduleRefusal& refusal = *change.Refusal;
        std::string text = refusal.Message.Title + ": " + refusal.Message.Text + "\n";
        const std::string place = RefusalPlace(scenario.Header, request.Kind, refusal);
        if (!place.empty())
            text += place + "\n";
        PrintError(text + request.Out + " was not written\n");
        return kExitFileError;
    }
    values = std::move(change.Values);

    scenario.Header.FileName = request.Out;
    const FileResult written = WriteScenarioOutput(request.Out, scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, request.Out);
        return kExitFileError;
    }
    Status("changed " + FormatInteger(change.Schedules) + " schedule(s)\n");
    return kExitOk;
}

}  // namespace roz::cli
