#pragma once
// The editor's curve area drawn through a Surface: the first period's curve
// in grey as the reference, and the current period's curve in black with a
// white square at every point, over the visible age groups.

#include "color.h"

namespace roz {

class CurveView;
class Surface;

inline constexpr RgbColor kReferenceCurveColor = MakeRgb(128, 128, 128);
inline constexpr RgbColor kCurrentCurveColor = MakeRgb(0, 0, 0);

// Clears the surface to `background` and draws both curves of the
// selection the view shows on its value axis. The surface is the curve
// area: its width and height are W and H of the point positions.
void DrawEditorCurves(const CurveView& view, Surface& surface, RgbColor background);

// One period's visible curve; highlighted: black with squares, else grey.
void DrawEditorCurve(const CurveView& view, Surface& surface, int period, bool highlighted);

}  // namespace roz
