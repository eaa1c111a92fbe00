// roz-cli events: project a scenario and write its births, deaths, net
// migration and transfers between states by age group as a tidy table.

#include "cli_commands.h"
#include "cli_output.h"
#include "events_file.h"

namespace roz::cli {

int RunEvents(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("events needs a scenario file and an events file");
    Scenario scenario;
    if (!LoadScenario(args[0], scenario))
        return kExitFileError;
    const FileResult written = ExportEvents(args[1], scenario, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveEvents, written);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
