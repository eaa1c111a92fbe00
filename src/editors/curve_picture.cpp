/*
 * Keeps the drawn curves between repaints: whoever draws fills Image() and calls Shown(), and
 * painting copies the image to the widget. Mouse events are passed on as signals in widget
 * coordinates.
 */
#include "curve_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace roz {

CurvePicture::CurvePicture(QWidget* parent) : QWidget(parent) {
    // Qt no longer erases the background first, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QImage& CurvePicture::Image() {
    // On a scaled screen the image has the screen's pixels, and a painter on
    // it draws in the widget's coordinates.
    const qreal ratio = devicePixelRatioF();
    // At least 1 × 1, so that a widget without size still gets an image a painter can open.
    const QSize size = (QSizeF(this->size().expandedTo(QSize(1, 1))) * ratio).toSize();
    if (image_.size() != size || image_.devicePixelRatio() != ratio) {
        // A new image starts with undefined contents, so the caller must clear it before drawing.
        image_ = QImage(size, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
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
    emit pressed(p.x(), p.y());
}

void CurvePicture::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint().y());
}

void CurvePicture::mouseReleaseEvent(QMouseEvent*) {
    emit released();
}

void CurvePicture::mouseDoubleClickEvent(QMouseEvent*) {
    emit doubleClicked();
}

}  // namespace roz
