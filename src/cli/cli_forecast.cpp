// roz-cli forecast: a scenario whose mortality is the Lee–Carter forecast
// from a history of observed death rates, written as "Save Scenario As"
// does, the small header noting it.

#include <charconv>
#include <memory>

#include "cli_commands.h"
#include "cli_document.h"
#include "cli_lee_carter_options.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "mortality_forecast_edit.h"
#include "scenario_document.h"
#include "text_encoding.h"

namespace roz::cli {

int RunForecast(const Arguments& args) {
    HistoryFitOptions options;
    OptionReader reader;
    AddHistoryFitOptions(reader, options, "--history-state");
    int state = -1;
    LeeCarterJumpOff jumpOff = LeeCarterJumpOff::Observed;
    reader.AddValue("--state", [&state](const std::string& v) -> std::optional<std::string> {
        int value = 0;
        const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (error != std::errc() || end != v.data() + v.size() || value < 1)
            return "--state takes the number of a state from 1, not " + QuotedExcerpt(v);
        state = value - 1;
        return std::nullopt;
    });
    reader.AddValue("--jump-off", [&jumpOff](const std::string& v) -> std::optional<std::string> {
        if (v == "observed")
            jumpOff = LeeCarterJumpOff::Observed;
        else if (v == "fitted")
            jumpOff = LeeCarterJumpOff::Fitted;
        else
            return "--jump-off takes observed or fitted, not " + QuotedExcerpt(v);
        return std::nullopt;
    });
    std::vector<std::string> files;
    if (auto problem = reader.Read(args, files))
        return UsageError(*problem);
    if (files.size() != 3)
        return UsageError("forecast needs a scenario file, a history file and an output file");
    ScenarioDocument document;
    if (!OpenDocument(files[0], files[2], document))
        return kExitFileError;
    const Scenario& scenario = document.Data();
    MortalityHistoryRead read;
    if (!LoadMortalityHistory(files[1], read))
        return kExitFileError;
    const MortalityHistory& history = read.History;
    std::vector<LeeCarterSeries> fits;
    if (!FitHistory(history, options, files[1], fits))
        return kExitFileError;
    std::vector<ForecastSeries> series;
    if (!SeriesForScenario(scenario, history, std::move(fits), state, files[1], series))
        return kExitFileError;
    std::string problem;
    std::unique_ptr<MortalityForecastEdit> edit =
        MakeMortalityForecastEdit(scenario, history, series, jumpOff, files[1], problem);
    if (!edit) {
        PrintError(problem + "\n" + files[2] + " was not written\n");
        return kExitFileError;
    }
    const int jumpOffYear = series.front().Fit.LastYear;
    document.Apply(std::move(edit));
    const FileResult written = WriteScenarioOutput(files[2], scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, files[2]);
        return kExitFileError;
    }
    Status("forecast mortality of " + std::to_string(series.size()) + " series from " +
           std::to_string(jumpOffYear) + " on\n");
    return kExitOk;
}

}  // namespace roz::cli
