/*
 * Writes a scenario's inputs and a projection's results as comma-separated text, one line per
 * cell. Nested loops name each cell by state, sex, period and age, the Position functions find it
 * in its flat array, and a TidyRow appends the fields to one string. The order of the TidyRow
 * calls is the order of the columns, so it must change together with the header line. Negative
 * dimensions count as 0 and give no lines.
 */
#include "data_tables.h"

#include <algorithm>
#include <unordered_map>

#include "csv_text.h"
#include "data_numbers.h"
#include "number_text.h"
#include "tidy_rows.h"

namespace roz {

namespace {

// The cell of a (possibly short) array, 0 beyond its end.
double CellOf(const std::vector<double>& cells, std::size_t i) {
    // Missing cells are written as 0, the same value CopyBaseArrays gives them when a table is
    // imported.
    return i < cells.size() ? cells[i] : 0.0;
}

}  // namespace

// These words are written to tables and also compared by ParameterOf with a lowered field cut to
// 16 characters, so a keyword must be lower case and no longer than that.
const char* DataParameterKeyword(DataParameter parameter) {
    switch (parameter) {
        case DataParameter::Population:
            return "population";
        case DataParameter::Fertility:
            return "fertility";
        case DataParameter::Mortality:
            return "mortality";
        case DataParameter::Migration:
            return "migration";
        case DataParameter::Transition:
            return "transition";
    }
    return "";
}

const char* DataSexKeyword(int x) {
    return x == 0 ? "male" : "female";
}

std::vector<std::string> StateNamesOf(const Scenario& scenario) {
    // A negative count becomes 0 before the cast below, which would otherwise turn it into a huge
    // size to reserve.
    const int S = scenario.Header.StateCount > 0 ? scenario.Header.StateCount : 0;
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(S));
    for (int s = 0; s < S; ++s)
        names.push_back(StateName(scenario.Header, s));
    return names;
}

std::string_view TrimmedTableName(std::string_view name) {
    return WithoutBlanks(name);
}

// The state field for each state: its name where that identifies it, otherwise its number counted
// from 1. The names "North", "North " and "South" give "1", "2" and "South", since the first two
// are equal once trimmed.
std::vector<std::string> TableStateFields(const Scenario& scenario) {
    std::vector<std::string> fields = StateNamesOf(scenario);
    std::unordered_map<std::string, int> uses;
    // Names are counted without their outer blanks, because blanks around a field are not part of
    // it when a table is read.
    for (const std::string& name : fields)
        ++uses[std::string(TrimmedTableName(name))];
    std::vector<bool> byNumber(fields.size());
    for (std::size_t s = 0; s < fields.size(); ++s) {
        // A name gives way to the number when it is blank, shared with another state or longer
        // than kMaxCsvFieldBytes.
        const std::string_view name = TrimmedTableName(fields[s]);
        // A bare NA reads as missing, but the name is written in quotes.
        byNumber[s] = name.empty() || uses[std::string(name)] > 1 || name.size() > kMaxCsvFieldBytes;
    }
    for (std::size_t s = 0; s < fields.size(); ++s) {
        if (!byNumber[s])
            continue;
        std::string number = std::to_string(s + 1);
        // A state may itself be called "2". For the names "2", "North" and "North" the second
        // state then gets "2.0" and the third "3"; were "2.0" a name as well, it would be "2.00".
        // The added zeros keep the numeric value, so the field still means state 2.
        if (uses.contains(number)) {
            number += ".0";
            while (uses.contains(number))
                number += '0';
        }
        fields[s] = number;
    }
    return fields;
}

