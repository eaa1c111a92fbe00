#pragma once
// The Surface on a QPainter: window images, PNG files, SVG files (Qt SVG)
// and PDF or printer pages. Geometry is drawn without antialiasing so that
// boxes and bars sit on whole pixels; texts are antialiased. Hatch patterns
// are scaled on devices of more than 96 dpi so that their lines stay as far
// apart as on a screen.

#include "surface.h"

class QPainter;
class QPaintDevice;

namespace roz {

// The height of one line of text in `font` on `device` (in its pixels), as
// PainterSurface::LineHeight measures it there; 0 for a font it cannot make.
double ChartFontLineHeight(const ChartFont& font, const QPaintDevice* device);
// The width of one line of UTF-8 text in the chart font on `device`.
double ChartFontTextWidth(const ChartFont& font, std::string_view text, const QPaintDevice* device);

class PainterSurface final : public Surface {
  public:
    // `painter` must be active on a device of width × height pixels. Fonts
    // are sized in points of the device's logical resolution (96 dpi for the
    // images made by chart_files.h, 300 dpi for their pages).
    PainterSurface(QPainter& painter, int width, int height, bool onScreen, bool monochrome);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool OnScreen() const override { return onScreen_; }
    bool Monochrome() const override { return monochrome_; }

    void Clear(RgbColor color) override;
    void Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) override;
    void Line(double x1, double y1, double x2, double y2, RgbColor color, int width) override;
    void Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) override;
    void Polyline(std::span<const PointF> points, RgbColor color, int width, LineDash dash) override;
    void Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
              TextLayout layout) override;
    double LineHeight(const ChartFont& font) const override;
    double TextWidth(const ChartFont& font, std::string_view text) const override;

  private:
    QPainter& painter_;
    int width_;
    int height_;
    bool onScreen_;
    bool monochrome_;
    double hatchScale_ = 1;
};

}  // namespace roz
