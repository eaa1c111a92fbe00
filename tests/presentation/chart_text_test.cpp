#include "chart_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"
#include "legend_arrangement.h"
#include "recording_surface.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

TEST(HatchPattern, SixPatternsRepeatingFromStateSeven) {
    const int expected[] = {2, 3, 4, 5, 6, 7, 2, 2, 2, 3};  // states 1 to 10
    for (int s = 1; s <= 10; ++s)
        EXPECT_EQ(HatchPattern(s), expected[s - 1]) << s;
    EXPECT_EQ(HatchPattern(7), HatchPattern(1));
}

struct TextFixture : ::testing::Test {
    ChartSettings settings;
    RecordingSurface surface{1000, 500};
};

TEST_F(TextFixture, ChartTextFromItsPositionAndFontKeys) {
    const SettingsFile keys =
        SettingsFile::FromText(test::Section("Header1Position=10,2,90,10\nHeader1Font=Arial,3,1\n"));
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    DrawChartText(chart, "Header1", "Title", {TextAlign::Centre, true, false});
    ASSERT_EQ(surface.Ops().size(), 1u);
    const RecordedOp& op = surface.Ops()[0];
    EXPECT_EQ(op.Rect, (PixelRect{100, 10, 900, 50}));
    EXPECT_EQ(op.Font, (ChartFont{"Arial", 15, true}));
    EXPECT_EQ(op.Text, "Title");
    EXPECT_EQ(op.Layout, (TextLayout{TextAlign::Centre, true, false}));
}

TEST_F(TextFixture, ChartTextKeepsTheFirstHundredCharacters) {
    const SettingsFile keys;
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    std::string text(99, 'a');
    text += "\xC3\xA4\xC3\xA4zz";  // characters 100 and 101 are two-byte
    DrawChartText(chart, "Header2", text, {});
    EXPECT_EQ(surface.Ops()[0].Text, std::string(99, 'a') + "\xC3\xA4");
}

TEST_F(TextFixture, MissingKeysGiveAnEmptyRectangleAndTheSystemFont) {
    const SettingsFile keys;
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    DrawChartText(chart, "Year", "1990", {});
    EXPECT_EQ(surface.Ops()[0].Rect, PixelRect{});
    EXPECT_EQ(surface.Ops()[0].Font, (ChartFont{"System", 60, false}));
}

TEST_F(TextFixture, ChartTextOnPaperUsesThePrinterFontInWholePoints) {
    const SettingsFile keys = SettingsFile::FromText(
        test::Section("PrinterWindow=0,0,100,100\nYearPosition=50,0,100,10\nYearFont=Arial,3,1\n"));
    RecordingSurface page(3000, 2000, false);
    const ChartContext chart{page, ChartMapping::Page(page, keys, "DejaVu Sans"), settings, keys};
    DrawChartText(chart, "Year", "1990", {TextAlign::Right, false, false});
    EXPECT_EQ(page.Ops()[0].Rect, (PixelRect{1500, 0, 3000, 200}));
    EXPECT_EQ(page.Ops()[0].Font, (ChartFont{"DejaVu Sans", 21, true}));
}

test::ChartScenario LegendScenario(int states, int columns) {
    test::ChartScenario sc =
        test::MakeScenario(states, 4, 5, 1990, 2000, [](int, int, int, int) { return 1.0; });
    sc.Header.LegendColumns = static_cast<int16_t>(columns);
    return sc;
}

TEST_F(TextFixture, LegendOfFiveStatesInTwoColumnsHasThreeRows) {
    settings.Legend = {600, 100, 800, 400, 2, 3, 10, 20};  // column width 100
    settings.LegendFont = {"Arial", 1.5, 0};               // 7.5 points: the names fit
    const SettingsFile keys;
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    const test::ChartScenario sc = LegendScenario(5, 2);
    DrawLegend(chart, sc);
    const auto boxes = surface.OfKind(Kind::Box);
    const auto names = surface.OfKind(Kind::Text);
    ASSERT_EQ(boxes.size(), 5u);
    ASSERT_EQ(names.size(), 5u);
    // (left, top) of each box: columns at 600 and 700 plus 2; rows 1.5 box heights (30 px) apart plus 3.
    const double expected[5][2] = {{602, 103}, {702, 103}, {602, 133}, {702, 133}, {602, 163}};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(boxes[s].X1, expected[s][0]) << s;
        EXPECT_EQ(boxes[s].Y1, expected[s][1]) << s;
        EXPECT_EQ(boxes[s].X2, expected[s][0] + 10) << s;
        EXPECT_EQ(boxes[s].Y2, expected[s][1] + 20) << s;
        EXPECT_EQ(boxes[s].Area, (Fill{sc.Header.StateColors[s], 0}));
        EXPECT_EQ(boxes[s].Color, kBlack);
        EXPECT_EQ(names[s].Text, "State" + std::to_string(s + 1));
        // Two box widths right of the column's left edge, level with the row's
        // top, to a quarter box before the next column's box; the last
        // column, and state 5 alone in its row, up to a column width past
        // the legend. Cut with "…" where even that is too short.
        const int columnLeft = int(expected[s][0]) - 2;
        const int right = columnLeft == 600 && s != 4 ? 700 : 900;
        EXPECT_EQ(names[s].Rect, (PixelRect{columnLeft + 20, int(expected[s][1]) - 3, right, 400})) << s;
        EXPECT_EQ(names[s].Layout, (TextLayout{TextAlign::Left, false, false, true}));
    }
}

