#include "window_layout.h"

#include <algorithm>
#include <cmath>

namespace roz {

namespace {
int Pixels(double v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

PixelRect TwipsRect(int left, int top, int width, int height, double dpi) {
    return PixelRect::OfSize(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(width, dpi),
                             TwipsToPixels(height, dpi));
}

PixelRect ChartAreaRect(const PositionSetting& p, const ScreenMetrics& screen, int presentFrameRight,
                        int toolButtonTop) {
    const double w = screen.width;
    const double u = screen.UsableHeight();
    const int left = Pixels(presentFrameRight + p.Left * w / 100.0);
    const int top = std::max(Pixels(p.Top * u / 100.0), toolButtonTop);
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

}  // namespace roz
