#pragma once
// Importing the standard CSV files of the UN's World Population Prospects
// (wpp_table.h) into a scenario, as one all-or-nothing import like the tidy
// table's (data_import.h): the population by age and sex of the starting
// year, the age-specific fertility or the life tables' mortality of every
// period, for the scenario states the chosen locations fill.
//
// Mapping onto the scenario:
// - Periods: a period's rate is the mean of the annual rates of its n years,
//   all of which must be in the table; the population is that of the
//   starting year.
// - Ages: a published group maps to a scenario group of the same span one to
//   one (the rate as published). Narrower groups that make up a scenario
//   group exactly are combined: population by sum, mortality by Σdx / ΣLx of
//   the groups of the same life table (so the abridged tables' 0 and 1–4
//   become 0–4), fertility by the mean of the single-year rates. Every group
//   at or above the scenario's open group is combined into it the same way.
//   A scenario group that would split a wider published group is refused
//   with both named; fertility at ages the table does not give (before 15,
//   after 49) is 0.
// - Migration is not in these tables by age: it keeps its values.
// Rates must stay within the value grid's limits, as in the tidy import.

#include <string>
#include <string_view>
#include <vector>

#include "data_import.h"
#include "scenario.h"
#include "wpp_table.h"

namespace roz {

struct WppLocationPick {
    std::string Location;  // a name or LocID; empty: the file's only location
    std::string State;     // the scenario state it fills: a name or 1 … S
};

struct WppRequest {
    std::vector<WppLocationPick> Picks;  // none: the file's only location into state 1
    std::string Variant = "Medium";
};

// Whether the text is one of the UN's tables (by its header).
bool IsWppTable(std::string_view text);
// Whether a file's first line is the header of one of the UN's tables
// (false for a file that cannot be read: its reader says why).
bool IsWppFile(const std::string& path);

DataImport ImportWppTable(const Scenario& base, std::string_view text, std::string_view fileName,
                          const WppRequest& request);

// What an accepted import of the UN's tables brought in, with the note that
// migration kept its values: "42 values imported: population 42; migration
// keeps its values (the UN's tables give none by age)".
std::string WppImportedText(const DataImport& import);

}  // namespace roz
