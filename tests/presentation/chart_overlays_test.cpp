// The overlays drawn over the charts: the uncertainty's bands and median in
// the total population graph, its light bars and whiskers in the pyramid,
// and the overlays' key below the legend.

#include "chart_overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chart_fixture.h"
#include "overlay_key.h"
#include "overlay_style.h"
#include "pyramid_chart.h"
#include "pyramid_overlays.h"
#include "recording_surface.h"
#include "separator_guard.h"
#include "totals_chart.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

// On a 1000 × 500 surface the graph frame spans x 100 … 900, y 100 … 400;
// the pyramid's male half x 100 … 400 and the female half 500 … 800, both
// y 100 … 420 (four age groups of 80 pixels).
const char* kKeys =
    "[ROZ Population Projections]\n"
    "LTotalPosition=10,20,90,80\n"
    "PopMalesPosition=10,20,40,84\n"
    "PopFemalesPosition=50,20,80,84\n"
    "PrinterWindow=0,0,100,100\n";

Spread Around(double median, double spread80, double spread95) {
    return {median - spread95, median - spread80, median, median + spread80, median + spread95};
}

// One state, one age group, three time points of 100 persons in all.
test::ChartScenario Flat() {
    return test::MakeScenario(1, 1, 5, 1990, 2000, [](int, int, int, int) { return 50.0; });
}

std::shared_ptr<UncertaintyOverlay> TotalsOverlay(std::vector<std::optional<Spread>> totals) {
    auto overlay = std::make_shared<UncertaintyOverlay>();
    overlay->Totals = std::move(totals);
    return overlay;
}

bool Translucent(const RecordedOp& op) {
    return op.Area.Opacity < 255;
}

struct OverlayFixture : ::testing::Test {
    ChartSettings settings;
    SettingsFile keys = SettingsFile::FromText(kKeys);
    test::SeparatorGuard guard{'.', ','};

    OverlayFixture() {
        settings.EmptyColor = 0xD2D2D2;
        settings.TotalsAxisTextPosition = {0, 20, 9, 80};
        settings.TotalsValuePosition = {10, 20, 90, 80};
        settings.TotalsAxisTextFont = {"Arial", 3, 0};
        settings.TotalsStartLeftFont = {"Arial", 2, 0};
        settings.PopMalesPosition = {10, 20, 40, 84};
        settings.AxisTextPosition = {40, 20, 50, 84};
        settings.AxisTextFont = {"Arial", 2, 0};
        settings.LegendPosition = {80, 20, 100, 80};
        settings.ColorPosition = {0, 0, 2, 4};
        settings.LegendFont = {"Arial", 2, 0};
        settings.Legend = ComputeLegendLayout(settings.LegendPosition, settings.ColorPosition, 1000, 500);
    }

    RecordingSurface Totals(const test::ChartScenario& sc, const ChartOverlays& overlays,
                            bool onScreen = true, bool mono = false) {
        RecordingSurface surface(1000, 500, onScreen, mono);
        const ChartMapping mapping =
            onScreen ? ChartMapping::Screen(1000, 500) : ChartMapping::Page(surface, keys, "DejaVu Sans");
        DrawTotalsFrame(ChartContext{surface, mapping, settings, keys}, sc, sc.Result, StateSelection::All(),
                        "LTotal", overlays);
        return surface;
    }
};

TEST_F(OverlayFixture, WithoutOverlaysTheChartsDrawAsBefore) {
    const test::ChartScenario sc = Flat();
    const RecordingSurface plain = Totals(sc, {});
    for (const RecordedOp& op : plain.Ops())
        EXPECT_EQ(op.Area.Opacity, 255);
    EXPECT_EQ(plain.FindText("Median"), nullptr);
    EXPECT_TRUE(OverlayKeyEntries({}, OverlayKeyChart::Totals).empty());
    EXPECT_TRUE(OverlayKeyEntries({}, OverlayKeyChart::Pyramid).empty());
}

