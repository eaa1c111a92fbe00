#pragma once
// Small helpers shared by the dialogs: the dialog window style (fixed border,
// no window buttons), centring on the screen and the dialog fonts.

#include <QFont>

class QWidget;

namespace roz {

// A fixed-size modal dialog without minimise, maximise or close buttons.
void MakeFixedDialog(QWidget* dialog);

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
