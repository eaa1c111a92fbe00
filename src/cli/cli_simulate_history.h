#pragma once
// simulate's assumptions from the past: --mortality-history HISTORY.csv
// (with the fit options of lee-carter, --history-state, --jump-off and
// --state N for the scenario's state) draws each path's mortality from a
// Lee–Carter fit, in place of --e0-width; --tfr-history FILE sets the
// fertility walk's σ from the observed changes of ln TFR, in place of
// --tfr-width.

#include <optional>
#include <string>
#include <vector>

#include "cli_arguments.h"
#include "cli_lee_carter_options.h"
#include "path_simulation.h"
#include "scenario.h"

namespace roz::cli {

struct SimulateHistory {
    std::string Mortality, Tfr;  // the files; empty when not given
    HistoryFitOptions Fit;
    LeeCarterJumpOff JumpOff = LeeCarterJumpOff::Observed;
    int State = -1;
};

void AddSimulateHistoryOptions(OptionReader& reader, SimulateHistory& history);

// A usage problem of the options together (a width given with the history
// that replaces it).
std::optional<std::string> SimulateHistoryProblem(const Arguments& args, const SimulateHistory& history);

// Reads and fits the histories into the settings; false, with the reason
// printed, when one is refused. `status` receives the lines that say where
// the σs came from.
bool ApplySimulateHistory(const Scenario& scenario, const SimulateHistory& history,
                          SimulationSettings& settings, std::vector<std::string>& status);

}  // namespace roz::cli