std::string InputsTableText(const Scenario& scenario) {
    const Dimensions d = scenario.Dims();
    const int S = std::max(d.S, 0), P = std::max(d.P, 0), A = std::max(d.A, 0);
    const std::vector<std::string> names = TableStateFields(scenario);
    const long long start = scenario.Header.StartYear;
    // Computed in long long so that large periods cannot overflow an int. With a start of 2010 and
    // n = 5, period 3 gives the year 2025 and age group 3 the lower bound 15.
    auto year = [&](int p) { return start + static_cast<long long>(p) * d.n; };
    auto age = [&](int a) { return static_cast<long long>(a) * d.n; };

    std::string out;
    // An estimate of 40 bytes a line that only saves reallocations; longer lines still fit, as the
    // string grows.
    out.reserve((d.StartingPopulationCells() + d.FertilityCells() + d.MortalityCells() + d.MigrationCells() +
                 d.TransitionCells()) *
                    40 +
                64);
    out += "parameter,state,to_state,sex,year,age,value,";
    out += kAgeColumns;
    out += '\n';
    TidyRow row(out);
    // The starting population belongs to the start year alone, hence time 0 and no loop over
    // periods. The empty Text keeps the to_state column in place.
    for (int s = 0; s < S; ++s)
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < A; ++a)
                row.Text("population")
                    .Name(names[s])
                    .Text("")
                    .Text(DataSexKeyword(x))
                    .Integer(start)
                    .Integer(age(a))
                    .Number(CellOf(scenario.StartingPopulation, PopulationPosition(d, 0, s, x, a)))
                    .AgeColumns(scenario.Header, a)
                    .End();
    // Fertility cells have no sex index, so there is one line per state, period and age, marked
    // female.
    for (int s = 0; s < S; ++s)
        for (int p = 0; p < P; ++p)
            for (int a = 0; a < A; ++a)
                row.Text("fertility")
                    .Name(names[s])
                    .Text("")
                    .Text("female")
                    .Integer(year(p))
                    .Integer(age(a))
                    .Number(CellOf(scenario.FertilityRates, FertilityPosition(d, s, p, a)))
                    .AgeColumns(scenario.Header, a)
                    .End();
    // Both arrays are read through MortalityPosition, so this loop holds only as long as migration
    // has the same cell order as mortality.
    for (const DataParameter parameter : {DataParameter::Mortality, DataParameter::Migration}) {
        const std::vector<double>& cells =
            parameter == DataParameter::Mortality ? scenario.MortalityRates : scenario.MigrationValues;
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int p = 0; p < P; ++p)
                    for (int a = 0; a < A; ++a)
                        row.Text(DataParameterKeyword(parameter))
                            .Name(names[s])
                            .Text("")
                            .Text(DataSexKeyword(x))
                            .Integer(year(p))
                            .Integer(age(a))
                            .Number(CellOf(cells, MortalityPosition(d, s, p, x, a)))
                            .AgeColumns(scenario.Header, a)
                            .End();
    }
    if (S > 1)
        for (int s = 0; s < S; ++s)
            for (int to = 0; to < S; ++to) {
                // A state has no transition into itself, and the import refuses such a row. Three
                // states give 6 pairs.
                if (to == s)
                    continue;
                // The lines run by sex and then period, while TransitionPosition takes the period
                // first: the order of lines is independent of the order of cells.
                for (int x = 0; x < 2; ++x)
                    for (int p = 0; p < P; ++p)
                        for (int a = 0; a < A; ++a)
                            row.Text("transition")
                                .Name(names[s])
                                .Name(names[to])
                                .Text(DataSexKeyword(x))
                                .Integer(year(p))
                                .Integer(age(a))
                                .Number(
                                    CellOf(scenario.TransitionRates, TransitionPosition(d, p, s, to, x, a)))
                                .AgeColumns(scenario.Header, a)
                                .End();
            }
    return out;
}

std::string ResultsTableText(const Scenario& scenario, const ProjectionResult& result) {
    const Dimensions d = scenario.Dims();
    // One more point in time than there are periods, the start being counted too: 4 periods of 5
    // years from 2010 give 2010, 2015, 2020, 2025 and 2030.
    const int S = std::max(d.S, 0), T = std::max(d.P, 0) + 1, A = std::max(d.A, 0);
    // The names are used as the scenario has them, without the numbers TableStateFields puts in,
    // so states sharing a name also share it in these lines.
    const std::vector<std::string> names = StateNamesOf(scenario);
    const long long start = scenario.Header.StartYear;
    std::string out;
    // The cast on the first factor makes the whole product std::size_t, so it is not worked out in
    // int.
    out.reserve(std::size_t(T) * S * 2 * A * 32 + 64);
    out += "year,state,sex,age,population,";
    out += kAgeColumns;
    out += '\n';
    TidyRow row(out);
    for (int t = 0; t < T; ++t)
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < A; ++a)
                    row.Integer(start + static_cast<long long>(t) * d.n)
                        .Text(names[s])
                        .Text(DataSexKeyword(x))
                        .Integer(static_cast<long long>(a) * d.n)
                        .Number(CellOf(result.ProjectedPopulation, PopulationPosition(d, t, s, x, a)))
                        .AgeColumns(scenario.Header, a)
                        .End();
    return out;
}

}  // namespace roz
