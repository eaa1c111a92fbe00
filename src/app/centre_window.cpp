/*
 * Fits a window to its contents and moves it so that its frame is centred on the primary screen.
 */
#include "centre_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace roz {

void CentreWindow(QWidget* window) {
    if (!window)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Resize first: the position depends on the final size.
    window->adjustSize();
    const QSize size = window->frameGeometry().size();
    const QRect s = screen->geometry();
    window->move(s.left() + s.width() / 2 - size.width() / 2, s.top() + s.height() / 2 - size.height() / 2);
}

}  // namespace roz
