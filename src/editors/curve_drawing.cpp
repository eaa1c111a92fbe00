/*
 * Paints the curve area from back to front: the background, then the first period's curve as the
 * reference, then the current period's curve over it. DrawEditorCurve reads the values through the
 * view's edits and places them with the view's own axis.
 */
#include "curve_drawing.h"

#include <vector>

#include "curve_geometry.h"
#include "curve_view.h"
#include "parameter_edits.h"
#include "surface.h"
#include "value_axis.h"

namespace roz {

void DrawEditorCurve(const CurveView& view, Surface& surface, int period, bool highlighted) {
    const int w = surface.Width(), h = surface.Height();
    const int points = view.VisiblePoints();
    const RgbColor pen = highlighted ? kCurrentCurveColor : kReferenceCurveColor;
    // A negative count is taken as 0, since cast to size_t it would ask for a huge vector.
    std::vector<PointF> at(std::size_t(std::max(0, points)));
    for (int i = 0; i < points; ++i) {
        const double value = view.Edits().Value(period, view.FirstVisibleAge() + i);
        at[std::size_t(i)] = {double(PointColumnX(i, w, points)),
                              double(h - 2 - AxisPixel(value, h - 4, view.Axis()))};
    }
    for (std::size_t i = 1; i < at.size(); ++i)
        surface.Line(at[i - 1].X, at[i - 1].Y, at[i].X, at[i].Y, pen, CurveView::kLineWidth);
    // The squares go on top of every line that meets at their point.
    if (highlighted)
        for (const PointF& p : at)
            surface.Box(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2, Fill{kWhite, 0}, pen);
}

void DrawEditorCurves(const CurveView& view, Surface& surface, RgbColor background) {
    surface.Clear(background);
    // With nothing selected the area keeps the plain background.
    if (view.Edits().SelectedItem() < 0)
        return;
    DrawEditorCurve(view, surface, 0, false);
    // Drawn last so that it covers the grey curve where they meet, and entirely when the current
    // period is 0.
    DrawEditorCurve(view, surface, view.Edits().CurrentPeriod(), true);
}

}  // namespace roz
