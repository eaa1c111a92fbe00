// The yardstick of the window program's start-up: a bare Qt window showing
// an image of the start picture's size, and nothing else. Started as a whole
// process by startup_benchmark.cpp, it quits after its first paint as roz
// does with ROZ_QUIT_AFTER_FIRST_PAINT.
//
//   roz_bare_qt_window [--maximised]
//
// With --maximised the window takes the screen's available area as roz's
// does: the same image on a window of roz's size, whose backing store the
// first paint writes whole.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "first_paint_quit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    roz::QuitAfterFirstPaintWhenAsked(app);
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 200));
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    if (QApplication::arguments().contains(QStringLiteral("--maximised"))) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            label.setGeometry(screen->availableGeometry());
        label.showMaximized();
    } else
        label.show();
    return QApplication::exec();
}
