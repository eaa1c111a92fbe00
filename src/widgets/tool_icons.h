#pragma once
// Pictures of the tool buttons that the style has none for: the printer and
// the graph settings. Drawn, so that no image file is needed; the desktop's
// icon theme is preferred when it has one.

#include <QIcon>

namespace roz {

QIcon PrinterIcon();
QIcon GraphSettingsIcon();
// The main window's own icon: a small population pyramid.
QIcon WindowIcon();

}  // namespace roz
