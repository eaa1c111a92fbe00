/*
 * Turns key presses of a grid view into calls on its form. HandleGridKey tries the clipboard and
 * undo commands first and the key protocol second; a key that fits neither is returned to the view
 * unaccepted.
 */
#include "grid_keys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>

#include "grid_feedback.h"

namespace roz {

GridCommand GridCommandOf(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy))
        return GridCommand::Copy;
    if (event.matches(QKeySequence::Paste))
        return GridCommand::Paste;
    if (event.matches(QKeySequence::Undo))
        return GridCommand::Undo;
    return GridCommand::None;
}

std::optional<int> GridKeyCode(const QKeyEvent& event) {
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
        // Delete has no printable text, so without its own case the test below would drop it.
        case Qt::Key_Delete:
            return kOtherKey;
        default:
            break;
    }
    // Shift is left out of this test because it takes part in typing ordinary characters.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = event.text();
    // Modifier keys pressed alone end here, as they carry no text.
    if (text.isEmpty() || !text.at(0).isPrint())
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    // Characters outside ASCII share one code, so "ä" reaches the form as kOtherKey.
    return c < 128 ? int(c) : kOtherKey;
}

bool HandleGridKey(QKeyEvent& event, const GridKeyActions& actions, bool& changed) {
    changed = false;
    // Commands come before GridKeyCode, which answers nothing for keys held with Ctrl and would
    // leave them to the view.
    switch (GridCommandOf(event)) {
        case GridCommand::Copy:
            QApplication::clipboard()->setText(QString::fromStdString(actions.CopyText()));
            event.accept();
            return true;
        case GridCommand::Paste:
            actions.Paste(QApplication::clipboard()->text().toStdString());
            changed = true;
            event.accept();
            return true;
        case GridCommand::Undo:
            // Unlike a paste, an undo reports a change only if the form says something was taken
            // back.
            changed = actions.Undo();
            event.accept();
            return true;
        case GridCommand::None:
            break;
    }
    const std::optional<int> code = GridKeyCode(event);
    if (!code)
        return false;
    actions.KeyTyped(*code);
    // Set whatever the form did with the key, so a refused character also makes the view show the
    // form again.
    changed = true;
    event.accept();
    return true;
}

}  // namespace roz
