/*
 * Holds drawing back as data: the drawing methods each append one Call to calls_, and Replay walks
 * that list and issues the same calls with the same arguments on another surface. Order matters,
 * because later shapes paint over earlier ones. Replay leaves the list as it is, so a page can be
 * replayed more than once.
 */
#include "recorded_page.h"

namespace roz {

void RecordedPage::Clear(RgbColor color) {
    Call call;
    call.Op = Kind::Clear;
    call.Color = color;
    calls_.push_back(std::move(call));
}

void RecordedPage::Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) {
    Call call;
    call.Op = Kind::Box;
    call.X1 = x1;
    call.Y1 = y1;
    call.X2 = x2;
    call.Y2 = y2;
    call.Area = fill;
    // Color holds the outline here, as it does for polygons; the fill travels in Area.
    call.Color = outline;
    calls_.push_back(std::move(call));
}

void RecordedPage::Line(double x1, double y1, double x2, double y2, RgbColor color, int width) {
    Call call;
    call.Op = Kind::Line;
    call.X1 = x1;
    call.Y1 = y1;
    call.X2 = x2;
    call.Y2 = y2;
    call.Color = color;
    call.Width = width;
    calls_.push_back(std::move(call));
}

void RecordedPage::Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) {
    Call call;
    call.Op = Kind::Polygon;
    // A span does not own its points, so they are copied: the caller's array may be gone by the
    // time of Replay.
    call.Points.assign(points.begin(), points.end());
    call.Area = fill;
    call.Color = outline;
    calls_.push_back(std::move(call));
}

void RecordedPage::Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                        TextLayout layout) {
    Call call;
    call.Op = Kind::Text;
    call.Rect = rect;
    // Copied for the same reason: the viewed characters need not live until Replay.
    call.Text.assign(text);
    call.Font = font;
    call.Layout = layout;
    calls_.push_back(std::move(call));
}

void RecordedPage::Replay(Surface& target) const {
    for (const Call& call : calls_) {
        switch (call.Op) {
            case Kind::Clear:
                target.Clear(call.Color);
                break;
            case Kind::Box:
                target.Box(call.X1, call.Y1, call.X2, call.Y2, call.Area, call.Color);
                break;
            case Kind::Line:
                target.Line(call.X1, call.Y1, call.X2, call.Y2, call.Color, call.Width);
                break;
            case Kind::Polygon:
                target.Polygon(call.Points, call.Area, call.Color);
                break;
            case Kind::Text:
                target.Text(call.Rect, call.Text, call.Font, call.Layout);
                break;
        }
    }
}

}  // namespace roz
