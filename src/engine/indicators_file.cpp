/*
 * Turns an indicator table into comma-separated text and hands the finished text to
 * WriteFileAtomically. State names and the whole-population label pass through AppendCsvField
 * once, before the rows are walked, and are then reused for each line. The key fields of a row are
 * likewise joined once and repeated for each of its values.
 */
#include "indicators_file.h"

#include <charconv>
#include <cstddef>
#include <vector>

#include "csv_text.h"
#include "data_numbers.h"
#include "number_text.h"
#include "results_export.h"
#include "whole_population_name.h"

namespace roz {

std::string IndicatorsFileText(const Scenario& scenario, const IndicatorTable& table) {
    std::string text = "indicator,state,sex,year,value\n";
    std::vector<std::string> stateFields;
    for (int s = 0; s < table.StateCount; ++s) {
        std::string field;
        AppendCsvField(field, StateName(scenario.Header, s));
        stateFields.push_back(std::move(field));
    }
    std::string whole;
    AppendCsvField(whole, WholePopulationName(scenario.Header));
    for (const IndicatorRow& row : table.Rows) {
        std::string start(IndicatorKey(row.Kind));
        start += ',';
        // A state outside 0 … StateCount − 1 takes the whole-population label, which also keeps
        // the index into stateFields within its bounds.
        start += row.State == kWholePopulation || row.State < 0 || row.State >= table.StateCount
                     ? whole
                     : stateFields[std::size_t(row.State)];
        start += ',';
        start += IndicatorSexKey(row.Sex);
        start += ',';
        for (std::size_t column = 0; column < row.Values.size(); ++column) {
            text += start;
            // The column serves as period or time point alike: with StartYear 1990 and YearStep 5,
            // column 2 is written as 2000.
            text += FormatInteger(table.Year(int(column)));
            text += ',';
            if (row.Values[column])
                text += ShortestNumberText(*row.Values[column]);
            text += '\n';
        }
    }
    return text;
}

std::string ProposedIndicatorsFileName(const std::string& scenarioFileName) {
    std::string name = ProposedResultsFileName(scenarioFileName);
    // Relies on the proposed results name ending in a four-character extension.
    name.insert(name.size() - 4, "-indicators");  // before ".csv"
    return name;
}

FileResult ExportIndicators(const std::string& path, const Scenario& scenario, const IndicatorTable& table,
                            const FileWriteHooks* hooks, InPlaceRewrite inPlace) {
    return WriteFileAtomically(path, IndicatorsFileText(scenario, table), hooks, inPlace);
}

}  // namespace roz
