/*
 * Draws the chart of population totals over time on a RecordingSurface and compares the recorded
 * lines, texts and polygons with coordinates worked out by hand. TotalsFixture holds the settings
 * and frame keys, and its Frame draws only the framed graph; the tests of the whole view call
 * DrawTotalsChart and DrawTotalsPage, whose keys come from a settings file. The last two tests
 * give this chart and the pyramid chart broken data and extreme settings, and ask just that
 * something is drawn with finite numbers.
 */
#include "totals_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart_fixture.h"
#include "pyramid_chart.h"
#include "recording_surface.h"
#include "separator_guard.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;
constexpr RgbColor kGrey = 0xD2D2D2;

// On a 1000 × 500 surface the frame spans x 100 … 900 and y 100 … 400.
const char* kFrame =
    "[ROZ Population Projections]\n"
    "LTotalPosition=10,20,90,80\n"
    "PrinterWindow=0,0,100,100\n";

// A scenario whose all-states totals over time are given; one state, one age group.
test::ChartScenario WithTotals(const std::vector<double>& totals) {
    const int T = static_cast<int>(totals.size());
    // Two sexes with half a total each add up to totals[t] again, and ending at 1990 + 5 · (T − 1)
    // gives exactly T time points.
    return test::MakeScenario(1, 1, 5, 1990, 1990 + 5 * (T - 1),
                              [&](int t, int, int, int) { return totals[t] / 2; });
}

