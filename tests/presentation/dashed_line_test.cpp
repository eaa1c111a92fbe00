/*
 * Tests how a polyline is cut into dashes and how these are drawn. DashSegments returns the pieces
 * as pairs of points in the line's order, beginning with a dash at its first point, and
 * DrawDashedPolyline draws one line for each piece. The cutting is checked by exact coordinates,
 * the drawing by reading the lines back from a recording surface.
 */
#include "dashed_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "recording_surface.h"

namespace roz {
namespace {

using Dashes = std::vector<std::pair<PointF, PointF>>;

TEST(DashSegments, DashesAndGapsAlongALine) {
    const std::vector<PointF> line = {{0, 0}, {30, 0}};
    // Dash 8 and gap 5 repeat every 13, so dashes start at 0, 13 and 26, and the last is cut to 4
    // at the line's end.
    EXPECT_EQ(DashSegments(line, 8, 5), (Dashes{{{0, 0}, {8, 0}}, {{13, 0}, {21, 0}}, {{26, 0}, {30, 0}}}));
    // Backwards and upwards alike.
    const std::vector<PointF> up = {{5, 20}, {5, 0}};
    EXPECT_EQ(DashSegments(up, 8, 5), (Dashes{{{5, 20}, {5, 12}}, {{5, 7}, {5, 0}}}));
}

// The pattern runs on over the corners of a step line: a dash that turns
// one is a piece on each side, a gap that turns one goes on after it.
TEST(DashSegments, ThePatternRunsOnOverCorners) {
    const std::vector<PointF> step = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    // Measured along the line, dashes run 0–6, 8–14, 16–22 and 24–30; the two that cross the
    // corners at 10 and 20 are split there, which makes six pieces of four dashes.
    EXPECT_EQ(DashSegments(step, 6, 2), (Dashes{{{0, 0}, {6, 0}},
                                                {{8, 0}, {10, 0}},
                                                {{10, 0}, {10, 4}},
                                                {{10, 6}, {10, 10}},
                                                {{10, 10}, {12, 10}},
                                                {{14, 10}, {20, 10}}}));
    // A point repeated (an empty group's step) changes nothing.
    const std::vector<PointF> repeated = {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {20, 10}};
    EXPECT_EQ(DashSegments(repeated, 6, 2), DashSegments(step, 6, 2));
}

TEST(DashSegments, NoPatternOrAnAbsurdLengthDrawsTheSegmentsWhole) {
    const std::vector<PointF> step = {{0, 0}, {10, 0}, {10, 10}};
    const Dashes whole = {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [dash, gap] : {std::pair{0.0, 4.0}, {7.0, -1.0}, {nan, 4.0}, {7.0, HUGE_VAL}})
        EXPECT_EQ(DashSegments(step, dash, gap), whole) << dash << " " << gap;
    // A pattern of 11 over this length would need some 1e299 dashes, so the segment comes back
    // whole. A single point has no segment at all.
    const std::vector<PointF> far = {{0, 0}, {1e300, 0}};
    EXPECT_EQ(DashSegments(far, 7, 4).size(), 1u);
    EXPECT_TRUE(DashSegments(std::vector<PointF>{{1, 1}}, 7, 4).empty());
}

TEST(DrawDashedPolyline, OneLineOfTheColourAndWidthPerDash) {
    RecordingSurface surface(100, 100);
    const std::vector<PointF> line = {{0, 50}, {30, 50}};
    DrawDashedPolyline(surface, line, 0x123456, 3, 8, 5);
    const std::vector<RecordedOp> lines = surface.OfKind(RecordedOp::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (const RecordedOp& op : lines) {
        EXPECT_EQ(op.Color, RgbColor(0x123456));
        EXPECT_EQ(op.LineWidth, 3);
        EXPECT_EQ(op.Y1, 50);
    }
    EXPECT_EQ(lines[1].X1, 13);
}

}  // namespace
}  // namespace roz
