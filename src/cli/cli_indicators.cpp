// roz-cli indicators: project a scenario and write the tidy table of its
// indicators (components of change, rates, age structure) for R, pandas or
// a spreadsheet.

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "indicator_table.h"
#include "indicators_file.h"
#include "scenario_projection.h"

namespace roz::cli {

int RunIndicators(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("indicators needs a scenario file and an indicators file");
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveIndicators, args[1]) || !LoadScenario(args[0], scenario))
        return kExitFileError;
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(scenario, &components);
    const FileResult written = WriteOutputFile(
        args[1], IndicatorsFileText(scenario, ComputeIndicatorTable(scenario, result, components)));
    if (!written.Ok) {
        PrintFailure(FileTask::SaveIndicators, written, args[1]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
