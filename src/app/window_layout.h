#pragma once
// Placement arithmetic of the main window's start-up: design positions in
// twips turned into pixels, the chart area fitted to the screen from the
// "PyramidWindowPosition" percentages, and the start picture, the start
// dialog and the maker's logo placed relative to the chart area.

#include <vector>

#include "pixel_rect.h"
#include "setting_values.h"
#include "twips.h"

namespace roz {

struct WindowPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const WindowPoint&) const = default;
};

struct ScreenMetrics {
    int Width = 0;      // W, pixels
    int Height = 0;     // H, pixels
    int Caption = 0;    // C, height of a window caption
    int MenuBar = 0;    // M, height of a menu bar
    int StatusBar = 0;  // the hint line's height at the window's foot
    int UsableHeight() const { return Height - Caption - MenuBar - StatusBar; }  // U
};

// Twips to pixels: TwipsToPixels (twips.h), and a whole rectangle of them.
PixelRect TwipsRect(int left, int top, int width, int height, double dotsPerInch);

// The chart area: from the right edge of the "Presentation:" frame plus
// Left % of W, not above the tool buttons, never of negative size.
PixelRect ChartAreaRect(const PositionSetting& p, const ScreenMetrics& screen, int presentFrameRight,
                        int toolButtonTop);

// The start picture: width and height both in percent of the chart area's
// inner width; left and top in percent of its width and height.
PixelRect StartPictureRect(const PositionSetting& p, int chartInnerWidth, int chartInnerHeight);

// The start dialog and the logo: Left % of the inner width, Top % of the
// inner height.
WindowPoint PlaceByChartArea(const PositionSetting& p, int chartInnerWidth, int chartInnerHeight);

// r moved (not resized) so that it lies inside bounds: its left and top
// edges never before those of bounds, and its right and bottom edges not
// past them where r fits. Settings that place a dialog partly off the
// screen, or a picture off the window, are held back by it.
PixelRect KeepInside(const PixelRect& r, const PixelRect& bounds);

// Where the maker's logo goes: at `wanted` unless it would lie over one of
// the controls (a settings file that is missing or all zero puts it over the
// tool buttons); then at `clear`, the place below the controls. Held inside
// bounds either way.
PixelRect PlaceLogo(const PixelRect& wanted, const std::vector<PixelRect>& controls, const PixelRect& clear,
                    const PixelRect& bounds);

// The maker's logo is hidden on screens narrower than 800 pixels, and the
// result table gets its compact form on screens narrower than 1024.
inline bool ShowsMakerLogo(int screenWidth) {
    return screenWidth >= 800;
}
inline bool CompactResultsGrid(int screenWidth) {
    return screenWidth < 1024;
}

}  // namespace roz
