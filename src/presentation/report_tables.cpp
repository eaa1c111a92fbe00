/*
 * Turns indicator tables into the report's table rows: formatted cells for reading, with plain
 * years, numbers and keys beside them. Both table builders choose their rows and fill them through
 * ValueRow, which lines values up by year with the open scenario's columns, so a reference
 * scenario's rows fit under the same header. SplitReportTable cuts a finished table into narrower
 * ones and relies on the row layout built here: cell 0 is the label, while Years and Values have
 * no label entry and so run one index behind Cells.
 */
#include <algorithm>
#include <cstddef>
#include <optional>

#include "data_numbers.h"
#include "number_text.h"
#include "report_content.h"
#include "set_chart_data.h"

namespace roz {

namespace {

// Numbers as people read them, in the locale's separators.
std::string_view Pattern(Indicator kind) {
    // Counts of people get no decimals, total fertility three, the rates and life expectancy two.
    // The kinds that break out of the switch share the one-decimal pattern after it.
    switch (kind) {
        case Indicator::Births:
        case Indicator::Deaths:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::Population:
            return "###,###,###,##0";
        case Indicator::TotalFertility:
            return "##0.000";
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::LifeExpectancy:
            return "##0.00";
        case Indicator::MedianAge:
        case Indicator::OldDependency:
        case Indicator::YoungDependency:
            break;
    }
    return "##0.0";
}

// The sex becomes a suffix, so male life expectancy reads "e0, males"; IndicatorSex::All adds
// nothing.
std::string IndicatorName(Indicator kind, IndicatorSex sex) {
    std::string name;
    switch (kind) {
        case Indicator::Births:
            name = "Births";
            break;
        case Indicator::Deaths:
            name = "Deaths";
            break;
        case Indicator::NetMigration:
            name = "Net migration";
            break;
        case Indicator::NetTransfers:
            name = "Net transfers";
            break;
        case Indicator::StartRounding:
            name = "Rounding of the start";
            break;
        case Indicator::CrudeBirthRate:
            name = "Crude birth rate (\u2030)";
            break;
        case Indicator::CrudeDeathRate:
            name = "Crude death rate (\u2030)";
            break;
        case Indicator::GrowthRate:
            name = "Growth rate (% a year)";
            break;
        case Indicator::TotalFertility:
            name = "TFR";
            break;
        case Indicator::LifeExpectancy:
            name = "e0";
            break;
        case Indicator::Population:
            name = "Population";
            break;
        case Indicator::YoungDependency:
            name = "Young-age dependency";
            break;
        case Indicator::OldDependency:
            name = "Old-age dependency";
            break;
        case Indicator::MedianAge:
            name = "Median age";
            break;
    }
    if (sex == IndicatorSex::Male)
        name += ", males";
    else if (sex == IndicatorSex::Female)
        name += ", females";
    return name;
}

std::string StateLabel(const Scenario& scenario, int state) {
    return state == kWholePopulation ? "All states" : StateName(scenario.Header, state);
}

// The middle part of a row's Key. It differs from StateLabel just for the whole population, where
// the key does not depend on the label's wording.
std::string StateKey(const Scenario& scenario, int state) {
    return state == kWholePopulation ? "all" : StateName(scenario.Header, state);
}

// The state of `other` named as `state` of `scenario`; nullopt where none.
std::optional<int> SameState(const Scenario& scenario, int state, const Scenario& other) {
    // The whole population is a marker, not an index into the header's states, so it must be
    // answered before StateName is asked.
    if (state == kWholePopulation)
        return kWholePopulation;
    const std::string& name = StateName(scenario.Header, state);
    // Matched by name because the same state may have another index in the other scenario. With
    // equal names the lowest index wins.
    for (int s = 0; s < other.Dims().S; ++s)
        if (StateName(other.Header, s) == name)
            return s;
    return std::nullopt;
}

// PeriodCount periods have PeriodCount + 1 end points. With years 2020, 2025 and 2030 there are
// two period headers, "2020–2025" and "2025–2030", or three time point headers. `first` heads the
// label column.
std::vector<std::string> ColumnHeader(const IndicatorTable& table, bool periods, std::string first) {
    std::vector<std::string> header{std::move(first)};
    const int count = periods ? table.PeriodCount : table.PeriodCount + 1;
    for (int t = 0; t < count; ++t)
        header.push_back(periods ? FormatInteger(table.Year(t)) + "\u2013" + FormatInteger(table.Year(t + 1))
                                 : FormatInteger(table.Year(t)));
    return header;
}

// A row of `table`'s values at the years of `columns` (a table of the open
// scenario): a reference's years that the open scenario lacks are left out.
ReportRow ValueRow(const IndicatorTable& columns, bool periods, const IndicatorTable& table,
                   const IndicatorRow* row, std::string label) {
    // A null `row` is allowed and gives a dash in each value column. The out row keeps the full
    // width of `columns` whatever `table` covers, so it can stand under the same header.
    ReportRow out;
    out.Cells.push_back(std::move(label));
    const int count = periods ? columns.PeriodCount : columns.PeriodCount + 1;
    for (int t = 0; t < count; ++t) {
        const int year = columns.Year(t);
        std::optional<double> value;
        // The step must be positive before it is used as a divisor, and the year must not precede
        // the start, or the column index would come from a negative number. A year between two
        // steps has no value: with start 2020 and step 10, 2025 leaves a remainder of 5.
        if (row && table.YearStep > 0 && year >= table.StartYear &&
            (year - table.StartYear) % table.YearStep == 0) {
            // With start 2015 and step 5, the year 2025 is column 2. A column past the end of the
            // row's values leaves the cell without a value.
            const std::size_t column = std::size_t((year - table.StartYear) / table.YearStep);
            if (column < row->Values.size())
                value = row->Values[column];
        }
        out.Years.push_back(FormatInteger(year));
        // Values holds the number without the display pattern, or an empty string where there is
        // none; the matching cell shows the rounded number or a dash.
        out.Values.push_back(value ? ShortestNumberText(*value) : std::string());
        out.Cells.push_back(value && row ? FormatNumber(*value, Pattern(row->Kind)) : "\u2013");
    }
    return out;
}

}  // namespace

// Builds one group per state, a heading and four rows. Two states give three groups with the
// total, so 15 rows.
ReportTable AssumptionsTable(const Scenario& scenario, const IndicatorTable& table) {
    ReportTable out;
    out.Caption = "Assumptions per period";
    out.Header = ColumnHeader(table, true, "");
    const struct {
        Indicator Kind;
        IndicatorSex Sex;
    } rows[] = {{Indicator::TotalFertility, IndicatorSex::All},
                {Indicator::LifeExpectancy, IndicatorSex::Male},
                {Indicator::LifeExpectancy, IndicatorSex::Female},
                {Indicator::NetMigration, IndicatorSex::All}};
    std::vector<int> states;
    for (int s = 0; s < table.StateCount; ++s)
        states.push_back(s);
    // With a single state the total would repeat that state's figures, so it is left out.
    if (table.StateCount > 1)
        states.push_back(kWholePopulation);
    for (const int s : states) {
        // A group row has just its heading cell and no years or values; SplitReportTable copies
        // such rows whole for that reason.
        out.Rows.push_back(ReportRow{ReportRow::Style::Group, {StateLabel(scenario, s)}, {}, 0, {}, {}});
        for (const auto& r : rows) {
            const IndicatorRow* row = table.Find(r.Kind, s, r.Sex);
            ReportRow line = ValueRow(table, true, table, row, IndicatorName(r.Kind, r.Sex));
            // The key joins indicator, state and sex with commas. IndicatorsTable builds its keys
            // the same way, so a row can be matched across both tables.
            line.Key = std::string(IndicatorKey(r.Kind)) + "," + StateKey(scenario, s) + "," +
                       std::string(IndicatorSexKey(r.Sex));
            out.Rows.push_back(std::move(line));
        }
    }
    return out;
}

// Keeps the order of table.Rows and puts the references' rows directly below the row they compare
// with. The pointers in `references` must not be null.
ReportTable IndicatorsTable(const Scenario& scenario, const IndicatorTable& table, int state, bool periods,
                            const std::vector<const ReferenceScenario*>& references) {
    ReportTable out;
    out.Caption = StateLabel(scenario, state) + (periods ? ": per period" : ": at time points");
    out.Header = ColumnHeader(table, periods, "");
    for (const IndicatorRow& row : table.Rows) {
        if (row.State != state || IsPeriodIndicator(row.Kind) != periods)
            continue;
        ReportRow line = ValueRow(table, periods, table, &row, IndicatorName(row.Kind, row.Sex));
        line.Key = std::string(IndicatorKey(row.Kind)) + "," + StateKey(scenario, state) + "," +
                   std::string(IndicatorSexKey(row.Sex));
        // Copied, not moved, because line.Key is read again for the reference rows below.
        out.Rows.push_back(line);
        for (std::size_t r = 0; r < references.size(); ++r) {
            const ReferenceScenario& reference = *references[r];
            // The state index of the open scenario means nothing in the reference, so it is
            // translated by name first. A reference without that state gets no row, while one that
            // has the state but not the indicator years gets dashes.
            const std::optional<int> other = SameState(scenario, state, reference.Data());
            if (!other)
                continue;
            const IndicatorTable& theirs = reference.Indicators();
            ReportRow refLine =
                ValueRow(table, periods, theirs, theirs.Find(row.Kind, *other, row.Sex),
                         "\u2014 " + SetReferenceLabel(reference.Label(), ReferenceLabel(scenario, {})));
            refLine.Kind = ReportRow::Style::Reference;
            refLine.Key = line.Key;
            // One-based place in `references`. Skipped references still count: if the first lacks
            // the state, the second keeps number 2.
            refLine.Scenario = int(r + 1);
            out.Rows.push_back(std::move(refLine));
        }
    }
    return out;
}

// maxColumns counts value columns without the label column. A table that fits, or a limit below 1,
// comes back as a single unchanged table.
std::vector<ReportTable> SplitReportTable(const ReportTable& table, int maxColumns) {
    const int columns = int(table.Header.size()) - 1;
    if (maxColumns < 1 || columns <= maxColumns)
        return {table};
    std::vector<ReportTable> parts;
    // As even parts as the columns allow.
    const int count = (columns + maxColumns - 1) / maxColumns;
    // Both divisions round up. For 21 columns and a limit of 10, count is 3 and each is 7, which
    // gives 7, 7 and 7 instead of 10, 10 and 1.
    const int each = (columns + count - 1) / count;
    for (int first = 0; first < columns; first += each) {
        const int last = std::min(columns, first + each);  // one past
        ReportTable part;
        // Header entry 0 is the label, so value column c sits at c + 1. The part for columns 7 to
        // 13 has first 7 and last 14, and its caption runs from header 8 to header 14.
        part.Caption = table.Caption + " (" + table.Header[std::size_t(first + 1)] + " \u2026 " +
                       table.Header[std::size_t(last)] + ")";
        part.Header.push_back(table.Header[0]);
        part.Header.insert(part.Header.end(), table.Header.begin() + first + 1,
                           table.Header.begin() + last + 1);
        for (const ReportRow& row : table.Rows) {
            // Starting from a copy keeps the row's style, key and scenario number in each part.
            ReportRow cut = row;
            if (row.Kind != ReportRow::Style::Group) {
                cut.Cells.assign(1, row.Cells[0]);
                for (int c = first; c < last; ++c) {
                    const std::size_t i = std::size_t(c);
                    // A short row is padded with empty cells so that the part keeps its full
                    // width.
                    cut.Cells.push_back(i + 1 < row.Cells.size() ? row.Cells[i + 1] : std::string());
                }
                auto slice = [&](const std::vector<std::string>& all) {
                    // Years and Values have no label entry, so they are cut at c where Cells is
                    // cut at c + 1.
                    std::vector<std::string> out;
                    for (int c = first; c < last; ++c)
                        out.push_back(std::size_t(c) < all.size() ? all[std::size_t(c)] : std::string());
                    return out;
                };
                cut.Years = slice(row.Years);
                cut.Values = slice(row.Values);
            }
            part.Rows.push_back(std::move(cut));
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace roz
