/*
 * Turns a mortality forecast into one undoable edit, or into nullptr and a reason that starts from
 * the history file or the forecast's own error.
 */
#include "mortality_forecast_edit.h"

#include "history_fits.h"
#include "scenario_variant.h"

namespace roz {

std::unique_ptr<MortalityForecastEdit> MakeMortalityForecastEdit(
    const Scenario& scenario, const MortalityHistory& history, const std::vector<ForecastSeries>& series,
    LeeCarterJumpOff jumpOff, const std::string& historyFile, std::string& problem) {
    // Has to come before series.front() below, which is undefined for an empty vector.
    if (series.empty()) {
        problem = historyFile + ": no series to forecast";
        return nullptr;
    }
    MortalityForecast forecast = ForecastScenarioMortality(scenario, history, series, jumpOff, historyFile);
    if (!forecast.Ok()) {
        problem = forecast.Error;
        return nullptr;
    }
    // The note describes the fit of the first series only.
    return std::make_unique<MortalityForecastEdit>(
        std::move(forecast.MortalityRates),
        SmallHeaderWithNote(scenario.Header.SmallHeader,
                            ForecastNote(historyFile, series.front().Fit, jumpOff)));
}

}  // namespace roz
