/*
 * Checks how a reference scenario is laid over the pyramid and totals charts, by drawing onto a
 * recording surface and reading back the operations with their coordinates, colours and widths.
 * The fixture pins layout, fonts and separators, so the expected pixels can be worked out by hand.
 * Halo and dark line are told apart by line width, which differs between screen and page. Recorded
 * operations stand in drawing order, so comparing their indexes shows what covers what. The
 * legend's wording is checked on its own, without a surface.
 */
#include "reference_overlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart_fixture.h"
#include "dashed_line.h"
#include "pyramid_chart.h"
#include "recording_surface.h"
#include "separator_guard.h"
#include "totals_chart.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

// On a 1000 × 500 surface the males half spans x 100 … 400, the females half
// 500 … 800, both y 100 … 420 (four age groups of 80 pixels); the totals
// frame spans x 100 … 900 and y 100 … 400.
const char* kLayout =
    "[ROZ Population Projections]\n"
    "PopMalesPosition=10,20,40,84\n"
    "PopFemalesPosition=50,20,80,84\n"
    "LTotalPosition=10,20,90,80\n"
    "PrinterWindow=0,0,100,100\n";

// Each test gets a fresh fixture, so changed settings never leak into the next one. The layout
// text goes in twice, parsed as keys for the contexts built here and as a file for the whole
// charts. Both must come from kLayout, or the two kinds of test would expect different pixels.
struct ReferenceOverlayFixture : ::testing::Test {
    ChartSettings settings;
    SettingsFile keys = SettingsFile::FromText(kLayout);
    test::TempSettings file{kLayout};  // what the whole charts read
    // Decimal point and thousands comma for as long as the fixture lives, so that label texts do
    // not depend on the machine's locale.
    test::SeparatorGuard guard{'.', ','};

    ReferenceOverlayFixture() {
        settings.SettingsPath = file.Path();
        // Percentages of the surface: 10 and 40 of 1000 pixels give x 100 and 400, 20 and 84 of
        // 500 give y 100 and 420. The same numbers stand in kLayout, and the two have to change
        // together.
        settings.PopMalesPosition = {10, 20, 40, 84};
        settings.AxisTextPosition = {40, 20, 50, 84};
        settings.AxisTextFont = {"Arial", 2, 0};
        settings.TotalsAxisTextPosition = {0, 20, 9, 80};
        settings.TotalsValuePosition = {10, 20, 90, 80};
        settings.TotalsAxisTextFont = {"Arial", 3, 0};
        settings.TotalsStartLeftFont = {"Arial", 2, 0};
        // The legend starts at x 700, y 50 with boxes of 20 by 10. The legend test derives its
        // pixels from these numbers.
        settings.Legend = {700, 50, 950, 150, 0, 0, 20, 10};
        settings.LegendFont = {"Arial", 1.55, 0};  // the bundled settings' size
    }

    // The surface itself decides between screen and page, so a test switches the medium just by
    // building another surface. The screen mapping is fixed at 1000 × 500; a screen surface of
    // another size would not match it.
    ChartContext Context(RecordingSurface& surface) const {
        const bool onScreen = surface.OnScreen();
        return {surface,
                onScreen ? ChartMapping::Screen(1000, 500) : ChartMapping::Page(surface, keys, "DejaVu Sans"),
                settings, keys};
    }
};

// Keeps the drawing order. Width is the sole criterion, so the legend's sample is included, and
// the same width can mean different things: 6 is the halo on screen but the dark line on a page.
std::vector<RecordedOp> LinesOfWidth(const RecordingSurface& surface, int width) {
    std::vector<RecordedOp> lines;
    for (const RecordedOp& op : surface.OfKind(Kind::Line))
        if (op.LineWidth == width)
            lines.push_back(op);
    return lines;
}

