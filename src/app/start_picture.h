#pragma once
// The start picture shown in the chart area until a scenario is active. It
// is part of the program itself (not an installation file), so it is drawn
// here rather than loaded.

#include <QImage>

namespace roz {

QImage StartPicture(int width, int height);

}  // namespace roz
