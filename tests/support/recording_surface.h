#pragma once
// A Surface that draws nothing and records every call, for tests that check
// the charts' geometry. It measures a line of text as 1.15 em of the font at
// 96 pixels per inch on screen and 300 on paper (kLineHeightEm, PixelsPerPoint).

#include <string>
#include <vector>

#include "surface.h"

namespace roz {

struct RecordedOp {
    enum class Kind { Clear, Box, Line, Polygon, Text };
    Kind Op = Kind::Box;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // box corners or line ends as given
    Fill Area;                              // Clear: Area.Color
    RgbColor Color = 0;                     // outline (box, polygon) or line colour
    int LineWidth = 0;
    std::vector<PointF> Points;  // polygon
    PixelRect Rect;              // text
    std::string Text;
    ChartFont Font;
    TextLayout Layout;
};

class RecordingSurface final : public Surface {
  public:
    RecordingSurface(int width, int height, bool onScreen = true, bool monochrome = false)
        : width_(width), height_(height), onScreen_(onScreen), monochrome_(monochrome) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool OnScreen() const override { return onScreen_; }
    bool Monochrome() const override { return monochrome_; }

    void Clear(RgbColor color) override;
    void Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) override;
    void Line(double x1, double y1, double x2, double y2, RgbColor color, int width) override;
    void Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) override;
    void Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
              TextLayout layout) override;
    double LineHeight(const ChartFont& font) const override;
    // Every character half an em wide (kCharacterEm).
    double TextWidth(const ChartFont& font, std::string_view text) const override;
    static constexpr double kCharacterEm = 0.5;

    static constexpr double kLineHeightEm = 1.15;
    double PixelsPerPoint() const { return (onScreen_ ? 96.0 : 300.0) / 72.0; }

    const std::vector<RecordedOp>& Ops() const { return ops_; }
    std::vector<RecordedOp> OfKind(RecordedOp::Kind kind) const;
    // The text operation drawing exactly `text`, or nullptr.
    const RecordedOp* FindText(const std::string& text) const;
    void Reset() { ops_.clear(); }

  private:
    int width_;
    int height_;
    bool onScreen_;
    bool monochrome_;
    std::vector<RecordedOp> ops_;
};

}  // namespace roz
