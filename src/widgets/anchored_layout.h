#pragma once
// A window laid out at designed places that can still grow: each control
// keeps its designed rectangle and follows what the window gains beyond its
// designed size, as anchored: moved right or down with the window's right
// or bottom edge, or stretched with it. Controls not added stay where they
// were designed. The window's minimum size is its designed size.
//
//     AnchoredLayout layout(QSize(w, h));      // the designed inner size
//     layout.Add(curve, Anchor::GrowWidth | Anchor::GrowHeight);
//     layout.Add(okButton, Anchor::MoveRight | Anchor::MoveDown);
//     ...
//     layout.Apply(window->size());            // in resizeEvent

#include <QFlags>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace roz {

enum class Anchor {
    MoveRight = 1,   // moves with the right edge
    MoveDown = 2,    // moves with the bottom edge
    GrowWidth = 4,   // stretches with the right edge
    GrowHeight = 8,  // stretches with the bottom edge
};
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// The rectangle of a control designed at `designed` when the window has
// gained `extra` (each side at least 0) beyond its designed size.
QRect AnchoredRect(const QRect& designed, Anchors anchors, QSize extra);

class AnchoredLayout {
  public:
    explicit AnchoredLayout(QSize designed) : designed_(designed) {}

    QSize DesignedSize() const { return designed_; }
    // The control at its present geometry, which is its designed one.
    void Add(QWidget* control, Anchors anchors);
    // What the window of `size` gains beyond its designed size.
    QSize Extra(QSize size) const;
    // Places every control for the window's size.
    void Apply(QSize size) const;

  private:
    struct Item {
        QWidget* Control;
        QRect Designed;
        Anchors How;
    };
    QSize designed_;
    std::vector<Item> items_;
};

}  // namespace roz
