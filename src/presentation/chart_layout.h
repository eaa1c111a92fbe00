#pragma once
// Where the settings' percentages land on a surface, and how large the texts
// are.
//
// On screen a position (l, t, r, b) maps onto the picture of W × H pixels as
// [l·W/100], [t·H/100], [r·W/100], [b·H/100]; on paper it maps onto the
// print area, a landscape-shaped rectangle centred on the page. [x] rounds to
// the nearest whole number, halves to even.
//
// Paper is laid out in printer pixels of a device of about 300 dots per inch:
// the paper font sizes below assume that resolution.

#include <string>

#include "numeric_helpers.h"
#include "setting_values.h"
#include "surface.h"

namespace roz {

class SettingsFile;

// The print area: the rectangle of the page onto which a chart is mapped,
// from "PrinterWindow" on a page of pageWidth × pageHeight printer
// pixels: the width is measured along the long side, the height along the
// short side, and the area is centred on the page (so on a portrait page a
// full-size area reaches beyond the left and right edges).
PixelRect ComputePrintArea(const PositionSetting& printerWindow, int pageWidth, int pageHeight);

PixelRect MapToScreen(const PositionSetting& position, int width, int height);
PixelRect MapToPage(const PositionSetting& position, const PixelRect& area);

// Font sizes in points. Screen: size · picture height / 100. Paper:
// size · print-area height / 100 / 2.9.
double ScreenFontPoints(double size, int pictureHeight);
double PaperFontPoints(double size, int printAreaHeight);

// How one drawing maps positions and fonts: on screen onto the whole
// surface, on paper onto the print area.
class ChartMapping {
  public:
    static ChartMapping Screen(int width, int height);
    static ChartMapping Paper(const PixelRect& area, std::string printerFontName);
    // A printed page: the print area from the snapshot's "PrinterWindow" on
    // the surface's page size.
    static ChartMapping Page(const Surface& surface, const SettingsFile& drawKeys,
                             std::string printerFontName);

    bool OnScreen() const { return onScreen_; }
    const PixelRect& Area() const { return area_; }  // paper only
    PixelRect Map(const PositionSetting& position) const;

    // A font setting as drawn: on screen its own name; on paper the printer
    // font, its size rounded to whole points when roundOnPaper is set (chart
    // texts and value labels) and unrounded otherwise.
    ChartFont Font(const FontSetting& font, bool roundOnPaper) const;

  private:
    bool onScreen_ = true;
    int width_ = 0;
    int height_ = 0;
    PixelRect area_;
    std::string printerFont_;
};

}  // namespace roz
