#pragma once
// Tidy tables of a scenario for R, pandas and spreadsheets: one row per
// value, read back by ImportDataTable (data_import.h).
//
// The inputs table has the columns parameter, state, to_state, sex, year,
// age, value, in that order of rows too: every cell of the starting
// population and the parameter arrays once, except a state's transition
// rates into itself, which the projection never reads. The results table has
// year, state, sex, age, population for every time point, state, sex and
// age group of the last projection, unrounded. Both are written with ","
// and "." in every locale, LF line ends and numbers in their shortest
// round-trip form.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "projection_result.h"
#include "scenario.h"

namespace roz {

// What a row of the inputs table gives a value of, in the table's order.
enum class DataParameter { Population, Fertility, Mortality, Migration, Transition };
inline constexpr int kDataParameterCount = 5;
inline constexpr std::array<DataParameter, kDataParameterCount> kDataParameters = {
    DataParameter::Population, DataParameter::Fertility, DataParameter::Mortality, DataParameter::Migration,
    DataParameter::Transition};

// The parameter's keyword in the table: "population", "fertility", ...
const char* DataParameterKeyword(DataParameter parameter);
// The sex's keyword: "male" for 0, "female" for 1.
const char* DataSexKeyword(int x);

// The names of the scenario's states, state 0 first (S names).
std::vector<std::string> StateNamesOf(const Scenario& scenario);

// A name as the table reader compares it: without the blanks around it.
std::string_view TrimmedTableName(std::string_view name);
// What the inputs table writes in its state and to_state columns for each
// state: its name, or its number where the reader could not tell it from
// another state by its name (two states of one name, an empty name). The
// number is "2", or "2.0", "2.00" … where a state is named "2".
std::vector<std::string> TableStateFields(const Scenario& scenario);

std::string InputsTableText(const Scenario& scenario);
std::string ResultsTableText(const Scenario& scenario, const ProjectionResult& result);

}  // namespace roz
