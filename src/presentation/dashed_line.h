#pragma once
// A dashed line through the one drawing interface, which draws solid lines
// only: a polyline cut into dashes, the pattern running on over its corners
// so that a step line reads as one dashed line.

#include <span>
#include <utility>
#include <vector>

#include "surface.h"

namespace roz {

// The dashes of the polyline: from its first point, `dash` pixels drawn,
// `gap` left out, again and again along its whole length; a dash that
// turns a corner is one piece on each side of it. A dash or gap that is not
// positive and finite draws each segment whole.
std::vector<std::pair<PointF, PointF>> DashSegments(std::span<const PointF> points, double dash, double gap);

void DrawDashedPolyline(Surface& surface, std::span<const PointF> points, RgbColor color, int width,
                        double dash, double gap);

}  // namespace roz
