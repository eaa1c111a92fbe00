/*
 * Turns twips and percentages into whole-pixel rectangles by plain arithmetic, keeping no state
 * between calls. Percentages are worked out in double and rounded at the end. Chart and picture
 * sizes are cut off at 0, while KeepInside moves a finished rectangle without resizing it.
 * PlaceLogo first picks a spot and then passes it through KeepInside.
 */
#include "window_layout.h"

#include <algorithm>
#include <cmath>

namespace roz {

namespace {
int Pixels(double v) {
    // Rounds halves away from zero, 2.5 to 3 and -2.5 to -3, where the cast alone would cut the
    // fraction off.
    return static_cast<int>(std::lround(v));
}
}  // namespace

PixelRect TwipsRect(int left, int top, int width, int height, double dpi) {
    return PixelRect::OfSize(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(width, dpi),
                             TwipsToPixels(height, dpi));
}

PixelRect ChartAreaRect(const PositionSetting& p, const ScreenMetrics& screen, int presentFrameRight,
                        int toolButtonTop) {
    const double w = screen.Width;
    const double u = screen.UsableHeight();
    const int left = Pixels(presentFrameRight + p.Left * w / 100.0);
    const int top = std::max(Pixels(p.Top * u / 100.0), toolButtonTop);
    // Right and Bottom are edges counted from 0, not sizes, so left and top are taken off. With W
    // 1000, frame edge 120, Left 2 and Right 98, left is 140 and the width 980 - 140 = 840.
    return PixelRect::OfSize(left, top, std::max(0, Pixels(p.Right * w / 100.0) - left),
                             std::max(0, Pixels(p.Bottom * u / 100.0) - top));
}

PixelRect StartPictureRect(const PositionSetting& p, int innerWidth, int innerHeight) {
    return PixelRect::OfSize(Pixels(p.Left * innerWidth / 100.0), Pixels(p.Top * innerHeight / 100.0),
                             std::max(0, Pixels(p.Right * innerWidth / 100.0)),
                             std::max(0, Pixels(p.Bottom * innerWidth / 100.0)));
}

WindowPoint PlaceByChartArea(const PositionSetting& p, int innerWidth, int innerHeight) {
    return {Pixels(p.Left * innerWidth / 100.0), Pixels(p.Top * innerHeight / 100.0)};
}

PixelRect KeepInside(const PixelRect& r, const PixelRect& bounds) {
    int left = r.Left, top = r.Top;
    if (r.Right > bounds.Right)
        left -= r.Right - bounds.Right;
    if (r.Bottom > bounds.Bottom)
        top -= r.Bottom - bounds.Bottom;
    // Comes after the shift so that left and top win when r is too large: 100 to 700 in bounds 0
    // to 500 shifts to -100, then back to 0, and sticks out on the right.
    left = std::max(left, bounds.Left);
    top = std::max(top, bounds.Top);
    return PixelRect::OfSize(left, top, r.Width(), r.Height());
}

namespace {
bool Overlap(const PixelRect& a, const PixelRect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
}  // namespace

PixelRect PlaceLogo(const PixelRect& wanted, const std::vector<PixelRect>& controls, const PixelRect& clear,
                    const PixelRect& bounds) {
    for (const PixelRect& c : controls)
        if (Overlap(wanted, c))
            return KeepInside(PixelRect::OfSize(clear.Left, clear.Top, wanted.Width(), wanted.Height()),
                              bounds);
    return KeepInside(wanted, bounds);
}

}  // namespace roz
