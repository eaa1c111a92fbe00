// roz-cli indicators: project a scenario and write the tidy table of its
// indicators (components of change, rates, age structure) for R, pandas or
// a spreadsheet.

#include "cli_commands.h"
#include "cli_output.h"
#include "indicator_table.h"
#include "indicators_file.h"
#include "scenario_projection.h"

namespace roz::cli {

int RunIndicators(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("indicators needs a scenario file and an indicators file");
    Scenario scenario;
    if (!LoadScenario(args[0], scenario))
        return kExitFileError;
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(scenario, &components);
    const FileResult written = ExportIndicators(
        args[1], scenario, ComputeIndicatorTable(scenario, result, components), nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveIndicators, written);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
