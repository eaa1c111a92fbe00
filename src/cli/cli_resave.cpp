// roz-cli resave: read a scenario and write it as "Save Scenario As" does.

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "scenario_file.h"

namespace roz::cli {

int RunResave(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("resave needs an input and an output file");
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveScenario, args[1]) || !LoadScenario(args[0], scenario))
        return kExitFileError;
    scenario.Header.FileName = args[1];
    const FileResult written = WriteScenarioOutput(args[1], scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, args[1]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