TEST(TotalsValueLabels, PlainMillionsAndThousandMillions) {
    test::SeparatorGuard guard('.', ',');
    struct Case {
        double largest, scale;
        std::vector<std::string> labels;
    };
    // The scale ends a little above the largest total, and label i stands for i fifths of it:
    // 4,300,000 · 2 / 5 = 1,720,000. A scale of 4,300,000 is still written in full, one of
    // 6,100,000 in Mln.
    const Case cases[] = {
        {4200000, 4300000, {"0", "860,000", "1,720,000", "2,580,000", "3,440,000", "4,300,000"}},
        {6000000, 6100000, {"0.0 Mln", "1.22 Mln", "2.44 Mln", "3.66 Mln", "4.88 Mln", "6.1 Mln"}},
        {7000000000, 7100000000, {"0.0 Bln", "1.42 Bln", "2.84 Bln", "4.26 Bln", "5.68 Bln", "7.1 Bln"}},
        {0, 0, {"0", "0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        // The largest total stands in the middle, so a scale taken from the first or last time
        // point would fail.
        const test::ChartScenario sc = WithTotals({c.largest / 2, c.largest, c.largest * 0.9});
        const double V = TotalsScaleMaximum(sc, sc.Result);
        EXPECT_DOUBLE_EQ(V, c.scale);
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(TotalsValueLabelText(V, i), c.labels[i]) << c.largest << " " << i;
    }
}

struct TotalsFixture : ::testing::Test {
    ChartSettings settings;
    SettingsFile keys = SettingsFile::FromText(kFrame);
    test::SeparatorGuard guard{'.', ','};

    TotalsFixture() {
        settings.EmptyColor = kGrey;
        settings.TotalsAxisTextPosition = {0, 20, 9, 80};
        settings.TotalsValuePosition = {10, 20, 90, 80};
        settings.TotalsAxisTextFont = {"Arial", 3, 0};
        settings.TotalsStartLeftFont = {"Arial", 2, 0};
    }

    // PrinterWindow covers the whole page, so the frame lies at the same pixels on paper as on
    // screen. The surface is returned with its recorded calls for the test to inspect.
    RecordingSurface Frame(const test::ChartScenario& sc, const StateSelection& selection,
                           bool onScreen = true, bool mono = false) {
        RecordingSurface surface(1000, 500, onScreen, mono);
        const ChartMapping mapping =
            onScreen ? ChartMapping::Screen(1000, 500) : ChartMapping::Page(surface, keys, "DejaVu Sans");
        DrawTotalsFrame(ChartContext{surface, mapping, settings, keys}, sc, sc.Result, selection, "LTotal");
        return surface;
    }
};

TEST_F(TotalsFixture, YearTicksAtFirstMiddleAndLastTimePoint) {
    struct Case {
        int timePoints;
        std::vector<int> x;
        std::vector<std::string> years;
    };
    // Margin [0.02 · 800] = 16, usable width 768.
    const Case cases[] = {
        {3, {116, 500, 884}, {"1990", "1995", "2000"}},
        {4, {116, 372, 884}, {"1990", "1995", "2005"}},
    };
    // Time point k has its tick at 116 + 768 · k / (T − 1), and the middle tick takes k = (T − 1)
    // / 2 rounded down. Four time points give k = 1, so x = 116 + 256 = 372 and the year 1995.
    for (const Case& c : cases) {
        const RecordingSurface s =
            Frame(WithTotals(std::vector<double>(c.timePoints, 100)), StateSelection::All());
        const auto lines = s.OfKind(Kind::Line);
        const auto labels = s.OfKind(Kind::Text);
        // The operations are matched by position: ticks before grid lines, years before the
        // legend. ASSERT stops the test here, before a shorter list would be indexed past its end.
        ASSERT_EQ(lines.size(), 7u);   // three ticks, four grid lines
        ASSERT_EQ(labels.size(), 4u);  // and the legend's one name
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(lines[i].X1, c.x[i]);
            EXPECT_DOUBLE_EQ(lines[i].Y1, 400);
            EXPECT_DOUBLE_EQ(lines[i].Y2, 406);
            EXPECT_EQ(labels[i].Text, c.years[i]);
            EXPECT_EQ(labels[i].Rect, (PixelRect{c.x[i] - 100, 406, c.x[i] + 100, 506}));
            EXPECT_EQ(labels[i].Layout, (TextLayout{TextAlign::Centre, false, false}));
        }
        for (int i = 1; i <= 4; ++i) {
            EXPECT_DOUBLE_EQ(lines[2 + i].Y1, 100 + 60 * i);
            EXPECT_DOUBLE_EQ(lines[2 + i].X1, 100);
            EXPECT_DOUBLE_EQ(lines[2 + i].X2, 900);
        }
    }
}

TEST_F(TotalsFixture, PaperTicksAndLabels) {
    const RecordingSurface s = Frame(WithTotals({100, 100, 100}), StateSelection::All(), false);
    const auto lines = s.OfKind(Kind::Line);
    const auto labels = s.OfKind(Kind::Text);
    // 0.02 · 210 is 4.2, and only its 4 whole pixels count. The labels start at 406 as on screen,
    // in boxes twice as wide and high.
    EXPECT_DOUBLE_EQ(lines[0].Y2, 404);  // 400 + 0.02 · floor(0.7 · 300)
    EXPECT_EQ(labels[0].Rect, (PixelRect{116 - 200, 406, 116 + 200, 606}));
    EXPECT_EQ(labels.size(), 3u);  // no legend on paper
}

// Two states with totals 100, 200, 300 and 50, 50, 100: all states 150, 250,
// 400, so V = 410 and 410 / 300 persons per pixel; x at 101, 500 and 899.
test::ChartScenario TwoStateTotals() {
    const double first[] = {100, 200, 300}, second[] = {50, 50, 100};
    return test::MakeScenario(2, 1, 5, 1990, 2000,
                              [&](int t, int s, int, int) { return (s == 0 ? first[t] : second[t]) / 2; });
}

// The expected outline runs along the upper edge from left to right, back along the lower edge and
// to its first point again: 3 + 3 + 1 = 7 points. upper must not be empty, since its front is
// read.
std::vector<PointF> Closed(std::vector<PointF> upper, std::vector<PointF> lower) {
    std::vector<PointF> p = upper;
    p.insert(p.end(), lower.rbegin(), lower.rend());
    p.push_back(upper.front());
    return p;
}

// A value P lies at y = 400 − P · 300 / 410, rounded: 150 gives 290.2, so 290, and 100 gives
// 326.8, so 327. Zero would give 400 but is expected at 399, one pixel inside the frame.
const std::vector<PointF> kBase = {{101, 399}, {500, 399}, {899, 399}};
const std::vector<PointF> kTotal = {{101, 290}, {500, 217}, {899, 107}};
const std::vector<PointF> kFirst = {{101, 327}, {500, 254}, {899, 180}};

TEST_F(TotalsFixture, AllStatesStackUnderTheTotal) {
    const RecordingSurface s = Frame(TwoStateTotals(), StateSelection::All());
    const auto polygons = s.OfKind(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_EQ(polygons[0].Points, Closed(kTotal, kBase));
    EXPECT_EQ(polygons[0].Area, (Fill{kGrey, 0}));
    EXPECT_EQ(polygons[0].Color, kGrey);
    EXPECT_EQ(polygons[1].Points, Closed(kFirst, kBase));
    EXPECT_EQ(polygons[2].Points, Closed(kTotal, kFirst));  // the last band meets the total exactly
    EXPECT_EQ(polygons[2].Points.size(), 7u);
    // The areas come after the grid lines, so they cover them.
    const auto& ops = s.Ops();
    // These end as the index of the last line and of the first polygon, so the comparison proves
    // that every line precedes every polygon. ops.size() is a start value above every index.
    std::size_t lastLine = 0, firstPolygon = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].Op == Kind::Line)
            lastLine = i;
        if (ops[i].Op == Kind::Polygon)
            firstPolygon = std::min(firstPolygon, i);
    }
    EXPECT_LT(lastLine, firstPolygon);
}

