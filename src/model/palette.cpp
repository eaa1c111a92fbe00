#include "palette.h"

#include <algorithm>
#include <cmath>

namespace roz {

namespace {

// Halves to even, the rounding of every decimal-to-whole conversion.
int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// The palette level (0 … 7) nearest to a component; components below
// step − 1 count as level 0.
int Level(int component) {
    if (component < kPaletteStep - 1)
        return 0;
    return Nearest(component / kPaletteStep);
}

}  // namespace

int ColorComponent(int32_t color, std::string_view word) {
    // blue = whole part of colour / 65536, green = whole part of the rest / 256,
    // red = what remains.
    const long long c = color;
    const long long blue = c >= 0 ? c / 65536 : -((-c + 65535) / 65536);  // floor
    const long long rest = c - 65536 * blue;
    const long long green = rest / 256;
    const long long red = rest - 256 * green;
    long long value = 0;
    if (word == "red")
        value = red;
    else if (word == "green")
        value = green;
    else if (word == "blue")
        value = blue;
    return static_cast<int>(std::clamp<long long>(value, 0, 255));
}

int32_t PaletteColor(int v) {
    const int k = std::clamp(v, 1, kPaletteSize) - 1;
    const int red = k % 8, green = (k % 64) / 8, blue = k / 64;
    return RgbColor(Nearest(red * kPaletteStep), Nearest(green * kPaletteStep), Nearest(blue * kPaletteStep));
}

int PaletteIndex(int32_t color) {
    // Each component is rounded to its level before the levels are combined:
    // adding the unrounded quotients (red/step + green/step·8 + blue/step·64)
    // lets the small rounding of the levels (36 for 36.43 …) add up to whole
    // positions, so that (0, 0, 36) would give 64 — a yellow — instead of 65.
    const int index = Level(ColorComponent(color, "red")) + 8 * Level(ColorComponent(color, "green")) +
                      64 * Level(ColorComponent(color, "blue")) + 1;
    return std::clamp(index, 1, kPaletteSize);
}

int32_t QuantiseColor(int32_t color) {
    const auto snap = [](int c) { return Nearest(Level(c) * kPaletteStep); };
    return RgbColor(snap(ColorComponent(color, "red")), snap(ColorComponent(color, "green")),
                    snap(ColorComponent(color, "blue")));
}

}  // namespace roz
