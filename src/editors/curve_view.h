#pragma once
// The parameter editor's curve view: how the edited curves stand in the
// curve area of W × H pixels. It owns the value axis (fitted to every period
// of the shown schedule, on a linear or, for mortality, a logarithmic
// scale, and grown while a point is dragged above its top), the visible age
// groups (at most 20, scrolled when there are more) and the mouse: a press
// is hit-tested against the current curve's points, and the heights of a
// drag become values on the axis the drag began on. The values themselves
// and every change of them are the ParameterEdits'.
//
// The view follows the commands' notice and sends one of its own to whoever
// shows the curves, once per change of the picture: after a command that
// changed the curves, and after the view's own changes (the age scroll bar,
// the log scale).

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor_change.h"
#include "value_axis.h"

namespace roz {

class ParameterEdits;

// What the picture's change took along besides the curves, which are drawn
// anew after every notice.
struct CurveViewChange {
    bool Axis = false;  // the value axis was fitted anew: its labels may differ
    bool Ages = false;  // other age groups are visible: their labels differ
};

class CurveView {
  public:
    static constexpr int kMaxVisiblePoints = 20;
    static constexpr int kLineWidth = 2;  // pixels, every curve
    using Listener = Listeners<CurveViewChange>::Listener;

    // Shows the commands' curves, which must outlive the view: fits the
    // value axis and opens the age scroll bar where the curve is.
    explicit CurveView(ParameterEdits& edits);
    ~CurveView();
    CurveView(const CurveView&) = delete;
    CurveView& operator=(const CurveView&) = delete;

    const ParameterEdits& Edits() const { return edits_; }

    // Listeners are told once per change of the picture, in the order they
    // subscribed.
    int Subscribe(Listener listener) { return listeners_.Subscribe(std::move(listener)); }

    // The curve area's size in pixels (W × H).
    void SetAreaSize(int width, int height);
    int AreaWidth() const { return width_; }
    int AreaHeight() const { return height_; }

    // ----- Visible age groups -----
    // The age scroll bar, shown only when there are more than 20 age groups.
    // It opens where the curve is: at the first age group with a value other
    // than 0 in any period of the selection, unless every such value is
    // visible from age group 0 already.
    int VisiblePoints() const { return visiblePoints_; }
    bool AgeScrollShown() const;
    int AgeScrollMaximum() const;
    int FirstVisibleAge() const { return firstAge_; }
    void ScrollAges(int first);
    // The labels of the visible age groups, first visible one first.
    std::vector<std::string> VisibleAgeLabels() const;

    // ----- Value axis -----
    // The value axis of the selection over all periods: fertility and
    // mortality 0 to the largest value, migration the smallest to the
    // largest, transitions 0 to the next nice maximum above the largest rate
    // but at most 1. While a point is dragged above the axis top the axis
    // grows to the next nice maximum above it. Fitted whenever the commands
    // say the range changed (UpdateValueScale).
    void UpdateValueScale();
    double ScaleMinimum() const { return axis_.Low; }
    double ScaleMaximum() const { return axis_.High; }
    const ValueAxis& Axis() const { return axis_; }
    // Mortality can be shown on a logarithmic axis of five decades.
    bool LogScaleOffered() const;
    bool LogScale() const { return logScale_; }
    void SetLogScale(bool on);
    // The six axis labels, bottom first.
    const std::array<std::string, 6>& AxisLabels() const { return axisLabels_; }

    // ----- Mouse -----
    // The position in WorkingValues of the current period's visible point
    // within 10 pixels of (x, y), or −1.
    int HitTestPoint(int x, int y) const;
    // The value at height y on the current axis; above the band the axis
    // continues. A drag reads the heights on the axis it started on.
    double PixelToValue(int y) const;
    void Press(int x, int y);  // grabs the point under the mouse, if any
    void Move(int y);          // drags the grabbed point
    void Release();            // ends a drag; the commands rerun and refresh the indicators

  private:
    void Follow(EditorChanges changes);
    void OpenAtTheCurve();
    void Notify(const CurveViewChange& change) const;

    ParameterEdits& edits_;
    int subscription_ = -1;
    int firstAge_ = 0;
    int visiblePoints_ = 0;
    ValueAxis axis_{0, 0, false};
    bool logScale_ = false;
    ValueAxis dragAxis_;
    std::array<std::string, 6> axisLabels_;
    int width_ = 533;
    int height_ = 200;
    Listeners<CurveViewChange> listeners_;
};

}  // namespace roz
