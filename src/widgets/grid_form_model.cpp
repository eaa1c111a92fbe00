/*
 * Answers Qt's queries for cells, headers and flags straight from the form, without a copy of its
 * texts. A changed form therefore reaches the view only through a notice: CellsChanged while the
 * shape stays, Refill where rows or columns may differ. Queries about body cells turn the model
 * row into the form row first, and the form's row levels decide on indentation and bold type.
 */
#include "grid_form_model.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <algorithm>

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

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The indentation of a sub-row's first cell, per level.
constexpr int kIndentPerLevel = 3;

}  // namespace

void GridFormModel::CellsChanged() {
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void GridFormModel::Refill(const std::function<void()>& fill) {
    beginResetModel();
    // The counts are read from the form live, so it may change shape only between the two reset
    // calls; a view drops its current cell and selection on a reset.
    fill();
    endResetModel();
}

int GridFormModel::rowCount(const QModelIndex& parent) const {
    // A cell has no children, hence 0 under a valid parent. The maximum covers an empty form with
    // a heading row, 0 − 1.
    return parent.isValid() ? 0 : std::max(0, form_.RowCount() - HeadingRows());
}

int GridFormModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, form_.ColumnCount());
}

bool GridFormModel::HasSubRows(int formRow) const {
    // Levels 0, 1, 1, 0 make only the first row a parent: the deeper row has to follow directly,
    // and the last row has none after it.
    return formRow + 1 < form_.RowCount() && form_.RowLevel(formRow + 1) > form_.RowLevel(formRow);
}

QVariant GridFormModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = FormRow(index.row()), column = index.column();
    switch (role) {
        case Qt::DisplayRole: {
            QString text = Text(form_.CellText(row, column));
            if (column == 0 && !form_.HasRowHeadings())
                if (const int level = form_.RowLevel(row); level > 0)
                    text.prepend(QString(level * kIndentPerLevel, QLatin1Char(' ')));
            return text;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(QtAlignment(form_.TextAlignment(row, column)));
        // The flags method disables these cells, and Qt would paint them in the disabled colour if
        // none were given here.
        case Qt::ForegroundRole:
            // Labels of an editing grid cannot be selected, yet are not greyed.
            if (form_.Editable() && column < form_.LabelColumnCount())
                return QApplication::palette().color(QPalette::Active, QPalette::Text);
            return {};
        case Qt::FontRole:
            if (HasSubRows(row)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant GridFormModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (!form_.HasHeadingRow())
            return {};
        if (role == Qt::DisplayRole)
            return Text(form_.CellText(0, section));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(QtAlignment(form_.TextAlignment(0, section)));
        return {};
    }
    if (!form_.HasRowHeadings())
        return {};
    const int row = FormRow(section);
    if (role == Qt::DisplayRole)
        return Text(form_.RowHeading(row));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags GridFormModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || (form_.Editable() && index.column() < form_.LabelColumnCount()))
        return Qt::NoItemFlags;
    // No editable flag: typed text goes to the form as key codes, not through a cell editor.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace roz
