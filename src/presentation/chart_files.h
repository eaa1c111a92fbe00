#pragma once
// Drawing a chart into an image or a file. The drawing is any function that
// draws onto a Surface, typically a lambda calling DrawPyramidChart or
// DrawTotalsChart (screen) or DrawPyramidPage or DrawTotalsPage (paper).
// Needs a QGuiApplication (the offscreen platform will do).

#include <functional>
#include <string>

class QImage;

namespace roz {

class Surface;
using ChartDrawing = std::function<void(Surface&)>;

// Paper pages are drawn at this resolution.
inline constexpr int kPaperDotsPerInch = 300;
// Screen images are 96 dots per inch, so points size fonts as on a screen.
inline constexpr int kScreenDotsPerInch = 96;

// A screen drawing of width × height pixels.
QImage RenderChartImage(int width, int height, const ChartDrawing& drawing);

// Each writer returns false with a one-line reason in `error`.
bool WriteChartPng(const std::string& path, int width, int height, const ChartDrawing& drawing,
                   std::string& error);
bool WriteChartSvg(const std::string& path, int width, int height, const ChartDrawing& drawing,
                   std::string& error);
// One A4 landscape page at 300 dpi without margins (the print area's
// PrinterWindow supplies the border); `monochrome` draws the variant of a
// two-colour printer.
bool WriteChartPdfPage(const std::string& path, bool monochrome, const ChartDrawing& drawing, std::string& error);

}  // namespace roz
