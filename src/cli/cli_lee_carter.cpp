// roz-cli lee-carter: fit the Lee–Carter model to a history of observed
// death rates and write its parameters as a tidy table.

#include <cmath>

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_lee_carter_options.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "data_numbers.h"
#include "lee_carter_file.h"

namespace roz::cli {

namespace {

std::string FitReport(const MortalityHistory& history, const LeeCarterSeries& one) {
    const LeeCarterFit& fit = one.Fit;
    std::string text;
    if (!history.States[one.State].empty())
        text += history.States[one.State] + ", ";
    text += one.Sex == 0 ? "male" : "female";
    text += ' ';
    text += std::to_string(fit.FirstYear);
    text += '-';
    text += std::to_string(fit.LastYear);
    text += ": drift ";
    AppendShortestNumber(text, std::round(fit.Drift * 1e6) / 1e6);
    text += ", sigma ";
    AppendShortestNumber(text, std::round(fit.Sigma * 1e6) / 1e6);
    text += ", first singular value explains ";
    AppendShortestNumber(text, std::round(fit.Explained * 1e4) / 100);
    text += " % of the variance";
    if (fit.ReplacedZeros)
        text += "; " + std::to_string(fit.ReplacedZeros) +
                " zero rates replaced by half the smallest of their age";
    return text + "\n";
}

}  // namespace

int RunLeeCarter(const Arguments& args) {
    HistoryFitOptions options;
    OptionReader reader;
    AddHistoryFitOptions(reader, options, "--state");
    std::string in, out;
    if (auto problem =
            reader.ReadInputOutput(args, in, out, "lee-carter needs a history file and an output file"))
        return UsageError(*problem);
    if (!AcceptOutput(FileTask::ExportData, out))
        return kExitFileError;
    MortalityHistoryRead read;
    if (!LoadMortalityHistory(in, read))
        return kExitFileError;
    std::vector<LeeCarterSeries> series;
    if (!FitHistory(read.History, options, in, series))
        return kExitFileError;
    const FileResult written = WriteOutputFile(out, LeeCarterFileText(read.History, series));
    if (!written.Ok) {
        PrintFailure(FileTask::ExportData, written, out);
        return kExitFileError;
    }
    for (const LeeCarterSeries& one : series)
        Status(FitReport(read.History, one));
    return kExitOk;
}

}  // namespace roz::cli
