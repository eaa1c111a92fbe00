#include "painter_surface.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "numeric_helpers.h"

namespace roz {

namespace {

// Coordinates far outside any page are held back so that Qt never sees
// overflowing integers; non-finite ones make a shape be skipped.
constexpr double kCoordinateLimit = 1e6;

bool Finite(double v) {
    return std::isfinite(v);
}

// Callers must rule out non-finite values first, since a NaN passes through the clamp unchanged.
int Pixel(double v) {
    return RoundHalfEven(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

// Red sits in the lowest byte, then green, then blue: 0x0000FF is pure red.
QColor ToQColor(RgbColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QColor FillColor(const Fill& fill) {
    QColor colour = ToQColor(fill.Color);
    colour.setAlpha(std::clamp(fill.Opacity, 0, 255));
    return colour;
}

// Hatched fills are drawn as lines clipped to the area rather than with
// Qt's pattern brushes, whose 8-pixel cells would shrink to a grey tint on a
// page of 300 dpi: the lines stay 8 screen pixels apart on every device, and
// lines of neighbouring areas continue across their common edge.
void DrawHatch(QPainter& painter, const QPainterPath& area, int hatch, const QColor& colour, double scale) {
    // On a page of 300 dpi the scale is 3.125, so lines are 25 pixels apart and 2 wide; at scale 1
    // they are 8 apart and 1 wide.
    const double s = 8 * scale;
    const QRectF br = area.boundingRect();
    const double l = br.left(), t = br.top(), r = br.right(), b = br.bottom();
    QPen pen(colour);
    pen.setWidth(std::max(1, static_cast<int>(std::lround(scale * 0.6))));
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    // The loops below draw lines across the whole bounding rectangle and rely on this clip to cut
    // them to the shape. Intersecting keeps a clip the caller has already set.
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setPen(pen);
    // Values 6 and 7 combine two directions. A value outside 2 to 7 draws no lines.
    const bool horizontal = hatch == 2 || hatch == 6;
    const bool vertical = hatch == 3 || hatch == 6;
    const bool upward = hatch == 4 || hatch == 7;    // "/": lower left to upper right
    const bool downward = hatch == 5 || hatch == 7;  // "\": upper left to lower right
    // Lines start at a multiple of the spacing, not at the area's edge, which is what makes them
    // meet across neighbouring areas. With a spacing of 8 and a top of 13 the first line is at 8
    // and is clipped away, the next at 16.
    if (horizontal)
        for (double y = std::floor(t / s) * s; y <= b; y += s)
            painter.drawLine(QPointF(l, y), QPointF(r, y));
    if (vertical)
        for (double x = std::floor(l / s) * s; x <= r; x += s)
            painter.drawLine(QPointF(x, t), QPointF(x, b));
    // The sum c runs from the upper left corner's to the lower right corner's. For an area from
    // (0, 0) to (20, 10) and a spacing of 8 the lines are c = 0, 8, 16 and 24.
    if (upward)  // x + y = c
        for (double c = std::floor((l + t) / s) * s; c <= r + b; c += s)
            painter.drawLine(QPointF(c - b, b), QPointF(c - t, t));
    // Here the difference runs from the lower left corner's to the upper right corner's, so the
    // whole rectangle is swept.
    if (downward)  // x - y = c
        for (double c = std::floor((l - b) / s) * s; c <= r - t; c += s)
            painter.drawLine(QPointF(c + t, t), QPointF(c + b, b));
    painter.restore();
}

// The chart font as Qt draws it; nullopt for a size that cannot be drawn.
std::optional<QFont> ToQFont(const ChartFont& font) {
    // Qt rejects point sizes of zero or less, so these are caught here, and callers draw nothing
    // or measure 0.
    if (!Finite(font.Points) || font.Points <= 0)
        return std::nullopt;
    QFont f(QString::fromStdString(font.Name));
    f.setPointSizeF(std::min(font.Points, 2000.0));
    f.setBold(font.Bold);
    return f;
}

// A width below 1 is raised to 1, because Qt treats a pen of width 0 as a special hairline. The
// mitred joins keep the corners of boxes square.
QPen OutlinePen(RgbColor colour, int width) {
    QPen pen(ToQColor(colour));
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

// The painter is held by reference and must outlive the surface. Its render hints and composition
// mode are changed here and not put back.
PainterSurface::PainterSurface(QPainter& painter, int width, int height, bool onScreen, bool monochrome)
    : painter_(painter), width_(width), height_(height), onScreen_(onScreen), monochrome_(monochrome) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Hatch lines keep the spacing they have on a screen of 96 dpi, so that
    // they stay visible on a page of 300 dpi.
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    // A device of less than 96 dpi keeps scale 1, so hatch lines do not crowd together.
    hatchScale_ = std::max(1.0, dpi / 96.0);
}

void PainterSurface::Clear(RgbColor color) {
    painter_.fillRect(QRect(0, 0, width_, height_), ToQColor(color));
}

void PainterSurface::Box(double x1, double y1, double x2, double y2, Fill fill, RgbColor outline) {
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2))
        return;
    // The corners may come in either order; the pyramid's male bars, for instance, pass the left
    // end first and the female bars the right end.
    const int l = Pixel(std::min(x1, x2)), r = Pixel(std::max(x1, x2));
    const int t = Pixel(std::min(y1, y2)), b = Pixel(std::max(y1, y2));
    // Both corners belong to the box, as with the classic filled box.
    if (fill.Hatch == 0) {
        painter_.fillRect(QRect(QPoint(l, t), QPoint(r, b)), FillColor(fill));
    } else {
        QPainterPath area;
        // A real-valued rectangle ends at its right and bottom edges, hence the added 1: from 10
        // to 14 it must be 5 wide to cover the same pixels as the solid fill.
        area.addRect(QRectF(l, t, r - l + 1, b - t + 1));
        DrawHatch(painter_, area, fill.Hatch, FillColor(fill), hatchScale_);
    }
    painter_.setPen(OutlinePen(outline, 1));
    painter_.setBrush(Qt::NoBrush);
    // A box one pixel wide or high has no interior to frame, so its outline becomes a line.
    // Otherwise the size is r - l without the added 1, because the one-pixel pen itself reaches
    // the far edge.
    if (l == r || t == b)
        painter_.drawLine(QPoint(l, t), QPoint(r, b));
    else
        painter_.drawRect(QRect(l, t, r - l, b - t));
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, RgbColor color, int width) {
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2))
        return;
    painter_.setPen(OutlinePen(color, width));
    painter_.drawLine(QPoint(Pixel(x1), Pixel(y1)), QPoint(Pixel(x2), Pixel(y2)));
}

// A line of several points is drawn antialiased, as its slopes are seldom
// whole pixels; dashes as a pen's custom pattern with flat ends, so that the
// pattern runs on through the corners.
void PainterSurface::Polyline(std::span<const PointF> points, RgbColor color, int width, LineDash dash) {
    if (points.size() < 2)
        return;
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) {
        if (!Finite(p.X) || !Finite(p.Y))
            return;
        line << QPointF(std::clamp(p.X, -kCoordinateLimit, kCoordinateLimit),
                        std::clamp(p.Y, -kCoordinateLimit, kCoordinateLimit));
    }
    QPen pen = OutlinePen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    const std::span<const double> pattern = DashPattern(dash);
    if (!pattern.empty()) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    }
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(line);
    painter_.restore();
}

