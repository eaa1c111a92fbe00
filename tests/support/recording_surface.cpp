#include "recording_surface.h"

namespace roz {

void RecordingSurface::Clear(RgbColor color) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Clear;
    op.Area = Fill{color, 0};
    ops_.push_back(std::move(op));
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Box;
    op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
    op.Area = fill;
    op.Color = outline;
    op.LineWidth = 1;
    ops_.push_back(std::move(op));
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, RgbColor color, int width) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Line;
    op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
    op.Color = color;
    op.LineWidth = width;
    ops_.push_back(std::move(op));
}

void RecordingSurface::Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Polygon;
    op.Points.assign(points.begin(), points.end());
    op.Area = fill;
    op.Color = outline;
    op.LineWidth = 1;
    ops_.push_back(std::move(op));
}

void RecordingSurface::Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                            TextLayout layout) {
    RecordedOp op;
    op.Op = RecordedOp::Kind::Text;
    op.Rect = rect;
    op.Text = std::string(text);
    op.Font = font;
    op.Layout = layout;
    ops_.push_back(std::move(op));
}

double RecordingSurface::LineHeight(const ChartFont& font) const {
    return font.Points * PixelsPerPoint() * kLineHeightEm;
}

double RecordingSurface::TextWidth(const ChartFont& font, std::string_view text) const {
    std::size_t characters = 0;
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return double(characters) * font.Points * PixelsPerPoint() * kCharacterEm;
}

std::vector<RecordedOp> RecordingSurface::OfKind(RecordedOp::Kind kind) const {
    std::vector<RecordedOp> out;
    for (const RecordedOp& op : ops_)
        if (op.Op == kind)
            out.push_back(op);
    return out;
}

const RecordedOp* RecordingSurface::FindText(const std::string& text) const {
    for (const RecordedOp& op : ops_)
        if (op.Op == RecordedOp::Kind::Text && op.Text == text)
            return &op;
    return nullptr;
}

}  // namespace roz
