#pragma once
// The comparison file: the indicator tables of two scenarios side by side,
// a tidy comma-separated table for R, pandas and spreadsheets:
//
//   indicator,state,sex,year,a,b,difference
//   population,all,all,2010,5375276,5391874,16598
//
// The rows are those of the indicators file present in both tables, joined
// on indicator, state (by name, "all" for the whole population), sex and
// year, in the order of the first table; the difference is b − a. A value
// that is undefined in either table leaves its field and the difference
// empty. The same number and quoting rules as the indicators file: "." in
// the shortest form that reads back as the same double, UTF-8, LF, names
// quoted as RFC 4180 asks.

#include <string>
#include <vector>

#include "atomic_file.h"
#include "file_result.h"
#include "indicator_table.h"
#include "scenario.h"

namespace roz {

// One scenario with the indicator table of its projection.
struct ComparedScenario {
    const Scenario* Data = nullptr;
    const IndicatorTable* Table = nullptr;
};

std::string ComparisonFileText(ComparedScenario a, ComparedScenario b);

// The comparison of a set of scenarios, tidy for R's or pandas' filters and
// pivots:
//
//   scenario,indicator,state,sex,year,value
//   medium.roz,population,all,all,2010,5375276
//   high.roz - medium.roz,population,all,all,2010,16598
//
// Every row of each scenario's indicators file under its name, scenario by
// scenario; then for every scenario after the first its differences to the
// first (this − first) under "NAME - FIRST", on the first's rows that it
// matches as ComparisonFileText matches them, empty where either value is.
struct NamedScenario {
    std::string Name;
    ComparedScenario Scenario;
};
std::string SetComparisonFileText(const std::vector<NamedScenario>& set);
FileResult ExportSetComparison(const std::string& path, const std::vector<NamedScenario>& set,
                               const FileWriteHooks* hooks = nullptr,
                               InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

// Writes the file (WriteFileAtomically): it appears only once complete.
FileResult ExportComparison(const std::string& path, ComparedScenario a, ComparedScenario b,
                            const FileWriteHooks* hooks = nullptr,
                            InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

}  // namespace roz
