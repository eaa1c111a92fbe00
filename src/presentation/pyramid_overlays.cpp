/*
 * Draws the uncertainty interval of one age group over its finished bar. The interval's ends are
 * converted from people to pixels with the same extent as the axis, then to x positions measured
 * outward from the middle column. The light band goes first, so that the whisker stays visible on
 * top of it.
 */
#include "pyramid_overlays.h"

#include <algorithm>
#include <cmath>

#include "numeric_helpers.h"
#include "overlay_style.h"
#include "pyramid_step.h"
#include "scenario.h"

namespace roz {

namespace {

void DrawUncertainty(const ChartContext& chart, const PyramidInput& input, const PixelRect& half, int a,
                     int sex, double barLength, const UncertaintyOverlay& overlay) {
    const ScenarioHeader& h = input.Data.Header;
    const int A = h.AgeGroupCount;
    const int t = TimePointOfYear(h, input.Year, input.Data.Dims().T());
    // Age groups count from 1 here but from 0 in the table, hence a - 1.
    const std::optional<Spread> spread = overlay.Pyramid.At(sex, a - 1, t);
    if (A <= 0 || !spread)
        return;
    const bool onScreen = chart.Mapping.OnScreen();
    const OverlayStyle style = OverlayStyleOf(chart);
    const bool males = sex == 0;
    const double L = half.Left, R = half.Right;
    const double width = R - L;
    // Slots are whole pixels, and the remainder stays free at the top. With height 400 and 18
    // groups a slot is 22, so group 1 runs from Bottom - 21 to Bottom - 1.
    const int slot = static_cast<int>(std::floor(double(half.Bottom - half.Top) / A));
    const double y1 = half.Bottom + 1 - slot * a;
    const double y2 = y1 + slot - 2;
    const double E = EffectiveExtent(h.PyramidExtent, input.Scale.AutomaticExtent, onScreen);
    // With a half 200 pixels wide and an extent of 50,000, 12,500 people give 50 pixels.
    auto length = [&](double v) {
        const double len = width * v / NonZero(E);
        return onScreen ? len : RoundHalfEvenToDouble(len);
    };
    // Males grow leftward from the right edge, females rightward from the left. The max keeps the
    // upper bound from falling below the lower one, which std::clamp requires.
    auto at = [&](double len) { return std::clamp(males ? R - len : L + len, L, std::max(L, R)); };
    const double low = length(spread->Low80), high = length(spread->High80);
    // Nothing where the interval is narrower than a pixel (the first year,
    // a component turned off).
    if (!std::isfinite(low) || !std::isfinite(high) || high - low < 1)
        return;
    Surface& surface = chart.Target;
    // The band covers only what sticks out past the bar, and half a pixel or less is not worth a
    // box.
    if (high > barLength + 0.5) {
        const RgbColor outline = !onScreen || slot > 8 ? style.PyramidBandOutline : style.PyramidBand.Color;
        surface.Box(at(barLength), y1, at(high), y2, style.PyramidBand, outline);
    }
    // The whisker: across the middle, with caps a half slot high (at least
    // the line itself on the narrowest slots).
    const double middle = std::round((y1 + y2) / 2);
    // This is the reach to either side of the middle: a slot of 22 gives 5, and slots under 6 give
    // 0, so no caps.
    const double cap = std::max(0.0, std::floor((y2 - y1) / 4));
    surface.Line(at(low), middle, at(high), middle, style.WhiskerColor, style.WhiskerWidth);
    if (cap > 0) {
        surface.Line(at(low), middle - cap, at(low), middle + cap, style.WhiskerColor, style.WhiskerWidth);
        surface.Line(at(high), middle - cap, at(high), middle + cap, style.WhiskerColor, style.WhiskerWidth);
    }
}

}  // namespace

void DrawPyramidBarOverlays(const ChartContext& chart, const PyramidInput& input, const PixelRect& half,
                            int a, int sex, double barLength) {
    if (input.Overlays.Uncertainty)
        DrawUncertainty(chart, input, half, a, sex, barLength, *input.Overlays.Uncertainty);
}

}  // namespace roz
