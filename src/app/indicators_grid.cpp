/*
 * Shows an indicator table in a grid whose label columns stay frozen, and copies it as text. Fill
 * passes the data through the model into its form, then fits the columns to the new texts. The
 * form is the single source: data() draws from it, FitColumnWidths measures it and CopyText reads
 * it, so all three see the same cells.
 */
#include "indicators_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>

#include "selection_bounds.h"
#include "wait_cursor.h"

namespace roz {

void IndicatorsTableModel::Fill(const Scenario& scenario, const IndicatorTable& table, int state,
                                const IndicatorsExtras& extras) {
    // The number of rows and columns may change with the new contents, so the form is refilled
    // between the two reset calls; attached views then drop their old indexes and read everything
    // again.
    beginResetModel();
    form_.Fill(scenario, table, state, extras);
    endResetModel();
}

int IndicatorsTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : form_.RowCount();
}

int IndicatorsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : form_.ColumnCount();
}

QVariant IndicatorsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool heading = form_.RowKind(index.row()) == IndicatorsRowKind::Heading;
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(form_.CellText(index.row(), index.column()));
        case Qt::TextAlignmentRole: {
            const bool label = index.column() < IndicatorsTableForm::kLabelColumns;
            return QVariant::fromValue(Qt::Alignment(label ? Qt::AlignLeft : Qt::AlignRight) |
                                       Qt::AlignVCenter);
        }
        // Headings are bold and detail rows italic; for other rows the empty value leaves the view
        // its own font.
        case Qt::FontRole:
            if (heading || form_.RowKind(index.row()) == IndicatorsRowKind::Detail) {
                QFont font;
                font.setBold(heading);
                font.setItalic(!heading);
                return font;
            }
            return {};
        case Qt::BackgroundRole:
            if (heading)
                return QApplication::palette().brush(QPalette::Button);
            return {};
        default:
            return {};
    }
}

IndicatorsGrid::IndicatorsGrid(QWidget* parent)
    : FrozenColumnTableView(IndicatorsTableForm::kLabelColumns, parent),
      model_(new IndicatorsTableModel(this)) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(model_);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The headings are rows of the table: the periods' block and the time
    // points' block have columns of their own meaning.
    horizontalHeader()->hide();
    FrozenView()->horizontalHeader()->hide();
    FrozenView()->setObjectName("IndicatorsGridFrozen");
    SetRowHeight(fontMetrics().height() + 6);
}

void IndicatorsGrid::Fill(const Scenario& scenario, const IndicatorTable& table, int state,
                          const IndicatorsExtras& extras) {
    WaitCursor wait;
    model_->Fill(scenario, table, state, extras);
    // Widths are measured from the cell texts, so this must come after the model is filled, and
    // the frozen part is laid out once the widths are known.
    FitColumnWidths();
    UpdateFrozenGeometry();
}

QString IndicatorsGrid::CopyText() const {
    const std::optional<QRect> b = SelectionBounds(selectionModel());
    if (!b)
        return QString::fromStdString(Form().CopyText());
    // The block is given row first, as top, left, bottom, right, while the rectangle holds columns
    // as x and rows as y.
    return QString::fromStdString(Form().CopyText(CellBlock{b->top(), b->left(), b->bottom(), b->right()}));
}

void IndicatorsGrid::keyPressEvent(QKeyEvent* event) {
    // Other keys go to the base class, which keeps its keyboard handling working.
    if (!event->matches(QKeySequence::Copy)) {
        FrozenColumnTableView::keyPressEvent(event);
        return;
    }
    QApplication::clipboard()->setText(CopyText());
    event->accept();
}

void IndicatorsGrid::FitColumnWidths() {
    // Every column as wide as its widest text (headings are bold).
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plain(font());
    const QFontMetrics heading(bold);
    QFont italic = font();
    italic.setItalic(true);
    const QFontMetrics detail(italic);
    const IndicatorsTableForm& form = Form();
    const int padding = 2 * plain.horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < form.ColumnCount(); ++c) {
        // Five digits are the least width, so a column with short or empty cells stays readable.
        // With digits 7 pixels wide that is 35, plus 14 of padding, 49 in all; a widest text of 60
        // gives 74.
        int width = plain.horizontalAdvance(QStringLiteral("00000"));
        for (int r = 0; r < form.RowCount(); ++r) {
            const IndicatorsRowKind kind = form.RowKind(r);
            // Each cell is measured in the style data() returns for its row kind. The two must
            // change together, or bold or italic text could be cut off.
            const QFontMetrics& m = kind == IndicatorsRowKind::Heading  ? heading
                                    : kind == IndicatorsRowKind::Detail ? detail
                                                                        : plain;
            width = std::max(width, m.horizontalAdvance(QString::fromStdString(form.CellText(r, c))));
        }
        SetColumnWidthBoth(c, width + padding);
    }
}

}  // namespace roz
