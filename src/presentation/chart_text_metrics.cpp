/*
 * Derives a chart's fonts, line heights and line width from the surface's size, going from pixels
 * to points; the heights are measured once the fonts are fixed.
 */
#include "chart_text_metrics.h"

#include <algorithm>
#include <cmath>

namespace roz {

ChartTextMetrics MeasureChartText(const Surface& surface, const std::string& fontName,
                                  double screenWidthShare, double paperWidthShare) {
    const bool screen = surface.OnScreen();
    const double dotsPerInch = screen ? 96.0 : 300.0;
    double pixels = surface.Height() * (screen ? 0.026 : 0.022);
    if (const double share = screen ? screenWidthShare : paperWidthShare; share > 0)
        pixels = std::min(pixels, surface.Width() * share);
    // A screen 600 high gives 15.6 pixels or 11.7 points, hence text of 11.5 and a title of 14.5.
    const double points = std::max(4.0, pixels * 72.0 / dotsPerInch);
    ChartTextMetrics m;
    m.Text = ChartFont{fontName, std::round(points * 2) / 2, false};
    m.Title = ChartFont{fontName, std::round(points * 1.25 * 2) / 2, true};
    m.LineHeight = std::max(1.0, surface.LineHeight(m.Text));
    m.TitleHeight = std::max(1.0, surface.LineHeight(m.Title));
    m.LineWidth = std::max(1, int(std::lround(dotsPerInch / 96.0)));
    return m;
}

}  // namespace roz
