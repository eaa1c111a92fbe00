#pragma once
// The settings the charts keep from start-up, and where they find the rest.
//
// Some keys are read once when the program starts and held until it ends
// (legend, colour boxes, age-label column, value-label column, the graph
// frame and male half as used for the labels, their fonts, EmptyColor and the
// printer font). The others — every chart text's position and font, the two
// pyramid halves, the graph frame and "PrinterWindow" — are read from the
// file at every drawing, so an edited file shows at the next redraw.

#include <cstdint>
#include <string>
#include <vector>

#include "setting_values.h"

namespace roz {

// The legend rectangle and the colour-box numbers in whole pixels of the
// chart picture: the box's x and y offsets, width and height.
struct LegendLayout {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int BoxX = 0;
    int BoxY = 0;
    int BoxWidth = 0;
    int BoxHeight = 0;
    bool operator==(const LegendLayout&) const = default;
};

struct ChartSettings {
    std::string SettingsPath;  // the settings file; each-draw keys are read from it

    PositionSetting LegendPosition;
    FontSetting LegendFont;
    PositionSetting ColorPosition;
    PositionSetting AxisTextPosition;
    FontSetting AxisTextFont;
    PositionSetting PopMalesPosition;  // as at start-up: the slot height of the age labels
    PositionSetting TotalsAxisTextPosition;
    FontSetting TotalsAxisTextFont;
    PositionSetting TotalsValuePosition;  // as at start-up: the rows of the value labels
    FontSetting TotalsStartLeftFont;
    int32_t EmptyColor = 0;
    // The printer font, chosen over the installed fonts by the two prefixes
    // of the settings ("PrinterFont", "PrinterFont2"); until then (see
    // ChoosePrinterFontOf) PrinterFontChosen is false and the name empty.
    std::string PrinterFontName;
    std::string PrinterFontPrefix;
    std::string PrinterFont2Prefix;
    bool PrinterFontChosen = false;

    // On screen: computed from LegendPosition and ColorPosition for the chart
    // picture's size (ComputeLegendLayout). On paper the legend is mapped
    // afresh onto the page at each print.
    LegendLayout Legend;
};

// Percentages to whole pixels of a picture of width × height (halves to even).
LegendLayout ComputeLegendLayout(const PositionSetting& legendPosition, const PositionSetting& colorPosition,
                                 int width, int height);

// Reads the start-up keys from the settings file at `settingsPath`, chooses
// the printer font over `printerFonts` and computes the legend layout for a
// chart picture of pictureWidth × pictureHeight. A missing file gives zeros
// and defaults, never an error.
ChartSettings ReadChartSettings(const std::string& settingsPath, const std::vector<std::string>& printerFonts,
                                int pictureWidth, int pictureHeight);
// The same with the printer font left to be chosen when first needed (the
// font list is only asked for then).
ChartSettings ReadChartSettings(const std::string& settingsPath, int pictureWidth, int pictureHeight);
// Chooses the printer font over `printerFonts` (once: a chosen one stays).
void ChoosePrinterFontOf(ChartSettings& settings, const std::vector<std::string>& printerFonts);

}  // namespace roz
