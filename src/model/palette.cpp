#include "palette.h"

#include <algorithm>
#include <cmath>

#include "numeric_helpers.h"

namespace roz {

namespace {

// The palette level (0 … 7) nearest to a component; components below
// step − 1 count as level 0.
int Level(int component) {
    if (component < kPaletteStep - 1)
        return 0;
    return RoundHalfEven(component / kPaletteStep);
}

}  // namespace

RgbColor PaletteColor(int v) {
    const int k = std::clamp(v, 1, kPaletteSize) - 1;
    const int red = k % 8, green = (k % 64) / 8, blue = k / 64;
    return MakeRgb(RoundHalfEven(red * kPaletteStep), RoundHalfEven(green * kPaletteStep),
                   RoundHalfEven(blue * kPaletteStep));
}

int PaletteIndex(RgbColor color) {
    // Each component is rounded to its level before the levels are combined:
    // adding the unrounded quotients (red/step + green/step·8 + blue/step·64)
    // lets the small rounding of the levels (36 for 36.43 …) add up to whole
    // positions, so that (0, 0, 36) would give 64 — a yellow — instead of 65.
    const int index = Level(Red(color)) + 8 * Level(Green(color)) + 64 * Level(Blue(color)) + 1;
    return std::clamp(index, 1, kPaletteSize);
}

RgbColor QuantiseColor(RgbColor color) {
    const auto snap = [](int c) { return RoundHalfEven(Level(c) * kPaletteStep); };
    return MakeRgb(snap(Red(color)), snap(Green(color)), snap(Blue(color)));
}

}  // namespace roz
