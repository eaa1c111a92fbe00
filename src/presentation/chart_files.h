#pragma once
// Drawing a chart into an image or a file. The drawing is any function that
// draws onto a Surface, typically a lambda calling DrawPyramidChart or
// DrawTotalsChart (screen) or DrawPyramidPage or DrawTotalsPage (paper).
// Needs a QGuiApplication (the offscreen platform will do).

#include <functional>
#include <string>

#include "atomic_file.h"
#include "file_result.h"

class QImage;
class QPaintDevice;

namespace roz {

class Surface;
using ChartDrawing = std::function<void(Surface&)>;

// Paper pages are drawn at this resolution.
inline constexpr int kPaperDotsPerInch = 300;
// Screen images are 96 dots per inch, so points size fonts as on a screen.
inline constexpr int kScreenDotsPerInch = 96;

// A screen drawing of width × height pixels.
QImage RenderChartImage(int width, int height, const ChartDrawing& drawing);

// Each writer draws the whole file in memory and then writes it with
// WriteFileAtomically, so that an existing file is replaced only by a
// complete one. Failure: FileError::EncodingFailed when the picture could not
// be produced (nothing is written), FileError::WriteFailed with the system's
// reason when it could not be written, FileError::InPlaceOnly when only an
// in-place rewrite was left and inPlace refuses it.
FileResult WriteChartPng(const std::string& path, int width, int height, const ChartDrawing& drawing,
                         InPlaceRewrite inPlace = InPlaceRewrite::Refuse);
FileResult WriteChartSvg(const std::string& path, int width, int height, const ChartDrawing& drawing,
                         InPlaceRewrite inPlace = InPlaceRewrite::Refuse);
// One A4 landscape page at 300 dpi without margins (the print area's
// PrinterWindow supplies the border); `monochrome` draws the variant of a
// two-colour printer.
FileResult WriteChartPdfPage(const std::string& path, bool monochrome, const ChartDrawing& drawing,
                             InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

// Draws a paper drawing onto a page device that is ready to paint on — for
// printing, a QPrinter set to kPaperDotsPerInch (QPrinter::setResolution)
// so that the paper font sizes come out right. The surface is the device's
// printable width and height in its pixels. False when painting could not
// begin or end.
bool DrawChartPage(QPaintDevice& device, bool monochrome, const ChartDrawing& drawing);

// A device that reports two colours or fewer: it gets white areas and hatch
// patterns. (A device without a colour table, such as a 32-bit image, is not
// monochrome. Qt's printers report millions of colours even in grey-scale
// mode, so printing code should also count QPrinter::GrayScale as
// monochrome.)
bool IsMonochromeDevice(const QPaintDevice& device);

}  // namespace roz
