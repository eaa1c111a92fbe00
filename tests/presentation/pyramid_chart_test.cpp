#include "pyramid_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "recording_surface.h"
#include "separator_guard.h"
#include "totals_chart.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;
constexpr RgbColor kGrey = 0xD2D2D2;

// On a 1000 × 500 surface the males half spans x 100 … 400 and the females
// half 500 … 800, both from y 100 to 420: four age groups of 80 pixels.
const char* kHalves =
    "[ROZ Population Projections]\n"
    "PopMalesPosition=10,20,40,84\n"
    "PopFemalesPosition=50,20,80,84\n"
    "PrinterWindow=0,0,100,100\n";

struct PyramidFixture : ::testing::Test {
    ChartSettings settings;
    SettingsFile keys = SettingsFile::FromText(kHalves);
    PyramidScale scale;
    test::SeparatorGuard guard{'.', ','};

    PyramidFixture() {
        settings.EmptyColor = kGrey;
        settings.PopMalesPosition = {10, 20, 40, 84};
        settings.AxisTextPosition = {40, 20, 50, 84};
        settings.AxisTextFont = {"Arial", 2, 0};
    }

    // Two states; age group 1 of the males holds `first` and `second` persons
    // at every time point, all other cells 10. The extent is fixed at 1000
    // persons, so one person is 0.3 pixels.
    static test::ChartScenario TwoStates(double first, double second) {
        test::ChartScenario sc = test::MakeScenario(2, 4, 5, 1990, 2000, [=](int, int s, int x, int a) {
            if (x == 0 && a == 0)
                return s == 0 ? first : second;
            return 10.0;
        });
        sc.Header.PyramidExtent = 1000;
        return sc;
    }

    std::vector<RecordedOp> Bar(const test::ChartScenario& sc, const StateSelection& selection, int a = 1,
                                int sex = 0, bool onScreen = true, bool mono = false,
                                PixelRect half = {100, 100, 400, 420}) {
        RecordingSurface surface(1000, 500, onScreen, mono);
        const ChartMapping mapping =
            onScreen ? ChartMapping::Screen(1000, 500) : ChartMapping::Page(surface, keys, "DejaVu Sans");
        const ChartContext chart{surface, mapping, settings, keys};
        const PyramidInput input{sc, sc.Result, selection, sc.Header.StartYear, scale};
        DrawPyramidBar(chart, input, half, a, sex);
        return surface.OfKind(Kind::Box);
    }
};

TEST_F(PyramidFixture, AllStatesFillTheBarFromTheMiddleOutward) {
    const auto boxes = Bar(TwoStates(200, 300), StateSelection::All());
    ASSERT_EQ(boxes.size(), 2u);  // no EmptyColor piece
    // Age group 1 sits at the bottom: y from 420 + 1 − 80 = 341 to 341 + 78.
    EXPECT_DOUBLE_EQ(boxes[0].X1, 340);
    EXPECT_DOUBLE_EQ(boxes[0].X2, 400);
    EXPECT_DOUBLE_EQ(boxes[0].Y1, 341);
    EXPECT_DOUBLE_EQ(boxes[0].Y2, 419);
    EXPECT_DOUBLE_EQ(boxes[1].X1, 250);
    EXPECT_DOUBLE_EQ(boxes[1].X2, 340);
    EXPECT_EQ(boxes[0].Color, kBlack);  // slots above 8 pixels have black outlines
}

TEST_F(PyramidFixture, FemalesGrowToTheRight) {
    const test::ChartScenario sc =
        TwoStates(10, 10);  // females of age group 4: 10 and 10 persons = 3 px each
    const auto boxes = Bar(sc, StateSelection::All(), 4, 1, true, false, {500, 100, 800, 420});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[0].X1, 503);
    EXPECT_DOUBLE_EQ(boxes[0].X2, 500);
    EXPECT_DOUBLE_EQ(boxes[1].X1, 506);
    EXPECT_DOUBLE_EQ(boxes[1].X2, 503);
    EXPECT_DOUBLE_EQ(boxes[0].Y1, 421 - 320);  // the oldest group at the top
}

