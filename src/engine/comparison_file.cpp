#include "comparison_file.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "csv_text.h"
#include "data_numbers.h"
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
    if (s < 0 || s >= int(namesA.size()))
        return kWholePopulation;
    for (std::size_t k = 0; k < namesB.size(); ++k)
        if (namesB[k] == namesA[std::size_t(s)])
            return int(k);
    return std::nullopt;
}

// The column of b's row that holds the given year, or -1.
int ColumnOfYear(const IndicatorTable& table, const IndicatorRow& row, int year) {
    if (table.YearStep <= 0)
        return year == table.StartYear && !row.Values.empty() ? 0 : -1;
    const int offset = year - table.StartYear;
    if (offset < 0 || offset % table.YearStep != 0)
        return -1;
    const int column = offset / table.YearStep;
    return column < int(row.Values.size()) ? column : -1;
}

}  // namespace

std::string ComparisonFileText(ComparedScenario a, ComparedScenario b) {
    std::string text = "indicator,state,sex,year,a,b,difference\n";
    const IndicatorTable& tableA = *a.Table;
    const IndicatorTable& tableB = *b.Table;
    const std::vector<std::string> namesA = StateNames(*a.Data, tableA.StateCount);
    const std::vector<std::string> namesB = StateNames(*b.Data, tableB.StateCount);
    std::string whole;
    AppendCsvField(whole, WholePopulationName(a.Data->Header));
    for (const IndicatorRow& rowA : tableA.Rows) {
        const std::optional<int> stateB = MatchingState(rowA.State, namesA, namesB);
        if (!stateB)
            continue;
        const IndicatorRow* rowB = tableB.Find(rowA.Kind, *stateB, rowA.Sex);
        if (rowB == nullptr)
            continue;
        std::string start(IndicatorKey(rowA.Kind));
        start += ',';
        if (*stateB == kWholePopulation)
            start += whole;
        else
            AppendCsvField(start, namesA[std::size_t(rowA.State)]);
        start += ',';
        start += IndicatorSexKey(rowA.Sex);
        start += ',';
        for (std::size_t column = 0; column < rowA.Values.size(); ++column) {
            const int year = tableA.Year(int(column));
            const int columnB = ColumnOfYear(tableB, *rowB, year);
            if (columnB < 0)
                continue;
            const std::optional<double> valueA = rowA.Values[column];
            const std::optional<double> valueB = rowB->Values[std::size_t(columnB)];
            text += start;
            text += FormatInteger(year);
            text += ',';
            if (valueA)
                text += ShortestNumberText(*valueA);
            text += ',';
            if (valueB)
                text += ShortestNumberText(*valueB);
            text += ',';
            // Two finite values far apart could differ by more than a double holds.
            if (valueA && valueB && std::isfinite(*valueB - *valueA))
                text += ShortestNumberText(*valueB - *valueA);
            text += '\n';
        }
    }
    return text;
}

FileResult ExportComparison(const std::string& path, ComparedScenario a, ComparedScenario b,
                            const FileWriteHooks* hooks, InPlaceRewrite inPlace) {
    return WriteFileAtomically(path, ComparisonFileText(a, b), hooks, inPlace);
}

}  // namespace roz
