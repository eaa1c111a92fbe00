/*
 * Passes the user's keys, focus and cell moves to a GridForm and mirrors the form's answer in the
 * table. keyPressEvent asks FeedKey who owns a key. Keys the view keeps may move its current cell,
 * which reaches the form through currentChanged and EnterCell. After a change by the user,
 * ShowChange repaints the texts, moves the view to the form's current cell and emits FormChanged.
 * following_ is set while FollowForm moves the view, because that move also triggers
 * currentChanged and would otherwise count as a new cell entry.
 */
#include "grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>

#include "selection_bounds.h"

namespace roz {

namespace {

enum class GridCommand { None, Copy, Paste, Undo };

// Ctrl+C, Ctrl+V and Ctrl+Z (and the platform's other keys for them).
GridCommand GridCommandOf(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy))
        return GridCommand::Copy;
    if (event.matches(QKeySequence::Paste))
        return GridCommand::Paste;
    if (event.matches(QKeySequence::Undo))
        return GridCommand::Undo;
    return GridCommand::None;
}

// The code a key press feeds the typing protocol with, or nothing for the
// keys the view handles itself: moving the current cell, Tab, shortcuts
// with Ctrl or Alt, and modifier keys alone.
std::optional<int> GridKeyCode(const QKeyEvent& event) {
    // Keys are sorted out by name first, since Backspace, Enter, Escape and Delete carry no
    // printable text and the test further down would drop them.
    switch (event.key()) {
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kKeyEnter;
        case Qt::Key_Escape:
            return kKeyEscape;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        case Qt::Key_Delete:
            return kOtherKey;
        default:
            break;
    }
    // Shift is not in this mask, so capitals and shifted signs still reach the form.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    // "A" goes on as 65, while "é" (233) lies outside ASCII and becomes kOtherKey.
    return c < 128 ? int(c) : kOtherKey;
}

}  // namespace

GridView::GridView(GridForm& form, QWidget* parent)
    : FrozenColumnTableView(form.LabelColumnCount(), parent),
      form_(form),
      model_(new GridFormModel(form, this)) {
    // Qt's own cell editors stay shut: typed keys go through FeedKey to the form instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Selections stay one connected block, which is the shape SelectedBlock can describe.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // Tab then leaves an editing grid for the next widget instead of stepping through the cells.
    if (form.Editable())
        setTabKeyNavigation(false);
    if (!form.HasHeadingRow()) {
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
    }
    if (form.HasRowHeadings()) {
        setCornerButtonEnabled(false);
        verticalHeader()->show();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setHighlightSections(false);
    }
    setModel(model_);
}

void GridView::SetNames(const QString& name) {
    setObjectName(name);
    if (FrozenView())
        FrozenView()->setObjectName(name + QStringLiteral("Frozen"));
}

void GridView::Refresh() {
    model_->CellsChanged();
    FollowForm();
}

// Does nothing for a read-only form or an empty model, which have no current cell to follow.
void GridView::FollowForm() {
    if (!form_.Editable() || model_->rowCount() == 0 || model_->columnCount() == 0)
        return;
    // With a heading row, form row 3 is model row 2. Form row 0 would give model row -1, an
    // invalid index, and the view then stays where it is.
    const QModelIndex index = model_->index(model_->ModelRow(form_.CurrentRow()), form_.CurrentColumn());
    if (!index.isValid() || currentIndex() == index)
        return;  // a selection the user is extending stays
    // setCurrentIndex calls currentChanged before it returns, so the flag must be set around it.
    // Without it, even a plain Refresh would enter a cell and emit FormChanged.
    following_ = true;
    setCurrentIndex(index);
    // Whatever was selected before, only the form's current cell remains selected.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    following_ = false;
}

// Only changes by the user come through here. Refresh alone emits nothing, so a window that
// changed the form itself is not notified of its own change.
void GridView::ShowChange() {
    Refresh();
    emit FormChanged();
}

// Only rows need converting: with a heading row, model rows 0 to 2 become form rows 1 to 3, both
// ends included.
std::optional<CellBlock> GridView::SelectedBlock() const {
    const std::optional<QRect> b = SelectionBounds(selectionModel());
    if (!b)
        return std::nullopt;
    return CellBlock{model_->FormRow(b->top()), b->left(), model_->FormRow(b->bottom()), b->right()};
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    FrozenColumnTableView::currentChanged(current, previous);
    if (!form_.Editable() || following_ || !current.isValid())
        return;
    // If the form ends up with a different current cell, ShowChange moves the view there, and
    // following_ keeps that nested move from entering a cell again.
    form_.EnterCell(model_->FormRow(current.row()), current.column());
    ShowChange();
}

void GridView::focusInEvent(QFocusEvent* event) {
    FrozenColumnTableView::focusInEvent(event);
    if (!form_.Editable() || following_)
        return;
    // Gaining the focus need not change the current cell, so currentChanged cannot be relied on
    // here; the form's own current cell is entered again.
    form_.EnterCell(form_.CurrentRow(), form_.CurrentColumn());
    ShowChange();
}

// Copy is handled before the Editable test because read-only tables can be copied too. The
// remaining commands and typed keys need an editing form.
GridView::KeyFed GridView::FeedKey(QKeyEvent& event) {
    const GridCommand command = GridCommandOf(event);
    if (command == GridCommand::Copy) {
        QApplication::clipboard()->setText(QString::fromStdString(form_.CopyText(SelectedBlock())));
        return KeyFed::Taken;
    }
    if (!form_.Editable())
        return KeyFed::ViewsOwn;
    switch (command) {
        case GridCommand::Paste:
            form_.Paste(QApplication::clipboard()->text().toStdString());
            ShowChange();
            return KeyFed::Taken;
        case GridCommand::Undo:
            // The key counts as taken even with nothing to undo, but then the view is not
            // refreshed and no signal goes out.
            if (form_.Undo())
                ShowChange();
            return KeyFed::Taken;
        case GridCommand::Copy:
        case GridCommand::None:
            break;
    }
    const std::optional<int> code = GridKeyCode(event);
    if (!code)
        return KeyFed::ViewsOwn;
    // A key left to the window changes nothing to show, so it skips ShowChange and FormChanged.
    if (form_.KeyTyped(*code) == KeyOutcome::LeftToWindow)
        return KeyFed::Window;
    ShowChange();
    return KeyFed::Taken;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    switch (FeedKey(*event)) {
        case KeyFed::Taken:
            event->accept();
            break;
        case KeyFed::Window:
            // On to the window: a dialog closes on Escape.
            event->ignore();
            break;
        case KeyFed::ViewsOwn:
            // The base class may move the current cell here, which comes back through
            // currentChanged as a cell entry.
            FrozenColumnTableView::keyPressEvent(event);
            break;
    }
}

}  // namespace roz
