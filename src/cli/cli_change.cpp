// roz-cli change: the parameter editor's "a" on a scope of schedules, every
// value times 1 + R/100, then written as "Save Scenario As" does. A result
// outside the value grid's limits refuses the whole change: nothing is
// written and the grid's message names the first offending value.

#include <cstddef>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_schedule_options.h"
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
    std::vector<std::string> files;
    bool kindGiven = false, percentGiven = false, sexGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            files.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size())
            return QuotedExcerpt(arg) + " needs a value";
        const std::string& value = args[++i];
        if (arg == "--kind") {
            kindGiven = true;
            if (value == "fertility")
                request.Kind = ScheduleKind::Fertility;
            else if (value == "mortality")
                request.Kind = ScheduleKind::Mortality;
            else if (value == "migration")
                request.Kind = ScheduleKind::Migration;
            else if (value == "transitions")
                request.Kind = ScheduleKind::Transit;
            else
                return "--kind must be fertility, mortality, migration or transitions";
        } else if (arg == "--percent") {
            const auto r = NumberOption(value);
            if (!r)
                return "--percent must be a number";
            request.Percent = *r;
            percentGiven = true;
        } else {
            sexGiven = sexGiven || arg == "--sex";
            if (const auto problem = ReadScopeOption(arg, value, request.Scope))
                return problem;
        }
    }
    if (files.size() != 2)
        return "change needs an input and an output file";
    if (!kindGiven)
        return "change needs --kind";
    if (!percentGiven)
        return "change needs --percent";
    if (sexGiven && request.Kind == ScheduleKind::Fertility)
        return "fertility has no sex: --sex is not taken";
    request.In = files[0];
    request.Out = files[1];
    return std::nullopt;
}

}  // namespace

int RunChange(const Arguments& args) {
    ChangeRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    Scenario scenario;
    if (!LoadScenario(request.In, scenario))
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
    const FileResult written = WriteScenarioFile(request.Out, scenario, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written);
        return kExitFileError;
    }
    Print("changed " + FormatInteger(change.Schedules) + " schedule(s)\n");
    return kExitOk;
}

}  // namespace roz::cli
