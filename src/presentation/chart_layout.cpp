/*
 * Converts percentage settings into whole-pixel rectangles and point sizes for a screen picture or
 * a printed page. A ChartMapping is built by one of its factories and then answers Map and Font
 * for that surface. Page reads the print window, passes it through ComputePrintArea and hands the
 * result to Paper. On screen the picture's width and height drive the results; on paper the print
 * area does.
 */
#include "chart_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numeric_helpers.h"
#include "settings_file.h"

namespace roz {

// Just the window's extent counts, since the area is centred afterwards. A full window on a
// portrait page of 2480 × 3508 starts as 3508 × 2480; fit is 0.707, which gives 2480 × 1753 placed
// at left 0, top 878.
PixelRect ComputePrintArea(const PositionSetting& w, int pageWidth, int pageHeight) {
    const double longSide = std::max(pageWidth, pageHeight);
    const double shortSide = std::min(pageWidth, pageHeight);
    int width = RoundHalfEven(w.Right * longSide / 100) - RoundHalfEven(w.Left * longSide / 100);
    int height = RoundHalfEven(w.Bottom * shortSide / 100) - RoundHalfEven(w.Top * shortSide / 100);
    // The area is laid out landscape, along the page's long side. On a
    // portrait page it would reach beyond the left and right edges and the
    // chart would be cut off there: it is then shrunk, keeping its shape,
    // until it fits the page.
    const double fit = std::min(
        {1.0, width > 0 ? pageWidth / double(width) : 1.0, height > 0 ? pageHeight / double(height) : 1.0});
    // fit is at most 1, so a small area is not enlarged. A zero or negative side contributes 1
    // instead of becoming a divisor.
    if (fit < 1) {
        width = RoundHalfEven(width * fit);
        height = RoundHalfEven(height * fit);
    }
    return PixelRect::OfSize(RoundHalfEven(pageWidth / 2.0 - width / 2.0),
                             RoundHalfEven(pageHeight / 2.0 - height / 2.0), width, height);
}

// The edges are rounded one by one, not the width, so rectangles that share a percentage also
// share the pixel edge.
PixelRect MapToScreen(const PositionSetting& p, int width, int height) {
    return {RoundHalfEven(p.Left * width / 100), RoundHalfEven(p.Top * height / 100),
            RoundHalfEven(p.Right * width / 100), RoundHalfEven(p.Bottom * height / 100)};
}

// The area's offset is added before rounding. With area left 101 and width 250, Left 25 gives
// 163.5 and so 164, whereas rounding the share alone would give 101 + 62 = 163.
PixelRect MapToPage(const PositionSetting& p, const PixelRect& a) {
    const double w = a.Width(), h = a.Height();
    return {RoundHalfEven(a.Left + p.Left * w / 100), RoundHalfEven(a.Top + p.Top * h / 100),
            RoundHalfEven(a.Left + p.Right * w / 100), RoundHalfEven(a.Top + p.Bottom * h / 100)};
}

double ScreenFontPoints(double size, int pictureHeight) {
    return size * pictureHeight / 100;
}
// Size 3 on an area 2232 pixels high gives 66.96 / 2.9, about 23.09 points; Font makes that 23
// when roundOnPaper is set.
double PaperFontPoints(double size, int printAreaHeight) {
    return size * printAreaHeight / 100 / 2.9;
}

ChartMapping ChartMapping::Screen(int width, int height) {
    ChartMapping m;
    m.onScreen_ = true;
    m.width_ = width;
    m.height_ = height;
    return m;
}

// width_ and height_ stay 0 here; Map and Font use area_ instead once onScreen_ is false.
ChartMapping ChartMapping::Paper(const PixelRect& area, std::string printerFontName) {
    ChartMapping m;
    m.onScreen_ = false;
    m.area_ = area;
    m.printerFont_ = std::move(printerFontName);
    return m;
}

ChartMapping ChartMapping::Page(const Surface& surface, const SettingsFile& drawKeys,
                                std::string printerFontName) {
    PositionSetting window;
    ParsePosition(drawKeys.Read("PrinterWindow"), 1, window);
    return Paper(ComputePrintArea(window, surface.Width(), surface.Height()), std::move(printerFontName));
}

PixelRect ChartMapping::Map(const PositionSetting& position) const {
    return onScreen_ ? MapToScreen(position, width_, height_) : MapToPage(position, area_);
}

ChartFont ChartMapping::Font(const FontSetting& font, bool roundOnPaper) const {
    ChartFont f;
    f.Bold = font.Bold != 0;
    if (onScreen_) {
        f.Name = font.Name;
        f.Points = ScreenFontPoints(font.Size, height_);
    } else {
        f.Name = printerFont_;
        f.Points = PaperFontPoints(font.Size, area_.Height());
        if (roundOnPaper)
            f.Points = RoundHalfEven(f.Points);
    }
    return f;
}

}  // namespace roz
