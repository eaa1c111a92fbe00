#pragma once
// The one rectangle of the window and the charts: whole pixels of a window, a
// picture or a printed page, origin top left, y downward. Right and Bottom
// are the far edges, so Width() = Right − Left.

namespace roz {

struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr PixelRect OfSize(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const PixelRect&) const = default;
};

}  // namespace roz
