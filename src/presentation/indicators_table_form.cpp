#include "indicators_table_form.h"

#include <cstddef>

#include "list_items.h"
#include "number_text.h"
#include "scenario.h"

namespace roz {

namespace {

// The display pattern of an indicator, with digit grouping.
const char* Pattern(Indicator indicator) {
    switch (indicator) {
        case Indicator::Births:
        case Indicator::Deaths:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::Population:
            return "###,###,###,##0";
        case Indicator::YoungDependency:
        case Indicator::OldDependency:
        case Indicator::MedianAge:
            return "###,##0.0";
        default:
            return "###,##0.00";
    }
}

std::string WithoutGrouping(const char* pattern) {
    std::string plain;
    for (const char* c = pattern; *c; ++c)
        if (*c != ',')
            plain += *c;
    return plain;
}

// Both sexes first, as people read a table.
constexpr IndicatorSex kDisplaySexes[] = {IndicatorSex::All, IndicatorSex::Male, IndicatorSex::Female};

}  // namespace

int IndicatorsStateOf(const StateSelection& selection) {
    if (CountSelectedStates(selection) != 1)
        return kWholePopulation;
    for (std::size_t s = 0; s < selection.Selected.size(); ++s)
        if (selection.Selected[s])
            return int(s);
    return kWholePopulation;
}

std::string IndicatorsTableForm::IndicatorLabel(Indicator indicator) {
    switch (indicator) {
        case Indicator::Births:
            return "Births";
        case Indicator::Deaths:
            return "Deaths";
        case Indicator::NetMigration:
            return "Net migration";
        case Indicator::NetTransfers:
            return "Net transfers";
        case Indicator::CrudeBirthRate:
            return "Crude birth rate (per 1000)";
        case Indicator::CrudeDeathRate:
            return "Crude death rate (per 1000)";
        case Indicator::GrowthRate:
            return "Growth rate (% a year)";
        case Indicator::TotalFertility:
            return "Total fertility rate";
        case Indicator::LifeExpectancy:
            return "Life expectancy at birth";
        case Indicator::Population:
            return "Population";
        case Indicator::YoungDependency:
            return "Young dependency ratio";
        case Indicator::OldDependency:
            return "Old dependency ratio";
        case Indicator::MedianAge:
            return "Median age";
    }
    return {};
}

std::string IndicatorsTableForm::SexLabel(IndicatorSex sex) {
    switch (sex) {
        case IndicatorSex::Male:
            return "Males";
        case IndicatorSex::Female:
            return "Females";
        case IndicatorSex::All:
            return "Both sexes";
    }
    return {};
}

void IndicatorsTableForm::Fill(const Scenario& scenario, const IndicatorTable& table, int state) {
    rows_.clear();
    state_ = state >= 0 && state < table.StateCount ? state : kWholePopulation;
    stateName_ =
        state_ == kWholePopulation ? "All states" : ListItemText(scenario.Header.StateNamesText, state_ + 1);
    const int P = table.PeriodCount;
    columns_ = kLabelColumns + P + 1;
    for (const bool periods : {true, false}) {
        Row heading;
        heading.Kind = IndicatorsRowKind::Heading;
        heading.Headings = {periods ? "Period" : "Year", ""};
        for (int c = 0; c < (periods ? P : P + 1); ++c)
            heading.Headings.push_back(periods ? FormatInteger(table.Year(c)) + "\u2013" +
                                                     FormatInteger(table.Year(c + 1))
                                               : FormatInteger(table.Year(c)));
        rows_.push_back(heading);
        for (const Indicator kind : kIndicators) {
            if (IsPeriodIndicator(kind) != periods)
                continue;
            bool first = true;
            for (const IndicatorSex sex : kDisplaySexes) {
                const IndicatorRow* found = table.Find(kind, state_, sex);
                if (!found)
                    continue;
                Row row;
                row.Which = kind;
                row.Sex = sex;
                row.FirstOfIndicator = first;
                row.Values = found->Values;
                rows_.push_back(row);
                first = false;
            }
        }
    }
}

IndicatorsRowKind IndicatorsTableForm::RowKind(int row) const {
    return row >= 0 && row < RowCount() ? rows_[std::size_t(row)].Kind : IndicatorsRowKind::Value;
}

std::string IndicatorsTableForm::Text(int row, int column, bool grouped) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        return {};
    const Row& r = rows_[std::size_t(row)];
    if (r.Kind == IndicatorsRowKind::Heading)
        return std::size_t(column) < r.Headings.size() ? r.Headings[std::size_t(column)] : std::string();
    if (column == 0)
        return r.FirstOfIndicator ? IndicatorLabel(r.Which) : std::string();
    if (column == 1)
        return IndicatorHasSex(r.Which, IndicatorSex::Male) ? SexLabel(r.Sex) : std::string();
    const std::size_t i = std::size_t(column - kLabelColumns);
    if (i >= r.Values.size() || !r.Values[i])
        return {};
    const char* pattern = Pattern(r.Which);
    return grouped ? FormatNumber(*r.Values[i], pattern)
                   : FormatNumber(*r.Values[i], WithoutGrouping(pattern));
}

std::string IndicatorsTableForm::CellText(int row, int column) const {
    return Text(row, column, true);
}

std::string IndicatorsTableForm::PlainCellText(int row, int column) const {
    return Text(row, column, false);
}

std::string IndicatorsTableForm::CopyText() const {
    if (rows_.empty())
        return {};
    std::string text = stateName_ + "\n";
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < columns_; ++column) {
            if (column > 0)
                text += '\t';
            text += PlainCellText(row, column);
        }
        text += '\n';
    }
    return text;
}

}  // namespace roz