TEST_F(TotalsFixture, OneStateSelectedLiesOnTheBottomUnderTheEmptyColor) {
    // States are counted from 1, so this is the second one, with 50, 50 and 100. It stands on the
    // base and not on the first state: 400 − 50 · 300 / 410 = 363.4, so 363.
    const RecordingSurface s = Frame(TwoStateTotals(), StateSelection::Of({2}));
    const auto polygons = s.OfKind(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].Points, Closed(kTotal, kBase));
    EXPECT_EQ(polygons[1].Points, Closed({{101, 363}, {500, 363}, {899, 327}}, kBase));
}

TEST_F(TotalsFixture, NothingSelectedShowsTheTotalAreaAlone) {
    EXPECT_EQ(Frame(TwoStateTotals(), StateSelection::None()).OfKind(Kind::Polygon).size(), 1u);
}

TEST_F(TotalsFixture, AllZeroTotalsLieOnTheBottomEdge) {
    const RecordingSurface s = Frame(WithTotals({0, 0, 0}), StateSelection::All());
    // The scale is 0 here, so a plain value / scale would be 0 / 0. A NaN from that would fail
    // too, since comparing with NaN is false.
    for (const auto& p : s.OfKind(Kind::Polygon))
        for (const PointF& q : p.Points)
            EXPECT_GE(q.Y, 399);
}

TEST_F(TotalsFixture, PolygonFillsOnPaper) {
    const auto colour = Frame(TwoStateTotals(), StateSelection::All(), false).OfKind(Kind::Polygon);
    ASSERT_EQ(colour.size(), 3u);
    EXPECT_EQ(colour[1].Area, (Fill{0x110101, 0}));
    EXPECT_EQ(colour[1].Color, kBlack);
    const auto mono = Frame(TwoStateTotals(), StateSelection::All(), false, true).OfKind(Kind::Polygon);
    // Two states give 1 + 2 · 2 polygons, and state n has its hatch at index 2 · n. The white area
    // first keeps the grid lines below from showing between the hatch lines.
    ASSERT_EQ(mono.size(), 5u);  // the total area white only; each state white, then hatched
    EXPECT_EQ(mono[0].Area, (Fill{kWhite, 0}));
    EXPECT_EQ(mono[1].Area, (Fill{kWhite, 0}));
    EXPECT_EQ(mono[2].Area, (Fill{kBlack, HatchPattern(1)}));
    EXPECT_EQ(mono[4].Area, (Fill{kBlack, HatchPattern(2)}));
    for (const auto& p : mono)
        EXPECT_EQ(p.Color, kBlack);
}

TEST_F(TotalsFixture, ValueLabelsStandOnTheirLines) {
    const test::ChartScenario sc = WithTotals({4200000, 100, 100});
    RecordingSurface s(1000, 500);
    const ChartContext chart{s, ChartMapping::Screen(1000, 500), settings, keys};
    for (int i = 0; i <= 5; ++i)
        DrawTotalsValueLabel(chart, sc, sc.Result, i);
    const auto labels = s.OfKind(Kind::Text);
    ASSERT_EQ(labels.size(), 6u);
    // Step g = 60: label i from [400 − 30 − 60 · i] for 60 pixels.
    EXPECT_EQ(labels[0].Rect, (PixelRect{0, 370, 90, 430}));
    // Label 5 is centred on the top edge, (70 + 130) / 2 = 100, and label 0 on the bottom edge at
    // 400. The right side, 90, is 9 percent of the width, from TotalsAxisTextPosition.
    EXPECT_EQ(labels[5].Rect, (PixelRect{0, 70, 90, 130}));
    EXPECT_EQ(labels[5].Text, "4,300,000");
    EXPECT_EQ(labels[0].Layout, (TextLayout{TextAlign::Right, false, true}));
    // TotalsAxisTextFont's size 3 becomes 15, which is 3 percent of the surface height 500.
    EXPECT_EQ(labels[0].Font, (ChartFont{"Arial", 15, false}));
}

