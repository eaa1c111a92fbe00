// roz-cli data and import: the tidy tables of a scenario's inputs and
// results for other programs, and a table of inputs read into a scenario.

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "data_import.h"
#include "data_tables.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "text_encoding.h"

namespace roz::cli {

int RunData(const Arguments& args) {
    Arguments files;
    bool results = false;
    for (const std::string& arg : args) {
        if (arg == "--results")
            results = true;
        else if (arg.starts_with("--"))
            return UsageError("data does not know the option " + QuotedExcerpt(arg));
        else
            files.push_back(arg);
    }
    if (files.size() != 2)
        return UsageError("data needs a scenario file and a table file");
    Scenario scenario;
    if (!LoadScenario(files[0], scenario))
        return kExitFileError;
    const std::string text =
        results ? ResultsTableText(scenario, ProjectScenario(scenario)) : InputsTableText(scenario);
    const FileResult written = WriteFileAtomically(files[1], text, nullptr, InPlacePolicy());
    if (!written.Ok) {
        std::string message = "Export Data: Cannot write to file!\nDisk may be full!";
        if (!written.Reason.empty())
            message += "\n" + written.Reason;
        PrintError(message + "\n");
        return kExitFileError;
    }
    return kExitOk;
}

int RunImport(const Arguments& args) {
    if (args.size() != 3)
        return UsageError("import needs a scenario file, a table file and an output file");
    Scenario scenario;
    if (!LoadScenario(args[0], scenario))
        return kExitFileError;
    const DataFileImport file = ImportDataFile(scenario, args[1], args[1]);
    if (!file.Read.Ok) {
        PrintError(args[1] + ": cannot be read" + (file.Read.Reason.empty() ? "" : ": " + file.Read.Reason) +
                   "\n");
        return kExitFileError;
    }
    const DataImport& import = file.Import;
    if (!import.Ok()) {
        PrintError(RefusalText(import));
        return kExitFileError;
    }
    ApplyDataImport(import, scenario);
    scenario.Header.FileName = args[2];
    const FileResult written = WriteScenarioFile(args[2], scenario, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written);
        return kExitFileError;
    }
    Print(ImportedValuesText(import) + "\n");
    return kExitOk;
}

}  // namespace roz::cli
