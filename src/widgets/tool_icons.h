#pragma once
// Pictures of the tool buttons. The desktop's icon theme is preferred when
// one is chosen; without one (only the freedesktop fallback theme,
// "hicolor", which holds programs' icons and none of these) the theme is not
// searched at all: the buttons take Qt's own bundled pictures, those the
// style would fall back to, and the printer and the graph settings, which
// the style has none for, are drawn.

#include <QIcon>
#include <QStyle>

namespace roz {

// Whether a desktop icon theme other than the fallback one is in force.
bool DesktopIconThemeChosen();
// The theme's icon of that name where a desktop theme is chosen, else the
// style's own picture (from Qt's bundled images without a theme search).
QIcon ToolIcon(const QStyle* style, const char* themeName, QStyle::StandardPixmap fallback);
QIcon PrinterIcon();
QIcon GraphSettingsIcon();
// The main window's own icon: a small population pyramid.
QIcon WindowIcon();

}  // namespace roz
