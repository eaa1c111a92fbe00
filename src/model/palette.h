#pragma once
// The 512-colour palette of the state colours.
//
// A state's colour is chosen with a scroll bar of 512 positions. Each of the
// red, green and blue components takes one of eight levels, spaced by
// kPaletteStep = 255 / 7: 0, 36, 73, 109, 146, 182, 219 and 255. Position v
// (1 to 512) encodes the levels as k = v − 1 = red + 8·green + 64·blue, so
// position 1 is black and 512 white. Colours are RGB integers
// red + 256·green + 65536·blue, as stored in the scenario.

#include "color.h"

namespace roz {

inline constexpr int kPaletteSize = 512;
inline constexpr double kPaletteStep = 255.0 / 7.0;

// The palette colour of scroll-bar position v; positions outside 1 … 512 are
// taken as the nearest end.
RgbColor PaletteColor(int v);

// The scroll-bar position of a colour: the levels of its components
// combined as red + 8·green + 64·blue + 1, each level the one QuantiseColor
// snaps to. Black gives 1, white 512; every palette colour gives its own
// position, and PaletteColor(PaletteIndex(c)) == QuantiseColor(c).
int PaletteIndex(RgbColor color);

// Snaps every component to the nearest palette level; components below
// step − 1 become 0.
RgbColor QuantiseColor(RgbColor color);

}  // namespace roz