// The scale maximum takes the upper end of the 95 % band: 100 persons in the
// scenario, 140 at the last point's upper end, so V = 150 and 0.5 persons per
// pixel; x at 101, 500 and 899 as the areas have them.
TEST_F(OverlayFixture, BandsAndMedianOnTheGraphsAxes) {
    const test::ChartScenario sc = Flat();
    ChartOverlays overlays;
    overlays.Uncertainty = TotalsOverlay({Around(100, 0, 0), Around(100, 10, 20), Around(110, 20, 30)});
    EXPECT_DOUBLE_EQ(TotalsScaleMaximum(sc, sc.Result, overlays), 150);
    EXPECT_DOUBLE_EQ(TotalsScaleMaximum(sc, sc.Result), 110);
    const RecordingSurface s = Totals(sc, overlays);
    std::vector<RecordedOp> bands;
    for (const RecordedOp& op : s.OfKind(Kind::Polygon))
        if (Translucent(op))
            bands.push_back(op);
    ASSERT_EQ(bands.size(), 2u);  // the 95 % band, then the 80 % band over it
    const std::vector<PointF> band95 = {{101, 200}, {500, 160}, {899, 120}, {899, 240},
                                        {500, 240}, {101, 200}, {101, 200}};
    EXPECT_EQ(bands[0].Points, band95);
    const std::vector<PointF> band80 = {{101, 200}, {500, 180}, {899, 140}, {899, 220},
                                        {500, 220}, {101, 200}, {101, 200}};
    EXPECT_EQ(bands[1].Points, band80);
    // The median: a halo, then the line, each of two segments (the key's
    // sample of it stands right of the frame).
    std::vector<RecordedOp> median;
    for (const RecordedOp& op : s.OfKind(Kind::Line))
        if (op.LineWidth > 1 && op.X1 < 800)
            median.push_back(op);
    ASSERT_EQ(median.size(), 4u);
    EXPECT_GT(median[0].LineWidth, median[2].LineWidth);
    EXPECT_DOUBLE_EQ(median[2].Y1, 200);
    EXPECT_DOUBLE_EQ(median[3].X2, 899);
    EXPECT_DOUBLE_EQ(median[3].Y2, 180);
    // The value labels follow the larger scale.
    EXPECT_NE(s.FindText("Median"), nullptr);
    EXPECT_NE(s.FindText("80 % interval"), nullptr);
    EXPECT_NE(s.FindText("95 % interval"), nullptr);
}

TEST_F(OverlayFixture, PointsWithoutAValueBreakTheBands) {
    const test::ChartScenario sc =
        test::MakeScenario(1, 1, 5, 1990, 2010, [](int, int, int, int) { return 50.0; });
    ChartOverlays overlays;
    overlays.Uncertainty = TotalsOverlay(
        {Around(100, 5, 10), Around(100, 5, 10), std::nullopt, Around(100, 5, 10), Around(100, 5, 10)});
    const RecordingSurface s = Totals(sc, overlays);
    int bands = 0;
    for (const RecordedOp& op : s.OfKind(Kind::Polygon))
        if (Translucent(op)) {
            ++bands;
            EXPECT_EQ(op.Points.size(), 5u);  // two points up, two back, closed
        }
    EXPECT_EQ(bands, 4);
    // A single point, or none, draws no band; fewer values than time points
    // draw what there is.
    overlays.Uncertainty = TotalsOverlay({Around(100, 5, 10)});
    for (const RecordedOp& op : Totals(sc, overlays).OfKind(Kind::Polygon))
        EXPECT_FALSE(Translucent(op));
}

