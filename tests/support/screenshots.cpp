/*
 * Saves pictures of windows to files, first giving queued events about 100 ms to run so that
 * painting can finish.
 */
#include "screenshots.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace roz::test {

std::optional<QString> ScreenshotPrefix(int argc, char** argv, const char* usage) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(argv[1]);
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void SaveScreenshot(QWidget& window, const QString& path) {
    Settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    // Grabbing window 0 takes the whole screen; where that gives no usable picture, the window
    // renders itself instead.
    if (shot.isNull() || shot.width() < 10)
        shot = window.grab();
    if (!shot.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace roz::test
