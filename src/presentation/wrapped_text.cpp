/*
 * Turns a text into lines that fit a pixel width and draws them. WrapText calls WrapTextLines
 * again for each smaller font, because a change of size changes the measured widths, and stops at
 * the first font that needs few enough lines. The lines therefore belong to the font stored beside
 * them, and DrawWrappedText uses that pair without measuring widths again.
 */
#include "wrapped_text.h"

#include <algorithm>
#include <cmath>

namespace roz {

namespace {

// The words are views into the text, so its characters must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (i < text.size()) {
        while (i < text.size() && blank(text[i]))
            ++i;
        std::size_t end = i;
        while (end < text.size() && !blank(text[end]))
            ++end;
        if (end > i)
            words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// The shrinking steps of a text that needs more lines than it has.
constexpr double kShrinkSteps[] = {1.0, 0.9, 0.8, 0.7};

}  // namespace

std::vector<std::string> WrapTextLines(const Surface& surface, const ChartFont& font, std::string_view text,
                                       double width) {
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view word : Words(text)) {
        std::string longer = line;
        if (!longer.empty())
            longer += ' ';
        longer += word;
        // An empty line takes its word unmeasured; otherwise a word wider than the width would
        // push an empty line ahead of it.
        if (line.empty() || surface.TextWidth(font, longer) <= width) {
            line = std::move(longer);
            continue;
        }
        lines.push_back(std::move(line));
        line.assign(word);
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

WrappedText WrapText(const Surface& surface, const ChartFont& font, std::string_view text, double width,
                     int maxLines, bool wholePoints) {
    // At least one line is allowed, which keeps most - 1 and back() below valid.
    const std::size_t most = std::size_t(std::max(1, maxLines));
    WrappedText wrapped;
    for (double step : kShrinkSteps) {
        wrapped.Font = font;
        // The first step keeps the given size unrounded. In whole points, 8 becomes 7, 6 and 6
        // (from 7.2, 6.4 and 5.6).
        if (step != 1.0)
            wrapped.Font.Points =
                wholePoints ? std::max(1.0, std::round(font.Points * step)) : font.Points * step;
        wrapped.Lines = WrapTextLines(surface, wrapped.Font, text, width);
        if (wrapped.Lines.size() <= most)
            return wrapped;
    }
    // The smallest font still needs more lines: the rest goes on the last.
    std::string rest;
    for (std::size_t i = most - 1; i < wrapped.Lines.size(); ++i) {
        if (!rest.empty())
            rest += ' ';
        rest += wrapped.Lines[i];
    }
    wrapped.Lines.resize(most);
    wrapped.Lines.back() = std::move(rest);
    wrapped.Cut = true;
    return wrapped;
}

void DrawWrappedText(Surface& surface, const PixelRect& rect, const WrappedText& text, TextAlign align) {
    double lineHeight = surface.LineHeight(text.Font);
    if (!std::isfinite(lineHeight) || lineHeight <= 0)
        lineHeight = 1;
    for (std::size_t i = 0; i < text.Lines.size(); ++i) {
        // Each edge is computed from the unrounded height, so rounding errors do not add up: at
        // 12.4 the tops are 0, 12, 25 and the bottoms 13, 25, 38.
        const int top = rect.Top + int(std::lround(double(i) * lineHeight));
        const int bottom = rect.Top + int(std::ceil(double(i + 1) * lineHeight));
        const bool last = i + 1 == text.Lines.size();
        const TextLayout layout{align, false, false, last && text.Cut};
        surface.Text({rect.Left, top, rect.Right, bottom}, text.Lines[i], text.Font, layout);
    }
}

}  // namespace roz
