#include "recording_surface.h"

namespace roz {

void RecordingSurface::Clear(RgbColor color) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Clear;
    op.fill = Fill{color, 0};
    ops_.push_back(std::move(op));
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Box;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.fill = fill;
    op.color = outline;
    op.lineWidth = 1;
    ops_.push_back(std::move(op));
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, RgbColor color, int width) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Line;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    op.color = color;
    op.lineWidth = width;
    ops_.push_back(std::move(op));
}

void RecordingSurface::Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Polygon;
    op.points.assign(points.begin(), points.end());
    op.fill = fill;
    op.color = outline;
    op.lineWidth = 1;
    ops_.push_back(std::move(op));
}

void RecordingSurface::Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                            TextLayout layout) {
    RecordedOp op;
    op.kind = RecordedOp::Kind::Text;
    op.rect = rect;
    op.text = std::string(text);
    op.font = font;
    op.layout = layout;
    ops_.push_back(std::move(op));
}

double RecordingSurface::LineHeight(const ChartFont& font) const {
    return font.Points * PixelsPerPoint() * kLineHeightEm;
}

std::vector<RecordedOp> RecordingSurface::OfKind(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : ops_)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

const RecordedOp* RecordingSurface::FindText(const std::string& text) const {
    for (const RecordedOp& op : ops_)
        if (op.kind == RecordedOp::Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

}  // namespace roz
