/*
 * Loads the chart settings that are held between drawings, turns the legend's percentages into
 * pixels and picks the printer font. The reader without a font list does all the loading and
 * leaves the font open; the other one calls it and then ChoosePrinterFontOf, which works from the
 * two prefixes stored by the load.
 */
#include "chart_settings.h"

#include "chart_layout.h"
#include "printer_font.h"
#include "settings_file.h"

namespace roz {

LegendLayout ComputeLegendLayout(const PositionSetting& legendPosition, const PositionSetting& colorPosition,
                                 int width, int height) {
    // 12.5 % of a width of 500 is 62.5, which becomes the even 62.
    auto x = [width](double percent) { return RoundHalfEven(percent * width / 100.0); };
    auto y = [height](double percent) { return RoundHalfEven(percent * height / 100.0); };
    LegendLayout l;
    l.Left = x(legendPosition.Left);
    l.Top = y(legendPosition.Top);
    l.Right = x(legendPosition.Right);
    l.Bottom = y(legendPosition.Bottom);
    // ColorPosition is no rectangle here: its Right and Bottom are the box's width and height, not
    // edges.
    l.BoxX = x(colorPosition.Left);
    l.BoxY = y(colorPosition.Top);
    l.BoxWidth = x(colorPosition.Right);
    l.BoxHeight = y(colorPosition.Bottom);
    return l;
}

ChartSettings ReadChartSettings(const std::string& settingsPath, const std::vector<std::string>& printerFonts,
                                int pictureWidth, int pictureHeight) {
    ChartSettings s = ReadChartSettings(settingsPath, pictureWidth, pictureHeight);
    ChoosePrinterFontOf(s, printerFonts);
    return s;
}

void ChoosePrinterFontOf(ChartSettings& settings, const std::vector<std::string>& printerFonts) {
    // The flag, not the name, marks the choice as made, so a later call with another font list
    // changes nothing.
    if (settings.PrinterFontChosen)
        return;
    settings.PrinterFontName =
        ChoosePrinterFont(settings.PrinterFontPrefix, settings.PrinterFont2Prefix, printerFonts);
    settings.PrinterFontChosen = true;
}

ChartSettings ReadChartSettings(const std::string& settingsPath, int pictureWidth, int pictureHeight) {
    // One load serves all keys below, so they come from the same state of the file.
    const SettingsFile file = SettingsFile::Load(settingsPath);
    ChartSettings s;
    s.SettingsPath = settingsPath;
    s.EmptyColor = ReadColorSetting(file, "EmptyColor");
    s.PrinterFontPrefix = file.Read("PrinterFont");
    s.PrinterFont2Prefix = file.Read("PrinterFont2");
    s.LegendPosition = ReadPositionSetting(file, "LegendPosition");
    s.LegendFont = ReadFontSetting(file, "LegendFont");
    s.ColorPosition = ReadPositionSetting(file, "ColorPosition");
    s.AxisTextPosition = ReadPositionSetting(file, "AxisTextPosition");
    s.AxisTextFont = ReadFontSetting(file, "AxisTextFont");
    s.PopMalesPosition = ReadPositionSetting(file, "PopMalesPosition");
    s.TotalsAxisTextPosition = ReadPositionSetting(file, "LAxisTextPosition");
    s.TotalsAxisTextFont = ReadFontSetting(file, "LAxisTextFont");
    s.TotalsValuePosition = ReadPositionSetting(file, "LTotalPosition");
    s.TotalsStartLeftFont = ReadFontSetting(file, "LStartLeftFont");
    // Must follow the reading of LegendPosition and ColorPosition, from which it is computed.
    s.Legend = ComputeLegendLayout(s.LegendPosition, s.ColorPosition, pictureWidth, pictureHeight);
    return s;
}

}  // namespace roz
