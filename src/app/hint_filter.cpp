#include "hint_filter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolButton>

#include "hint_line.h"
#include "hints.h"

namespace roz {

HintFilter::HintFilter(HintLine& line, const ViewController& view, QObject* parent)
    : QObject(parent), line_(line), view_(view) {}

void HintFilter::Watch(QWidget* w) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool HintFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (qobject_cast<QToolButton*>(watched)) {
            const std::optional<std::string> hint =
                ToolButtonHint(watched->objectName().toStdString(), view_.Button1Tag(), view_.Button2Tag(),
                               view_.Button3Tag());
            if (hint)
                line_.ShowHint(QString::fromStdString(*hint));
        } else if (event->type() == QEvent::MouseMove) {
            // A move that a child passed on to its parent (buttons, the list
            // and the plain labels do) is the child's, not the background's.
            auto* widget = static_cast<QWidget*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!widget->childAt(mouse->position().toPoint()))
                line_.Clear();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace roz