// One non-finite point drops the whole polygon, since leaving out just that point would change its
// shape. Under the odd-even rule, parts that the outline encloses twice stay unfilled.
void PainterSurface::Polygon(std::span<const PointF> points, Fill fill, RgbColor outline) {
    if (points.size() < 2)
        return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& p : points) {
        if (!Finite(p.X) || !Finite(p.Y))
            return;
        polygon << QPointF(Pixel(p.X), Pixel(p.Y));
    }
    if (fill.Hatch == 0) {
        painter_.setPen(OutlinePen(outline, 1));
        painter_.setBrush(QBrush(FillColor(fill)));
        painter_.drawPolygon(polygon, Qt::OddEvenFill);
        painter_.setBrush(Qt::NoBrush);
    } else {
        QPainterPath area;
        area.setFillRule(Qt::OddEvenFill);
        area.addPolygon(polygon);
        // Adding a polygon to a path does not close it, so the last point is joined to the first
        // here.
        area.closeSubpath();
        DrawHatch(painter_, area, fill.Hatch, FillColor(fill), hatchScale_);
        // The outline is drawn after the hatch so that the lines end beneath it.
        painter_.setPen(OutlinePen(outline, 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolygon(polygon, Qt::OddEvenFill);
    }
}

void PainterSurface::Text(const PixelRect& rect, std::string_view text, const ChartFont& font,
                          TextLayout layout) {
    if (text.empty() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const std::optional<QFont> f = ToQFont(font);
    if (!f)
        return;
    int flags = 0;
    switch (layout.Align) {
        case TextAlign::Left:
            flags |= Qt::AlignLeft;
            break;
        case TextAlign::Centre:
            flags |= Qt::AlignHCenter;
            break;
        case TextAlign::Right:
            flags |= Qt::AlignRight;
            break;
    }
    // Wrapped text starts at the top of the rectangle even when vertical centring is asked for,
    // and it is not shortened with an ellipsis.
    flags |= layout.WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    flags |= layout.VerticalCentre && !layout.WordWrap ? Qt::AlignVCenter : Qt::AlignTop;
    const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The metrics are taken for the painter's device, as widths in pixels depend on its
    // resolution; screen metrics would cut the text at the wrong place on a page.
    if (layout.Elide && !layout.WordWrap)
        s = QFontMetricsF(*f, painter_.device()).elidedText(s, Qt::ElideRight, r.width());
    // The saved state undoes the clip, font and pen below. Without it the clip would also cut off
    // later drawing.
    painter_.save();
    painter_.setClipRect(r, Qt::IntersectClip);
    painter_.setFont(*f);
    painter_.setPen(QColor(Qt::black));
    painter_.drawText(r, flags, s);
    painter_.restore();
}

double ChartFontLineHeight(const ChartFont& font, const QPaintDevice* device) {
    const std::optional<QFont> f = ToQFont(font);
    if (!f)
        return 0.0;
    // Without a device the metrics are those of Qt's default resolution, so the result does not
    // apply to a 300 dpi page.
    return device ? QFontMetricsF(*f, device).height() : QFontMetricsF(*f).height();
}

double ChartFontTextWidth(const ChartFont& font, std::string_view text, const QPaintDevice* device) {
    const std::optional<QFont> f = ToQFont(font);
    if (!f || text.empty())
        return 0.0;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return device ? QFontMetricsF(*f, device).horizontalAdvance(s) : QFontMetricsF(*f).horizontalAdvance(s);
}

double PainterSurface::TextWidth(const ChartFont& font, std::string_view text) const {
    return ChartFontTextWidth(font, text, painter_.device());
}

double PainterSurface::LineHeight(const ChartFont& font) const {
    return ChartFontLineHeight(font, painter_.device());
}

}  // namespace roz