TEST_F(TotalsFixture, SingleTimePointDrawsNoGraph) {
    test::TempSettings file(kFrame);
    // DrawTotalsChart takes no keys, so the frame's position reaches it through the file named
    // here.
    settings.SettingsPath = file.Path();
    RecordingSurface s(1000, 500);
    const test::ChartScenario single = WithTotals({100});
    DrawTotalsChart(s, single, single.Result, StateSelection::All(), settings);
    // With one time point T − 1 is 0 and the graph has no width to divide; only the background is
    // cleared.
    ASSERT_EQ(s.Ops().size(), 1u);
    EXPECT_EQ(s.Ops()[0].Op, Kind::Clear);
}

TEST_F(TotalsFixture, WholeViewOnScreenAndOnPaper) {
    test::TempSettings file(std::string(kFrame) + "Header1Position=0,0,100,10\n");
    settings.SettingsPath = file.Path();
    const test::ChartScenario sc = TwoStateTotals();
    RecordingSurface screen(1000, 500);
    DrawTotalsChart(screen, sc, sc.Result, StateSelection::All(), settings);
    EXPECT_EQ(screen.Ops()[0].Op, Kind::Clear);
    EXPECT_EQ(screen.Ops()[1].Text, "Large");
    EXPECT_EQ(screen.Ops()[1].Layout, (TextLayout{TextAlign::Centre, true, false}));
    EXPECT_NE(screen.FindText("410"), nullptr);
    EXPECT_NE(screen.FindText("State2"), nullptr);

    RecordingSurface page(1000, 500, false);
    DrawTotalsPage(page, sc, sc.Result, StateSelection::All(), settings);
    EXPECT_TRUE(page.OfKind(Kind::Clear).empty());
    EXPECT_TRUE(page.FindText("Large")->Layout.WordWrap);  // headers wrap on paper too
    // The whole page does show the state names, unlike the bare frame on paper.
    EXPECT_NE(page.FindText("State2"), nullptr);
}

}  // namespace
}  // namespace roz

