#pragma once
// The open scenario's intervals on the projection set chart from a finished
// run of random paths: the population of the chosen states (the band of
// their sum over the paths, as quantiles do not add up), or the TFR, life
// expectancy, median age or old-age dependency of the whole population or
// of the one state chosen. Births and deaths have no bands.

#include <vector>

#include "indicator_table.h"
#include "set_chart.h"
#include "set_chart_data.h"
#include "uncertainty_result.h"

namespace roz {

struct Scenario;

// Empty where the run has no band of the choice, or of another shape than
// the table (the run belongs to the scenario of the table).
std::vector<SetBand> SetBandsOfRun(const UncertaintyResult& run, const Scenario& scenario,
                                   const IndicatorTable& table, const SetChoice& choice);

}  // namespace roz
