#pragma once
// The texts and lines of a chart that scales them with its surface (the
// projection set, the components of change): texts about 2.6 % of the height
// on screen and 2.2 % on paper, in points of the surface's resolution (96 or
// 300 dots per inch); titles a quarter larger and bold; lines one pixel on
// screen and as wide on paper.

#include <string>

#include "surface.h"

namespace roz {

struct ChartTextMetrics {
    ChartFont Text;
    ChartFont Title;
    double LineHeight = 0;
    double TitleHeight = 0;
    int LineWidth = 1;
};

// With width shares above 0 the texts are also at most that share of the
// width, on screen and on paper, for a chart that may be narrow.
ChartTextMetrics MeasureChartText(const Surface& surface, const std::string& fontName,
                                  double screenWidthShare = 0, double paperWidthShare = 0);

}  // namespace roz
