/*
 * Each drawing call becomes one RecordedOp at the end of ops_, and Replay walks that list to make
 * the same calls on another surface. An op fills only the fields its kind needs; the others keep
 * their defaults.
 */
#include "surface_recorder.h"

namespace roz {

void SurfaceRecorder::Clear(RgbColor color) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Clear;
    // The colour is kept twice: Replay reads Color, while Area.Color serves code that inspects the
    // op as a fill.
    op.Area = Fill{color, 0};
    op.Color = color;
    ops_.push_back(std::move(op));
}

void SurfaceRecorder::Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Box;
    op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
    op.Area = fill;
    op.Color = outline;
    op.LineWidth = 1;
    ops_.push_back(std::move(op));
}

void SurfaceRecorder::Line(double x1, double y1, double x2, double y2, RgbColor color, int width) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Line;
    op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
    op.Color = color;
    op.LineWidth = width;
    ops_.push_back(std::move(op));
}

void SurfaceRecorder::Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Polygon;
    // The points are copied because the span only borrows the caller's buffer, which
    // DrawTotalsAreas, for one, refills for the next band.
    op.Points.assign(points.begin(), points.end());
    op.Area = fill;
    op.Color = outline;
    op.LineWidth = 1;
    ops_.push_back(std::move(op));
}

// Overrides the base version so that the line stays one op with its dash instead of many Line ops;
// on replay the target decides how to draw the dashes.
void SurfaceRecorder::Polyline(std::span<const PointF> points, RgbColor color, int width, LineDash dash) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Polyline;
    op.Points.assign(points.begin(), points.end());
    op.Color = color;
    op.LineWidth = width;
    op.Dash = dash;
    ops_.push_back(std::move(op));
}

void SurfaceRecorder::Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                           TextLayout layout) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Text;
    op.Rect = rect;
    op.Text.assign(text);
    op.Font = font;
    op.Layout = layout;
    ops_.push_back(std::move(op));
}

// The ops stay in place, so a recording can be replayed again. The target must not be this
// recorder, as its calls would append to ops_ during the loop.
void SurfaceRecorder::Replay(Surface& target) const {
    for (const RecordedOp& op : ops_) {
        switch (op.Op) {
            case RecordedOp::Kind::Clear:
                target.Clear(op.Color);
                break;
            case RecordedOp::Kind::Box:
                target.Box(op.X1, op.Y1, op.X2, op.Y2, op.Area, op.Color);
                break;
            case RecordedOp::Kind::Line:
                target.Line(op.X1, op.Y1, op.X2, op.Y2, op.Color, op.LineWidth);
                break;
            case RecordedOp::Kind::Polygon:
                target.Polygon(op.Points, op.Area, op.Color);
                break;
            case RecordedOp::Kind::Polyline:
                target.Polyline(op.Points, op.Color, op.LineWidth, op.Dash);
                break;
            case RecordedOp::Kind::Text:
                target.Text(op.Rect, op.Text, op.Font, op.Layout);
                break;
        }
    }
}

}  // namespace roz
