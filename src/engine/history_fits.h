#pragma once
// A mortality history read, fitted and aimed at a scenario's states: the
// steps that roz-cli's lee-carter, forecast, backtest and simulate and the
// window's Forecast Mortality share. Each returns an empty text on success,
// else the reason, beginning with the history's file name.

#include <string>
#include <string_view>
#include <vector>

#include "lee_carter_file.h"
#include "mortality_forecast.h"
#include "mortality_history.h"
#include "scenario.h"

namespace roz {

// Reads the file whole (as data tables are read) and its rates; the reasons
// of a refused table one a line (LF), "… and 3 more bad rows" after them.
std::string LoadHistoryFile(const std::string& path, MortalityHistoryRead& read);

// Which series of the history to fit, and how.
struct HistoryChoice {
    std::string State;  // the history's state by name or number from 1; empty for every state
    int Sex = -1;       // 0, 1 or −1 for both
    LeeCarterOptions Fit;
};

// Fits every chosen state and sex of the history that has rates.
std::string FitHistorySeries(const MortalityHistory& history, const HistoryChoice& choice,
                             std::string_view fileName, std::vector<LeeCarterSeries>& series);

// Each fit aimed at the scenario state of its history state's name, or at
// `state` (from 0) where the history names none or one was chosen (−1: the
// first).
std::string ForecastSeriesOf(const Scenario& scenario, const MortalityHistory& history,
                             std::vector<LeeCarterSeries> fits, int state, std::string_view fileName,
                             std::vector<ForecastSeries>& series);

// The note a forecast adds to the small header: "mortality: Lee-Carter
// forecast from popmort_fi.csv 1951-2013 (jump-off observed)".
std::string ForecastNote(std::string_view historyFile, const LeeCarterFit& fit, LeeCarterJumpOff jumpOff);

}  // namespace roz
