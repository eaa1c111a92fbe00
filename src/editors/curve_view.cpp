/*
 * Turns the edited values into a value axis, a window of age groups and point positions, and turns
 * mouse heights back into values for the ParameterEdits. Command notices arrive in Follow, which
 * refits the axis before telling the view's own listeners, so they read the new scale. A drag runs
 * through Press, Move and Release, and its heights are read on the axis stored when it began.
 */
#include "curve_view.h"

#include <algorithm>
#include <cmath>

#include "curve_geometry.h"
#include "parameter_edits.h"

namespace roz {

CurveView::CurveView(ParameterEdits& edits) : edits_(edits) {
    visiblePoints_ = std::min(kMaxVisiblePoints, std::max(0, edits_.Dims().A));
    UpdateValueScale();
    if (edits_.SelectedItem() >= 0)
        OpenAtTheCurve();
    // Subscribed last, so that the axis and first age are set before a notice can arrive.
    subscription_ = edits_.Subscribe([this](EditorChanges changes) { Follow(changes); });
}

CurveView::~CurveView() {
    // The subscribed lambda holds this view's pointer and must not outlive it.
    edits_.Unsubscribe(subscription_);
}

void CurveView::Follow(EditorChanges changes) {
    // A change of the indicators or the undo snapshot alone leaves the picture as it is.
    if (!changes.Has(EditorPart::Curves) && !changes.Has(EditorPart::AxisRange))
        return;
    CurveViewChange change;
    if (changes.Has(EditorPart::AxisRange)) {
        UpdateValueScale();
        change.Axis = true;
    }
    Notify(change);
}

void CurveView::Notify(const CurveViewChange& change) const {
    listeners_.Notify(change);
}

void CurveView::SetAreaSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

// ----- Visible age groups -----

bool CurveView::AgeScrollShown() const {
    return edits_.Dims().A > kMaxVisiblePoints;
}

int CurveView::AgeScrollMaximum() const {
    return edits_.Dims().A - visiblePoints_;
}

// Finland's fertility by single years would otherwise open on ages 0 to 19,
// a flat line with the curve out of sight.
void CurveView::OpenAtTheCurve() {
    if (!AgeScrollShown())
        return;
    const Dimensions& d = edits_.Dims();
    int first = -1, last = -1;
    for (int a = 0; a < d.A; ++a)
        for (int p = 0; p < d.P; ++p)
            if (edits_.Value(p, a) != 0) {
                if (first < 0)
                    first = a;
                last = a;
                // One non-zero period is enough for this age group; the scan goes on with the
                // next.
                break;
            }
    if (first < 0 || last < visiblePoints_)
        return;
    // With 101 age groups and values at 15 to 49 the view opens at 15; a curve starting at 95 is
    // held to 81, the last full window.
    firstAge_ = std::clamp(first, 0, std::max(0, AgeScrollMaximum()));
}

void CurveView::ScrollAges(int first) {
    firstAge_ = std::clamp(first, 0, std::max(0, AgeScrollMaximum()));
    Notify({.Axis = false, .Ages = true});
}

std::vector<std::string> CurveView::VisibleAgeLabels() const {
    std::vector<std::string> labels;
    for (int i = 0; i < visiblePoints_; ++i)
        labels.push_back(edits_.AgeLabel(firstAge_ + i));
    return labels;
}

// ----- Value axis -----

void CurveView::UpdateValueScale() {
    const ParameterKind kind = edits_.Kind();
    const Dimensions& d = edits_.Dims();
    const std::vector<double>& working = edits_.WorkingValues();
    // The old range stays when nothing is selected, except for transitions, which then get 0 to 1.
    double low = axis_.Low, high = axis_.High;
    if (edits_.SelectedItem() >= 0) {
        // Every period of the selected state (or pair) and sex: the axis
        // stays put while the user moves between periods.
        const std::size_t base = edits_.Position(0, 0);
        // The distance between two periods' cells. With a single period it is 0, and only row 0 is
        // read.
        const std::size_t stride = edits_.Position(std::min(1, d.P - 1), 0) - base;
        const double largest = BlockMaximum(working, base, 0, stride, d.P, d.A);
        low = 0;
        high = largest;
        if (kind == ParameterKind::Migration) {
            low = BlockMinimum(working, base, 0, stride, d.P, d.A);
            // Equal extremes would leave an axis without height, so the top is raised by 1.
            if (low == high)
                high += 1;
        } else if (kind == ParameterKind::Transitions) {
            high = largest > 0 ? std::min(1.0, NiceMaximum(largest)) : 1;
        } else if (high == 0) {
            high = 1;
        }
        if (logScale_) {
            const ValueAxis log = LogAxis(largest);
            low = log.Low;
            high = log.High;
        }
        // A point dragged above the top of the axis it started on.
        const int dragged = edits_.SelectedPoint();
        // dragAxis_ counts only during a drag. The fitted range is only ever widened here, and
        // transitions are capped at 1 again because the growth may pass it.
        if (edits_.Dragging() && dragged >= 0 && working[std::size_t(dragged)] > dragAxis_.High) {
            const ValueAxis grown = GrowAxis(dragAxis_, largest);
            low = std::min(low, grown.Low);
            high = std::max(high, grown.High);
            if (kind == ParameterKind::Transitions)
                high = std::min(high, 1.0);
        }
    } else if (kind == ParameterKind::Transitions) {
        low = 0;
        high = 1;
    }
    axis_ = {low, high, logScale_};
    axisLabels_ = roz::AxisLabels(axis_);
}

bool CurveView::LogScaleOffered() const {
    return edits_.Kind() == ParameterKind::Mortality;
}

void CurveView::SetLogScale(bool on) {
    if (!LogScaleOffered())
        return;
    // Other kinds returned above, so their logScale_ stays false.
    logScale_ = on;
    UpdateValueScale();
    Notify({.Axis = true, .Ages = false});
}

// ----- Mouse -----

int CurveView::HitTestPoint(int x, int y) const {
    if (edits_.SelectedItem() < 0)
        return -1;
    const int period = edits_.CurrentPeriod();
    for (int i = 0; i < visiblePoints_; ++i) {
        const int a = firstAge_ + i;
        const int px = PointColumnX(i, width_, visiblePoints_);
        // The band leaves 10 pixels free above and below: at height 200, pixel 0 stands at y = 190
        // and pixel 180 at y = 10.
        const int py = height_ - 10 - AxisPixel(edits_.Value(period, a), height_ - 20, axis_);
        const double dx = px - x, dy = py - y;
        // Exactly 10 pixels still hits (dx 6, dy 8); where circles overlap, the leftmost point
        // wins.
        if (std::sqrt(dx * dx + dy * dy) <= 10) {
            const std::size_t k = edits_.Position(period, a);
            return k < edits_.WorkingValues().size() ? int(k) : -1;
        }
    }
    return -1;
}

double CurveView::PixelToValue(int y) const {
    // A drag keeps its starting axis because axis_ may grow meanwhile, and one mouse height would
    // then give changing values.
    return AxisValue(y, height_, edits_.Dragging() ? dragAxis_ : axis_);
}

void CurveView::Press(int x, int y) {
    const int hit = HitTestPoint(x, y);
    if (hit >= 0)
        edits_.GrabPoint(std::size_t(hit));
}

void CurveView::Move(int y) {
    if (edits_.SelectedPoint() < 0)
        return;
    // Stored before DragTo and left alone once dragging, so the whole drag shares one scale.
    if (!edits_.Dragging())
        dragAxis_ = axis_;
    edits_.DragTo(PixelToValue(y));
}

void CurveView::Release() {
    edits_.ReleasePoint();
}

}  // namespace roz
