#pragma once
// The content of the result table: the whole projected population, one row
// per time point, state and sex, one column per age group, with a header row
// and three label columns (state, sex, year) before the values. A table is a
// snapshot: it keeps what it was filled with until it is filled again.
//
// Rows and columns are counted as on screen: row 0 is the header row,
// columns 0 to 2 the labels.

#include <string>
#include <vector>

#include "grid_form.h"
#include "projection_result.h"
#include "scenario.h"

namespace roz {

class ResultsTable final : public GridForm {
  public:
    static constexpr int kLabelColumns = 3;

    void Fill(const Scenario& scenario, const ProjectionResult& result);

    int RowCount() const override { return rows_; }        // 2·S·T + 1 (0 before the first fill)
    int ColumnCount() const override { return columns_; }  // A + 3
    std::string CellText(int row, int column) const override;
    int LabelColumnCount() const override { return kLabelColumns; }
    // The same without digit grouping, as copied to the clipboard.
    std::string PlainCellText(int row, int column) const;
    std::string CopyCellText(int row, int column) const override { return PlainCellText(row, column); }
    // Ctrl+C: rows top … bottom and columns left … right (the whole table
    // when block is false) as tab-separated lines, always with the header
    // row and the three label columns.
    std::string CopyText(bool block, int top, int left, int bottom, int right) const;
    using GridForm::CopyText;
    static CellAlignment Alignment(int row, int column);
    CellAlignment TextAlignment(int row, int column) const override { return Alignment(row, column); }
    // Column widths in twips (1/1440 inch).
    static int ColumnWidthTwips(int column);

  private:
    std::string Text(int row, int column, const char* valuePattern) const;

    int rows_ = 0;
    int columns_ = 0;
    int ageGroups_ = 0;
    int states_ = 0;
    int startYear_ = 0;
    int periodLength_ = 0;
    std::vector<std::string> stateNames_;
    std::vector<std::string> ageLabels_;
    std::vector<double> values_;
};

}  // namespace roz
