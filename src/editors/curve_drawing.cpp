#include "curve_drawing.h"

#include <vector>

#include "curve_geometry.h"
#include "parameter_editor.h"
#include "surface.h"
#include "value_axis.h"

namespace roz {

void DrawEditorCurve(const ParameterEditor& editor, Surface& surface, int period, bool highlighted) {
    const int w = surface.Width(), h = surface.Height();
    const int points = editor.VisiblePoints();
    const RgbColor pen = highlighted ? kCurrentCurveColor : kReferenceCurveColor;
    std::vector<PointF> at(std::size_t(std::max(0, points)));
    for (int i = 0; i < points; ++i) {
        const double value = editor.Value(period, editor.FirstVisibleAge() + i);
        at[std::size_t(i)] = {double(PointColumnX(i, w, points)),
                              double(h - 2 - AxisPixel(value, h - 4, editor.Axis()))};
    }
    for (std::size_t i = 1; i < at.size(); ++i)
        surface.Line(at[i - 1].X, at[i - 1].Y, at[i].X, at[i].Y, pen, ParameterEditor::kLineWidth);
    // The squares go on top of every line that meets at their point.
    if (highlighted)
        for (const PointF& p : at)
            surface.Box(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2, Fill{kWhite, 0}, pen);
}

void DrawEditorCurves(const ParameterEditor& editor, Surface& surface, RgbColor background) {
    surface.Clear(background);
    if (editor.SelectedItem() < 0)
        return;
    DrawEditorCurve(editor, surface, 0, false);
    DrawEditorCurve(editor, surface, editor.CurrentPeriod(), true);
}

}  // namespace roz
