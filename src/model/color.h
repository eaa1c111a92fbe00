#pragma once
// Colours as the scenario files and the settings store them: one integer
// red + 256·green + 65536·blue, each component 0 … 255.

#include <algorithm>
#include <cstdint>

namespace roz {

using RgbColor = int32_t;

inline constexpr RgbColor kBlack = 0x000000;
inline constexpr RgbColor kWhite = 0xFFFFFF;

constexpr RgbColor MakeRgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

namespace color_detail {
// blue = whole part of colour / 65536 (rounded down), green = whole part of
// the rest / 256, red = what remains. A damaged file may hold colours outside
// 0 … 0xFFFFFF: their components are clamped to 0 … 255.
constexpr long long BlueUnclamped(RgbColor c) {
    const long long v = c;
    return v >= 0 ? v / 65536 : -((-v + 65535) / 65536);
}
constexpr long long Rest(RgbColor c) {
    return static_cast<long long>(c) - 65536 * BlueUnclamped(c);
}
constexpr int Clamp(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, 255));
}
}  // namespace color_detail

constexpr int Red(RgbColor c) {
    const long long rest = color_detail::Rest(c);
    return color_detail::Clamp(rest - 256 * (rest / 256));
}
constexpr int Green(RgbColor c) {
    return color_detail::Clamp(color_detail::Rest(c) / 256);
}
constexpr int Blue(RgbColor c) {
    return color_detail::Clamp(color_detail::BlueUnclamped(c));
}

}  // namespace roz
