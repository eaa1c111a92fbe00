#pragma once
// A drawing area with a persistent image: the chart routines draw into the
// image, the widget only shows it, so the drawing survives repainting and is
// what a double click puts on the clipboard.

#include <QImage>
#include <QWidget>
#include <functional>

namespace roz {

class ChartPicture : public QWidget {
    Q_OBJECT
  public:
    explicit ChartPicture(QWidget* parent = nullptr);

    // What a drawing leaves of the image: a chart that clears the whole
    // picture first needs no background under it.
    enum class Drawing { OverTheBackground, OfEveryPixel };

    // The image to draw into, sized to the widget and cleared to the
    // background colour unless the drawing is to paint every pixel itself
    // (its old pixels are then left as they are until it does).
    QImage& BeginDrawing(Drawing drawing = Drawing::OverTheBackground);
    // Shows what was drawn.
    void EndDrawing();
    // Draws with draw (between BeginDrawing and EndDrawing) now when the
    // picture is visible; a hidden one draws when it is first needed: when
    // it is shown or its image is asked for. A later drawing replaces one
    // still waiting, so a view the user never opens is never drawn.
    void DrawWhenNeeded(std::function<void(QImage&)> draw, Drawing drawing = Drawing::OverTheBackground);
    // The drawing, a waiting one made first.
    const QImage& Image() const;
    // Forgets the drawing: the area shows only its background until the
    // next drawing.
    void Clear();

    // Empties the clipboard and puts the persistent image on it.
    void CopyToClipboard() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // Runs the waiting drawing, if any. The image is a cache of what the
    // drawing shows, so this is done from const members too.
    void DrawWaiting() const;

    mutable QImage image_;
    mutable std::function<void(QImage&)> waiting_;
    mutable Drawing waitingDrawing_ = Drawing::OverTheBackground;
};

}  // namespace roz
