#include "results_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>

#include "selection_bounds.h"
#include "wait_cursor.h"
#include "window_layout.h"

namespace roz {

namespace {

Qt::Alignment QtAlignment(CellAlignment a) {
    switch (a) {
        case CellAlignment::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case CellAlignment::Centre:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case CellAlignment::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

void ResultsTableModel::Fill(const Scenario& scenario) {
    beginResetModel();
    table_.Fill(scenario);
    endResetModel();
}

// The model's rows are the table's body rows; the table's row 0 is the
// horizontal header.
int ResultsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, table_.RowCount() - 1);
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(table_.CellText(index.row() + 1, index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(QtAlignment(ResultsTable::Alignment(index.row() + 1, index.column())));
    return {};
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(table_.CellText(0, section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(QtAlignment(ResultsTable::Alignment(0, section)));
    return {};
}

ResultsGrid::ResultsGrid(QWidget* parent)
    : FrozenColumnTableView(ResultsTable::kLabelColumns, parent), model_(new ResultsTableModel(this)) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(model_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setMouseTracking(true);
    FrozenView()->setObjectName("ResultsGridFrozen");
    FrozenView()->setMouseTracking(true);
}

void ResultsGrid::FillResultsGrid(const Scenario& scenario) {
    WaitCursor wait;
    model_->Fill(scenario);
    ApplyColumnWidths();
    UpdateFrozenGeometry();
}

void ResultsGrid::ResetPosition() {
    setCurrentIndex({});
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ResultsGrid::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        FrozenColumnTableView::keyPressEvent(event);
        return;
    }
    // The model's row r is the table's row r + 1.
    const std::optional<QRect> b = SelectionBounds(selectionModel());
    QApplication::clipboard()->setText(QString::fromStdString(
        b ? Table().CopyText(true, b->top() + 1, b->left(), b->bottom() + 1, b->right())
          : Table().CopyText(false, 0, 0, -1, -1)));
    event->accept();
}

void ResultsGrid::SetCompact(bool compact) {
    compact_ = compact;
    SetRowHeight(fontMetrics().height() + (compact ? 2 : 6));
}

void ResultsGrid::ApplyColumnWidths() {
    const int columns = model_->columnCount();
    for (int c = 0; c < columns; ++c)
        SetColumnWidthBoth(c, TwipsToPixels(ResultsTable::ColumnWidthTwips(c), dpi_));
}

}  // namespace roz
