#include "cli_lee_carter_options.h"

#include <charconv>

#include "cli_output.h"
#include "history_fits.h"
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
    const std::string problem = LoadHistoryFile(path, read);
    if (!problem.empty())
        PrintError(problem + "\n");
    return problem.empty();
}

bool FitHistory(const MortalityHistory& history, const HistoryFitOptions& options,
                const std::string& fileName, std::vector<LeeCarterSeries>& series) {
    const std::string problem =
        FitHistorySeries(history, {options.State, options.Sex, options.Fit}, fileName, series);
    if (!problem.empty())
        PrintError(problem + "\n");
    return problem.empty();
}

bool SeriesForScenario(const Scenario& scenario, const MortalityHistory& history,
                       std::vector<LeeCarterSeries> fits, int state, const std::string& fileName,
                       std::vector<ForecastSeries>& series) {
    const std::string problem = ForecastSeriesOf(scenario, history, std::move(fits), state, fileName, series);
    if (!problem.empty())
        PrintError(problem + "\n");
    return problem.empty();
}

}  // namespace roz::cli
