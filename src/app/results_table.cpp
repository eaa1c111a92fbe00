/*
 * Turns a projection into the text of a grid. Fill copies what the cells need out of the scenario
 * and the result, so later lookups touch neither; CellText and PlainCellText both go through Text
 * and differ only in the number pattern. Alignment and column widths depend on position alone and
 * need no fill.
 */
#include "results_table.h"

#include <algorithm>

#include "number_text.h"
#include "numeric_helpers.h"

namespace roz {

void ResultsTable::Fill(const Scenario& scenario, const ProjectionResult& result) {
    const ScenarioHeader& h = scenario.Header;
    const Dimensions d = scenario.Dims();
    ageGroups_ = std::max(0, d.A);
    states_ = std::max(0, d.S);
    startYear_ = h.StartYear;
    periodLength_ = h.AgeGroupSize;
    const int timePoints = std::max(0, d.T());
    // Two sexes per state and time point, plus the header: 2 states, 3 age groups and 2 time
    // points give 9 rows, 6 columns and 24 values.
    rows_ = 2 * states_ * timePoints + 1;
    columns_ = ageGroups_ + kLabelColumns;
    stateNames_.clear();
    for (int s = 1; s <= states_; ++s)
        stateNames_.push_back(StateName(h, s - 1));
    ageLabels_.clear();
    for (int a = 1; a <= ageGroups_; ++a)
        ageLabels_.push_back(AgeLabel(h, a - 1));
    // Row r ≥ 1, value column c ≥ 3 shows element (r − 1)·A + (c − 3): the
    // population array is already in row order (time, state, sex, age).
    values_.assign(result.ProjectedPopulation.begin(), result.ProjectedPopulation.end());
    // Text computes its index without looking at the size of values_, so a short population is
    // padded with zeros and a long one is cut.
    values_.resize(std::size_t(rows_ - 1) * ageGroups_, 0.0);
}

std::string ResultsTable::CellText(int row, int column) const {
    return Text(row, column, "###,###,###,##0");
}

std::string ResultsTable::PlainCellText(int row, int column) const {
    return Text(row, column, "###########0");
}

std::string ResultsTable::CopyText(bool block, int top, int left, int bottom, int right) const {
    return GridCopyText(*this, block ? std::optional(CellBlock{top, left, bottom, right}) : std::nullopt);
}

std::string ResultsTable::Text(int row, int column, const char* valuePattern) const {
    // Without states rows_ is at most 1, so this check and the header branch also keep the
    // divisions by states_ below from meeting zero.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return {};
    if (row == 0) {
        switch (column) {
            case 0:
                return "State";
            case 1:
                return "Sex";
            case 2:
                return "Year";
            default:
                return ageLabels_[std::size_t(column - kLabelColumns)];
        }
    }
    // Sex changes fastest, then state, then time. With 2 states, row 6 has body 5: state 5 / 2 % 2
    // = 0, time point 5 / 4 = 1, and odd means Females. A start year of 2000 and a period of 5
    // then give 2005.
    const int body = row - 1;
    const int state = (body / 2) % states_;
    const int timePoint = body / (2 * states_);
    switch (column) {
        case 0:
            return stateNames_[std::size_t(state)];
        case 1:
            return body % 2 == 0 ? "Males" : "Females";
        case 2:
            return FormatInteger(startYear_ + static_cast<long long>(timePoint) * periodLength_);
        default:
            break;
    }
    const double v = values_[std::size_t(body) * ageGroups_ + std::size_t(column - kLabelColumns)];
    // A fraction of 0.01 or more shows as the next whole number.
    return FormatNumber(RoundNice(v, true, 0), valuePattern);
}

CellAlignment ResultsTable::Alignment(int row, int column) {
    if (column <= 1)
        return CellAlignment::Left;
    if (column == 2)
        return CellAlignment::Centre;
    return row == 0 ? CellAlignment::Centre : CellAlignment::Right;
}

int ResultsTable::ColumnWidthTwips(int column) {
    if (column == 0)
        return 2800;
    if (column == 2)
        return 800;
    return 1100;
}

}  // namespace roz
