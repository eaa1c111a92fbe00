// The result table on screen: Ctrl+C copies a range of cells, or the whole
// table when nothing is selected.

#include "results_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "number_symbols.h"
#include "scenario_builder.h"

namespace roz {
namespace {

// The key press is sent directly to the widget, which needs neither focus nor a visible window,
// and it has been handled when sendEvent returns.
void PressCopy(QWidget* w) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(w, &press);
}

TEST(ResultsGrid, CtrlCCopiesTheSelectedRangeWithHeadings) {
    SetDecimalSeparator('.');
    SetGroupingSeparator(',');
    Scenario s = test::TwoStateScenario();
    ProjectionResult result;
    result.ProjectedPopulation.assign(s.Dims().PopulationCells(), 0.0);
    // A cell's value is 1000 times its index, so the copied numbers tell which cells were taken.
    for (std::size_t i = 0; i < result.ProjectedPopulation.size(); ++i)
        result.ProjectedPopulation[i] = 1000.0 * double(i);
    ResultsGrid grid;
    grid.FillResultsGrid(s, result);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::ContiguousSelection);
    QAbstractItemModel* m = grid.model();
    // Model rows 1 and 2, columns 4 and 5. With four age groups and three label columns, row 1
    // column 4 is cell 1 · 4 + (4 − 3) = 5, hence 5000 without a grouping comma.
    grid.selectionModel()->select(QItemSelection(m->index(1, 4), m->index(2, 5)),
                                  QItemSelectionModel::ClearAndSelect);
    PressCopy(&grid);
    EXPECT_EQ(
        QApplication::clipboard()->text(),
        "State\tSex\tYear\t5-9\t10-14\nNorth\tFemales\t1990\t5000\t6000\nSouth\tMales\t1990\t9000\t10000\n");
    grid.clearSelection();
    PressCopy(&grid);
    const QString all = QApplication::clipboard()->text();
    EXPECT_TRUE(
        all.startsWith("State\tSex\tYear\t0-4\t5-9\t10-14\t15+\nNorth\tMales\t1990\t0\t1000\t2000\t3000\n"));
    // Every line ends with a newline, the headings included, so the newlines equal the table's row
    // count.
    EXPECT_EQ(all.count('\n'), grid.Table().RowCount());
}

}  // namespace
}  // namespace roz
