/*
 * Keeps a chart as an image that painting and copying reuse. A drawing either runs at once or
 * waits as a function until showing, painting, copying or a request for the image calls
 * DrawWaiting, which runs it between BeginDrawing and EndDrawing.
 */
#include "chart_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace roz {

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent) {
    // Qt then does not erase the background first, so paintEvent has to cover the whole exposed
    // region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QImage& ChartPicture::BeginDrawing(Drawing drawing) {
    // A drawing begun directly replaces a waiting one, which would otherwise paint over it later.
    waiting_ = nullptr;
    // An image without width or height would be null and could not be painted on.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGB32);
    // A picture of a maximised window is several megabytes: a chart that
    // clears it itself is not preceded by a second clearing.
    if (drawing == Drawing::OverTheBackground)
        image_.fill(palette().color(QPalette::Window));
    return image_;
}

void ChartPicture::EndDrawing() {
    update();
}

void ChartPicture::DrawWhenNeeded(std::function<void(QImage&)> draw, Drawing drawing) {
    waiting_ = std::move(draw);
    waitingDrawing_ = drawing;
    if (isVisible())
        DrawWaiting();
}

void ChartPicture::DrawWaiting() const {
    if (!waiting_)
        return;
    // The function is moved to a local because BeginDrawing resets waiting_, which would destroy
    // it before it runs.
    const std::function<void(QImage&)> draw = std::move(waiting_);
    waiting_ = nullptr;
    auto* self = const_cast<ChartPicture*>(this);
    draw(self->BeginDrawing(waitingDrawing_));
    self->EndDrawing();
}

const QImage& ChartPicture::Image() const {
    DrawWaiting();
    return image_;
}

void ChartPicture::Clear() {
    waiting_ = nullptr;
    image_ = QImage();
    update();
}

void ChartPicture::CopyToClipboard() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    DrawWaiting();
    clipboard->clear();
    if (!image_.isNull())
        clipboard->setImage(image_);
}

void ChartPicture::showEvent(QShowEvent* event) {
    DrawWaiting();
    QWidget::showEvent(event);
}

void ChartPicture::paintEvent(QPaintEvent* event) {
    DrawWaiting();
    QPainter painter(this);
    // The image is opaque: only what it leaves uncovered takes the
    // background, so no pixel of the window is written twice.
    QRegion background = event->region();
    if (!image_.isNull()) {
        painter.drawImage(0, 0, image_);
        // The image keeps its size until the next drawing: 300 pixels wide in a widget grown to
        // 400, it leaves a strip of 100 to fill.
        background -= QRect(QPoint(0, 0), image_.size());
    }
    const QColor window = palette().color(QPalette::Window);
    for (const QRect& r : background)
        painter.fillRect(r, window);
}

void ChartPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        CopyToClipboard();
    QWidget::mouseDoubleClickEvent(event);
}

}  // namespace roz
