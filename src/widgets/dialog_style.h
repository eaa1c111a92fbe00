#pragma once
// Small helpers shared by the dialogs: the dialog window style (fixed border,
// no window buttons), centring on the screen and the dialog fonts.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace roz {

// A fixed-size modal dialog without minimise, maximise or close buttons.
void MakeFixedDialog(QWidget* dialog);

// A dialog that can be resized and maximised (a grid that fills it), still
// without a close button: it is left with its own buttons.
void MakeResizableDialog(QWidget* dialog);

// The opening size of a resizable window: its designed size where the
// screen's available area holds it, else as much as the area holds.
QSize OpeningSize(const QSize& designed, const QRect& available);

// Where a window of `size` goes beside another window's frame: to its right
// where the available area has room, else to its left, else at the area's
// right edge; vertically level with the other's top, within the area.
QPoint BesidePosition(const QRect& other, const QSize& size, const QRect& available);
// Places `window` beside `other` (centred on the screen without one).
void PlaceBeside(QWidget* window, const QWidget* other);

// CentreWindow: places a window in the middle of its screen — the screen of
// its parent, or the primary screen — left = screen width / 2 − window width
// / 2, top = screen height / 2 − window height / 2. Every modal dialog of the
// program except the start dialog is centred with it before it is shown. A
// window larger than the screen keeps its top left corner on the screen.
void CentreWindow(QWidget* window);

// "MS Sans Serif" in points, with the desktop's sans-serif face standing in
// where that face is not installed.
QFont SansSerifFont(double pointSize, bool bold = false);

}  // namespace roz
