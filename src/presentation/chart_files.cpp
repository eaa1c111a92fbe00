#include "chart_files.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgGenerator>
#include <cmath>

#include "painter_surface.h"

namespace roz {

namespace {

int DotsPerMeter(int dotsPerInch) {
    return static_cast<int>(std::lround(dotsPerInch / 0.0254));
}

QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QImage RenderChartImage(int width, int height, const ChartDrawing& drawing) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(kScreenDotsPerInch));
    image.setDotsPerMeterY(DotsPerMeter(kScreenDotsPerInch));
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, image.width(), image.height(), true, false);
    drawing(surface);
    painter.end();
    return image;
}

bool WriteChartPng(const std::string& path, int width, int height, const ChartDrawing& drawing,
                   std::string& error) {
    const QImage image = RenderChartImage(width, height, drawing);
    if (!image.save(ToQString(path), "PNG")) {
        error = "The picture could not be written to " + path + ".";
        return false;
    }
    return true;
}

bool WriteChartSvg(const std::string& path, int width, int height, const ChartDrawing& drawing,
                   std::string& error) {
    QSvgGenerator generator;
    generator.setFileName(ToQString(path));
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(kScreenDotsPerInch);
    generator.setTitle("ROZ Population Module chart");
    QPainter painter;
    if (!painter.begin(&generator)) {
        error = "The drawing could not be written to " + path + ".";
        return false;
    }
    PainterSurface surface(painter, width, height, true, false);
    drawing(surface);
    if (!painter.end()) {
        error = "The drawing could not be written to " + path + ".";
        return false;
    }
    return true;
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

bool WriteChartPdfPage(const std::string& path, bool monochrome, const ChartDrawing& drawing,
                       std::string& error) {
    QPdfWriter writer(ToQString(path));
    writer.setResolution(kPaperDotsPerInch);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    writer.setCreator("ROZ Population Module");
    writer.setTitle("ROZ Population Module chart");
    if (!DrawChartPage(writer, monochrome, drawing)) {
        error = "The page could not be written to " + path + ".";
        return false;
    }
    return true;
}

}  // namespace roz
