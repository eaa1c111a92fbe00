#include "curve_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace roz {

CurvePicture::CurvePicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QImage& CurvePicture::Image() {
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGB32);
    return image_;
}

void CurvePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Base));
    else
        painter.drawImage(0, 0, image_);
}

void CurvePicture::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (pressed)
        pressed(p.x(), p.y());
}

void CurvePicture::mouseMoveEvent(QMouseEvent* event) {
    if (moved)
        moved(event->position().toPoint().y());
}

void CurvePicture::mouseReleaseEvent(QMouseEvent*) {
    if (released)
        released();
}

void CurvePicture::mouseDoubleClickEvent(QMouseEvent*) {
    if (doubleClicked)
        doubleClicked();
}

}  // namespace roz
