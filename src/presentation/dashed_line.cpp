#include "dashed_line.h"

#include <algorithm>
#include <cmath>

namespace roz {

std::vector<std::pair<PointF, PointF>> DashSegments(std::span<const PointF> points, double dash, double gap) {
    std::vector<std::pair<PointF, PointF>> dashes;
    const bool patterned = std::isfinite(dash) && std::isfinite(gap) && dash > 0 && gap > 0;
    const double period = dash + gap;
    double travelled = 0;  // along the polyline, at the start of the segment
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF a = points[i - 1], b = points[i];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y);
        if (!std::isfinite(length) || length <= 0)
            continue;
        // A line of more than a million dashes cannot be on any page: solid.
        if (!patterned || length / period > 1e6) {
            dashes.push_back({a, b});
            continue;
        }
        auto at = [&](double t) {
            return PointF{a.X + (b.X - a.X) * t / length, a.Y + (b.Y - a.Y) * t / length};
        };
        double t = 0;
        while (t < length) {
            const double phase = std::fmod(travelled + t, period);
            // (Within rounding of a dash's end, the gap has begun.)
            if (phase < dash - 1e-9) {
                const double end = std::min(length, t + dash - phase);
                dashes.push_back({at(t), end >= length ? b : at(end)});
                t = end;
            } else {
                t += period - phase;
            }
        }
        travelled += length;
    }
    return dashes;
}

void DrawDashedPolyline(Surface& surface, std::span<const PointF> points, RgbColor color, int width,
                        double dash, double gap) {
    for (const auto& [from, to] : DashSegments(points, dash, gap))
        surface.Line(from.X, from.Y, to.X, to.Y, color, width);
}

}  // namespace roz
