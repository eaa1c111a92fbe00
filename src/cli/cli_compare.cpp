// roz-cli compare: project two scenarios and write their indicator tables
// side by side with the difference, for R, pandas or a spreadsheet.

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "comparison_file.h"
#include "indicator_table.h"
#include "scenario_projection.h"

namespace roz::cli {

namespace {

bool LoadIndicators(const std::string& path, Scenario& scenario, IndicatorTable& table) {
    if (!LoadScenario(path, scenario))
        return false;
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(scenario, &components);
    table = ComputeIndicatorTable(scenario, result, components);
    return true;
}

}  // namespace

int RunCompare(const Arguments& args) {
    if (args.size() != 3)
        return UsageError("compare needs two scenario files and a comparison file");
    Scenario first;
    Scenario second;
    IndicatorTable firstTable;
    IndicatorTable secondTable;
    if (!AcceptOutput(FileTask::SaveIndicators, args[2]) || !LoadIndicators(args[0], first, firstTable) ||
        !LoadIndicators(args[1], second, secondTable))
        return kExitFileError;
    const FileResult written =
        WriteOutputFile(args[2], ComparisonFileText({&first, &firstTable}, {&second, &secondTable}));
    if (!written.Ok) {
        PrintFailure(FileTask::SaveIndicators, written, args[2]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
