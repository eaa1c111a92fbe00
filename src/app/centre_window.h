#pragma once
// CentreWindow: places a dialog in the middle of the primary screen. Every
// modal dialog of the program except the start dialog is centred with it
// before it is shown.

class QWidget;

namespace roz {

void CentreWindow(QWidget* window);

}  // namespace roz
