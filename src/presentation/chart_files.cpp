/*
 * Runs a caller's drawing callback on a QPainter and turns the result into PNG, SVG or PDF bytes
 * held in memory. PNG and SVG are drawn at screen resolution in colour; the PDF goes through
 * DrawChartPage, the same routine a printer page can use, at paper resolution and with the
 * caller's monochrome flag. The painter has to end before the buffer is closed, because Qt
 * completes an SVG or PDF document at that point. The finished bytes then go to WriteBytes in a
 * single call, and a failure before it leaves the destination path untouched.
 */
#include "chart_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <string_view>

#include "atomic_file.h"
#include "painter_surface.h"

namespace roz {

namespace {

// An inch is 0.0254 m, so 96 dots per inch give 3779.5, rounded to 3780 dots per metre.
int DotsPerMeter(int dotsPerInch) {
    return static_cast<int>(std::lround(dotsPerInch / 0.0254));
}

// Writes the complete bytes of a chart file.
FileResult WriteBytes(const std::string& path, const QByteArray& bytes, InPlaceRewrite inPlace) {
    // The view carries an explicit length because image data may contain zero bytes. It does not
    // own the bytes, so the caller's QByteArray has to outlive this call.
    return WriteFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), nullptr, inPlace);
}

FileResult NotDrawn() {
    return FileResult::Failure(FileError::EncodingFailed);
}

}  // namespace

QImage RenderChartImage(int width, int height, const ChartDrawing& drawing) {
    // A QImage with a zero side is null and cannot be painted on, hence the minimum of one pixel.
    // A new image's pixels are uninitialised until the fill below.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(kScreenDotsPerInch));
    image.setDotsPerMeterY(DotsPerMeter(kScreenDotsPerInch));
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, image.width(), image.height(), true, false);
    drawing(surface);
    // Painting must be over before the image is handed back, and the painter's own destructor
    // would run only after the return value is formed.
    painter.end();
    return image;
}

FileResult WriteChartPng(const std::string& path, int width, int height, const ChartDrawing& drawing,
                         InPlaceRewrite inPlace) {
    const QImage image = RenderChartImage(width, height, drawing);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // An image too large to allocate is null; save then returns false and the failure is reported
    // here.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return NotDrawn();
    buffer.close();
    return WriteBytes(path, bytes, inPlace);
}

FileResult WriteChartSvg(const std::string& path, int width, int height, const ChartDrawing& drawing,
                         InPlaceRewrite inPlace) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return NotDrawn();
    {
        // The inner block destroys the painter first and then the generator, both while the buffer
        // they write to is still open.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(width, height));
        // With a view box equal to the size, one drawing unit is one pixel. At 96 dots per inch,
        // 960 units come out 254 mm wide.
        generator.setViewBox(QRect(0, 0, width, height));
        generator.setResolution(kScreenDotsPerInch);
        generator.setTitle("ROZ Population Module chart");
        QPainter painter;
        if (!painter.begin(&generator))
            return NotDrawn();
        PainterSurface surface(painter, width, height, true, false);
        drawing(surface);
        if (!painter.end())
            return NotDrawn();
    }
    buffer.close();
    return WriteBytes(path, bytes, inPlace);
}

bool DrawChartPage(QPaintDevice& device, bool monochrome, const ChartDrawing& drawing) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PainterSurface surface(painter, device.width(), device.height(), false, monochrome);
    drawing(surface);
    return painter.end();
}

bool IsMonochromeDevice(const QPaintDevice& device) {
    const int colours = device.colorCount();
    return colours > 0 && colours <= 2;
}

FileResult WriteChartPdfPage(const std::string& path, bool monochrome, const ChartDrawing& drawing,
                             InPlaceRewrite inPlace) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return NotDrawn();
    {
        QPdfWriter writer(&buffer);
        // Must be set before painting begins: DrawChartPage takes the surface size from the writer
        // in pixels, here about 3508 by 2480 for the landscape page.
        writer.setResolution(kPaperDotsPerInch);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        writer.setCreator("ROZ Population Module");
        writer.setTitle("ROZ Population Module chart");
        if (!DrawChartPage(writer, monochrome, drawing))
            return NotDrawn();
    }
    buffer.close();
    return WriteBytes(path, bytes, inPlace);
}

}  // namespace roz