namespace roz {
namespace {

// Every coordinate and text a drawing hands to the surface; and the drawing
// is there at all (texts and shapes besides the background), so that a
// chart that draws nothing does not pass.
void ExpectFinite(const RecordingSurface& s, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(s.OfKind(RecordedOp::Kind::Text).empty()) << "no text drawn";
    EXPECT_FALSE(s.OfKind(RecordedOp::Kind::Box).empty() && s.OfKind(RecordedOp::Kind::Line).empty() &&
                 s.OfKind(RecordedOp::Kind::Polygon).empty())
        << "no shape drawn";
    for (const RecordedOp& op : s.Ops()) {
        EXPECT_TRUE(std::isfinite(op.X1) && std::isfinite(op.Y1) && std::isfinite(op.X2) &&
                    std::isfinite(op.Y2));
        for (const PointF& p : op.Points)
            EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
        EXPECT_TRUE(std::isfinite(op.Font.Points));
        // A formatted NaN or infinity reads nan or inf, which the coordinate checks cannot see. So
        // no header or state name in these scenarios may contain those letters.
        EXPECT_EQ(op.Text.find("nan"), std::string::npos) << op.Text;
        EXPECT_EQ(op.Text.find("inf"), std::string::npos) << op.Text;
    }
}

TEST(ChartsOfBadData, NonFiniteOrMissingValuesNeverReachTheSurface) {
    test::TempSettings file(
        "[ROZ Population Projections]\nPopMalesPosition=10,20,40,84\nPopFemalesPosition=50,20,80,84\n"
        "LTotalPosition=10,20,90,80\nTotalValuePosition=0,90,100,100\nStackLeftPosition=0,85,10,90\n");
    ChartSettings settings;
    settings.SettingsPath = file.Path();
    settings.TotalsValuePosition = {10, 20, 90, 80};
    settings.TotalsAxisTextPosition = {0, 20, 9, 80};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // For t, s and x of 0, age group 0 is NaN and age group 1 infinite, while s = 1 with a = 0
    // gives 100, so sums mix all three.
    test::ChartScenario poisoned = test::MakeScenario(2, 3, 5, 1990, 2000, [&](int t, int s, int x, int a) {
        return (t + s + x + a) % 3 == 0 ? nan : (t + a) % 2 ? inf : 100.0;
    });
    poisoned.Header.PyramidExtent = inf;
    test::ChartScenario unprojected =
        test::MakeScenario(2, 3, 5, 1990, 2000, [](int, int, int, int) { return 1.0; });
    // The header still announces two states and three time points, so code that trusts it and
    // indexes the empty results would read out of bounds.
    unprojected.Result.ProjectedPopulation.clear();
    unprojected.Result.PopulationTotals.clear();
    for (const test::ChartScenario* sc : {&poisoned, &unprojected}) {
        const PyramidScale scale = ComputePyramidScale(*sc, sc->Result);
        for (bool onScreen : {true, false}) {
            RecordingSurface pyramid(1000, 500, onScreen, !onScreen), totals(1000, 500, onScreen, !onScreen);
            if (onScreen) {
                DrawPyramidChart(pyramid, *sc, sc->Result, StateSelection::Of({1}), 1995, scale, settings);
                DrawTotalsChart(totals, *sc, sc->Result, StateSelection::All(), settings);
            } else {
                DrawPyramidPage(pyramid, *sc, sc->Result, StateSelection::All(), 2000, scale, settings);
                DrawTotalsPage(totals, *sc, sc->Result, StateSelection::Of({2}), settings);
            }
            ExpectFinite(pyramid, onScreen ? "pyramid on screen" : "pyramid on paper");
            ExpectFinite(totals, onScreen ? "totals on screen" : "totals on paper");
        }
    }
}

TEST(ChartsOfBadData, AbsurdSettingsDrawWithoutOverflow) {
    // Twenty nines exceed even an unsigned 64-bit integer, which ends near 1.8 · 10^19.
    const std::string huge = "99999999999999999999";
    test::TempSettings file("[ROZ Population Projections]\nPopMalesPosition=-" + huge + ",0," + huge + "," +
                            huge + "\nLTotalPosition=0,-" + huge + "," + huge + "," + huge +
                            "\nPrinterWindow=0,0," + huge + "," + huge + "\nLegendPosition=" + huge + "," +
                            huge + "," + huge + ",1\nColorPosition=" + huge + "," + huge + "," + huge + "," +
                            huge + "\nLegendFont=Arial," + huge + ",1\n");
    ChartSettings settings = ReadChartSettings(file.Path(), {"DejaVu Sans"}, 1000, 500);
    settings.AxisTextPosition = settings.PopMalesPosition;
    // A time point sums 30 · 3 · 2 = 180 cells to 1.8e302, finite as a double but far beyond every
    // integer type.
    test::ChartScenario sc =
        test::MakeScenario(30, 3, 5, 1990, 2000, [](int, int, int, int) { return 1e300; });
    sc.Header.LegendColumns = 1;
    const PyramidScale scale = ComputePyramidScale(sc, sc.Result);
    for (bool onScreen : {true, false}) {
        RecordingSurface pyramid(1000, 500, onScreen), totals(1000, 500, onScreen);
        if (onScreen) {
            DrawPyramidChart(pyramid, sc, sc.Result, StateSelection::All(), 1990, scale, settings);
            DrawTotalsChart(totals, sc, sc.Result, StateSelection::All(), settings);
        } else {
            DrawPyramidPage(pyramid, sc, sc.Result, StateSelection::All(), 1990, scale, settings);
            DrawTotalsPage(totals, sc, sc.Result, StateSelection::All(), settings);
        }
        ExpectFinite(pyramid, onScreen ? "pyramid on screen" : "pyramid on paper");
        ExpectFinite(totals, onScreen ? "totals on screen" : "totals on paper");
    }
}

}  // namespace
}  // namespace roz