TEST_F(OverlayFixture, MonochromePagesShowTheBandsInGreyWithBlackEdges) {
    const test::ChartScenario sc = Flat();
    ChartOverlays overlays;
    overlays.Uncertainty = TotalsOverlay({Around(100, 0, 0), Around(100, 10, 20), Around(110, 20, 30)});
    for (const bool mono : {false, true}) {
        const RecordingSurface s = Totals(sc, overlays, false, mono);
        int bands = 0;
        for (const RecordedOp& op : s.OfKind(Kind::Polygon)) {
            if (!Translucent(op))
                continue;
            ++bands;
            EXPECT_EQ(op.Area.Hatch, 0);
            if (mono) {
                EXPECT_EQ(op.Area.Color, kBlack);  // a grey of black on white
                EXPECT_EQ(op.Color, kBlack);
            }
        }
        EXPECT_EQ(bands, 2) << mono;
    }
}

TEST_F(OverlayFixture, KeyRowsStandAtTheFootOfTheLegend) {
    RecordingSurface surface(1000, 500);
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    ChartOverlays overlays;
    overlays.Uncertainty = TotalsOverlay({});
    DrawOverlayKey(chart, OverlayKeyEntries(overlays, OverlayKeyChart::Totals));
    const auto texts = surface.OfKind(Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Text, "Median");
    EXPECT_EQ(texts[2].Text, "95 % interval");
    // Legend 800 … 1000 × 100 … 400, boxes 20 × 20: rows 30 apart upward
    // from the foot.
    const auto boxes = surface.OfKind(Kind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_DOUBLE_EQ(boxes.back().Y1, 400 - 30);
    EXPECT_DOUBLE_EQ(boxes.back().Y2, 400 - 30 + 20);
    for (const RecordedOp& t : texts) {
        EXPECT_LE(t.Rect.Right, 1000);
        EXPECT_TRUE(t.Layout.Elide);
    }
    const auto pyramid = OverlayKeyEntries(overlays, OverlayKeyChart::Pyramid);
    ASSERT_EQ(pyramid.size(), 1u);
    EXPECT_EQ(pyramid[0], (OverlayKeyEntry{OverlayKeySymbol::PyramidBand, "80 % interval"}));
}

// The pyramid: one state, the extent fixed at 1000 persons (0.3 pixels
// each); age group 1 of the males holds 500 persons, a bar of 150 pixels
// from the middle column at x 400.
struct PyramidOverlayFixture : OverlayFixture {
    PyramidScale scale;

    std::vector<RecordedOp> Bar(const Spread& spread, bool onScreen = true, bool mono = false, int sex = 0) {
        test::ChartScenario sc =
            test::MakeScenario(1, 4, 5, 1990, 2000, [](int, int, int, int) { return 500.0; });
        sc.Header.PyramidExtent = 1000;
        auto overlay = std::make_shared<UncertaintyOverlay>();
        overlay->Pyramid = SexAgeTimeValues<Spread>(4, 3);
        overlay->Pyramid.Set(sex, 0, 0, spread);
        ChartOverlays overlays;
        overlays.Uncertainty = overlay;
        RecordingSurface surface(1000, 500, onScreen, mono);
        const ChartMapping mapping =
            onScreen ? ChartMapping::Screen(1000, 500) : ChartMapping::Page(surface, keys, "DejaVu Sans");
        const ChartContext chart{surface, mapping, settings, keys};
        const PyramidInput input{sc, sc.Result, StateSelection::All(), 1990, scale, overlays};
        const PixelRect half = sex == 0 ? PixelRect{100, 100, 400, 420} : PixelRect{500, 100, 800, 420};
        const double length = DrawPyramidBar(chart, input, half, 1, sex);
        EXPECT_DOUBLE_EQ(length, 150);
        surface.Reset();
        DrawPyramidBarOverlays(chart, input, half, 1, sex, length);
        // Another age group has no interval and draws nothing.
        DrawPyramidBarOverlays(chart, input, half, 2, sex, length);
        return surface.Ops();
    }
};

TEST_F(PyramidOverlayFixture, LightBarBeyondTheBarsEndAndAWhiskerOverTheInterval) {
    // 80 % interval 400 … 600 persons: 120 … 180 pixels from the middle.
    const auto ops = Bar(Around(500, 100, 200));
    ASSERT_EQ(ops.size(), 4u);  // the light bar, the whisker and its two caps
    EXPECT_EQ(ops[0].Op, Kind::Box);
    EXPECT_DOUBLE_EQ(ops[0].X1, 250);  // the bar's end
    EXPECT_DOUBLE_EQ(ops[0].X2, 220);  // the interval's upper end
    EXPECT_DOUBLE_EQ(ops[0].Y1, 341);
    EXPECT_DOUBLE_EQ(ops[0].Y2, 419);
    EXPECT_EQ(ops[1].Op, Kind::Line);
    EXPECT_DOUBLE_EQ(ops[1].X1, 280);
    EXPECT_DOUBLE_EQ(ops[1].X2, 220);
    EXPECT_DOUBLE_EQ(ops[1].Y1, 380);
    EXPECT_DOUBLE_EQ(ops[1].Y2, 380);
    EXPECT_DOUBLE_EQ(ops[2].X1, 280);  // the caps, at both ends
    EXPECT_DOUBLE_EQ(ops[3].X1, 220);
    EXPECT_LT(ops[2].Y1, 380);
    EXPECT_GT(ops[2].Y2, 380);
}

TEST_F(PyramidOverlayFixture, NoLightBarWhereTheIntervalEndsInsideTheBar) {
    const auto ops = Bar(Spread{300, 350, 400, 450, 480});
    ASSERT_EQ(ops.size(), 3u);
    for (const RecordedOp& op : ops)
        EXPECT_EQ(op.Op, Kind::Line);
}

TEST_F(PyramidOverlayFixture, NothingWhereTheIntervalIsNarrowerThanAPixel) {
    EXPECT_TRUE(Bar(Around(500, 0, 0)).empty());
    EXPECT_TRUE(Bar(Around(500, 1, 2)).empty());  // 0.6 pixels
}

TEST_F(PyramidOverlayFixture, ClippedAtTheHalfsOuterEdgeOnBothSides) {
    // Up to 1200 persons: 360 pixels, beyond the half's 300.
    const auto males = Bar(Around(500, 700, 700));
    EXPECT_DOUBLE_EQ(males[0].X2, 100);
    EXPECT_DOUBLE_EQ(males[1].X1, 400);  // the lower end, below 0, at the middle
    const auto females = Bar(Around(500, 700, 700), true, false, 1);
    EXPECT_DOUBLE_EQ(females[0].X1, 650);
    EXPECT_DOUBLE_EQ(females[0].X2, 800);
}

TEST_F(PyramidOverlayFixture, MonochromePagesGetAGreyBarWithABlackOutline) {
    const auto ops = Bar(Around(500, 100, 200), false, true);
    ASSERT_FALSE(ops.empty());
    ASSERT_EQ(ops[0].Op, Kind::Box);
    const RgbColor fill = ops[0].Area.Color;
    EXPECT_EQ(Red(fill), Green(fill));
    EXPECT_EQ(Green(fill), Blue(fill));
    EXPECT_LT(Red(fill), 255);
    EXPECT_GT(Red(fill), 0);
    EXPECT_EQ(ops[0].Color, kBlack);
    EXPECT_EQ(ops[1].Color, kBlack);
}

TEST(SexAgeTimeValues, OutsideTheGridIsEmpty) {
    SexAgeTimeValues<Spread> v(2, 3);
    v.Set(1, 1, 2, Around(5, 1, 2));
    v.Set(2, 0, 0, Around(5, 1, 2));  // ignored
    EXPECT_EQ(v.At(1, 1, 2), Around(5, 1, 2));
    EXPECT_FALSE(v.At(0, 1, 2));
    for (const auto& [sex, age, t] : {std::tuple{-1, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 3}, {0, -1, 0}})
        EXPECT_FALSE(v.At(sex, age, t));
}

}  // namespace
}  // namespace roz
