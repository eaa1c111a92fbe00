// roz-cli data and import: the tidy tables of a scenario's inputs and
// results for other programs, and a table of inputs read into a scenario.

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_document.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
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
    if (!AcceptOutput(FileTask::ExportData, files[1]) || !LoadScenario(files[0], scenario))
        return kExitFileError;
    const std::string text =
        results ? ResultsTableText(scenario, ProjectScenario(scenario)) : InputsTableText(scenario);
    const FileResult written = WriteOutputFile(files[1], text);
    if (!written.Ok) {
        PrintFailure(FileTask::ExportData, written, files[1]);
        return kExitFileError;
    }
    return kExitOk;
}

int RunImport(const Arguments& args) {
    if (args.size() != 3)
        return UsageError("import needs a scenario file, a table file and an output file");
    ScenarioDocument document;
    if (!AcceptOutput(FileTask::SaveScenario, args[2]) || !OpenDocument(args[0], args[2], document))
        return kExitFileError;
    const Scenario& scenario = document.Data();
    // "-": the table comes from standard input, and is named so in the
    // reasons of a refusal.
    const std::string tableName = args[1] == "-" ? std::string("(standard input)") : args[1];
    std::string text;
    const FileResult read = ReadDataFile(args[1], text);
    if (!read.Ok) {
        PrintError(tableName + ": cannot be read" + (read.Reason.empty() ? "" : ": " + read.Reason) + "\n");
        return kExitFileError;
    }
    DataImport import = ImportDataTable(scenario, text, tableName);
    if (!import.Ok()) {
        PrintError(RefusalText(import));
        return kExitFileError;
    }
    const std::string imported = ImportedValuesText(import);
    // The step of "Import Data...".
    document.Apply(MakeDataImportEdit(std::move(import)));
    const FileResult written = WriteScenarioOutput(args[2], scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, args[2]);
        return kExitFileError;
    }
    Status(imported + "\n");
    return kExitOk;
}

}  // namespace roz::cli
