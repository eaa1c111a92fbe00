// The grid form's defaults and the copy of a block: what a read-only table
// gets by implementing the texts alone.

#include "grid_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace roz {
namespace {

// A small table of indicators: a heading row, one label column, a group row
// with two sub-rows; copies drop the thousands grouping of "1,500".
class IndicatorTable final : public GridForm {
  public:
    int RowCount() const override { return int(rows_.size()); }
    int ColumnCount() const override { return 3; }
    std::string CellText(int row, int column) const override {
        return row >= 0 && row < RowCount() && column >= 0 && column < 3 ? rows_[row][column] : std::string();
    }
    int LabelColumnCount() const override { return 1; }
    int RowLevel(int row) const override { return row >= 2 ? 1 : 0; }
    std::string CopyCellText(int row, int column) const override {
        std::string text = CellText(row, column);
        std::erase(text, ',');
        return text;
    }

  private:
    std::vector<std::vector<std::string>> rows_{{"Indicator", "1990", "1995"},
                                                {"Births", "", ""},
                                                {"Capital", "1,500", "1,400"},
                                                {"Coast", "900", "800"}};
};

TEST(GridForm, ReadOnlyDefaults) {
    IndicatorTable t;
    EXPECT_TRUE(t.HasHeadingRow());
    EXPECT_FALSE(t.HasRowHeadings());
    EXPECT_FALSE(t.Editable());
    EXPECT_EQ(t.CurrentRow(), -1);
    EXPECT_FALSE(t.Paste("1\n"));
    EXPECT_FALSE(t.Undo());
    t.KeyTyped('1');
    EXPECT_EQ(t.CellText(2, 1), "1,500");
    // Labels left, the values' headings centred, the values right.
    EXPECT_EQ(t.TextAlignment(0, 0), CellAlignment::Left);
    EXPECT_EQ(t.TextAlignment(3, 0), CellAlignment::Left);
    EXPECT_EQ(t.TextAlignment(0, 1), CellAlignment::Centre);
    EXPECT_EQ(t.TextAlignment(2, 2), CellAlignment::Right);
}

TEST(GridForm, CopiedBlocksCarryTheHeadingRowAndTheLabels) {
    const IndicatorTable t;
    const struct {
        std::optional<CellBlock> block;
        const char* expected;
    } cases[] = {
        {std::nullopt, "Indicator\t1990\t1995\nBirths\t\t\nCapital\t1500\t1400\nCoast\t900\t800\n"},
        {CellBlock{2, 2, 3, 2}, "Indicator\t1995\nCapital\t1400\nCoast\t800\n"},
        // Only labels: the labels of those rows.
        {CellBlock{3, 0, 3, 0}, "Indicator\nCoast\n"},
        // The heading row selected counts as the first body row; beyond the
        // grid is cut off.
        {CellBlock{0, 1, 9, 1}, "Indicator\t1990\nBirths\t\nCapital\t1500\nCoast\t900\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.CopyText(c.block), c.expected);
}

// Without a heading row and label columns a block is its cells alone.
TEST(GridForm, CopyWithoutHeadingsOrOfNothing) {
    class Column final : public GridForm {
      public:
        int RowCount() const override { return 3; }
        int ColumnCount() const override { return 1; }
        std::string CellText(int row, int) const override { return std::to_string(row * 10); }
        bool HasHeadingRow() const override { return false; }
    } column;
    EXPECT_EQ(GridCopyText(column, CellBlock{1, 0, 2, 0}), "10\n20\n");
    EXPECT_EQ(GridCopyText(column, std::nullopt), "0\n10\n20\n");
    EXPECT_EQ(column.TextAlignment(0, 0), CellAlignment::Right);

    class Empty final : public GridForm {
      public:
        int RowCount() const override { return 0; }
        int ColumnCount() const override { return 4; }
        std::string CellText(int, int) const override { return "x"; }
    } empty;
    EXPECT_EQ(empty.CopyText(std::nullopt), "");
}

}  // namespace
}  // namespace roz