// The four regions in three columns, measured: names too long for equal
// columns get the width they need, on screen and on paper alike.
TEST_F(TextFixture, LegendNamesTooLongForEqualColumnsReadInFull) {
    settings.Legend = {800, 100, 990, 400, 0, 1, 16, 26};  // columns of 63 pixels
    settings.LegendFont = {"Arial", 2, 0};                 // 10 points, 6.7 pixels a character
    const SettingsFile keys;
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    test::ChartScenario sc = LegendScenario(4, 3);
    sc.Header.StateNames = {"Capital", "Coast", "Lakes", "North"};
    DrawLegend(chart, sc);
    const auto names = surface.OfKind(Kind::Text);
    ASSERT_EQ(names.size(), 4u);
    for (const RecordedOp& name : names)
        EXPECT_GE(name.Rect.Width(), surface.TextWidth(name.Font, name.Text)) << name.Text;
    // Each name ends before the next box.
    const auto boxes = surface.OfKind(Kind::Box);
    EXPECT_LT(names[0].Rect.Right, boxes[1].X1);
    EXPECT_LT(names[1].Rect.Right, boxes[2].X1);
    EXPECT_LE(names[2].Rect.Right, 1000);
}

TEST(ArrangeLegend, ColumnsFollowTheNamesAndElideOnlyWhatCannotFit) {
    const LegendLayout legend{0, 0, 300, 100, 0, 0, 20, 10};  // three columns of 100, boxes of 20
    struct Case {
        std::vector<double> widths;
        int surface;
        std::vector<int> boxLefts;
        std::vector<int> nameRights;
    };
    const Case cases[] = {
        // Everything fits equal columns: the names start two boxes in.
        {{30, 30, 30}, 1000, {0, 100, 200}, {95, 195, 400}},
        // One long name: the gap halves, columns as wide as needed, the
        // spare width shared out.
        {{100, 20, 20}, 1000, {0, 153, 227}, {148, 222, 400}},
        // Wider than the legend: packed, the last column past its edge.
        {{90, 90, 90}, 1000, {0, 126, 252}, {121, 247, 400}},
        // Past the surface: narrowed in proportion.
        {{90, 90, 90}, 320, {0, 108, 217}, {103, 212, 320}},
    };
    for (const Case& c : cases) {
        const std::vector<LegendEntryPlace> at = ArrangeLegend(legend, 3, c.widths, c.surface);
        ASSERT_EQ(at.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(at[i].Box.Left, c.boxLefts[i]) << c.widths[0] << " " << i;
            EXPECT_EQ(at[i].Box.Right, c.boxLefts[i] + 20);
            EXPECT_EQ(at[i].Name.Right, c.nameRights[i]) << c.widths[0] << " " << i;
        }
    }
    // The last of four names in three columns has the rest of its row.
    const std::vector<double> four = {30, 30, 30, 250};
    const std::vector<LegendEntryPlace> at = ArrangeLegend(legend, 3, four, 1000);
    EXPECT_EQ(at[3].Box.Left, 0);
    EXPECT_EQ(at[3].Box.Top, 15);
    EXPECT_EQ(at[3].Name.Left, 40);
    EXPECT_EQ(at[3].Name.Right, 400);
    EXPECT_EQ(at[0].Name.Right, 95);  // the others keep equal columns
    // No states, no places; absurd widths do not break the layout.
    EXPECT_TRUE(ArrangeLegend(legend, 3, {}, 1000).empty());
    const std::vector<double> odd = {std::nan(""), -5, 1e300};
    EXPECT_EQ(ArrangeLegend(legend, 3, odd, 1000).size(), 3u);
}

TEST_F(TextFixture, LegendColumnCountBelowOneCountsAsOne) {
    settings.Legend = {0, 0, 100, 100, 0, 0, 10, 10};
    const SettingsFile keys;
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    DrawLegend(chart, LegendScenario(2, 0));
    const auto boxes = surface.OfKind(Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].X1, 0);
    EXPECT_EQ(boxes[1].Y1, 15);
}

