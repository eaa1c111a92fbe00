#include "palette.h"

#include <algorithm>
#include <cmath>

namespace roz {

namespace {

// Halves to even, the rounding of every decimal-to-whole conversion.
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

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
    if (word == "red") value = red;
    else if (word == "green") value = green;
    else if (word == "blue") value = blue;
    return static_cast<int>(std::clamp<long long>(value, 0, 255));
}

int32_t PaletteColor(int v) {
    const int k = std::clamp(v, 1, kPaletteSize) - 1;
    const int red = k % 8, green = (k % 64) / 8, blue = k / 64;
    return RgbColor(Nearest(red * kPaletteStep), Nearest(green * kPaletteStep), Nearest(blue * kPaletteStep));
}

int PaletteIndex(int32_t color) {
    const double red = ColorComponent(color, "red");
    const double green = ColorComponent(color, "green");
    const double blue = ColorComponent(color, "blue");
    const int index = Nearest(red / kPaletteStep + green / kPaletteStep * 8 + blue / kPaletteStep * 64 + 1);
    return std::clamp(index, 1, kPaletteSize);
}

int32_t QuantiseColor(int32_t color) {
    const auto level = [](int c) {
        if (c < kPaletteStep - 1) return 0;
        return Nearest(Nearest(c / kPaletteStep) * kPaletteStep);
    };
    return RgbColor(level(ColorComponent(color, "red")), level(ColorComponent(color, "green")),
                    level(ColorComponent(color, "blue")));
}

}  // namespace roz
