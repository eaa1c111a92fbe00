// roz-cli backtest: fit the Lee–Carter model on one window of a mortality
// history, forecast a later window with random paths, and write how the
// forecast e0 and its intervals compare with what was observed.

#include <charconv>

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_lee_carter_options.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "data_numbers.h"
#include "lee_carter_backtest.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

// "1951:1990" into its two years.
std::optional<std::string> ReadYears(const char* option, const std::string& text, int& from, int& to) {
    // std::from_chars skips no blanks, takes no plus sign and ignores the locale. The test that it
    // stopped at the end of the part refuses trailing text, so "1990x" fails, and so does the
    // second half of "1951:1990:2000".
    const std::size_t colon = text.find(':');
    auto year = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value >= 1 && value <= 9999;
    };
    // The missing colon has to be tested first: npos + 1 wraps to 0, so the second substr would
    // take the whole text as a year. A window of one year, such as "1990:1990", is accepted. The
    // years may already be overwritten when a message is returned, so a caller must not go on with
    // them.
    if (colon == std::string::npos || !year(std::string_view(text).substr(0, colon), from) ||
        !year(std::string_view(text).substr(colon + 1), to) || from > to)
        return std::string(option) + " takes two years as FIRST:LAST, not " + QuotedExcerpt(text);
    return std::nullopt;
}

// The scale is a power of ten that sets the decimals kept: with 10, a coverage of 80.46 becomes
// 804.6, then 805, then 80.5.
std::string Rounded(double value, double scale) {
    return ShortestNumberText(std::round(value * scale) / scale);
}

}  // namespace

int RunBacktest(const Arguments& args) {
    HistoryFitOptions options;
    BacktestOptions backtest;
    OptionReader reader;
    AddHistoryFitOptions(reader, options, "--state", false);
    // Set by the readers below, which run inside ReadInputOutput, so both flags mean something
    // only after that call. They tell a missing window from one that was read.
    bool fitGiven = false, checkGiven = false;
    reader.AddValue("--fit", [&](const std::string& v) {
        fitGiven = true;
        return ReadYears("--fit", v, options.Fit.From, options.Fit.To);
    });
    reader.AddValue("--check", [&](const std::string& v) {
        checkGiven = true;
        return ReadYears("--check", v, backtest.CheckFrom, backtest.CheckTo);
    });
    // The whole text must be digits that fit the type of Runs: "1e3" is refused because parsing
    // stops at the "e", and a number too large comes back as an error.
    reader.AddValue("--runs", [&](const std::string& v) -> std::optional<std::string> {
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), backtest.Runs);
        if (error != std::errc() || end != v.data() + v.size() || backtest.Runs < 1 ||
            backtest.Runs > 1000000)
            return "--runs takes a whole number from 1 to 1000000, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    reader.AddValue("--seed", [&](const std::string& v) -> std::optional<std::string> {
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), backtest.Seed);
        if (error != std::errc() || end != v.data() + v.size())
            return "--seed takes a whole number, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    reader.AddValue("--jump-off", [&](const std::string& v) -> std::optional<std::string> {
        if (v == "observed")
            backtest.JumpOff = LeeCarterJumpOff::Observed;
        else if (v == "fitted")
            backtest.JumpOff = LeeCarterJumpOff::Fitted;
        else
            return "--jump-off takes observed or fitted, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    std::string in, out;
    if (auto problem =
            reader.ReadInputOutput(args, in, out, "backtest needs a history file and an output file"))
        return UsageError(*problem);
    if (!fitGiven || !checkGiven)
        return UsageError("backtest needs --fit FIRST:LAST and --check FIRST:LAST");
    // The output is checked before the history is loaded and the paths are run, so a refused file
    // costs no long computation.
    if (!AcceptOutput(FileTask::ExportData, out))
        return kExitFileError;
    MortalityHistoryRead read;
    if (!LoadMortalityHistory(in, read))
        return kExitFileError;
    std::vector<LeeCarterSeries> fits;
    if (!FitHistory(read.History, options, in, fits))
        return kExitFileError;
    // One result per fit, at the same index. An empty string from BacktestLeeCarter means success.
    // The first problem ends the command before the output is written, so no file with only some
    // of the series results.
    std::vector<BacktestSeries> series(fits.size());
    for (std::size_t i = 0; i < fits.size(); ++i)
        if (std::string problem = BacktestLeeCarter(read.History, fits[i], backtest, i, series[i]);
            !problem.empty()) {
            PrintError(in + ": " + problem + "\n");
            return kExitFileError;
        }
    const FileResult written = WriteOutputFile(out, BacktestFileText(read.History, series));
    if (!written.Ok) {
        PrintFailure(FileTask::ExportData, written, out);
        return kExitFileError;
    }
    // The file is already written here; these lines are a summary for the terminal. A state with
    // an empty name gets no prefix, so the line begins with the sex.
    for (const BacktestSeries& one : series) {
        std::string line =
            read.History.States[one.State].empty() ? "" : read.History.States[one.State] + ", ";
        line += one.Sex == 0 ? "male" : "female";
        // Coverages are shares, turned into percent and shown to one decimal; the e0 error keeps
        // three decimals and the much smaller ln m error four.
        line += ": 80 % interval covers " + Rounded(one.Coverage80 * 100, 10) + " %, 95 % interval " +
                Rounded(one.Coverage95 * 100, 10) + " %, median e0 off by " + Rounded(one.MeanE0Error, 1000) +
                " years on average, ln m by " + Rounded(one.MeanLogRateError, 10000) + "\n";
        Status(line);
    }
    return kExitOk;
}

}  // namespace roz::cli