TEST_F(PyramidFixture, OneStateSelectedStandsAtTheMiddleAndTheRestIsEmptyColor) {
    const auto boxes = Bar(TwoStates(200, 300), StateSelection::Of({2}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[0].X1, 310);
    EXPECT_DOUBLE_EQ(boxes[0].X2, 400);
    EXPECT_EQ(boxes[1].Area, (Fill{kGrey, 0}));
    EXPECT_DOUBLE_EQ(boxes[1].X1, 250);
    EXPECT_DOUBLE_EQ(boxes[1].X2, 310);
}

TEST_F(PyramidFixture, EmptyColorPieceOnlyWhenTheGapExceedsTwoPixels) {
    // The unselected state adds 6 persons (1.8 px) or 7 persons (2.1 px).
    EXPECT_EQ(Bar(TwoStates(200, 6), StateSelection::Of({1})).size(), 1u);
    const auto boxes = Bar(TwoStates(200, 7), StateSelection::Of({1}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[1].X1, 400 - 62.1, 1e-9);
    EXPECT_DOUBLE_EQ(boxes[1].X2, 340);
}

TEST_F(PyramidFixture, NoItemSelectedDrawsEveryState) {
    EXPECT_EQ(Bar(TwoStates(200, 300), StateSelection::None()).size(), 2u);
    EXPECT_EQ(CountSelectedStates(StateSelection::None()), 0);
    EXPECT_EQ(CountSelectedStates(StateSelection::Of({1, 2})), 2);
}

TEST_F(PyramidFixture, PiecesAreClippedAtTheOuterEdge) {
    // 800 persons are 240 px; the second state's 90 px would reach x = 70.
    const auto boxes = Bar(TwoStates(800, 300), StateSelection::All());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[1].X1, 100);
    EXPECT_DOUBLE_EQ(boxes[1].X2, 160);
    for (const auto& b : boxes)
        EXPECT_GE(std::min(b.X1, b.X2), 100);
}

TEST_F(PyramidFixture, EmptyColorPieceStaysInsideTheHalf) {
    // The selected state alone is beyond the extent; the unselected rest must
    // not reach outside the half either.
    const auto boxes = Bar(TwoStates(1200, 500), StateSelection::Of({1}));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[0].X1, 100);
    for (const auto& b : boxes) {
        EXPECT_GE(std::min(b.X1, b.X2), 100);
        EXPECT_LE(std::max(b.X1, b.X2), 400);
    }
}

TEST_F(PyramidFixture, NegativePopulationOnPaperStaysInsideTheHalf) {
    // −100 persons are −30 px: the first piece runs back past the middle
    // column and is held at it; the second starts from there.
    for (int sex : {0, 1}) {
        const PixelRect half = sex == 0 ? PixelRect{100, 100, 400, 420} : PixelRect{500, 100, 800, 420};
        test::ChartScenario sc = TwoStates(-100, 200);
        if (sex == 1)
            for (int s = 0; s < 2; ++s)
                sc.StartingPopulation[PopulationPosition(sc.Dims(), 0, s, 1, 0)] = s == 0 ? -100 : 200;
        const auto boxes = Bar(sc, StateSelection::All(), 1, sex, false, false, half);
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& b : boxes) {
            EXPECT_GE(std::min(b.X1, b.X2), half.Left) << sex;
            EXPECT_LE(std::max(b.X1, b.X2), half.Right) << sex;
        }
    }
}

