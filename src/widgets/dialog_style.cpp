#include "dialog_style.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace roz {

void MakeFixedDialog(QWidget* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (QLayout* layout = dialog->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CentreWindow(QWidget* window) {
    if (!window)
        return;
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
    window->move(std::max(area.left(), area.left() + area.width() / 2 - size.width() / 2),
                 std::max(area.top(), area.top() + area.height() / 2 - size.height() / 2));
}

QFont SansSerifFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace roz
