// Texts too long for their width: broken between words, the font shrinking
// a little before anything is cut; the charts' headers and the reference's
// legend entry set that way, whole, within the chart.
#include "wrapped_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_fixture.h"
#include "chart_text.h"
#include "pyramid_chart.h"
#include "recording_surface.h"
#include "reference_overlay.h"
#include "totals_chart.h"

namespace roz {
namespace {

using Lines = std::vector<std::string>;
using Kind = RecordedOp::Kind;

// 12 points on screen: 16 pixels an em, every character 8 pixels wide.
const ChartFont kFont{"Arial", 12, false};

TEST(WrapTextLines, BreaksBetweenWordsWithinTheWidth) {
    const RecordingSurface surface(1000, 500);
    EXPECT_EQ(WrapTextLines(surface, kFont, "aaaa bbbb cccc dddd", 80), (Lines{"aaaa bbbb", "cccc dddd"}));
    // "aaaa bbbb" is 72 pixels wide.
    EXPECT_EQ(WrapTextLines(surface, kFont, "aaaa bbbb cccc dddd", 71),
              (Lines{"aaaa", "bbbb", "cccc", "dddd"}));
    // Runs of blanks and line breaks are single spaces; a word wider than
    // the width stands alone.
    EXPECT_EQ(WrapTextLines(surface, kFont, "  a\n\nbbbbbbbbbbbbbb  c ", 80),
              (Lines{"a", "bbbbbbbbbbbbbb", "c"}));
    EXPECT_TRUE(WrapTextLines(surface, kFont, " \r\n\t", 80).empty());
}

TEST(WrapText, ShrinksBeforeItCutsAndCutsOnlyTheLastLine) {
    const RecordingSurface surface(1000, 500);
    // 27 characters: three lines of 10 at 12 points, two of 14 at 9.6.
    const std::string text = "aaaa bbbb cccc dddd eeee ff";
    const WrappedText fits = WrapText(surface, kFont, text, 80, 3, false);
    EXPECT_EQ(fits.Font, kFont);
    EXPECT_EQ(fits.Lines.size(), 3u);
    const WrappedText shrunk = WrapText(surface, kFont, text, 80, 2, false);
    EXPECT_LT(shrunk.Font.Points, kFont.Points);
    EXPECT_GE(shrunk.Font.Points, 0.7 * kFont.Points);
    EXPECT_EQ(shrunk.Lines.size(), 2u);
    EXPECT_FALSE(shrunk.Cut);
    // Whole points on paper.
    RecordingSurface page(3000, 2000, false);
    const WrappedText paper = WrapText(page, ChartFont{"Arial", 5, false}, text, 80, 2, true);
    EXPECT_EQ(paper.Font.Points, std::round(paper.Font.Points));
    // One line only: the smallest font, the whole text on it, to be cut.
    const WrappedText cut = WrapText(surface, kFont, text, 80, 1, false);
    EXPECT_EQ(cut.Font.Points, 0.7 * kFont.Points);
    EXPECT_EQ(cut.Lines, Lines{text});
    EXPECT_TRUE(cut.Cut);
}

TEST(DrawWrappedText, OneLineBelowTheOtherTheLastCutWhenTheTextWas) {
    RecordingSurface surface(1000, 500);
    WrappedText text{kFont, {"one", "two"}, true};
    DrawWrappedText(surface, {10, 100, 200, 110}, text, TextAlign::Centre);
    const std::vector<RecordedOp> ops = surface.OfKind(Kind::Text);
    ASSERT_EQ(ops.size(), 2u);
    const double line = surface.LineHeight(kFont);  // 18.4 pixels
    EXPECT_EQ(ops[0].Rect, (PixelRect{10, 100, 200, 119}));
    EXPECT_EQ(ops[1].Rect,
              (PixelRect{10, 100 + int(std::lround(line)), 200, 100 + int(std::ceil(2 * line))}));
    EXPECT_EQ(ops[0].Layout, (TextLayout{TextAlign::Centre, false, false, false}));
    EXPECT_EQ(ops[1].Layout, (TextLayout{TextAlign::Centre, false, false, true}));
}

std::string Joined(const std::vector<RecordedOp>& ops) {
    std::string text;
    for (const RecordedOp& op : ops)
        text += (text.empty() ? "" : " ") + op.Text;
    return text;
}

const std::string kHeaderKeys =
    test::Section("Header2Position=2,8,98,13\nHeader2Font=Arial,1.9,0\nPrinterWindow=0,0,100,100\n");

struct HeaderFixture : ::testing::Test {
    ChartSettings settings;
    const SettingsFile keys = SettingsFile::FromText(kHeaderKeys);
    // A variant's small header: well over 100 characters.
    const std::string header =
        "Variant: medium fertility, continued migration to the capital - constant fertility, "
        "high fertility (+0.1, +0.2, +0.3, +0.4, then +0.5), low mortality (life expectancy +2), "
        "zero migration";
};

// A small header too long for one line takes two, centred in the chart's
// width from the top of its place, the whole text and nothing more, on
// screen and on paper; one that fits is drawn as before, in one piece.
TEST_F(HeaderFixture, ALongSmallHeaderWrapsWholeWithinTheChart) {
    for (bool onScreen : {true, false}) {
        RecordingSurface surface(1366, 700, onScreen);
        const ChartContext chart{
            surface,
            onScreen ? ChartMapping::Screen(1366, 700) : ChartMapping::Page(surface, keys, "DejaVu Sans"),
            settings, keys};
        const PixelRect place = chart.Mapping.Map(ReadPositionSetting(keys, "Header2Position"));
        DrawChartHeader(chart, "Header2", header, {TextAlign::Centre, true, false}, kSmallHeaderLines);
        const std::vector<RecordedOp> ops = surface.OfKind(Kind::Text);
        ASSERT_EQ(ops.size(), 2u) << onScreen;
        EXPECT_EQ(Joined(ops), header);
        EXPECT_EQ(ops[0].Rect.Top, place.Top);
        EXPECT_GT(ops[1].Rect.Top, ops[0].Rect.Top);
        for (const RecordedOp& op : ops) {
            EXPECT_EQ(op.Rect.Left, place.Left);
            EXPECT_EQ(op.Rect.Right, place.Right);
            EXPECT_LE(surface.TextWidth(op.Font, op.Text), place.Width());
            EXPECT_EQ(op.Layout.Align, TextAlign::Centre);
            EXPECT_FALSE(op.Layout.Elide);
        }

        RecordingSurface shortOne(1366, 700, onScreen);
        const ChartContext again{shortOne, chart.Mapping, settings, keys};
        DrawChartHeader(again, "Header2", "Medium", {TextAlign::Centre, true, false}, kSmallHeaderLines);
        ASSERT_EQ(shortOne.Ops().size(), 1u);
        EXPECT_EQ(shortOne.Ops()[0].Rect, place);
        EXPECT_EQ(shortOne.Ops()[0].Layout, (TextLayout{TextAlign::Centre, true, false}));
    }
}

TEST_F(HeaderFixture, BothChartsSetTheirSmallHeaderWhole) {
    test::TempSettings file(kHeaderKeys);
    settings.SettingsPath = file.Path();
    test::ChartScenario sc = test::MakeScenario(2, 4, 5, 1990, 2000, [](int, int, int, int) { return 10.0; });
    sc.Header.SmallHeader = header;
    const PyramidScale scale = ComputePyramidScale(sc, sc.Result);
    RecordingSurface pyramid(1366, 700), totals(1366, 700);
    DrawPyramidChart(pyramid, sc, sc.Result, StateSelection::All(), 1995, scale, settings);
    DrawTotalsChart(totals, sc, sc.Result, StateSelection::All(), settings);
    for (const RecordingSurface* surface : {&pyramid, &totals}) {
        std::vector<RecordedOp> lines;
        for (const RecordedOp& op : surface->OfKind(Kind::Text))
            if (op.Rect.Top >= 56 && op.Rect.Top < 100 && op.Rect.Left == 27)
                lines.push_back(op);
        EXPECT_EQ(Joined(lines), header);
    }
}

// The reference's entry wraps between words within the chart, in as many
// lines as stand above the overlays' key; only then is it cut.
TEST(ReferenceLegendWrap, TheWholeLabelWithinTheChartAboveTheKey) {
    ChartSettings settings;
    settings.Legend = {1100, 160, 1350, 480, 0, 0, 20, 16};
    settings.LegendFont = {"Arial", 1.55, 0};
    const SettingsFile keys;
    const test::ChartScenario sc =
        test::MakeScenario(2, 4, 5, 1990, 2000, [](int, int, int, int) { return 1.0; });
    ReferenceOverlay reference;
    reference.Label =
        "constant fertility, high fertility (+0.1, +0.2, +0.3, +0.4, then +0.5), "
        "low mortality (life expectancy +2), zero migration";
    RecordingSurface surface(1366, 700);
    const ChartContext chart{surface, ChartMapping::Screen(1366, 700), settings, keys};
    DrawReferenceLegend(chart, sc, reference, 3);
    const std::vector<RecordedOp> lines = surface.OfKind(Kind::Text);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(Joined(lines), "\u2014 reference: " + reference.Label);
    const double keyTop = 480 - 3 * 1.5 * 16;
    for (const RecordedOp& op : lines) {
        EXPECT_LE(op.Rect.Right, 1365);
        EXPECT_LE(surface.TextWidth(op.Font, op.Text), op.Rect.Width());
        EXPECT_LE(op.Rect.Bottom, keyTop + 1);
        EXPECT_FALSE(op.Layout.Elide);
    }
    // Room for two lines only: the rest on the second, cut with "…".
    settings.Legend.Bottom = 230;
    RecordingSurface tight(1366, 700);
    DrawReferenceLegend(ChartContext{tight, ChartMapping::Screen(1366, 700), settings, keys}, sc, reference,
                        0);
    const std::vector<RecordedOp> two = tight.OfKind(Kind::Text);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(two[1].Layout.Elide);
    EXPECT_EQ(Joined(two), "\u2014 reference: " + reference.Label);
}

}  // namespace
}  // namespace roz
