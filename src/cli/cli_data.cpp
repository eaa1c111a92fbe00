// roz-cli data and import: the tidy tables of a scenario's inputs and
// results for other programs, and a table of inputs read into a scenario.

#include <optional>
#include <string>

#include "atomic_file.h"
#include "cli_arguments.h"
#include "cli_commands.h"
#include "cli_document.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "data_import.h"
#include "data_import_edit.h"
#include "data_tables.h"
#include "input_file.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "text_encoding.h"
#include "wpp_import.h"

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
    // The UN's tables: which location fills which state, and the variant.
    WppRequest wpp;
    bool wppOptions = false;
    OptionReader options;
    options.AddValue("--location", [&](const std::string& value) -> std::optional<std::string> {
        if (value.empty())
            return "--location needs a name or LocID";
        if (wpp.Picks.size() == 1 && wpp.Picks[0].Location.empty())
            wpp.Picks[0].Location = value;  // after a --state of its own
        else
            wpp.Picks.push_back({value, std::to_string(wpp.Picks.size() + 1)});
        wppOptions = true;
        return std::nullopt;
    });
    options.AddValue("--state", [&](const std::string& value) -> std::optional<std::string> {
        if (wpp.Picks.empty())
            wpp.Picks.push_back({"", value});
        else
            wpp.Picks.back().State = value;
        wppOptions = true;
        return std::nullopt;
    });
    options.AddValue("--variant", [&](const std::string& value) -> std::optional<std::string> {
        wpp.Variant = value;
        wppOptions = true;
        return std::nullopt;
    });
    Arguments files;
    if (const auto message = options.Read(args, files))
        return UsageError(*message);
    if (files.size() != 3)
        return UsageError("import needs a scenario file, a table file and an output file");
    ScenarioDocument document;
    if (!OpenDocument(files[0], files[2], document))
        return kExitFileError;
    const Scenario& scenario = document.Data();
    // "-": the table comes from standard input, and is named so in the
    // reasons of a refusal.
    const bool fromStdin = IsStandardStream(files[1], 0);
    const std::string tableName = fromStdin ? std::string("(standard input)") : files[1];
    // A tidy table from a file is read as it streams; the UN's tables, which
    // are looked at whole, and standard input, which cannot be read twice,
    // are read whole first (within the data files' ceiling).
    std::string text;
    bool fromWpp = false;
    if (fromStdin || IsWppFile(files[1])) {
        const FileResult read = ReadDataFile(files[1], text);
        if (!read.Ok) {
            PrintError(tableName + ": cannot be read" + (read.Reason.empty() ? "" : ": " + read.Reason) +
                       "\n");
            return kExitFileError;
        }
        fromWpp = IsWppTable(text);
    }
    if (wppOptions && !fromWpp)
        return UsageError(
            "--location, --state and --variant are for the UN's tables; " + tableName +
            " is none (its header has no Time and AgeGrpStart with PopMale and PopFemale, ASFR, "
            "or Sex, mx, dx and Lx)");
    DataImport import;
    if (fromWpp) {
        import = ImportWppTable(scenario, text, tableName, wpp);
    } else if (fromStdin) {
        import = ImportDataTable(scenario, text, tableName);
    } else {
        DataFileImport file = ImportDataFile(scenario, files[1], tableName);
        if (!file.Read.Ok) {
            PrintError(tableName + ": cannot be read" +
                       (file.Read.Reason.empty() ? "" : ": " + file.Read.Reason) + "\n");
            return kExitFileError;
        }
        import = std::move(file.Import);
    }
    if (!import.Ok()) {
        PrintError(RefusalText(import));
        return kExitFileError;
    }
    const std::string imported = fromWpp ? WppImportedText(import) : ImportedValuesText(import);
    // The step of "Import Data...".
    document.Apply(MakeDataImportEdit(std::move(import)));
    const FileResult written = WriteScenarioOutput(files[2], scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, files[2]);
        return kExitFileError;
    }
    Status(imported + "\n");
    return kExitOk;
}

}  // namespace roz::cli