TEST_F(ReferenceOverlayFixture, PyramidOutlineIsAStepLineFromTheMiddleHeldWithinTheHalf) {
    PyramidReferenceOutline outline;
    // Extent 1000 on 300 pixels; 2000 runs past the edge, -5 counts as none.
    outline.Population = {std::vector<double>{500, 1000, 2000, -5}, std::vector<double>{100, 0, 1000, 500}};
    struct Case {
        // 0 is the males half, whose outline grows leftwards from x 400; 1 is the females half,
        // growing rightwards from x 500.
        int sex;
        PixelRect half;
        // Each age group gives two points, at its lower and its upper edge, and one more point at
        // each end ties the outline to the middle: 2 × 4 + 2 = 10. For males 500 of 1000 is 150 of
        // the 300 pixels, so x = 400 - 150 = 250; 2000 is held at x 100 and -5 stays at 400. For
        // females 100 is 30 pixels, so x = 530.
        std::vector<PointF> points;
    };
    const Case cases[] = {
        {0,
         {100, 100, 400, 420},
         {{400, 421},
          {250, 421},
          {250, 341},
          {100, 341},
          {100, 261},
          {100, 261},
          {100, 181},
          {400, 181},
          {400, 101},
          {400, 101}}},
        {1,
         {500, 100, 800, 420},
         {{500, 421},
          {530, 421},
          {530, 341},
          {500, 341},
          {500, 261},
          {800, 261},
          {800, 181},
          {650, 181},
          {650, 101},
          {500, 101}}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface(1000, 500);
        DrawPyramidReference(Context(surface), outline, c.half, c.sex, 1000);
        const std::vector<RecordedOp> lines = surface.OfKind(Kind::Line);
        // Segments without length count too: the males groups of 1000 and 2000 both end at x 100,
        // so the step between them goes from (100, 261) to the same point and is still recorded.
        const std::size_t segments = c.points.size() - 1;
        // The whole halo first, then the dark dashes over it, along the same
        // points.
        const auto dashes = DashSegments(c.points, 7, 4);
        // Has to stop the test on failure, because the loops below index into lines by these two
        // counts.
        ASSERT_EQ(lines.size(), segments + dashes.size());
        for (std::size_t i = 0; i < segments; ++i) {
            EXPECT_EQ((PointF{lines[i].X1, lines[i].Y1}), c.points[i]) << c.sex << " " << i;
            EXPECT_EQ((PointF{lines[i].X2, lines[i].Y2}), c.points[i + 1]) << c.sex << " " << i;
            EXPECT_EQ(lines[i].Color, kWhite);
            EXPECT_EQ(lines[i].LineWidth, 6);
        }
        // The dashes start right after the last halo segment, hence the offset by segments.
        for (std::size_t k = 0; k < dashes.size(); ++k) {
            const RecordedOp& op = lines[segments + k];
            EXPECT_EQ((PointF{op.X1, op.Y1}), dashes[k].first) << c.sex << " " << k;
            EXPECT_EQ((PointF{op.X2, op.Y2}), dashes[k].second) << c.sex << " " << k;
            EXPECT_EQ(op.Color, kBlack);
            EXPECT_EQ(op.LineWidth, 2);
        }
    }
}

TEST_F(ReferenceOverlayFixture, DarkDashesWithLightHaloOnScreenColourAndMonochromePages) {
    struct Case {
        bool onScreen, mono;
        ReferenceLineStyle style;
    };
    // A page takes wider lines, but the pattern keeps its proportions: a dash is 3.5 line widths
    // (7 / 2 and 21 / 6) and a gap 2 (4 / 2 and 12 / 6). Only the colour page softens black and
    // white to near-black and near-white.
    const Case cases[] = {
        {true, false, {kBlack, kWhite, 2, 6, 7, 4}},
        {false, false, {0x202020, 0xF8F8F8, 6, 16, 21, 12}},
        {false, true, {kBlack, kWhite, 6, 16, 21, 12}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface(1000, 500, c.onScreen, c.mono);
        const ReferenceLineStyle style = ReferenceStyle(Context(surface));
        EXPECT_EQ(style.Dark, c.style.Dark);
        EXPECT_EQ(style.Halo, c.style.Halo);
        EXPECT_EQ(style.Width, c.style.Width);
        EXPECT_EQ(style.HaloWidth, c.style.HaloWidth);
        EXPECT_EQ(style.Dash, c.style.Dash);
        EXPECT_EQ(style.Gap, c.style.Gap);
        // The halo must stick out on both sides of the dark line; at equal width the dashes would
        // cover it.
        EXPECT_LT(style.Width, style.HaloWidth);
    }
}

// Two states, four age groups and steps of five years, with 100 persons in each cell. The four
// groups match the 80-pixel rows of the layout.
test::ChartScenario Pyramid() {
    test::ChartScenario sc =
        test::MakeScenario(2, 4, 5, 1990, 2000, [](int, int, int, int) { return 100.0; });
    // A fixed extent keeps the bars' scale independent of the numbers in the scenario.
    sc.Header.PyramidExtent = 1000;
    return sc;
}

TEST_F(ReferenceOverlayFixture, PyramidDrawsTheOutlineOverTheBarsAndNamesTheReference) {
    const test::ChartScenario sc = Pyramid();
    const PyramidScale scale = ComputePyramidScale(sc, sc.Result);
    ReferenceOverlay reference;
    reference.Label = "Medium - high fertility";
    // One value for each of the four age groups and both sexes. An outline of 300 fits within the
    // extent of 1000, so nothing is cut off at the edge.
    reference.Pyramid =
        PyramidReferenceOutline{{std::vector<double>(4, 300.0), std::vector<double>(4, 300.0)}};
    // On screen or on paper.
    auto draw = [&](RecordingSurface& surface) {
        // The surface must match the entry point: the chart function for a screen, the page
        // function for paper. Reference and settings are captured by reference, so later changes
        // to them show in the next call.
        if (surface.OnScreen())
            DrawPyramidChart(surface, sc, sc.Result, StateSelection::All(), 1995, scale, settings,
                             ReferenceOverlays(&reference));
        else
            DrawPyramidPage(surface, sc, sc.Result, StateSelection::All(), 1995, scale, settings,
                            ReferenceOverlays(&reference));
    };
    for (bool onScreen : {true, false}) {
        RecordingSurface surface(1000, 500, onScreen);
        draw(surface);
        // Asked again for each surface, since the halo is 6 wide on screen and 16 on a page.
        const ReferenceLineStyle style = ReferenceStyle(Context(surface));
        // Both halves: ten points, nine segments each under the halo; one
        // more for the legend's sample.
        EXPECT_EQ(LinesOfWidth(surface, style.HaloWidth).size(), 2 * 9 + 1) << onScreen;
        // Every bar of a half is drawn before its outline.
        const std::vector<RecordedOp>& ops = surface.Ops();
        // Bars are picked by position: boxes within x 100 … 400, the males half, that start below
        // y 100, so a box starting at the frame's top edge is not taken for a bar. A halo line
        // counts wherever it stands, so the comparison holds for the earliest one on the whole
        // chart. The start values are the extremes that min and max can only move inwards.
        std::size_t lastBox = 0, firstHalo = ops.size();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].Op == Kind::Box && ops[i].X1 >= 100 && ops[i].X2 <= 400 && ops[i].Y1 > 100)
                lastBox = std::max(lastBox, i);
            if (ops[i].Op == Kind::Line && ops[i].LineWidth == style.HaloWidth)
                firstHalo = std::min(firstHalo, i);
        }
        EXPECT_LT(lastBox, firstHalo) << onScreen;
        const RecordedOp* legend = surface.FindText("\u2014 reference: Medium - high fertility");
        ASSERT_NE(legend, nullptr) << onScreen;
    }
    // Without a pyramid outline (nothing of it matches) the pyramid has no
    // reference to name, on screen or on paper.
    reference.Pyramid.reset();
    // The label is still set here; what decides is the outline alone. Neither halo nor legend
    // entry may appear, as a legend without a line would name something the reader cannot find.
    for (bool onScreen : {true, false}) {
        RecordingSurface surface(1000, 500, onScreen);
        draw(surface);
        EXPECT_TRUE(LinesOfWidth(surface, ReferenceStyle(Context(surface)).HaloWidth).empty()) << onScreen;
        EXPECT_EQ(surface.FindText("\u2014 reference: Medium - high fertility"), nullptr) << onScreen;
    }
}

