// The curve area's drawing, recorded: the grey reference curve of the first
// period under the black current one, squares on top of the lines.
#include "curve_drawing.h"

#include <gtest/gtest.h>

#include "curve_view.h"
#include "parameter_edits.h"
#include "recording_surface.h"
#include "scenario_builder.h"
#include "separator_guard.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

// Rates grow with age group and period, 0.01 · (a + 1) · (p + 1), so the curves differ in height:
// 0.01 … 0.04 in the first period, 0.03 … 0.12 in the third.
Scenario Rising() {
    Scenario sc = test::EmptyScenario(5, 4, 1, 3);
    const Dimensions d = sc.Dims();
    for (int p = 0; p < d.P; ++p)
        for (int a = 0; a < d.A; ++a)
            sc.FertilityRates[FertilityPosition(d, 0, p, a)] = 0.01 * (a + 1) * (p + 1);
    return sc;
}

TEST(CurveDrawingTest, ReferenceThenCurrentCurveWithSquaresOnTop) {
    const test::SeparatorGuard guard('.', ',');
    const Scenario sc = Rising();
    ParameterEdits e(sc, ParameterKind::Fertility);
    const CurveView view(e);
    // Scrolled after the view was made, so the drawing has to follow the commands' present period
    // and not the one the view began with.
    e.ScrollPeriod(2000);  // period 2: the axis runs to its 0.12
    RecordingSurface surface(400, 104);
    DrawEditorCurves(view, surface, MakeRgb(250, 250, 250));
    const std::vector<RecordedOp>& ops = surface.Ops();
    // One clear, then four points joined by three lines for each of the two curves, then four
    // squares. The loops below index into this order, so the count must hold first.
    ASSERT_EQ(ops.size(), 1u + 3 + 3 + 4);
    EXPECT_EQ(ops[0].Op, Kind::Clear);
    EXPECT_EQ(ops[0].Area.Color, MakeRgb(250, 250, 250));
    // Points at x = 50, 150, 250, 350; y = H − 2 − value / 0.12 · (H − 4).
    const double referenceY[] = {94, 85, 77, 69};  // 0.01 … 0.04: 8.3, 16.7, 25, 33.3 pixels up
    // With H = 104 the value 0.12 rises 100 pixels: 0.06 gives 102 − 50 = 52, and 0.12 reaches the
    // top at 2.
    const double currentY[] = {77, 52, 27, 2};     // 0.03 … 0.12
    for (int i = 0; i < 3; ++i) {
        const RecordedOp& grey = ops[std::size_t(1 + i)];
        EXPECT_EQ(grey.Op, Kind::Line);
        EXPECT_EQ(grey.Color, kReferenceCurveColor);
        EXPECT_EQ(grey.LineWidth, 2);
        EXPECT_EQ(grey.X1, 50 + 100 * i);
        EXPECT_EQ(grey.Y1, referenceY[i]);
        EXPECT_EQ(grey.X2, 150 + 100 * i);
        EXPECT_EQ(grey.Y2, referenceY[i + 1]);
        const RecordedOp& black = ops[std::size_t(4 + i)];
        EXPECT_EQ(black.Op, Kind::Line);
        EXPECT_EQ(black.Color, kCurrentCurveColor);
        EXPECT_EQ(black.Y1, currentY[i]);
        EXPECT_EQ(black.Y2, currentY[i + 1]);
    }
    for (int i = 0; i < 4; ++i) {
        // Operations 7 … 10, after both curves. The squares follow the black curve's heights; the
        // grey one has none.
        const RecordedOp& square = ops[std::size_t(7 + i)];
        EXPECT_EQ(square.Op, Kind::Box);
        EXPECT_EQ(square.Area, (Fill{kWhite, 0}));
        EXPECT_EQ(square.Color, kCurrentCurveColor);
        EXPECT_EQ(square.X1, 50 + 100 * i - 2);
        EXPECT_EQ(square.X2, 50 + 100 * i + 2);
        EXPECT_EQ(square.Y1, currentY[i] - 2);
        EXPECT_EQ(square.Y2, currentY[i] + 2);
    }
}

TEST(CurveDrawingTest, TheVisibleAgeGroupsOnly) {
    Scenario sc = test::EmptyScenario(5, 25, 1, 2);
    const Dimensions d = sc.Dims();
    // The value equals its age group, so a square's height tells which group it stands for.
    for (int a = 0; a < d.A; ++a)
        sc.MigrationValues[MigrationPosition(d, 0, 0, 0, a)] = a;
    ParameterEdits e(sc, ParameterKind::Migration);
    CurveView view(e);
    // 25 groups with 20 visible: 5 is the last scroll position, and groups 5 … 24 remain.
    view.ScrollAges(5);
    RecordingSurface surface(200, 102);  // axis 0 … 24 over 98 pixels
    DrawEditorCurves(view, surface, kWhite);
    const std::vector<RecordedOp> squares = surface.OfKind(Kind::Box);
    ASSERT_EQ(squares.size(), 20u);
    EXPECT_EQ(squares.front().X1 + 2, 5);         // column of 10 pixels
    EXPECT_EQ(squares.front().Y1 + 2, 100 - 20);  // age group 5: 5 / 24 · 98 = 20.4
    EXPECT_EQ(squares.back().Y1 + 2, 2);          // age group 24 at the top
    // Twenty points give 19 lines a curve. Both curves show the first period here and coincide,
    // yet both are drawn: 2 · 19 = 38.
    EXPECT_EQ(surface.OfKind(Kind::Line).size(), 38u);
}

}  // namespace
}  // namespace roz