TEST_F(PyramidFixture, NegativeAndZeroPopulationsDrawNoPieceOnScreen) {
    const auto boxes = Bar(TwoStates(0, -50), StateSelection::All());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PyramidFixture, ThinSlotsHaveNoBlackOutlinesOnScreen) {
    // Half heights 32 and 36 give slots of 8 and 9 pixels.
    const test::ChartScenario sc = TwoStates(200, 300);
    for (const auto& [bottom, black] : {std::pair{132, false}, std::pair{136, true}}) {
        const auto boxes = Bar(sc, StateSelection::All(), 1, 0, true, false, {100, 100, 400, bottom});
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& b : boxes)
            EXPECT_EQ(b.Color, black ? kBlack : b.Area.Color) << bottom;
    }
    // On paper outlines are always black.
    for (const auto& b : Bar(sc, StateSelection::All(), 1, 0, false, false, {100, 100, 400, 132}))
        EXPECT_EQ(b.Color, kBlack);
}

TEST_F(PyramidFixture, PaperUsesWholeNumbersAndDrawsEmptyPieces) {
    // 200.4 persons round to 200 → 60 px; a selected state with no one shows as a line.
    const auto boxes = Bar(TwoStates(200.4, 0), StateSelection::All(), 1, 0, false);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_DOUBLE_EQ(boxes[0].X1, 340);
    EXPECT_DOUBLE_EQ(boxes[1].X1, 340);
    EXPECT_DOUBLE_EQ(boxes[1].X2, 340);
    // A fractional extent is rounded on paper: 999.6 → 1000.
    test::ChartScenario sc = TwoStates(100, 100);
    sc.Header.PyramidExtent = 999.6;
    const auto paper = Bar(sc, StateSelection::All(), 1, 0, false);
    EXPECT_DOUBLE_EQ(paper[0].X1, 370);
}

TEST_F(PyramidFixture, MonochromePaperHatchesTheStatesAndLeavesTheRestWhite) {
    const auto boxes = Bar(TwoStates(200, 300), StateSelection::Of({1}), 1, 0, false, true);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].Area, (Fill{kWhite, 0}));
    EXPECT_EQ(boxes[1].Area, (Fill{kBlack, HatchPattern(1)}));
    EXPECT_EQ(boxes[2].Area, (Fill{kWhite, 0}));  // the EmptyColor piece
    for (const auto& b : boxes)
        EXPECT_EQ(b.Color, kBlack);
}

TEST_F(PyramidFixture, HalfHasWhiteBoxFourGridLinesBarsAndOnScreenTheLegend) {
    const test::ChartScenario sc = TwoStates(200, 300);
    RecordingSurface surface(1000, 500);
    const ChartContext chart{surface, ChartMapping::Screen(1000, 500), settings, keys};
    const StateSelection all = StateSelection::All();
    DrawPyramidHalf(chart, PyramidInput{sc, sc.Result, all, 1990, scale}, "PopMales", 0);
    const auto& ops = surface.Ops();
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(ops[0].Op, Kind::Box);
    EXPECT_EQ(ops[0].Area, (Fill{kWhite, 0}));
    EXPECT_EQ(ops[0].X1, 100);
    EXPECT_EQ(ops[0].Y2, 420);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(ops[i].Op, Kind::Line);
        EXPECT_DOUBLE_EQ(ops[i].X1, 100 + 60 * i);
        EXPECT_DOUBLE_EQ(ops[i].Y1, 100);
        EXPECT_DOUBLE_EQ(ops[i].Y2, 420);
    }
    // Two legend names follow the bars.
    EXPECT_NE(surface.FindText("State1"), nullptr);
    EXPECT_NE(surface.FindText("State2"), nullptr);
}