// Rows follow each other at 15 pixels, so after the states at y 50 and 65 the reference's row
// starts at 80.
TEST_F(ReferenceOverlayFixture, LegendEntryStandsOneRowBelowTheStates) {
    const test::ChartScenario sc = Pyramid();  // two states, one column: boxes at y 50 and 65
    ReferenceOverlay reference;
    reference.Label = "B";
    RecordingSurface surface(1000, 500);
    DrawReferenceLegend(Context(surface), sc, reference);
    const std::vector<RecordedOp> lines = LinesOfWidth(surface, 6);
    // One halo line only: this call draws the legend entry and no outline, so the sample is not
    // mixed up with anything else of width 6.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].X1, 700);
    EXPECT_EQ(lines[0].X2, 720);
    EXPECT_EQ(lines[0].Y1, 85);  // the middle of a box at 80 … 90
    // The sample is dashed as the line is: 700 … 707 and 711 … 718.
    const std::vector<RecordedOp> dashes = LinesOfWidth(surface, 2);
    // The pattern of 7 on and 4 off would start its third dash at 722, past the sample's end at
    // 720, so two dashes remain.
    ASSERT_EQ(dashes.size(), 2u);
    EXPECT_EQ(dashes[0].X1, 700);
    EXPECT_EQ(dashes[1].X1, 711);
    EXPECT_EQ(dashes[1].X2, 718);
    const RecordedOp* text = surface.FindText("\u2014 reference: B");
    ASSERT_NE(text, nullptr);
    // The text starts to the right of the sample, and its rectangle has to span the sample's
    // middle at y 85, so that the two read as one row.
    EXPECT_GT(text->Rect.Left, 720);
    EXPECT_LE(text->Rect.Top, 85);
    EXPECT_GE(text->Rect.Bottom, 85);
}

