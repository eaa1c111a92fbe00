#include "results_grid.h"

#include <QHeaderView>
#include <QScrollBar>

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
    : QTableView(parent), model_(new ResultsTableModel(this)), frozen_(new QTableView(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setMouseTracking(true);

    // The frozen part: the same model, only the label columns, no scroll bars
    // of its own; it follows the main view vertically.
    frozen_->setObjectName("ResultsGridFrozen");
    frozen_->setModel(model_);
    frozen_->setSelectionModel(selectionModel());
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    frozen_->setMouseTracking(true);
    viewport()->stackUnder(frozen_);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < ResultsTable::kLabelColumns) {
            frozen_->setColumnWidth(section, size);
            UpdateFrozenGeometry();
        }
    });
}

void ResultsGrid::FillResultsGrid(const Scenario& scenario) {
    WaitCursor wait;
    model_->Fill(scenario);
    ApplyColumnWidths();
    UpdateFrozenGeometry();
}

void ResultsGrid::SetCompact(bool compact) {
    compact_ = compact;
    const int rowHeight = fontMetrics().height() + (compact ? 2 : 6);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    frozen_->verticalHeader()->setMinimumSectionSize(1);
    frozen_->verticalHeader()->setDefaultSectionSize(rowHeight);
}

void ResultsGrid::ApplyColumnWidths() {
    const int columns = model_->columnCount();
    for (int c = 0; c < columns; ++c) {
        const int width = TwipsToPixels(ResultsTable::ColumnWidthTwips(c), dpi_);
        setColumnWidth(c, width);
        frozen_->setColumnWidth(c, width);
        frozen_->setColumnHidden(c, c >= ResultsTable::kLabelColumns);
    }
}

int ResultsGrid::FrozenWidth() const {
    int width = 0;
    for (int c = 0; c < ResultsTable::kLabelColumns && c < model_->columnCount(); ++c)
        width += columnWidth(c);
    return width;
}

void ResultsGrid::UpdateFrozenGeometry() {
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), FrozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
}

void ResultsGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateFrozenGeometry();
}

QModelIndex ResultsGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex current = QTableView::moveCursor(action, modifiers);
    // Keep the current cell out from under the frozen columns.
    if (action == MoveLeft && current.column() >= ResultsTable::kLabelColumns &&
        visualRect(current).topLeft().x() < FrozenWidth()) {
        const int value = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - FrozenWidth();
        horizontalScrollBar()->setValue(value);
    }
    return current;
}

void ResultsGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    if (index.column() >= ResultsTable::kLabelColumns) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // A label cell is always in view horizontally: follow its row only, by
    // way of the first value column now in view.
    const int column = std::max(int(ResultsTable::kLabelColumns), columnAt(FrozenWidth() + 1));
    if (column < model_->columnCount())
        QTableView::scrollTo(model_->index(index.row(), column), hint);
}

}  // namespace roz
