// roz-cli data and import: the tidy tables of a scenario's inputs and
// results for other programs, and a table of inputs read into a scenario.

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_document.h"
#include "cli_output.h"
#include "data_import.h"
#include "data_import_edit.h"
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
    ScenarioDocument document;
    if (!OpenDocument(args[0], args[2], document))
        return kExitFileError;
    const Scenario& scenario = document.Data();
    std::string text;
    const FileResult read = ReadDataFile(args[1], text);
    if (!read.Ok) {
        PrintError(args[1] + ": cannot be read" + (read.Reason.empty() ? "" : ": " + read.Reason) + "\n");
        return kExitFileError;
    }
    DataImport import = ImportDataTable(scenario, text, args[1]);
    if (!import.Ok()) {
        PrintError(RefusalText(import));
        return kExitFileError;
    }
    const std::string imported = ImportedValuesText(import);
    // The step of "Import Data...".
    document.Apply(MakeDataImportEdit(std::move(import)));
    const FileResult written = WriteScenarioFile(args[2], scenario, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written);
        return kExitFileError;
    }
    Print(imported + "\n");
    return kExitOk;
}

}  // namespace roz::cli
