/*
 * Breaks a dashed line into plain Line calls, for surfaces that do not draw dashes themselves.
 * DashPattern supplies the lengths in line widths, and Polyline walks the points with them,
 * carrying an unfinished dash or gap on round each corner.
 */
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace roz {

namespace {

// Long enough dashes to be seen at a line width of 1 on a screen, as a
// chart of several scenarios needs them.
constexpr double kDash[] = {6, 3};
constexpr double kDot[] = {1, 2.5};
constexpr double kDashDot[] = {6, 2.5, 1, 2.5};
constexpr double kDashDotDot[] = {6, 2.5, 1, 2.5, 1, 2.5};

}  // namespace

std::span<const double> DashPattern(LineDash dash) {
    switch (dash) {
        case LineDash::Solid:
            return {};
        case LineDash::Dash:
            return kDash;
        case LineDash::Dot:
            return kDot;
        case LineDash::DashDot:
            return kDashDot;
        case LineDash::DashDotDot:
            return kDashDotDot;
    }
    return {};
}

void Surface::Polyline(std::span<const PointF> points, RgbColor color, int width, LineDash dash) {
    const std::span<const double> pattern = DashPattern(dash);
    if (pattern.empty()) {
        for (std::size_t i = 1; i < points.size(); ++i)
            Line(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, color, width);
        return;
    }
    // Widths below 1 count as 1, so the dashes keep a length. At width 2, kDash gives dashes of 12
    // and gaps of 6.
    const double unit = std::max(1, width);
    std::size_t part = 0;             // the dash or gap being drawn
    double left = pattern[0] * unit;  // of it, still to go
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF a = points[i - 1], b = points[i];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        // An infinite length would keep the loop below running for ever, so the rest of the line
        // is dropped.
        if (!std::isfinite(length))
            return;
        double done = 0;
        while (done < length) {
            const double step = std::min(left, length - done);
            // Even parts are dashes, odd ones gaps.
            if (part % 2 == 0) {
                const double t1 = done / length, t2 = (done + step) / length;
                Line(a.X + (b.X - a.X) * t1, a.Y + (b.Y - a.Y) * t1, a.X + (b.X - a.X) * t2,
                     a.Y + (b.Y - a.Y) * t2, color, width);
            }
            done += step;
            left -= step;
            // The tolerance absorbs rounding from the subtractions, which could otherwise leave a
            // sliver of a dash to draw.
            if (left <= 1e-9) {
                part = (part + 1) % pattern.size();
                left = pattern[part] * unit;
            }
        }
    }
}

}  // namespace roz
