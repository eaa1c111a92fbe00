/*
 * Joins indicator tables of two or more scenarios and writes them as comma-separated text.
 * ForMatchedValues walks the rows of the first table, looks up the partner of each value in the
 * second and hands the pair to a visitor; both text builders pass a visitor that appends lines to
 * one string. The set form first repeats each scenario's indicators text under its name, then adds
 * the differences to the first. Callers must set the Data and Table pointers, which are
 * dereferenced at once, and keep what they point to alive for the call.
 */
#include "comparison_file.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "csv_text.h"
#include "data_numbers.h"
#include "indicators_file.h"
#include "number_text.h"
#include "whole_population_name.h"

namespace roz {

namespace {

std::vector<std::string> StateNames(const Scenario& scenario, int count) {
    std::vector<std::string> names;
    for (int s = 0; s < count; ++s)
        names.push_back(StateName(scenario.Header, s));
    return names;
}

// The state of b named as state s of a (the whole population stays the
// whole population); nullopt when b has no state of that name.
std::optional<int> MatchingState(int s, const std::vector<std::string>& namesA,
                                 const std::vector<std::string>& namesB) {
    // An index outside namesA, negative or too large, stands for the whole population, which is
    // matched without comparing names.
    if (s < 0 || s >= int(namesA.size()))
        return kWholePopulation;
    // Should b have two states of the same name, the first is taken.
    for (std::size_t k = 0; k < namesB.size(); ++k)
        if (namesB[k] == namesA[std::size_t(s)])
            return int(k);
    return std::nullopt;
}

// The column of b's row that holds the given year, or -1.
int ColumnOfYear(const IndicatorTable& table, const IndicatorRow& row, int year) {
    // Without a positive step only StartYear can match, in column 0. Leaving here also keeps zero
    // out of the remainder and the division below.
    if (table.YearStep <= 0)
        return year == table.StartYear && !row.Values.empty() ? 0 : -1;
    // With StartYear 2010 and YearStep 5, the year 2020 has offset 10 and column 2, while 2012
    // leaves a remainder of 2 and gives -1.
    const int offset = year - table.StartYear;
    if (offset < 0 || offset % table.YearStep != 0)
        return -1;
    const int column = offset / table.YearStep;
    return column < int(row.Values.size()) ? column : -1;
}

// Calls visit(rowA, stateField, year, valueA, valueB) for every value of a
// that b has: the same indicator, sex and year, the state of the same name.
template <typename Visit>
void ForMatchedValues(ComparedScenario a, ComparedScenario b, Visit visit) {
    const IndicatorTable& tableA = *a.Table;
    const IndicatorTable& tableB = *b.Table;
    const std::vector<std::string> namesA = StateNames(*a.Data, tableA.StateCount);
    const std::vector<std::string> namesB = StateNames(*b.Data, tableB.StateCount);
    std::string whole;
    AppendCsvField(whole, WholePopulationName(a.Data->Header));
    for (const IndicatorRow& rowA : tableA.Rows) {
        // An empty optional means b lacks the state and the row is dropped; kWholePopulation is a
        // match like the others.
        const std::optional<int> stateB = MatchingState(rowA.State, namesA, namesB);
        if (!stateB)
            continue;
        // The lookup takes b's own state number, as the same name may stand at 0 in a and at 2 in
        // b.
        const IndicatorRow* rowB = tableB.Find(rowA.Kind, *stateB, rowA.Sex);
        if (rowB == nullptr)
            continue;
        std::string state;
        // Any other state was matched by name, so rowA.State is a valid index into namesA in the
        // else branch.
        if (*stateB == kWholePopulation)
            state = whole;
        else
            AppendCsvField(state, namesA[std::size_t(rowA.State)]);
        for (std::size_t column = 0; column < rowA.Values.size(); ++column) {
            const int year = tableA.Year(int(column));
            // Values are paired by year, not by column: if b starts in 2000 with a step of 5, the
            // year 2010 is its column 2, wherever a has it. Years b lacks are passed over.
            const int columnB = ColumnOfYear(tableB, *rowB, year);
            if (columnB >= 0)
                visit(rowA, state, year, rowA.Values[column], rowB->Values[std::size_t(columnB)]);
        }
    }
}

// b − a, empty where either is; two finite values far apart could differ by
// more than a double holds.
void AppendDifference(std::string& text, std::optional<double> a, std::optional<double> b) {
    if (a && b && std::isfinite(*b - *a))
        text += ShortestNumberText(*b - *a);
}

// "indicator,state,sex,year," of a compared value.
void AppendKey(std::string& text, const IndicatorRow& row, const std::string& state, int year) {
    // The state goes in as it is because ForMatchedValues has already made it a CSV field; quoting
    // it again would double its quotes.
    text += IndicatorKey(row.Kind);
    text += ',';
    text += state;
    text += ',';
    text += IndicatorSexKey(row.Sex);
    text += ',';
    text += FormatInteger(year);
    text += ',';
}

}  // namespace

std::string ComparisonFileText(ComparedScenario a, ComparedScenario b) {
    std::string text = "indicator,state,sex,year,a,b,difference\n";
    ForMatchedValues(a, b,
                     [&](const IndicatorRow& row, const std::string& state, int year,
                         std::optional<double> valueA, std::optional<double> valueB) {
                         // The key ends in its fourth comma and two more follow here, so each line
                         // has the header's seven fields even when the three numbers are empty.
                         AppendKey(text, row, state, year);
                         if (valueA)
                             text += ShortestNumberText(*valueA);
                         text += ',';
                         if (valueB)
                             text += ShortestNumberText(*valueB);
                         text += ',';
                         AppendDifference(text, valueA, valueB);
                         text += '\n';
                     });
    return text;
}

std::string SetComparisonFileText(const std::vector<NamedScenario>& set) {
    std::string text = "scenario,indicator,state,sex,year,value\n";
    for (const NamedScenario& member : set) {
        std::string name;
        AppendCsvField(name, member.Name);
        name += ',';
        // The walk below relies on a newline after the header and after each line, the last one
        // included, since it moves on from the newline it finds.
        const std::string rows = IndicatorsFileText(*member.Scenario.Data, *member.Scenario.Table);
        // Every line after the header, under the scenario's name.
        for (std::size_t start = rows.find('\n') + 1; start < rows.size();) {
            const std::size_t end = rows.find('\n', start);
            text += name;
            // The copied length takes in the newline: a line from position 40 with its newline at
            // 50 is 11 bytes, and the next starts at 51.
            text.append(rows, start, end - start + 1);
            start = end + 1;
        }
    }
    // Starting at 1 leaves out the difference of the first scenario to itself, and keeps set[0]
    // untouched when the set is empty.
    for (std::size_t i = 1; i < set.size(); ++i) {
        std::string name;
        // The two names are joined before quoting, so a comma in either still gives one field.
        AppendCsvField(name, set[i].Name + " - " + set[0].Name);
        ForMatchedValues(set[0].Scenario, set[i].Scenario,
                         [&](const IndicatorRow& row, const std::string& state, int year,
                             std::optional<double> first, std::optional<double> value) {
                             text += name;
                             text += ',';
                             AppendKey(text, row, state, year);
                             // The first scenario is passed as the value to subtract: 100 there
                             // and 130 here gives 30.
                             AppendDifference(text, first, value);
                             text += '\n';
                         });
    }
    return text;
}

FileResult ExportComparison(const std::string& path, ComparedScenario a, ComparedScenario b,
                            const FileWriteHooks* hooks, InPlaceRewrite inPlace) {
    return WriteFileAtomically(path, ComparisonFileText(a, b), hooks, inPlace);
}

FileResult ExportSetComparison(const std::string& path, const std::vector<NamedScenario>& set,
                               const FileWriteHooks* hooks, InPlaceRewrite inPlace) {
    return WriteFileAtomically(path, SetComparisonFileText(set), hooks, inPlace);
}

}  // namespace roz
