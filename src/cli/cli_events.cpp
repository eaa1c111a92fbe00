// roz-cli events: project a scenario and write its births, deaths, net
// migration and transfers between states by age group as a tidy table.

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "events_file.h"
#include "scenario_projection.h"

namespace roz::cli {

int RunEvents(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("events needs a scenario file and an events file");
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveEvents, args[1]) || !LoadScenario(args[0], scenario))
        return kExitFileError;
    ProjectionComponents components;
    (void)ProjectScenario(scenario, &components);
    const FileResult written = WriteOutputFile(args[1], EventsFileText(scenario, components));
    if (!written.Ok) {
        PrintFailure(FileTask::SaveEvents, written, args[1]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
