/*
 * Sets up dialog windows and computes where they open. OpeningSize and BesidePosition are pure
 * geometry on rectangles, while PlaceBeside and CentreWindow gather the sizes and the screen and
 * then move the window.
 */
#include "dialog_style.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace roz {

void MakeFixedDialog(QWidget* dialog) {
    // Customised hints replace the default title bar buttons, so no close button is requested.
    // Changing the flags hides a visible window, so this belongs before showing it.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (QLayout* layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MakeResizableDialog(QWidget* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMaximizeButtonHint);
    dialog->setWindowModality(Qt::ApplicationModal);
}

QSize OpeningSize(const QSize& designed, const QRect& available) {
    if (available.isEmpty())
        return designed;
    return designed.boundedTo(available.size());
}

// Tries the right side, then the left, then the right edge of the available area, overlapping if
// need be. With the other window at x 100 to 499, a width of 300 and an area from 0 to 699, 500 is
// too far right and -200 too far left, so left becomes 400.
QPoint BesidePosition(const QRect& other, const QSize& size, const QRect& available) {
    int left = other.right() + 1;
    if (left + size.width() - 1 > available.right()) {
        left = other.left() - size.width();
        if (left < available.left())
            left = std::max(available.left(), available.right() + 1 - size.width());
    }
    // The outer maximum wins for a window taller than the area, keeping its top edge visible.
    const int top = std::max(available.top(), std::min(other.top(), available.bottom() + 1 - size.height()));
    return {left, top};
}

void PlaceBeside(QWidget* window, const QWidget* other) {
    if (!window)
        return;
    if (!other || !other->isVisible()) {
        CentreWindow(window);
        return;
    }
    const QScreen* screen = other->screen() ? other->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before it is shown, a window has no reliable frame size, so its plain size is used.
    const QSize size =
        window->frameSize().isValid() && window->isVisible() ? window->frameSize() : window->size();
    window->move(BesidePosition(other->frameGeometry(), size, screen->availableGeometry()));
}

void CentreWindow(QWidget* window) {
    if (!window)
        return;
    // A window given its size keeps it; the others take their layout's.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    QScreen* screen = nullptr;
    if (QWidget* parent = window->parentWidget())
        screen = parent->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameSize().isValid() ? window->frameSize() : window->size();
    // A window larger than the screen starts at the screen's left or top edge instead of beyond
    // it.
    window->move(std::max(area.left(), area.left() + area.width() / 2 - size.width() / 2),
                 std::max(area.top(), area.top() + area.height() / 2 - size.height() / 2));
}

QFont SansSerifFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    // The hint guides Qt to another sans serif face where the named one is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace roz
