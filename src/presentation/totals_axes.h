#pragma once
// Where the total population graph puts a time point and a population inside
// its graph rectangle: the stacked areas and every overlay share these
// axes, so that a line drawn over the areas meets their edges exactly.

#include <vector>

#include "pixel_rect.h"

namespace roz {

struct TotalsAxes {
    std::vector<double> X;  // the x of each time point
    double Bottom = 0;      // the y of a population of 0
    double PerPixel = 1;    // persons per pixel upward

    double Y(double population) const;
};

// The axes of `timePoints` (at least 2) over the graph rectangle for the
// scale maximum V at its top.
TotalsAxes MakeTotalsAxes(const PixelRect& graph, int timePoints, double scaleMaximum);

}  // namespace roz
