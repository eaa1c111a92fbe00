#pragma once
// Texts that do not fit their width on one line: broken into lines between
// words, as the surface measures them, and drawn line by line. Where even
// the lines allowed cannot hold a text, the font shrinks a little, and what
// is left over after the last line allowed ends that line, cut with "…".

#include <string>
#include <string_view>
#include <vector>

#include "surface.h"

namespace roz {

// The lines of `text` broken at spaces (line breaks count as spaces) so that
// each fits `width` pixels in `font`; a word wider than the width stands
// alone on its line. No lines for a text of blanks only.
std::vector<std::string> WrapTextLines(const Surface& surface, const ChartFont& font, std::string_view text,
                                       double width);

// How a text is set in at most `maxLines` lines of `width`: its font (the
// given one, or down to 70 % of its size where that saves a line) and its
// lines; when still too long, the last line holds the whole rest of the
// text and Cut is set (it is to be drawn cut with "…").
struct WrappedText {
    ChartFont Font;
    std::vector<std::string> Lines;
    bool Cut = false;
};
WrappedText WrapText(const Surface& surface, const ChartFont& font, std::string_view text, double width,
                     int maxLines, bool wholePoints);

// Draws the lines one below the other from the top of `rect`, each one line
// high in the text's font and as wide as the rectangle, aligned as `align`
// says; the last line cut with "…" when the text was cut.
void DrawWrappedText(Surface& surface, const PixelRect& rect, const WrappedText& text, TextAlign align);

}  // namespace roz
