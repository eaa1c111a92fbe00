#pragma once
// The one drawing interface of the charts. The pyramid and the total
// population graph draw everything through it, on screen and on paper; a
// QPainter implementation serves window images, PNG, SVG and PDF pages, and a
// recording implementation lets the tests check the geometry.
//
// Coordinates are pixels of the surface (screen pixels or printer pixels),
// origin top left, y downward. Colours are RGB integers
// red + 256·green + 65536·blue, as stored in scenarios and settings.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "color.h"
#include "pixel_rect.h"

namespace roz {

struct PointF {
    double X = 0;
    double Y = 0;
    bool operator==(const PointF&) const = default;
};

// How an area is filled: solid in `Color`, or (Hatch 2 to 7, the numbers of
// HatchPattern) lines of `Color` on a transparent background. Opacity 255
// covers what lies beneath; less lets it show through (0 … 255), as the
// shaded intervals over the stacked areas do.
struct Fill {
    RgbColor Color = kWhite;
    int Hatch = 0;
    int Opacity = 255;
    bool operator==(const Fill&) const = default;
};

enum class TextAlign { Left, Centre, Right };

// The pattern of a line: the scenarios of a projection set are told apart by
// colour and by dash, so that a grey-scale page still tells them apart. The
// lengths are multiples of the line's width, as pens draw them.
enum class LineDash { Solid, Dash, Dot, DashDot, DashDotDot };
// Dash and gap lengths in line widths, alternating from a dash; empty for a
// solid line.
std::span<const double> DashPattern(LineDash dash);

struct TextLayout {
    TextAlign Align = TextAlign::Left;
    bool WordWrap = false;        // several lines from the top; else one line
    bool VerticalCentre = false;  // one line centred vertically (else at the top)
    bool Elide = false;           // one line cut with "…" to the rectangle's width
    bool operator==(const TextLayout&) const = default;
};

// A font as the surface draws it: face name, size in points (of the
// surface's resolution), bold.
struct ChartFont {
    std::string Name;
    double Points = 12;
    bool Bold = false;
    bool operator==(const ChartFont&) const = default;
};

class Surface {
  public:
    virtual ~Surface() = default;

    virtual int Width() const = 0;        // pixels
    virtual int Height() const = 0;       // pixels
    virtual bool OnScreen() const = 0;    // false: a printed page
    virtual bool Monochrome() const = 0;  // a printer of two colours or fewer

    // Fills the whole surface.
    virtual void Clear(RgbColor color) = 0;
    // A box with corners (x1, y1) and (x2, y2), both included, filled and
    // outlined 1 pixel wide in `outline`.
    virtual void Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, RgbColor color, int width) = 0;
    // An open line through the points in `dash`, the pattern running on
    // through the corners. By default drawn as the dashes' own segments
    // through Line, so that every surface can draw it; a painter draws it
    // with a pen of that style.
    virtual void Polyline(std::span<const PointF> points, RgbColor color, int width, LineDash dash);
    // A closed polygon, filled by the even-odd rule and outlined 1 pixel wide.
    virtual void Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) = 0;
    // UTF-8 text in black inside `rect`, clipped to it.
    virtual void Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                      TextLayout layout) = 0;
    // The height of one line of text in `font` (ascent and descent), in
    // pixels of the surface.
    virtual double LineHeight(const ChartFont& font) const = 0;
    // The width of one line of text in `font`, in pixels of the surface, as
    // the surface will draw it (a page measures with the printer's font).
    virtual double TextWidth(const ChartFont& font, std::string_view text) const = 0;
};

}  // namespace roz
