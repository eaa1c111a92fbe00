#pragma once
// The indicators file: a tidy comma-separated table for R, pandas and
// spreadsheets, one row per indicator, state, sex and year:
//
//   indicator,state,sex,year,value
//   births,North,all,1990,10345.5
//
// The state is named as in the scenario, "all" for the whole population; the
// sex is "male", "female" or "all". Period indicators carry the period's
// first year, the others the year of their time point. Numbers are written
// with "." in the shortest form that reads back as the same double, whatever
// the locale; an undefined value is an empty field. UTF-8, lines end in LF,
// fields quoted as RFC 4180 asks where they hold a comma, a quote or a line
// break.

#include <string>
#include <string_view>

#include "atomic_file.h"
#include "file_result.h"
#include "indicator_table.h"
#include "scenario.h"

namespace roz {

// The complete text, rows in the table's order (indicator, state, sex) and
// within a row by year.
std::string IndicatorsFileText(const Scenario& scenario, const IndicatorTable& table);

// Writes the file (WriteFileAtomically): it appears only once complete.
FileResult ExportIndicators(const std::string& path, const Scenario& scenario, const IndicatorTable& table,
                            const FileWriteHooks* hooks = nullptr,
                            InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

// The name proposed for the indicators of a scenario file: its extension
// replaced by "-indicators.csv" ("/data/run1.roz" gives
// "/data/run1-indicators.csv"), so that it does not meet the results file.
std::string ProposedIndicatorsFileName(const std::string& scenarioFileName);

}  // namespace roz
