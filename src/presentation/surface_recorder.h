#pragma once
// A Surface that keeps every drawing call in its order and can draw them
// again onto another surface. The printed page is drawn into one before the
// print job begins; the tests check the charts' geometry on one. What it
// measures (size, line height, screen or paper) is left to the class that
// derives from it.

#include <string>
#include <vector>

#include "surface.h"

namespace roz {

struct RecordedOp {
    enum class Kind { Clear, Box, Line, Polygon, Polyline, Text };
    Kind Op = Kind::Box;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // box corners or line ends as given
    Fill Area;                              // Clear: Area.Color
    RgbColor Color = 0;                     // outline (box, polygon), line colour, Clear's colour
    int LineWidth = 0;                      // lines as given; 1 for the outlines of boxes and polygons
    std::vector<PointF> Points;             // polygon, polyline
    LineDash Dash = LineDash::Solid;        // polyline
    PixelRect Rect;                         // text
    std::string Text;
    ChartFont Font;
    TextLayout Layout;
};

class SurfaceRecorder : public Surface {
  public:
    void Clear(RgbColor color) final;
    void Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) final;
    void Line(double x1, double y1, double x2, double y2, RgbColor color, int width) final;
    void Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) final;
    void Polyline(std::span<const PointF> points, RgbColor color, int width, LineDash dash) final;
    void Text(const PixelRect& rect, std::string_view text, const ChartFont& font, TextLayout layout) final;

    const std::vector<RecordedOp>& Ops() const { return ops_; }
    // The calls so far, in their order, onto `target` (a surface of the same size).
    void Replay(Surface& target) const;
    void Reset() { ops_.clear(); }

  private:
    std::vector<RecordedOp> ops_;
};

}  // namespace roz
