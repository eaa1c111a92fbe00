#pragma once
// A page drawn in memory first: a Surface of a page's size that keeps every
// drawing call, and draws them again onto a real surface. Printing draws the
// chart here before the print job begins, so that an error while drawing
// leaves no job and no half-drawn page; the replay itself only repeats
// finished calls.

#include <functional>
#include <string>
#include <vector>

#include "surface.h"

namespace roz {

class RecordedPage final : public Surface {
  public:
    // lineHeight measures a font's line as the surface that the page is
    // replayed onto will (the layout of the age labels depends on it).
    // textWidth likewise measures a line of text (the legend's names).
    using LineMeasure = std::function<double(const ChartFont&)>;
    using WidthMeasure = std::function<double(const ChartFont&, std::string_view)>;
    RecordedPage(int width, int height, bool monochrome, LineMeasure lineHeight, WidthMeasure textWidth = {})
        : width_(width),
          height_(height),
          monochrome_(monochrome),
          lineHeight_(std::move(lineHeight)),
          textWidth_(std::move(textWidth)) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool OnScreen() const override { return false; }
    bool Monochrome() const override { return monochrome_; }

    void Clear(RgbColor color) override;
    void Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) override;
    void Line(double x1, double y1, double x2, double y2, RgbColor color, int width) override;
    void Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) override;
    void Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
              TextLayout layout) override;
    double LineHeight(const ChartFont& font) const override { return lineHeight_ ? lineHeight_(font) : 0.0; }
    double TextWidth(const ChartFont& font, std::string_view text) const override {
        return textWidth_ ? textWidth_(font, text) : 0.0;
    }

    // The calls so far, in their order, onto `target` (a surface of the same size).
    void Replay(Surface& target) const;
    std::size_t CallCount() const { return calls_.size(); }

  private:
    enum class Kind { Clear, Box, Line, Polygon, Text };
    struct Call {
        Kind Op = Kind::Clear;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        Fill Area;
        RgbColor Color = 0;
        int Width = 0;
        std::vector<PointF> Points;
        PixelRect Rect;
        std::string Text;
        ChartFont Font;
        TextLayout Layout;
    };

    int width_;
    int height_;
    bool monochrome_;
    LineMeasure lineHeight_;
    WidthMeasure textWidth_;
    std::vector<Call> calls_;
};

}  // namespace roz
