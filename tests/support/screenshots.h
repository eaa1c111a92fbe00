#pragma once
// What the screenshot programs share: their first argument, the prefix of
// the PNG files they write, and the picture of the screen once what was
// just shown is drawn.

#include <QString>
#include <QWidget>
#include <optional>

namespace roz::test {

// OUTPUT_PREFIX, the first of at least two arguments (the second being the
// scenario); with fewer, the usage line "usage: <usage>" on stderr and
// nothing.
std::optional<QString> ScreenshotPrefix(int argc, char** argv, const char* usage);

// Lets the event loop draw and place what was just shown.
void Settle();

// Settles, then writes the screen to `path` as PNG; where the platform has
// no screen to grab (offscreen), `window` and its children alone. A file
// that cannot be written is said on stderr.
void SaveScreenshot(QWidget& window, const QString& path);

}  // namespace roz::test
