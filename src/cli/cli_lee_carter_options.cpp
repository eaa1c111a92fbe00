#include "cli_lee_carter_options.h"

#include <charconv>

#include "cli_output.h"
#include "data_import.h"
#include "scenario.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

std::optional<int> YearOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 9999)
        return std::nullopt;
    return value;
}

// The scenario state a history state fills: its name among the scenario's,
// or the one --state gives when the history names no state.
std::optional<std::string> TargetOf(const Scenario& scenario, const MortalityHistory& history, std::size_t s,
                                    int chosen, int& target) {
    const int S = scenario.Dims().S;
    if (chosen >= 0 || history.States[s].empty()) {
        target = chosen >= 0 ? chosen : 0;
        if (target >= S)
            return "the scenario has no state " + std::to_string(target + 1);
        return std::nullopt;
    }
    for (int t = 0; t < S; ++t)
        if (StateName(scenario.Header, t) == history.States[s]) {
            target = t;
            return std::nullopt;
        }
    return "the scenario has no state named " + QuotedExcerpt(history.States[s]) + " (give --state N)";
}

}  // namespace

void AddHistoryFitOptions(OptionReader& reader, HistoryFitOptions& options, const char* stateOption,
                          bool window) {
    if (window) {
        reader.AddValue("--from", [&options](const std::string& v) -> std::optional<std::string> {
            const auto year = YearOf(v);
            if (!year)
                return "--from takes a year, not " + QuotedExcerpt(v);
            options.Fit.From = *year;
            return std::nullopt;
        });
        reader.AddValue("--to", [&options](const std::string& v) -> std::optional<std::string> {
            const auto year = YearOf(v);
            if (!year)
                return "--to takes a year, not " + QuotedExcerpt(v);
            options.Fit.To = *year;
            return std::nullopt;
        });
    }
    reader.AddValue("--adjust", [&options](const std::string& v) -> std::optional<std::string> {
        if (v == "none")
            options.Fit.Adjust = LeeCarterAdjust::None;
        else if (v == "e0")
            options.Fit.Adjust = LeeCarterAdjust::LifeExpectancy;
        else
            return "--adjust takes none or e0, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    reader.AddValue("--sex", [&options](const std::string& v) -> std::optional<std::string> {
        if (v == "m" || v == "male")
            options.Sex = 0;
        else if (v == "f" || v == "female")
            options.Sex = 1;
        else if (v == "all")
            options.Sex = -1;
        else
            return "--sex takes m, f or all, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    reader.AddValue(stateOption, [&options](const std::string& v) -> std::optional<std::string> {
        options.State = v;
        return std::nullopt;
    });
}

bool LoadMortalityHistory(const std::string& path, MortalityHistoryRead& read) {
    std::string text;
    const FileResult file = ReadDataFile(path, text);
    if (!file.Ok) {
        PrintError(path + ": cannot be read" + (file.Reason.empty() ? "" : ": " + file.Reason) + "\n");
        return false;
    }
    read = ReadMortalityHistory(text, path);
    if (!read.Ok()) {
        std::string message;
        for (const std::string& reason : read.Reasons)
            message += reason + "\n";
        if (read.MoreReasons)
            message += "\u2026 and " + std::to_string(read.MoreReasons) +
                       (read.MoreReasons == 1 ? " more bad row\n" : " more bad rows\n");
        PrintError(message);
        return false;
    }
    return true;
}

std::optional<std::string> ChosenHistoryStates(const MortalityHistory& history,
                                               const HistoryFitOptions& options,
                                               std::vector<std::size_t>& states) {
    states.clear();
    for (std::size_t s = 0; s < history.States.size(); ++s)
        if (options.State.empty() || history.States[s] == options.State ||
            options.State == std::to_string(s + 1))
            states.push_back(s);
    if (states.empty())
        return "the history has no state " + QuotedExcerpt(options.State);
    return std::nullopt;
}

// Fits every chosen series of the history; false (with the message printed)
// when one is refused.
bool FitHistory(const MortalityHistory& history, const HistoryFitOptions& options,
                const std::string& fileName, std::vector<LeeCarterSeries>& series) {
    std::vector<std::size_t> states;
    if (auto problem = ChosenHistoryStates(history, options, states)) {
        PrintError(fileName + ": " + *problem + "\n");
        return false;
    }
    series.clear();
    for (const std::size_t s : states)
        for (int x = 0; x < 2; ++x) {
            if ((options.Sex >= 0 && x != options.Sex) || !history.HasSeries(s, x))
                continue;
            LeeCarterFitResult fitted = FitLeeCarter(history, s, x, options.Fit, fileName);
            if (!fitted.Ok()) {
                PrintError(fitted.Error + "\n");
                return false;
            }
            series.push_back({s, x, std::move(fitted.Fit)});
        }
    if (series.empty()) {
        PrintError(fileName + ": the history holds no rates of the chosen sex\n");
        return false;
    }
    return true;
}

bool SeriesForScenario(const Scenario& scenario, const MortalityHistory& history,
                       std::vector<LeeCarterSeries> fits, int state, const std::string& fileName,
                       std::vector<ForecastSeries>& series) {
    series.clear();
    for (LeeCarterSeries& fit : fits) {
        int target = 0;
        if (auto problem = TargetOf(scenario, history, fit.State, state, target)) {
            PrintError(fileName + ": " + *problem + "\n");
            return false;
        }
        series.push_back({fit.State, fit.Sex, target, std::move(fit.Fit)});
    }
    return true;
}

}  // namespace roz::cli
