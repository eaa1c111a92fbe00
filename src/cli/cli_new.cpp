// roz-cli new: the frame of a new scenario, as the New dialog makes it: its
// boxes filled from the options (every one left out keeps the dialog's
// design value), the same checks and messages on "&Ok", and the same file.

#include <string>
#include <vector>

#include "cli_arguments.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "new_scenario_form.h"
#include "scenario_file.h"

namespace roz::cli {

namespace {

// The names of a ","-separated list, blanks around each name dropped.
std::vector<std::string> NamesOf(const std::string& list) {
    std::vector<std::string> names;
    if (list.find_first_not_of(" \t") == std::string::npos)
        return names;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = list.find(',', start);
        std::string name = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t first = name.find_first_not_of(" \t");
        const std::size_t last = name.find_last_not_of(" \t");
        names.push_back(first == std::string::npos ? std::string() : name.substr(first, last - first + 1));
        if (end == std::string::npos)
            return names;
        start = end + 1;
    }
}

// A form message: its lines joined by a carriage return, as the message box
// shows them.
std::string MessageLines(std::string text) {
    for (char& c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

}  // namespace

int RunNew(const Arguments& args) {
    const Scenario none;
    NewScenarioForm form(none, false);
    std::vector<std::string> states;
    bool statesGiven = false;
    OptionReader options;
    const auto box = [&](NewScenarioBox which) {
        return [&form, which](const std::string& value) -> std::optional<std::string> {
            form.SetText(which, value);
            return std::nullopt;
        };
    };
    options.AddValue("--header", box(NewScenarioBox::Header1Text));
    options.AddValue("--small-header", box(NewScenarioBox::Header2Text));
    options.AddValue("--age-group-size", box(NewScenarioBox::AgeSizeText));
    options.AddValue("--age-groups", box(NewScenarioBox::AgeNumberText));
    options.AddValue("--years", [&](const std::string& value) -> std::optional<std::string> {
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos)
            return "--years needs FIRST:LAST, as 2020:2100";
        form.SetText(NewScenarioBox::StartText, value.substr(0, colon));
        form.SetText(NewScenarioBox::EndText, value.substr(colon + 1));
        return std::nullopt;
    });
    options.AddValue("--states", [&](const std::string& value) -> std::optional<std::string> {
        states = NamesOf(value);
        statesGiven = true;
        return std::nullopt;
    });
    std::vector<std::string> files;
    if (const auto message = options.Read(args, files))
        return UsageError(*message);
    if (files.size() != 1)
        return UsageError("new needs the file to write");
    if (statesGiven) {
        form.SetText(NewScenarioBox::StatesNumberText, std::to_string(states.size()));
        for (std::size_t i = 0; i < states.size() && i < form.Items().size(); ++i) {
            form.SelectState(int(i));
            form.TypeStateName(states[i]);
        }
    }
    // The checks of "&Ok" first, which name the box at fault; the dialog
    // keeps "&Ok" disabled besides until the years make whole periods of the
    // age groups' size, running forward.
    NewScenarioEntries entries;
    NewScenarioOutcome checked;
    if (!form.Entries(entries, checked)) {
        PrintError(std::string(kNewScenarioTitle) + ": " + MessageLines(checked.Message) + "\n");
        return kExitFileError;
    }
    if (!form.OkEnabled()) {
        PrintError(std::string(kNewScenarioTitle) +
                   ": the years must run forward by whole age groups (from FIRST to LAST in steps of the "
                   "age-group size)\n");
        return kExitFileError;
    }
    Scenario scenario;
    const NewScenarioOutcome outcome = form.PressOk(scenario);
    if (!outcome.Accepted) {
        PrintError(std::string(kNewScenarioTitle) + ": " + MessageLines(outcome.Message) + "\n");
        return kExitFileError;
    }
    scenario.Header.FileName = files[0];
    const FileResult written = WriteScenarioOutput(files[0], scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, files[0]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
