/*
 * Carries a mortality history from file to forecast input in three steps: LoadHistoryFile reads
 * it, FitHistorySeries fits the chosen series, and ForecastSeriesOf gives each fit a target state
 * in the scenario. The fits refer to history states by index, so the last two steps must be given
 * the same history. An empty text means success, and callers must test it before using the output
 * argument.
 */
#include "history_fits.h"

#include "data_import.h"
#include "path_name.h"
#include "text_encoding.h"

namespace roz {

// `read` is assigned only once the file itself could be read; before that it keeps what the caller
// had in it.
std::string LoadHistoryFile(const std::string& path, MortalityHistoryRead& read) {
    std::string text;
    const FileResult file = ReadDataFile(path, text);
    if (!file.Ok)
        return path + ": cannot be read" + (file.Reason.empty() ? "" : ": " + file.Reason);
    read = ReadMortalityHistory(text, path);
    if (read.Ok())
        return {};
    std::string message;
    for (const std::string& reason : read.Reasons)
        message += (message.empty() ? "" : "\n") + reason;
    if (read.MoreReasons)
        message += "\n\u2026 and " + std::to_string(read.MoreReasons) +
                   (read.MoreReasons == 1 ? " more bad row" : " more bad rows");
    return message;
}

// A state is chosen by its name or by its index plus one, so "2" takes States[1]. An unknown
// choice returns before `series` is cleared; a failed fit returns with the earlier fits still in
// it.
std::string FitHistorySeries(const MortalityHistory& history, const HistoryChoice& choice,
                             std::string_view fileName, std::vector<LeeCarterSeries>& series) {
    const std::string where = std::string(fileName) + ": ";
    std::vector<std::size_t> states;
    for (std::size_t s = 0; s < history.States.size(); ++s)
        if (choice.State.empty() || history.States[s] == choice.State ||
            choice.State == std::to_string(s + 1))
            states.push_back(s);
    if (states.empty())
        return where + "the history has no state \"" + QuotedExcerpt(choice.State) + "\"";
    series.clear();
    for (const std::size_t s : states)
        for (int x = 0; x < 2; ++x) {
            // A series without rates is passed over silently. It becomes an error only when
            // nothing at all was fitted.
            if ((choice.Sex >= 0 && x != choice.Sex) || !history.HasSeries(s, x))
                continue;
            LeeCarterFitResult fitted = FitLeeCarter(history, s, x, choice.Fit, fileName);
            if (!fitted.Ok())
                return fitted.Error;
            series.push_back({s, x, std::move(fitted.Fit)});
        }
    if (series.empty())
        return where + "the history holds no rates of the chosen sex";
    return {};
}

// The fits are taken by value so that each can be moved into its forecast series.
std::string ForecastSeriesOf(const Scenario& scenario, const MortalityHistory& history,
                             std::vector<LeeCarterSeries> fits, int state, std::string_view fileName,
                             std::vector<ForecastSeries>& series) {
    const std::string where = std::string(fileName) + ": ";
    const int S = scenario.Dims().S;
    series.clear();
    for (LeeCarterSeries& fit : fits) {
        int target = -1;
        // A chosen state overrides the names for every fit. With S = 2, state 2 is refused as "no
        // state 3", and an unnamed history state is refused when S is 0.
        if (state >= 0 || history.States[fit.State].empty()) {
            target = state >= 0 ? state : 0;
            if (target >= S)
                return where + "the scenario has no state " + std::to_string(target + 1);
        } else {
            // The search stops at the first match, so of two scenario states with one name the
            // lower index is taken.
            for (int t = 0; t < S && target < 0; ++t)
                if (StateName(scenario.Header, t) == history.States[fit.State])
                    target = t;
            if (target < 0)
                return where + "the scenario has no state named \"" +
                       QuotedExcerpt(history.States[fit.State]) + "\" (give --state N)";
        }
        series.push_back({fit.State, fit.Sex, target, std::move(fit.Fit)});
    }
    return {};
}

std::string ForecastNote(std::string_view historyFile, const LeeCarterFit& fit, LeeCarterJumpOff jumpOff) {
    return "mortality: Lee-Carter forecast from " + FileNameOf(historyFile) + " " +
           std::to_string(fit.FirstYear) + "-" + std::to_string(fit.LastYear) + " (jump-off " +
           (jumpOff == LeeCarterJumpOff::Observed ? "observed" : "fitted") + ")";
}

}  // namespace roz
