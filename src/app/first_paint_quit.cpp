#include "first_paint_quit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace roz {

namespace {

// Quits once the first paint of a visible window has been handled: the
// quit is queued behind the paint, so the whole window of that pass is
// painted and flushed to the screen first.
class FirstPaintWatch : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isVisible()) {
            seen_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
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