// One state and one age group, with half the total for each sex, so the sexes add up to the given
// number. The end year follows from the count: {100, 200, 300} runs 1990, 1995, 2000, and {600} is
// the year 1990 alone. The list needs at least one total.
test::ChartScenario WithTotals(const std::vector<double>& totals) {
    const int T = static_cast<int>(totals.size());
    return test::MakeScenario(1, 1, 5, 1990, 1990 + 5 * (T - 1),
                              [&](int t, int, int, int) { return totals[std::size_t(t)] / 2; });
}

TEST_F(ReferenceOverlayFixture, TotalsLineOnACommonScaleAtItsOwnYears) {
    const test::ChartScenario sc = WithTotals({100, 200, 300});
    const double own = TotalsScaleMaximum(sc, sc.Result);
    const test::ChartScenario six = WithTotals({600});
    // The scale a scenario with a total of 600 would get by itself, to compare with what a
    // reference peaking at 600 brings about.
    const double larger = TotalsScaleMaximum(six, six.Result);
    ReferenceOverlay reference;
    // No reference, or one without a totals line, leaves the scenario's own scale as it is.
    EXPECT_EQ(CommonTotalsScaleMaximum(sc, sc.Result, nullptr), own);
    EXPECT_EQ(CommonTotalsScaleMaximum(sc, sc.Result, &reference), own);
    // The years need not be the scenario's time points: 1992 lies between two of them. The peak of
    // 600 exceeds the scenario's 300 and raises the common scale.
    reference.Totals = TotalsReferenceLine{{1990, 1992, 2000}, {200, 250, 600}};
    EXPECT_EQ(CommonTotalsScaleMaximum(sc, sc.Result, &reference), larger);
    // A reference below the scenario must not shrink the scale: with a peak of 30 against 300 the
    // scenario's own maximum stands.
    reference.Totals->Totals = {10, 20, 30};
    EXPECT_EQ(CommonTotalsScaleMaximum(sc, sc.Result, &reference), own);

    reference.Totals->Totals = {200, 250, 600};
    RecordingSurface surface(1000, 500);
    DrawTotalsChart(surface, sc, sc.Result, StateSelection::All(), settings, ReferenceOverlays(&reference));
    // The areas: time points at x 101, 500 and 899 (H = 399); 1992 is 0.4 of the way.
    const std::vector<RecordedOp> lines = LinesOfWidth(surface, 6);  // the halo
    ASSERT_EQ(lines.size(), 3u);                                     // two segments and the legend's sample
    // Persons per pixel: the frame is 300 pixels high, from y 100 to 400. A total therefore stands
    // total / Vp pixels above the bottom at y 400.
    const double Vp = larger / 300;
    EXPECT_EQ(lines[0].X1, 101);
    EXPECT_EQ(lines[0].Y1, std::round(400 - 200 / Vp));
    // 1992 is two of the five years from 1990 to 1995, so x = 101 + 0.4 × 399 = 260.6, rounded to
    // 261.
    EXPECT_EQ(lines[0].X2, 261);
    EXPECT_EQ(lines[1].X2, 899);
    // The area's point for 2000 shares its x with the line's end, so area and line use one time
    // axis.
    EXPECT_EQ(surface.OfKind(Kind::Polygon)[0].Points[2].X, 899);
    EXPECT_EQ(lines[1].Y2, std::round(400 - 600 / Vp));
    // The areas are on the same scale: the total of 300 halfway up.
    const std::vector<RecordedOp> polygons = surface.OfKind(Kind::Polygon);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].Points[2].Y, std::round(400 - 300 / Vp));
    // The top value label is the common scale's.
    EXPECT_NE(surface.FindText(TotalsValueLabelText(larger, 5)), nullptr);
    // The line is drawn after every area.
    const std::vector<RecordedOp>& ops = surface.Ops();
    // Filtering on width 6 finds the halo, which is drawn before the dashes. If it comes after the
    // last area, the reference is not hidden by one.
    std::size_t lastPolygon = 0, firstLine = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].Op == Kind::Polygon)
            lastPolygon = i;
        if (ops[i].Op == Kind::Line && ops[i].LineWidth == 6)
            firstLine = std::min(firstLine, i);
    }
    EXPECT_LT(lastPolygon, firstLine);
}

