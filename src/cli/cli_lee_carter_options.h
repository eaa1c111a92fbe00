#pragma once
// The options that choose and fit a mortality history, shared by
// lee-carter, forecast and backtest: --from Y1 --to Y2 (the window),
// --adjust none|e0, --sex m|f|all and --state NAME|N (the history's state).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli_arguments.h"
#include "lee_carter.h"
#include "lee_carter_file.h"
#include "mortality_forecast.h"
#include "mortality_history.h"

namespace roz::cli {

struct HistoryFitOptions {
    LeeCarterOptions Fit;
    int Sex = -1;       // 0, 1 or −1 for both
    std::string State;  // empty for every state of the history
};

// stateOption names the option of the history's state ("--state" where
// the command has no scenario state of its own).
void AddHistoryFitOptions(OptionReader& reader, HistoryFitOptions& options, const char* stateOption,
                          bool window = true);

// Reads the history file; prints the reasons and returns false when it is refused.
bool LoadMortalityHistory(const std::string& path, MortalityHistoryRead& read);

// Fits every chosen state and sex of the history that has rates; false,
// with the reason printed, when one is refused.
bool FitHistory(const MortalityHistory& history, const HistoryFitOptions& options,
                const std::string& fileName, std::vector<LeeCarterSeries>& series);

// The series of the fits for the scenario: each history state fills the
// scenario state of its name, or `state` (from 0) where the history names
// none or one was chosen (−1: the first); false, with the reason printed,
// when the scenario lacks it.
bool SeriesForScenario(const Scenario& scenario, const MortalityHistory& history,
                       std::vector<LeeCarterSeries> fits, int state, const std::string& fileName,
                       std::vector<ForecastSeries>& series);

}  // namespace roz::cli
