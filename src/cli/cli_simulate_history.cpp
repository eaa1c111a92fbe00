/*
 * Lets past data replace two of simulate's spread assumptions. The option handlers only store what
 * was typed in a SimulateHistory; SimulateHistoryProblem then refuses combinations that contradict
 * each other, and ApplySimulateHistory reads the files, once the scenario is loaded, and puts the
 * outcome into the settings. Mortality and fertility are independent of each other: either, both
 * or neither may be given, and an empty file name leaves that part of the settings untouched.
 */
#include "cli_simulate_history.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli_output.h"
#include "data_import.h"
#include "number_text.h"
#include "path_name.h"
#include "text_encoding.h"
#include "tfr_history.h"

namespace roz::cli {

namespace {

std::string Decimal(double value) {
    return FormatNumber(value, "##0.0#####");
}

}  // namespace

// The handlers keep a reference to `history`, so it must outlive the reader's run. File names are
// stored unchecked here; the files are opened in ApplySimulateHistory.
void AddSimulateHistoryOptions(OptionReader& reader, SimulateHistory& history) {
    reader.AddValue("--mortality-history", [&history](const std::string& v) -> std::optional<std::string> {
        history.Mortality = v;
        return std::nullopt;
    });
    reader.AddValue("--tfr-history", [&history](const std::string& v) -> std::optional<std::string> {
        history.Tfr = v;
        return std::nullopt;
    });
    AddHistoryFitOptions(reader, history.Fit, "--history-state");
    reader.AddValue("--jump-off", [&history](const std::string& v) -> std::optional<std::string> {
        if (v == "observed")
            history.JumpOff = LeeCarterJumpOff::Observed;
        else if (v == "fitted")
            history.JumpOff = LeeCarterJumpOff::Fitted;
        else
            return "--jump-off takes observed or fitted, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    reader.AddValue("--state", [&history](const std::string& v) -> std::optional<std::string> {
        int value = 0;
        // The end pointer must reach the end of the text, so "2x" is refused, and a negative
        // number parses but fails the test for at least 1.
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (error != std::errc() || end != v.data() + v.size() || value < 1)
            return "--state takes the number of a state from 1, not " + QuotedExcerpt(v);
        // Typed from 1, stored from 0: "2" becomes 1. The initial -1 therefore still means that no
        // state was given.
        history.State = value - 1;
        return std::nullopt;
    });
}

std::optional<std::string> SimulateHistoryProblem(const Arguments& args, const SimulateHistory& history) {
    // Looks in the raw arguments, because a stored width or default does not tell whether the user
    // typed the option.
    auto given = [&args](const char* option) {
        return std::find(args.begin(), args.end(), option) != args.end();
    };
    if (!history.Mortality.empty() && given("--e0-width"))
        return "--e0-width and --mortality-history exclude each other: the history gives mortality its "
               "spread";
    if (!history.Tfr.empty() && given("--tfr-width"))
        return "--tfr-width and --tfr-history exclude each other: the history gives fertility its spread";
    // These options only shape the mortality fit; without a history they would have no effect, so
    // they are refused instead of being ignored.
    if (history.Mortality.empty())
        for (const char* option :
             {"--from", "--to", "--adjust", "--sex", "--history-state", "--jump-off", "--state"})
            if (given(option))
                return std::string(option) + " goes with --mortality-history";
    return std::nullopt;
}

// Works in two separate parts, mortality then fertility. A refusal in the second leaves the first
// already stored in `settings`, so after false the caller must not go on with them.
bool ApplySimulateHistory(const Scenario& scenario, const SimulateHistory& history,
                          SimulationSettings& settings, std::vector<std::string>& status) {
    if (!history.Mortality.empty()) {
        MortalityHistoryRead read;
        if (!LoadMortalityHistory(history.Mortality, read))
            return false;
        std::vector<LeeCarterSeries> fits;
        if (!FitHistory(read.History, history.Fit, history.Mortality, fits))
            return false;
        std::vector<ForecastSeries> series;
        // Takes over the fits by move; from here on they are reached through `series`, which pairs
        // each with a target state and a sex.
        if (!SeriesForScenario(scenario, read.History, std::move(fits), history.State, history.Mortality,
                               series))
            return false;
        // The line is composed before Create because `series` is moved into it, but it is added to
        // `status` only once Create has succeeded.
        std::string line = "Mortality: Lee-Carter paths from " + FileNameOf(history.Mortality);
        for (const ForecastSeries& one : series)
            line += "; " + StateName(scenario.Header, one.Target) + (one.Sex == 0 ? " males" : " females") +
                    " " + std::to_string(one.Fit.FirstYear) + "-" + std::to_string(one.Fit.LastYear) +
                    ", drift " + Decimal(one.Fit.Drift) + ", sigma " + Decimal(one.Fit.Sigma);
        std::string problem;
        settings.HistoryMortality =
            MortalityPaths::Create(scenario, read.History, std::move(series), history.JumpOff, problem);
        if (!settings.HistoryMortality) {
            PrintError(history.Mortality + ": " + problem + "\n");
            return false;
        }
        status.push_back(line);
    }
    if (!history.Tfr.empty()) {
        std::string text;
        const FileResult read = ReadDataFile(history.Tfr, text);
        if (!read.Ok) {
            PrintError(history.Tfr + ": cannot be read" + (read.Reason.empty() ? "" : ": " + read.Reason) +
                       "\n");
            return false;
        }
        const TfrHistorySpread spread = ReadTfrHistory(text, history.Tfr);
        if (!spread.Ok()) {
            PrintError(spread.Error + "\n");
            return false;
        }
        const int n = scenario.Header.AgeGroupSize;
        // Independent yearly changes add up in variance, so the deviation over n years grows with
        // the root of n: 0.02 a year becomes about 0.0447 for a period of 5 years.
        settings.FertilitySigma = spread.AnnualSigma * std::sqrt(double(n));
        status.push_back("Fertility: sigma " + Decimal(*settings.FertilitySigma) + " per period from " +
                         FileNameOf(history.Tfr) + " (the standard deviation " + Decimal(spread.AnnualSigma) +
                         " of " + std::to_string(spread.Changes) +
                         " year-on-year changes of ln TFR, times the root of " + std::to_string(n) +
                         " years)");
    }
    return true;
}

}  // namespace roz::cli
