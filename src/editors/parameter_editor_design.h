#pragma once
// The design of the parameter editor's window in twips, shared by the file
// that builds its controls and the one that runs them.

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace roz::editor_design {

// The window's inner size and the curve area, whose neighbours (axis
// labels, age labels, years) are placed from it.
inline constexpr int kWindow[2] = {9480, 6816};
inline constexpr int kCurveArea[4] = {960, 300, 7995, 3000};
inline constexpr int kLabelHeight = 252;
// The left edge of the right half of the controls below the curves (from
// "&Edit values"): they keep to the window's right edge when it grows.
inline constexpr int kRightHalfLeft = 4600;
// The axis labels are wider than the design's 804 twips, up to the curve
// area, so that six-digit migration figures show whole.
inline constexpr int kAxisLabelWidth = 945;
inline constexpr double kFontPoints = 7.8;

inline void SetLabelColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

}  // namespace roz::editor_design
