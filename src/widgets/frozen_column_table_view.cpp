#include "frozen_column_table_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace roz {

FrozenColumnTableView::FrozenColumnTableView(int frozenColumns, QWidget* parent)
    : QTableView(parent), frozenColumns_(std::max(0, frozenColumns)) {
    if (frozenColumns_ == 0)
        return;
    frozen_ = new QTableView(this);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);

    // The frozen part: only the label columns, no scroll bars of its own; it
    // follows the main view vertically.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // No border of its own: the frame is the main view's. A frame shape and
    // not a style sheet, which would give the view and each of its parts a
    // style of their own to build and polish.
    frozen_->setFrameShape(QFrame::NoFrame);
    viewport()->stackUnder(frozen_);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < frozenColumns_) {
            frozen_->setColumnWidth(section, size);
            UpdateFrozenGeometry();
        }
    });
}

void FrozenColumnTableView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (!frozen_)
        return;
    // The order matters: a view makes itself a fresh selection model in setModel, so the shared
    // one is set afterwards, and it has to belong to the same model.
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
    frozen_->setEditTriggers(editTriggers());
}

void FrozenColumnTableView::SetColumnWidthBoth(int column, int width) {
    setColumnWidth(column, width);
    if (!frozen_)
        return;
    frozen_->setColumnWidth(column, width);
    frozen_->setColumnHidden(column, column >= frozenColumns_);
}

void FrozenColumnTableView::SetRowHeight(int height) {
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    if (!frozen_)
        return;
    frozen_->verticalHeader()->setMinimumSectionSize(1);
    frozen_->verticalHeader()->setDefaultSectionSize(height);
}

int FrozenColumnTableView::FrozenWidth() const {
    const int columns = model() ? model()->columnCount() : 0;
    int width = 0;
    for (int c = 0; c < frozenColumns_ && c < columns; ++c)
        width += columnWidth(c);
    return width;
}

void FrozenColumnTableView::UpdateFrozenGeometry() {
    if (!frozen_)
        return;
    // The overlay has a header of its own; giving it the main one's height keeps the rows of both
    // views level.
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), FrozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
}

void FrozenColumnTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateFrozenGeometry();
}

QModelIndex FrozenColumnTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex current = QTableView::moveCursor(action, modifiers);
    if (!frozen_)
        return current;
    // Keep the current cell out from under the frozen columns.
    if (action == MoveLeft && current.column() >= frozenColumns_ &&
        visualRect(current).topLeft().x() < FrozenWidth()) {
        // Example: with the bar at 300, a cell starting at x = 40 and 120 pixels frozen, the new
        // value is 300 + 40 − 120 = 220, which brings the cell to x = 120.
        const int value = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - FrozenWidth();
        horizontalScrollBar()->setValue(value);
    }
    return current;
}

void FrozenColumnTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    if (index.column() >= frozenColumns_) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A label cell is always in view horizontally: follow its row only, by
    // way of the first value column now in view.
    const int column = std::max(frozenColumns_, columnAt(FrozenWidth() + 1));
    // columnAt gives −1 where no column lies, and the maximum then falls back to the first value
    // column; without value columns there is nothing to scroll by.
    if (model() && column < model()->columnCount())
        QTableView::scrollTo(model()->index(index.row(), column), hint);
}

}  // namespace roz
