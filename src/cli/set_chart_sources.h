#pragma once
// The inputs of the projection set chart on roz-cli's command line, shared
// by render and report: the references' files, the quantile file of the
// open scenario's bands and the lines they give.

#include <string>
#include <vector>

#include "indicator_table.h"
#include "path_name.h"
#include "quantile_file.h"
#include "reference_scenario.h"
#include "set_chart.h"
#include "set_chart_data.h"
#include "state_selection.h"

namespace roz::cli {

// Reads and projects every file; false (the reader's message printed) at
// the first that cannot be read.
bool LoadReferences(const std::vector<std::string>& paths, std::vector<ReferenceScenario>& references);
// Reads a quantile file of roz-cli simulate; false with a message.
bool LoadQuantileFile(const std::string& path, std::vector<QuantileRow>& rows);
// "population, births, deaths, tfr, e0, median_age or old_dependency"
std::string SetIndicatorKeys();
// The names of the selected states (none: the whole population).
std::vector<std::string> SelectedStateNames(const Scenario& scenario, const StateSelection& selection);
// The lines of the open scenario (from `path`) and its references.
SetChartData RenderedSetData(const Scenario& scenario, const IndicatorTable& table, const std::string& path,
                             const std::vector<ReferenceScenario>& references, const SetChoice& choice);

}  // namespace roz::cli
