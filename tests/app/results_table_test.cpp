// The result table's content: rows, labels, value positions, rounding,
// alignments and widths.

#include "results_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "number_symbols.h"

namespace roz {
namespace {

// Checks the text a filled ResultsTable gives for its cells, its layout and its copied blocks. The
// small scenarios come with results whose cells hold their own index, so an expected number also
// tells which element was read. Most tests build a scenario, derive a result from it, pass both to
// Fill and then read cells by row and column, where row 0 is the heading and columns 0 to 2 are
// labels. The third age label is empty, so a blank heading is covered too. The number separators
// are state shared by all these tests and are therefore set before each one.
Scenario TableScenario(int states, int start, int end, int ageGroups) {
    Scenario s;
    s.Header.StartYear = int16_t(start);
    s.Header.EndYear = int16_t(end);
    s.Header.AgeGroupSize = 5;
    s.Header.AgeGroupCount = int16_t(ageGroups);
    s.Header.StateCount = int16_t(states);
    s.Header.StateNames =
        states == 2 ? std::vector<std::string>{"North", "South"} : std::vector<std::string>{"Only"};
    s.Header.AgeLabels.clear();
    for (int a = 0; a < ageGroups; ++a)
        s.Header.AgeLabels.push_back(a == 2 ? std::string() : std::to_string(5 * a));
    return s;
}

// A projection of the table's scenario holding the number of its cell.
ProjectionResult TableResult(const Scenario& s) {
    ProjectionResult r;
    // The size comes from the scenario's dimensions, so its header must be complete first. One
    // state, two sexes, one time point and four age groups give 8 cells.
    r.ProjectedPopulation.resize(s.Dims().PopulationCells());
    for (std::size_t i = 0; i < r.ProjectedPopulation.size(); ++i)
        r.ProjectedPopulation[i] = double(i);
    return r;
}

class ResultsTableTest : public ::testing::Test {
  protected:
    // Cells are formatted with the separators in force when they are read, so an expected text
    // such as 1,234,568 holds only once both are set.
    void SetUp() override {
        SetDecimalSeparator('.');
        SetGroupingSeparator(',');
    }
};

TEST_F(ResultsTableTest, ShapeLabelsAndValuePositions) {
    const Scenario s = TableScenario(2, 1990, 2005, 18);  // 3 periods, 4 time points
    const ProjectionResult r = TableResult(s);
    ResultsTable t;
    t.Fill(s, r);
    // The heading plus 2 states × 2 sexes × 4 time points makes 17 rows; 3 label columns plus 18
    // age groups make 21 columns.
    EXPECT_EQ(t.RowCount(), 17);
    EXPECT_EQ(t.ColumnCount(), 21);
    EXPECT_EQ(t.CellText(0, 0), "State");
    EXPECT_EQ(t.CellText(0, 1), "Sex");
    EXPECT_EQ(t.CellText(0, 2), "Year");
    EXPECT_EQ(t.CellText(0, 3), "0");
    EXPECT_EQ(t.CellText(0, 5), "");  // an empty age label
    EXPECT_EQ(t.CellText(0, 20), "85");
    // Row 5: the males of state 1 at the second time point.
    EXPECT_EQ(t.CellText(5, 0), "North");
    EXPECT_EQ(t.CellText(5, 1), "Males");
    EXPECT_EQ(t.CellText(5, 2), "1995");
    EXPECT_EQ(t.CellText(6, 1), "Females");
    // Rows run by year, then state, then sex: rows 5 to 8 are 1995 with North males, North
    // females, South males and South females.
    EXPECT_EQ(t.CellText(8, 0), "South");
    EXPECT_EQ(t.CellText(16, 2), "2005");
    // Element (r − 1)·A + (c − 3).
    for (int row : {1, 5, 16})
        for (int c : {3, 10, 20})
            EXPECT_EQ(t.CellText(row, c), std::to_string((row - 1) * 18 + (c - 3))) << row << "," << c;
}

TEST_F(ResultsTableTest, SingleTimePointHasTwoRowsPerState) {
    // Equal start and end years leave no period but still one time point, so there are 1 + 2 × 2 =
    // 5 rows.
    const Scenario s = TableScenario(2, 2000, 2000, 4);
    const ProjectionResult r = TableResult(s);
    ResultsTable t;
    t.Fill(s, r);
    EXPECT_EQ(t.RowCount(), 5);
    for (int row = 1; row < 5; ++row)
        EXPECT_EQ(t.CellText(row, 2), "2000");
}

TEST_F(ResultsTableTest, ValuesRoundUpFromAHundredthAndAreGrouped) {
    Scenario s = TableScenario(1, 1990, 1990, 4);
    ProjectionResult r = TableResult(s);
    // The first four values are the males in row 1, the next four the females in row 2. A fraction
    // of a hundredth or more rounds up (10.2 gives 11), a smaller one is dropped (10.005 gives
    // 10), and -0.4 shows as 0 without a sign.
    r.ProjectedPopulation = {10.2, 10.005, 1234567.2, 0, 10, -0.4, 99.99, 2.0};
    ResultsTable t;
    t.Fill(s, r);
    EXPECT_EQ(t.CellText(1, 3), "11");
    EXPECT_EQ(t.CellText(1, 4), "10");
    EXPECT_EQ(t.CellText(1, 5), "1,234,568");
    EXPECT_EQ(t.CellText(1, 6), "0");
    EXPECT_EQ(t.CellText(2, 3), "10");
    EXPECT_EQ(t.CellText(2, 4), "0");
    EXPECT_EQ(t.CellText(2, 5), "100");
    // The locale's grouping, also of several bytes (no-break spaces).
    const struct {
        char decimal;
        const char* grouping;
        const char* expected;
    } groupings[] = {
        {',', ".", "1.234.568"},
        {',', "\u00A0", "1\u00A0234\u00A0568"},
        {',', "\u202F", "1\u202F234\u202F568"},
    };
    // The table is not filled again here: the new separators must show in cells that were filled
    // before they changed.
    for (const auto& g : groupings) {
        SetDecimalSeparator(g.decimal);
        SetGroupingSeparator(std::string_view(g.grouping));
        EXPECT_EQ(t.CellText(1, 5), g.expected);
        EXPECT_EQ(t.CellText(2, 5), "100");
    }
    SetDecimalSeparator('.');
    SetGroupingSeparator(',');
}

TEST_F(ResultsTableTest, KeepsItsContentUntilFilledAgain) {
    Scenario s = TableScenario(1, 1990, 1990, 4);
    ProjectionResult r = TableResult(s);
    ResultsTable t;
    t.Fill(s, r);
    r.ProjectedPopulation.assign(r.ProjectedPopulation.size(), 500.0);
    // Column 4 of row 1 is element 1, so it still reads 1 although the caller's result now holds
    // 500 everywhere.
    EXPECT_EQ(t.CellText(1, 4), "1");
    t.Fill(s, r);
    EXPECT_EQ(t.CellText(1, 4), "500");
}

TEST_F(ResultsTableTest, AlignmentsAndWidths) {
    // Label columns are aligned alike in the heading and below it; only the value columns differ,
    // with centred headings over right-aligned numbers.
    EXPECT_EQ(ResultsTable::Alignment(0, 0), CellAlignment::Left);
    EXPECT_EQ(ResultsTable::Alignment(3, 1), CellAlignment::Left);
    EXPECT_EQ(ResultsTable::Alignment(0, 2), CellAlignment::Centre);
    EXPECT_EQ(ResultsTable::Alignment(4, 2), CellAlignment::Centre);
    EXPECT_EQ(ResultsTable::Alignment(0, 3), CellAlignment::Centre);
    EXPECT_EQ(ResultsTable::Alignment(1, 3), CellAlignment::Right);
    EXPECT_EQ(ResultsTable::ColumnWidthTwips(0), 2800);
    EXPECT_EQ(ResultsTable::ColumnWidthTwips(1), 1100);
    EXPECT_EQ(ResultsTable::ColumnWidthTwips(2), 800);
    EXPECT_EQ(ResultsTable::ColumnWidthTwips(7), 1100);
}

TEST_F(ResultsTableTest, EmptyBeforeTheFirstFillAndOutOfRangeCellsAreEmpty) {
    ResultsTable t;
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.CellText(0, 0), "");
    const Scenario s = TableScenario(1, 1990, 1990, 4);
    t.Fill(s, TableResult(s));
    // This table has rows 0 to 2 and columns 0 to 6, so row 3 and column 7 are the first ones past
    // the end.
    EXPECT_EQ(t.CellText(3, 0), "");
    EXPECT_EQ(t.CellText(1, 7), "");
    EXPECT_EQ(t.CellText(-1, 0), "");
}

// Ctrl+C: tab-separated, the header row and the label columns always, the
// values without digit grouping.
TEST_F(ResultsTableTest, CopiedBlocksCarryTheirHeadings) {
    Scenario s = TableScenario(1, 1990, 1995, 4);  // 2 time points, 4 rows
    ProjectionResult r = TableResult(s);
    r.ProjectedPopulation[1] = 1234567.2;
    ResultsTable t;
    t.Fill(s, r);
    EXPECT_EQ(t.CellText(1, 4), "1,234,568");
    // The block is given as top row, left column, bottom row, right column. Column 5 has the empty
    // age label, hence the tab at the end of the heading line.
    EXPECT_EQ(t.CopyText(true, 1, 4, 2, 5),
              "State\tSex\tYear\t5\t\nOnly\tMales\t1990\t1234568\t2\nOnly\tFemales\t1990\t5\t6\n");
    // Only label cells selected: the labels of those rows.
    EXPECT_EQ(t.CopyText(true, 3, 0, 3, 1), "State\tSex\tYear\nOnly\tMales\t1995\n");
    // With false as first argument the four bounds do not count and the whole table is copied: the
    // heading and 4 rows, each ended by a line feed.
    const std::string all = t.CopyText(false, 0, 0, 0, 0);
    EXPECT_EQ(all.substr(0, all.find('\n')), "State\tSex\tYear\t0\t5\t\t15");
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 5);
    EXPECT_EQ(ResultsTable().CopyText(false, 0, 0, 0, 0), "");
}

}  // namespace
}  // namespace roz