TEST_F(ReferenceOverlayFixture, TotalsPageInMonochromeDrawsBlackOnWhite) {
    const test::ChartScenario sc = WithTotals({100, 200, 300});
    ReferenceOverlay reference;
    reference.Label = "low";
    reference.Totals = TotalsReferenceLine{{1990, 1995, 2000}, {90, 180, 250}};
    // The last two arguments make it a page and monochrome; the widths are then 6 for the dark
    // line and 16 for the halo, where on screen 6 was the halo.
    RecordingSurface surface(3508, 2480, false, true);
    DrawTotalsPage(surface, sc, sc.Result, StateSelection::All(), settings, ReferenceOverlays(&reference));
    const std::vector<RecordedOp> dark = LinesOfWidth(surface, 6);
    const std::vector<RecordedOp> halo = LinesOfWidth(surface, 16);
    // Two segments and the legend's sample would make three solid lines; more than that can only
    // come from cutting them into dashes. The halo stays uncut, hence exactly three below.
    EXPECT_GT(dark.size(), 3u);  // dashes
    EXPECT_EQ(halo.size(), 3u);
    for (const RecordedOp& op : dark)
        EXPECT_EQ(op.Color, kBlack);
    for (const RecordedOp& op : halo)
        EXPECT_EQ(op.Color, kWhite);
    EXPECT_NE(surface.FindText("\u2014 reference: low"), nullptr);
}

// The open scenario's name and the separator after it are dropped from the label if something is
// left to show. An empty name drops nothing, and spaces or line ends around the name do not
// prevent the match. "Medium" and "Medium -" stay whole, as cutting them would leave an empty
// legend, and "Low" does not begin with the open name.
TEST(ReferenceLegendText, NamesTheReferenceByWhatItAddsToTheOpenScenario) {
    struct Case {
        std::string label, current, text;
    };
    const Case cases[] = {
        {"high.roz", "", "\u2014 reference: high.roz"},
        {"Medium - high fertility (+0.5)", "Medium", "\u2014 reference: high fertility (+0.5)"},
        {"Medium - high fertility", " Medium\n", "\u2014 reference: high fertility"},
        {"Medium", "Medium", "\u2014 reference: Medium"},
        {"Medium -", "Medium", "\u2014 reference: Medium -"},
        {"Low", "Medium", "\u2014 reference: Low"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReferenceLegendText(c.label, c.current), c.text) << c.label;
}

}  // namespace
}  // namespace roz
