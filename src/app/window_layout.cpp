#include "window_layout.h"

#include <algorithm>
#include <cmath>

namespace roz {

namespace {
int Pixels(double v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

int TwipsToPixels(int twips, double dotsPerInch) {
    if (!(dotsPerInch > 0))
        dotsPerInch = 96;
    return Pixels(twips * dotsPerInch / 1440.0);
}

WindowRect TwipsRect(int left, int top, int width, int height, double dpi) {
    return {TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(width, dpi),
            TwipsToPixels(height, dpi)};
}

WindowRect ChartAreaRect(const PositionSetting& p, const ScreenMetrics& screen, int presentFrameRight,
                         int toolButtonTop) {
    const double w = screen.width;
    const double u = screen.UsableHeight();
    WindowRect r;
    r.left = Pixels(presentFrameRight + p.Left * w / 100.0);
    r.top = std::max(Pixels(p.Top * u / 100.0), toolButtonTop);
    r.width = std::max(0, Pixels(p.Right * w / 100.0) - r.left);
    r.height = std::max(0, Pixels(p.Bottom * u / 100.0) - r.top);
    return r;
}

WindowRect StartPictureRect(const PositionSetting& p, int innerWidth, int innerHeight) {
    WindowRect r;
    r.width = std::max(0, Pixels(p.Right * innerWidth / 100.0));
    r.height = std::max(0, Pixels(p.Bottom * innerWidth / 100.0));
    r.left = Pixels(p.Left * innerWidth / 100.0);
    r.top = Pixels(p.Top * innerHeight / 100.0);
    return r;
}

WindowPoint PlaceByChartArea(const PositionSetting& p, int innerWidth, int innerHeight) {
    return {Pixels(p.Left * innerWidth / 100.0), Pixels(p.Top * innerHeight / 100.0)};
}

}  // namespace roz
