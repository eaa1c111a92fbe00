#include "overlay_style.h"

namespace roz {

namespace {
// A middle grey with a touch of blue: laid over a light area it darkens it,
// over a dark one it lightens it, so the bands show over every state colour.
constexpr RgbColor kBandColor = MakeRgb(124, 130, 150);
constexpr RgbColor kBandEdge = MakeRgb(84, 88, 104);
}  // namespace

OverlayStyle OverlayStyleOf(const ChartContext& chart) {
    const bool onScreen = chart.Mapping.OnScreen();
    const bool mono = !onScreen && chart.Target.Monochrome();
    // 2 pixels on screen; the same width on a page of 300 dpi.
    const int wide = onScreen ? 2 : 6;
    const int thin = onScreen ? 1 : 3;
    OverlayStyle style;
    if (mono) {
        style.Band95 = Fill{kBlack, 0, 56};
        style.Band80 = Fill{kBlack, 0, 72};
        style.BandEdge = kBlack;
        style.MedianColor = kBlack;
        style.PyramidBand = Fill{MakeRgb(190, 190, 190), 0, 255};
        style.PyramidBandOutline = kBlack;
        style.WhiskerColor = kBlack;
    } else {
        style.Band95 = Fill{kBandColor, 0, 96};
        style.Band80 = Fill{kBandColor, 0, 96};
        style.BandEdge = kBandEdge;
        style.MedianColor = MakeRgb(16, 16, 16);
        style.PyramidBand = Fill{MakeRgb(206, 212, 228), 0, 255};
        style.PyramidBandOutline = MakeRgb(150, 156, 178);
        style.WhiskerColor = MakeRgb(24, 24, 40);
    }
    style.MedianWidth = wide;
    style.MedianHalo = mono ? kWhite : MakeRgb(250, 250, 250);
    style.WhiskerWidth = thin;
    return style;
}

}  // namespace roz
