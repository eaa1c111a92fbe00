#pragma once
// A drawing area with a persistent image: the chart routines draw into the
// image, the widget only shows it, so the drawing survives repainting and is
// what a double click puts on the clipboard.

#include <QImage>
#include <QWidget>

namespace roz {

class ChartPicture : public QWidget {
    Q_OBJECT
  public:
    explicit ChartPicture(QWidget* parent = nullptr);

    // The image to draw into, sized to the widget and cleared to the
    // background colour.
    QImage& BeginDrawing();
    // Shows what was drawn.
    void EndDrawing();
    const QImage& Image() const { return image_; }
    // Forgets the drawing: the area shows only its background until the
    // next drawing.
    void Clear();

    // Empties the clipboard and puts the persistent image on it.
    void CopyToClipboard() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage image_;
};

}  // namespace roz