TEST_F(PyramidFixture, AgeLabelRectanglesScreenThreeSlotsPaperOne) {
    test::ChartScenario sc = TwoStates(1, 1);
    sc.Header.AgeLabels = {"0-4", "", "10-14", "15+"};
    RecordingSurface screen(1000, 500);
    const ChartContext onScreen{screen, ChartMapping::Screen(1000, 500), settings, keys};
    for (int a = 1; a <= 4; ++a)
        DrawAgeLabel(onScreen, sc, a);
    const auto labels = screen.OfKind(Kind::Text);
    ASSERT_EQ(labels.size(), 3u);  // the empty item draws nothing
    EXPECT_EQ(labels[0].Text, "0-4");
    EXPECT_EQ(labels[0].Rect, (PixelRect{400, 260, 500, 500}));
    EXPECT_EQ(labels[2].Rect, (PixelRect{400, 20, 500, 260}));
    EXPECT_EQ(labels[0].Layout, (TextLayout{TextAlign::Centre, false, true}));
    EXPECT_EQ(labels[0].Font, (ChartFont{"Arial", 10, false}));

    RecordingSurface page(1000, 500, false);
    const ChartContext onPaper{page, ChartMapping::Page(page, keys, "DejaVu Sans"), settings, keys};
    DrawAgeLabel(onPaper, sc, 1);
    const auto paper = page.OfKind(Kind::Text);
    ASSERT_EQ(paper.size(), 1u);
    EXPECT_EQ(paper[0].Rect, (PixelRect{400, 340, 500, 420}));
    EXPECT_EQ(paper[0].Font.Name, "DejaVu Sans");
    EXPECT_NEAR(paper[0].Font.Points, 2 * 500 / 100.0 / 2.9, 1e-9);  // unrounded
}

TEST_F(PyramidFixture, WholeViewOnScreen) {
    test::TempSettings file(
        std::string(kHalves) +
        "Header1Position=0,0,100,10\nYearPosition=80,0,100,10\nTotalValuePosition=0,90,100,100\n");
    settings.SettingsPath = file.Path();
    test::ChartScenario sc = TwoStates(200, 300);
    sc.Header.LargeHeader = "Four Regions";
    sc.Header.PyramidExtent = 0;  // automatic: the largest cell is 200 + 300
    scale = ComputePyramidScale(sc, sc.Result);
    EXPECT_EQ(scale.ExtentLabel, "510");
    RecordingSurface surface(1000, 500);
    DrawPyramidChart(surface, sc, sc.Result, StateSelection::All(), 1995, scale, settings);
    const auto& ops = surface.Ops();
    EXPECT_EQ(ops.front().Op, Kind::Clear);
    const std::vector<std::string> texts = {"Four Regions", "Small", "Males", "Females",
                                            "1995",         "510",   "510"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(ops[1 + i].Text, texts[i]) << i;
    // The total of all states at time point 1: 2 states · (200 or 300 + 7 · 10).
    const RecordedOp* total = surface.FindText("Population:  640");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->Rect, (PixelRect{0, 450, 1000, 500}));
    EXPECT_TRUE(total->Layout.WordWrap);
    EXPECT_EQ(surface.FindText("1995")->Layout, (TextLayout{TextAlign::Right, true, false}));
    // Both halves draw the legend.
    int names = 0;
    for (const auto& op : ops)
        names += op.Text == "State1";
    EXPECT_EQ(names, 2);
}

TEST_F(PyramidFixture, EachDrawReadsTheHalvesAnewButKeepsTheStartUpAgeLabelSlots) {
    test::TempSettings file(kHalves);
    settings.SettingsPath = file.Path();
    const test::ChartScenario sc = TwoStates(200, 300);
    auto draw = [&] {
        RecordingSurface surface(1000, 500);
        DrawPyramidChart(surface, sc, sc.Result, StateSelection::All(), 1990, scale, settings);
        return surface;
    };
    const RecordingSurface before = draw();
    file.Write("[ROZ Population Projections]\nPopMalesPosition=0,10,30,90\nPopFemalesPosition=50,20,80,84\n");
    const RecordingSurface after = draw();
    EXPECT_EQ(before.OfKind(Kind::Box)[0].X1, 100);
    EXPECT_EQ(after.OfKind(Kind::Box)[0].X1, 0);  // the males half moved at the next drawing
    EXPECT_EQ(after.OfKind(Kind::Box)[0].Y1, 50);
    EXPECT_EQ(before.FindText("G1")->Rect, after.FindText("G1")->Rect);  // labels keep the start-up slots
}

