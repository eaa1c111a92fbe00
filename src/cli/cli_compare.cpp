// roz-cli compare: project two scenarios and write their indicator tables
// side by side with the difference, for R, pandas or a spreadsheet.

#include "cli_commands.h"
#include "cli_output.h"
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
    if (!LoadIndicators(args[0], first, firstTable) || !LoadIndicators(args[1], second, secondTable))
        return kExitFileError;
    const FileResult written =
        ExportComparison(args[2], {&first, &firstTable}, {&second, &secondTable}, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveIndicators, written);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
