// roz-cli summary: the projection of a scenario as a table, one row per
// period, with the whole population's indicators.

#include <cstddef>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_usage.h"
#include "indicators.h"
#include "number_text.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace roz::cli {

namespace {

// Characters on screen of a UTF-8 text (continuation bytes take no column).
std::size_t Columns(const std::string& text) {
    // Counts every byte except those of the form 10xxxxxx: "é" is the two bytes C3 A9, and only C3
    // is counted, giving 1.
    std::size_t columns = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++columns;
    return columns;
}

// The first column is aligned left, the numbers right.
std::string TableText(const std::vector<std::vector<std::string>>& rows) {
    // Two passes are needed: the width of a column is known only after every row has been
    // measured.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        // Grows to the longest row seen and never shrinks, so rows may differ in length.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], Columns(row[c]));
    }
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The width is the maximum over this same column, so the unsigned subtraction cannot
            // wrap. Padding by columns instead of bytes keeps accented text aligned.
            const std::string padding(widths[c] - Columns(row[c]), ' ');
            if (c > 0)
                text += "  ";
            text += c == 0 ? row[c] + padding : padding + row[c];
        }
        text += '\n';
    }
    return text;
}

}  // namespace

// Loads and projects the scenario, collects every row as text and prints everything in one call at
// the end, so a scenario that does not load leaves no partial table.
int RunSummary(const Arguments& args) {
    if (args.size() != 1)
        return UsageError("summary needs exactly one scenario file");
    Scenario scenario;
    if (!LoadScenario(args[0], scenario))
        return kExitFileError;
    const ProjectionResult result = ProjectScenario(scenario);
    const Dimensions d = scenario.Dims();
    const ScenarioHeader& h = scenario.Header;
    // Calculated in long long so that large header values do not overflow an int. With start 2020
    // and n = 5, t = 3 gives 2035.
    auto year = [&](int t) {
        return FormatInteger(static_cast<long long>(h.StartYear) + static_cast<long long>(t) * d.n);
    };
    // Total of the whole population at time t; a position beyond the projected totals gives 0
    // instead of reading outside the vector.
    auto whole = [&](int t) {
        const std::size_t i = WholeTotalPosition(d, t);
        return i < result.PopulationTotals.size() ? result.PopulationTotals[i] : 0.0;
    };
    constexpr const char* kPersons = "###,###,###,##0";
    constexpr const char* kRate = "##0.00";

    std::vector<std::vector<std::string>> rows;
    rows.push_back(
        {"Period", "Population", "TFR", "e0 males", "e0 females", "Net migr. males", "Net migr. females"});
    // P periods have P + 1 points in time. Each row shows the population at its start, so the one
    // at the end of the last period gets its own line below the table.
    for (int p = 0; p < d.P; ++p) {
        rows.push_back({
            year(p) + "-" + year(p + 1),
            FormatNumber(whole(p), kPersons),
            FormatNumber(TotalTFR(d, scenario.FertilityRates, result.ProjectedPopulation, p), kRate),
            FormatNumber(TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, 0), kRate),
            FormatNumber(TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, 1), kRate),
            FormatNumber(TotalNetMigration(d, scenario.MigrationValues, p, 0), kPersons),
            FormatNumber(TotalNetMigration(d, scenario.MigrationValues, p, 1), kPersons),
        });
    }
    std::string text;
    if (!h.LargeHeader.empty())
        text += h.LargeHeader + "\n";
    text +=
        "Population at the start of each period; TFR, life expectancy at birth (e0) and net migration of the "
        "whole population.\n\n";
    text += TableText(rows);
    text += "Population " + year(d.P) + ": " + FormatNumber(whole(d.P), kPersons) + "\n";
    Print(text);
    return kExitOk;
}

}  // namespace roz::cli
