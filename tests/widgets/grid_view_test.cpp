// The grid kit's model and view over a read-only table with sub-rows:
// headings in the header, labels frozen, sub-rows indented under a bold
// group row, Ctrl+C copying the selected block with its headings, and no
// typing reaching the table.

#include "grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QKeyEvent>
#include <vector>

namespace roz {
namespace {

class IndicatorTable final : public GridForm {
  public:
    int RowCount() const override { return int(rows_.size()); }
    int ColumnCount() const override { return 3; }
    std::string CellText(int row, int column) const override { return rows_[row][column]; }
    int LabelColumnCount() const override { return 1; }
    int RowLevel(int row) const override { return row >= 2 ? 1 : 0; }
    KeyOutcome KeyTyped(int) override {
        ++typed;
        return KeyOutcome::Taken;
    }

    int typed = 0;

  private:
    std::vector<std::vector<std::string>> rows_{{"Indicator", "1990", "1995"},
                                                {"Births", "", ""},
                                                {"Capital", "1500", "1400"},
                                                {"Coast", "900", "800"}};
};

void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
}

TEST(GridView, ShowsAReadOnlyTableWithSubRows) {
    IndicatorTable table;
    GridView view(table, nullptr);
    view.SetNames("IndicatorGrid");
    EXPECT_EQ(view.objectName(), "IndicatorGrid");
    ASSERT_NE(view.FrozenView(), nullptr);
    EXPECT_EQ(view.FrozenView()->objectName(), "IndicatorGridFrozen");
    QAbstractItemModel* m = view.model();
    ASSERT_EQ(m->rowCount(), 3);  // the heading row is the header
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "1990");
    EXPECT_EQ(m->index(0, 0).data().toString(), "Births");
    EXPECT_TRUE(m->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m->index(1, 0).data().toString(), "   Capital");
    EXPECT_FALSE(m->index(1, 0).data(Qt::FontRole).isValid());
    EXPECT_EQ(m->index(1, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    // Label cells can be selected in a read-only table.
    EXPECT_TRUE(m->flags(m->index(1, 0)) & Qt::ItemIsSelectable);

    view.selectionModel()->select(QItemSelection(m->index(1, 2), m->index(2, 2)),
                                  QItemSelectionModel::ClearAndSelect);
    Press(&view, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    EXPECT_EQ(QApplication::clipboard()->text(), "Indicator\t1995\nCapital\t1400\nCoast\t800\n");
    view.clearSelection();
    Press(&view, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Indicator\t1990\t1995\nBirths\t\t\nCapital\t1500\t1400\nCoast\t900\t800\n");
    Press(&view, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(table.typed, 0);
}

}  // namespace
}  // namespace roz
