// roz-cli data and import: the tidy tables of a scenario's inputs and
// results for other programs, and a table of inputs read into a scenario.

#include <optional>
#include <string>

#include "atomic_file.h"
#include "cli_arguments.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "data_import.h"
#include "data_tables.h"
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
    Scenario scenario;
    if (!LoadScenario(files[0], scenario))
        return kExitFileError;
    std::string text;
    const FileResult read = ReadDataFile(files[1], text);
    if (!read.Ok) {
        PrintError(files[1] + ": cannot be read" + (read.Reason.empty() ? "" : ": " + read.Reason) + "\n");
        return kExitFileError;
    }
    const bool fromWpp = IsWppTable(text);
    if (wppOptions && !fromWpp)
        return UsageError(
            "--location, --state and --variant are for the UN's tables; " + files[1] +
            " is none (its header has no Time and AgeGrpStart with PopMale and PopFemale, ASFR, "
            "or Sex, mx, dx and Lx)");
    const DataImport import =
        fromWpp ? ImportWppTable(scenario, text, files[1], wpp) : ImportDataTable(scenario, text, files[1]);
    if (!import.Ok()) {
        PrintError(RefusalText(import));
        return kExitFileError;
    }
    ApplyDataImport(import, scenario);
    scenario.Header.FileName = files[2];
    const FileResult written = WriteScenarioFile(files[2], scenario, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written);
        return kExitFileError;
    }
    Print((fromWpp ? WppImportedText(import) : ImportedValuesText(import)) + "\n");
    return kExitOk;
}

}  // namespace roz::cli
