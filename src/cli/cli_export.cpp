// roz-cli export: project a scenario and write its results file as "Save
// &Results..." does.

#include <filesystem>
#include <system_error>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "results_export.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace roz::cli {

int RunExport(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("export needs a scenario file and a results file");
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveResults, args[1]) || !LoadScenario(args[0], scenario))
        return kExitFileError;
    // The results name their scenario by its full path, as in the window.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(args[0], error);
    if (!error)
        scenario.Header.FileName = absolute.lexically_normal().string();

    const FileResult written = WriteOutputFile(args[1], ResultsFileText(scenario, ProjectScenario(scenario)));
    if (!written.Ok) {
        PrintFailure(FileTask::SaveResults, written, args[1]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
