#include "first_paint_quit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace roz {

namespace {

// Quits once the first paint of a visible window has been handled: the
// quit is queued behind the paint, so the whole window of that pass is
// painted and flushed to the screen first, and it waits for the display to
// have drawn it.
class FirstPaintWatch : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isVisible()) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                // One pixel read back from the screen: the display has then
                // drawn everything asked of it before, the window's picture
                // included, and not only received it.
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    screen->grabWindow(0, 0, 0, 1, 1);
                std::fputs("first paint\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

}  // namespace

void QuitAfterFirstPaintWhenAsked(QApplication& app) {
    const QByteArray asked = qgetenv("ROZ_QUIT_AFTER_FIRST_PAINT");
    if (asked.isEmpty() || asked == "0")
        return;
    app.installEventFilter(new FirstPaintWatch(&app));
}

}  // namespace roz