TEST_F(TextFixture, LegendOnAMonochromePageShowsTheHatchPatterns) {
    settings.LegendPosition = {50, 10, 100, 90};
    settings.ColorPosition = {1, 1, 2, 3};
    const SettingsFile keys = SettingsFile::FromText(test::Section("PrinterWindow=0,0,100,100\n"));
    RecordingSurface page(2000, 1000, false, true);
    const ChartContext chart{page, ChartMapping::Page(page, keys, "DejaVu Sans"), settings, keys};
    DrawLegend(chart, LegendScenario(7, 1));
    const auto boxes = page.OfKind(Kind::Box);
    ASSERT_EQ(boxes.size(), 14u);  // white, then the hatch
    EXPECT_EQ(boxes[0].Area, (Fill{kWhite, 0}));
    EXPECT_EQ(boxes[1].Area, (Fill{kBlack, 2}));
    EXPECT_EQ(boxes[13].Area, (Fill{kBlack, 2}));  // state 7 like state 1
    // Mapped onto the page: left 1000 + offset 20, top 100 + offset 10, box 40 × 30.
    EXPECT_EQ(boxes[0].X1, 1020);
    EXPECT_EQ(boxes[0].Y1, 110);
    EXPECT_EQ(boxes[0].X2, 1060);
    EXPECT_EQ(boxes[0].Y2, 140);
}

TEST(LegendLayout, ComputedFromPercentages) {
    EXPECT_EQ(ComputeLegendLayout({80, 24, 99, 70}, {0, 0.2, 1.6, 2.6}, 1000, 500),
              (LegendLayout{800, 120, 990, 350, 0, 1, 16, 13}));
}

TEST(ReadChartSettings, StartUpKeysAndPrinterFont) {
    test::TempSettings file(test::Section(
        "EmptyColor=13816530\nPrinterFont=Helvetica\nPrinterFont2=DejaVu\nLegendPosition=80,20,100,60\n"
        "ColorPosition=0,0,2,4\nAxisTextFont=Arial,1.5,0\nLTotalPosition=10,20,80,90\n"));
    const ChartSettings s = ReadChartSettings(file.Path(), {"Arial", "DejaVu Sans"}, 1000, 500);
    EXPECT_EQ(s.SettingsPath, file.Path());
    EXPECT_EQ(s.EmptyColor, 13816530);
    EXPECT_EQ(s.PrinterFontName, "DejaVu Sans");
    EXPECT_EQ(s.AxisTextFont, (FontSetting{"Arial", 1.5, 0}));
    EXPECT_EQ(s.TotalsValuePosition, (PositionSetting{10, 20, 80, 90}));
    EXPECT_EQ(s.TotalsStartLeftFont, FontSetting{});
    EXPECT_EQ(s.Legend, (LegendLayout{800, 100, 1000, 300, 0, 0, 20, 20}));
}

// The window reads the settings at start without the font list and chooses
// the printer font at its first print: the same choice, made once.
TEST(ReadChartSettings, PrinterFontChosenLaterIsTheSameAndStays) {
    test::TempSettings file(test::Section("PrinterFont=Helvetica\nPrinterFont2=DejaVu\nEmptyColor=7\n"));
    const std::vector<std::string> fonts{"Arial", "DejaVu Sans"};
    ChartSettings later = ReadChartSettings(file.Path(), 1000, 500);
    EXPECT_FALSE(later.PrinterFontChosen);
    EXPECT_TRUE(later.PrinterFontName.empty());
    EXPECT_EQ(later.EmptyColor, 7);
    ChoosePrinterFontOf(later, fonts);
    const ChartSettings atOnce = ReadChartSettings(file.Path(), fonts, 1000, 500);
    EXPECT_TRUE(later.PrinterFontChosen);
    EXPECT_EQ(later.PrinterFontName, "DejaVu Sans");
    EXPECT_EQ(later.PrinterFontName, atOnce.PrinterFontName);
    ChoosePrinterFontOf(later, {"Helvetica Neue"});  // chosen already
    EXPECT_EQ(later.PrinterFontName, "DejaVu Sans");
}

TEST(ReadChartSettings, MissingFileGivesZerosAndDefaults) {
    const ChartSettings s = ReadChartSettings("/nonexistent/dozorar.ini", {"Zapf"}, 1000, 500);
    EXPECT_EQ(s.EmptyColor, 0);
    EXPECT_EQ(s.PrinterFontName, "Zapf");
    EXPECT_EQ(s.PopMalesPosition, PositionSetting{});
    EXPECT_EQ(s.LegendFont, FontSetting{});
}

}  // namespace
}  // namespace roz
