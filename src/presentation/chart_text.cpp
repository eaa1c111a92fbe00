/*
 * Draws the texts and the legend that the charts share, on screen or on paper. Each routine takes
 * positions and fonts from the ChartContext, lets its Mapping turn them into pixels and points,
 * and draws on its Target. Text elements read their keys from the DrawKeys snapshot, while the
 * legend uses the held Settings.
 */
#include "chart_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "legend_arrangement.h"
#include "numeric_helpers.h"
#include "scenario.h"
#include "settings_file.h"
#include "wrapped_text.h"

namespace roz {

namespace {

inline constexpr std::size_t kMaxChartTextCharacters = 100;
inline constexpr TextLayout kLegendName{TextAlign::Left, false, false, true};

// The first `limit` characters (UTF-8 code points) of s.
std::string_view FirstCharacters(std::string_view s, std::size_t limit) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes of UTF-8 have the form 10xxxxxx; every other byte starts a character.
        // The cut falls on the start byte after the last wanted character, so a limit of 1 keeps
        // both bytes of "é".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == limit)
                return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

}  // namespace

int HatchPattern(int state) {
    // In C++ the remainder of a negative number is negative; adding 8 brings it back to 0 to 7.
    // State -3 gives -2, then 6.
    const int m = ((state + 1) % 8 + 8) % 8;
    return std::min(7, std::max(2, m));
}

void DrawChartText(const ChartContext& chart, std::string_view element, std::string_view text,
                   TextLayout layout) {
    const std::string key(element);
    const PositionSetting position = ReadPositionSetting(chart.DrawKeys, key + "Position");
    const FontSetting font = ReadFontSetting(chart.DrawKeys, key + "Font");
    chart.Target.Text(chart.Mapping.Map(position), FirstCharacters(text, kMaxChartTextCharacters),
                      chart.Mapping.Font(font, true), layout);
}

void DrawChartHeader(const ChartContext& chart, std::string_view element, std::string_view text,
                     TextLayout layout, int maxLines) {
    const std::string key(element);
    const PixelRect rect = chart.Mapping.Map(ReadPositionSetting(chart.DrawKeys, key + "Position"));
    const ChartFont font = chart.Mapping.Font(ReadFontSetting(chart.DrawKeys, key + "Font"), true);
    // A pixel spare, so that the surface's own rounding never breaks a line
    // that was measured to fit.
    const double width = rect.Width() - 1;
    // A position without width also takes this path, so WrapText is only called with a width above
    // 0.
    if (width <= 0 || chart.Target.TextWidth(font, text) <= width) {
        chart.Target.Text(rect, text, font, layout);
        return;
    }
    const WrappedText wrapped =
        WrapText(chart.Target, font, text, width, maxLines, !chart.Mapping.OnScreen());
    DrawWrappedText(chart.Target, rect, wrapped, TextAlign::Centre);
}

LegendLayout ChartLegendLayout(const ChartContext& chart) {
    if (chart.Mapping.OnScreen())
        return chart.Settings.Legend;
    // The legend's rectangle is mapped onto the print area, but the box numbers are offsets and
    // sizes, so they are scaled by the area's size alone: 2 % of an area 3000 wide is 60.
    const PixelRect& a = chart.Mapping.Area();
    const PixelRect r = chart.Mapping.Map(chart.Settings.LegendPosition);
    const PositionSetting& c = chart.Settings.ColorPosition;
    return {r.Left,
            r.Top,
            r.Right,
            r.Bottom,
            RoundHalfEven(c.Left * a.Width() / 100),
            RoundHalfEven(c.Top * a.Height() / 100),
            RoundHalfEven(c.Right * a.Width() / 100),
            RoundHalfEven(c.Bottom * a.Height() / 100)};
}

void DrawLegend(const ChartContext& chart, const Scenario& scenario) {
    const ScenarioHeader& h = scenario.Header;
    const LegendLayout l = ChartLegendLayout(chart);
    // Hatches are for paper only; a screen drawing keeps the colours whatever the surface reports.
    const bool mono = !chart.Mapping.OnScreen() && chart.Target.Monochrome();
    const ChartFont font = chart.Mapping.Font(chart.Settings.LegendFont, false);
    std::vector<std::string> names;
    std::vector<double> widths;
    // All names are measured before anything is drawn, because ArrangeLegend needs every width to
    // place the entries.
    for (int s = 1; s <= h.StateCount; ++s) {
        names.push_back(StateName(h, s - 1));
        widths.push_back(chart.Target.TextWidth(font, names.back()));
    }
    const std::vector<LegendEntryPlace> places =
        ArrangeLegend(l, h.LegendColumns, widths, chart.Target.Width());
    for (int s = 1; s <= h.StateCount; ++s) {
        const LegendEntryPlace& at = places[std::size_t(s - 1)];
        const PixelRect& b = at.Box;
        const RgbColor colour = static_cast<std::size_t>(s - 1) < scenario.Header.StateColors.size()
                                    ? scenario.Header.StateColors[s - 1]
                                    : kBlack;
        if (mono) {
            // The white box goes first, so that the hatch lines stand on white and not on what was
            // there before.
            chart.Target.Box(b.Left, b.Top, b.Right, b.Bottom, Fill{kWhite, 0}, kBlack);
            chart.Target.Box(b.Left, b.Top, b.Right, b.Bottom, Fill{kBlack, HatchPattern(s)}, kBlack);
        } else {
            chart.Target.Box(b.Left, b.Top, b.Right, b.Bottom, Fill{colour, 0}, kBlack);
        }
        // What does not fit even so is cut with "…".
        chart.Target.Text(at.Name, names[std::size_t(s - 1)], font, kLegendName);
    }
}

}  // namespace roz