TEST_F(PyramidFixture, PrintedPageDrawsTextsOnOneLineAndTheLegendOnce) {
    test::TempSettings file(kHalves);
    settings.SettingsPath = file.Path();
    const test::ChartScenario sc = TwoStates(200, 300);
    scale = ComputePyramidScale(sc, sc.Result);
    RecordingSurface page(1000, 500, false);
    DrawPyramidPage(page, sc, sc.Result, StateSelection::All(), 1990, scale, settings);
    EXPECT_TRUE(page.OfKind(Kind::Clear).empty());
    const auto texts = page.OfKind(Kind::Text);
    int names = 0;
    for (const auto& t : texts) {
        EXPECT_FALSE(t.Layout.WordWrap) << t.Text;
        names += t.Text == "State1";
    }
    EXPECT_EQ(names, 1);
    EXPECT_EQ(page.FindText("1990")->Layout.Align, TextAlign::Right);
}

TEST(AgeLabelStep, SmallestOfOneTwoFiveTenTwentyThatHoldsALine) {
    struct Case {
        double lineHeight;
        int slot;
        int step;
    };
    const Case cases[] = {
        {15, 15, 1}, {15.1, 15, 2}, {15, 8, 2},   {15, 7, 5},  {15, 3, 5},   {14.9, 1, 20},
        {15, 2, 10}, {15, 1, 20},   {100, 1, 20}, {15, 0, 20}, {15, -4, 20}, {0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgeLabelStep(c.lineHeight, c.slot), c.step) << c.lineHeight << " " << c.slot;
}

// Which age groups (from 1) keep their labels: on the 1000 × 500 surface the
// label font of 10 points is 15.3 pixels high (recording surface) and the
// male half 320 pixels.
TEST_F(PyramidFixture, OnlyEveryKthAgeLabelWhereTheSlotsAreThin) {
    struct Case {
        int ageGroups;
        int step;  // 320 / A pixels per slot against 15.3 for a line
        std::vector<int> labelled;
    };
    auto every = [](int step, int last) {
        std::vector<int> groups;
        for (int a = 1; a <= last; a += step)
            groups.push_back(a);
        return groups;
    };
    std::vector<int> sixtyFour = every(5, 56);  // 61 stands too close to the last group, 64
    sixtyFour.push_back(64);
    const Case cases[] = {
        {16, 1, every(1, 16)},      // 20-pixel slots
        {20, 1, every(1, 20)},      // 16 pixels: just enough
        {21, 2, every(2, 21)},      // 15 pixels
        {64, 5, sixtyFour},         // 5 pixels
        {101, 10, every(10, 101)},  // single years 0 to 100+: 3 pixels
    };
    for (const Case& c : cases) {
        const test::ChartScenario sc =
            test::MakeScenario(1, c.ageGroups, 1, 1990, 1991, [](int, int, int, int) { return 1.0; });
        RecordingSurface screen(1000, 500);
        const ChartContext chart{screen, ChartMapping::Screen(1000, 500), settings, keys};
        DrawAgeLabels(chart, sc);
        std::vector<int> drawn;
        for (const RecordedOp& op : screen.OfKind(Kind::Text))
            drawn.push_back(std::stoi(op.Text.substr(1)));  // "G7" labels group 7
        EXPECT_EQ(drawn, c.labelled) << c.ageGroups;
        // Neighbouring labels stand at least one line apart.
        const auto labels = screen.OfKind(Kind::Text);
        const double line = screen.LineHeight(labels.front().Font);
        for (std::size_t i = 1; i < labels.size(); ++i) {
            const double below = (labels[i - 1].Rect.Top + labels[i - 1].Rect.Bottom) / 2.0;
            const double above = (labels[i].Rect.Top + labels[i].Rect.Bottom) / 2.0;
            EXPECT_GE(below - above, line) << c.ageGroups << " " << labels[i].Text;
        }
    }
}

TEST_F(PyramidFixture, ThinnedAgeLabelsGetRectanglesTallEnoughOnScreenAndPaper) {
    const test::ChartScenario sc =
        test::MakeScenario(1, 101, 1, 1990, 1991, [](int, int, int, int) { return 1.0; });
    RecordingSurface screen(1000, 500);
    DrawAgeLabels(ChartContext{screen, ChartMapping::Screen(1000, 500), settings, keys}, sc);
    // Slots of 3 pixels, every tenth label: the slot of the group widened by
    // five slots each way, centred where the group's slot is.
    const RecordedOp* first = screen.FindText("G1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Rect, (PixelRect{400, 420 - 3 - 15, 500, 420 + 15}));
    EXPECT_EQ(screen.FindText("G101")->Rect, (PixelRect{400, 420 - 303 - 15, 500, 420 - 300 + 15}));
    EXPECT_EQ(screen.FindText("G2"), nullptr);

    // The same on paper, where the label font is 3.45 points at 300 pixels
    // per inch: 16.5 pixels against the same 3-pixel slots.
    RecordingSurface page(1000, 500, false);
    DrawAgeLabels(ChartContext{page, ChartMapping::Page(page, keys, "DejaVu Sans"), settings, keys}, sc);
    const auto paper = page.OfKind(Kind::Text);
    ASSERT_EQ(paper.size(), 11u);
    EXPECT_EQ(paper.front().Text, "G1");
    EXPECT_EQ(paper.back().Text, "G101");
    EXPECT_EQ(paper.front().Rect, (PixelRect{400, 420 - 3 - 15, 500, 420 + 15}));
    EXPECT_GE(paper.front().Rect.Height(), page.LineHeight(paper.front().Font));
}

// The numbers of the pyramid and the graph in each kind of grouping: one
// byte, or the two- and three-byte no-break spaces of many locales.
TEST(ChartNumbers, GroupedWithTheLocalesSeparator) {
    struct Case {
        char decimal;
        const char* grouping;
        const char* total;      // "Population:  " + 4,659,998
        const char* extent;     // 999,999
        const char* extentMln;  // 2,500,000
        const char* value;      // graph label 1 of a scale of 4,300,000
        const char* valueMln;   // graph label 2 of 6,100,000
    };
    const Case cases[] = {
        {'.', ",", "4,659,998", "999,999", "2.5 Mln", "860,000", "2.44 Mln"},
        {',', ".", "4.659.998", "999.999", "2,5 Mln", "860.000", "2,44 Mln"},
        {',', "\u00A0", "4\u00A0659\u00A0998", "999\u00A0999", "2,5 Mln", "860\u00A0000", "2,44 Mln"},
        {',', "\u202F", "4\u202F659\u202F998", "999\u202F999", "2,5 Mln", "860\u202F000", "2,44 Mln"},
    };
    test::ChartScenario sc = test::MakeScenario(1, 1, 5, 1990, 1995, [](int, int, int, int) { return 1.0; });
    sc.Result.PopulationTotals[WholeTotalPosition(sc.Dims(), 0)] = 4659998;
    for (const Case& c : cases) {
        test::SeparatorGuard guard(c.decimal, std::string_view(c.grouping));
        EXPECT_EQ(PyramidTotalText(sc, sc.Result, 0), std::string("Population:  ") + c.total) << c.grouping;
        EXPECT_EQ(ExtentLabelText(999999), c.extent);
        EXPECT_EQ(ExtentLabelText(2500000), c.extentMln);
        EXPECT_EQ(TotalsValueLabelText(4300000, 1), c.value);
        EXPECT_EQ(TotalsValueLabelText(6100000, 2), c.valueMln);
    }
}

}  // namespace
}  // namespace roz
