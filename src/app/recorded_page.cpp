#include "recorded_page.h"

namespace roz {

void RecordedPage::Clear(RgbColor color) {
    Call call;
    call.kind = Kind::Clear;
    call.color = color;
    calls_.push_back(std::move(call));
}

void RecordedPage::Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) {
    Call call;
    call.kind = Kind::Box;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.fill = fill;
    call.color = outline;
    calls_.push_back(std::move(call));
}

void RecordedPage::Line(double x1, double y1, double x2, double y2, RgbColor color, int width) {
    Call call;
    call.kind = Kind::Line;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = color;
    call.width = width;
    calls_.push_back(std::move(call));
}

void RecordedPage::Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) {
    Call call;
    call.kind = Kind::Polygon;
    call.points.assign(points.begin(), points.end());
    call.fill = fill;
    call.color = outline;
    calls_.push_back(std::move(call));
}

void RecordedPage::Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                        TextLayout layout) {
    Call call;
    call.kind = Kind::Text;
    call.rect = rect;
    call.text.assign(text);
    call.font = font;
    call.layout = layout;
    calls_.push_back(std::move(call));
}

void RecordedPage::Replay(Surface& target) const {
    for (const Call& call : calls_) {
        switch (call.kind) {
            case Kind::Clear:
                target.Clear(call.color);
                break;
            case Kind::Box:
                target.Box(call.x1, call.y1, call.x2, call.y2, call.fill, call.color);
                break;
            case Kind::Line:
                target.Line(call.x1, call.y1, call.x2, call.y2, call.color, call.width);
                break;
            case Kind::Polygon:
                target.Polygon(call.points, call.fill, call.color);
                break;
            case Kind::Text:
                target.Text(call.rect, call.text, call.font, call.layout);
                break;
        }
    }
}

}  // namespace roz
