#pragma once
// The editor's curve area: a drawing area with a persistent image that
// reports the mouse in its own pixel coordinates. Every mouse move is
// reported, with or without a button held, because the editor decides
// itself whether a point is being dragged.

#include <QImage>
#include <QWidget>

namespace roz {

class CurvePicture : public QWidget {
    Q_OBJECT
  public:
    explicit CurvePicture(QWidget* parent = nullptr);

    // The image to draw into, sized to the widget in the screen's pixels
    // (not cleared); a painter on it works in the widget's coordinates.
    QImage& Image();
    const QImage& Image() const { return image_; }
    // Shows what was drawn.
    void Shown() { update(); }

  signals:
    void pressed(int x, int y);
    void moved(int y);
    void released();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage image_;
};

}  // namespace roz
