#include "view_controller.h"

#include <iterator>

namespace roz {

const char* ViewKindTag(ViewKind kind) {
    static constexpr const char* kTags[] = {"PYRAMID", "LINES", "RESULTS", "INDICATORS"};
    const auto index = std::size_t(kind);
    return index < std::size(kTags) ? kTags[index] : "VIEW";
}

ViewKind ViewController::CurrentView() const {
    // Each button names the view it leads to; the one named by none is shown.
    if (button3_ != ViewKind::Indicators)
        return side_;
    if (button1_ != ViewKind::Pyramid)
        return ViewKind::Pyramid;
    return button2_ == ViewKind::Results ? ViewKind::Totals : ViewKind::Results;
}

void ViewController::StopAnimation() {
    animationRunning_ = false;
    display_.SetAnimationRunning(false);
}

void ViewController::HideIndicators() {
    const ViewKind shown = side_;
    button3_ = ViewKind::Indicators;
    side_ = ViewKind::Indicators;
    display_.SetViewButton(3, button3_);
    display_.SetViewVisible(shown, false);
}

void ViewController::DrawSideView() {
    if (side_ == ViewKind::Indicators)
        display_.DrawIndicators();
    else
        display_.DrawAddedView(side_);
}

void ViewController::EnterSideView(ViewKind view) {
    if (button3_ != ViewKind::Indicators) {
        // From one view of the place to the other: the way back stays.
        display_.SetViewVisible(side_, false);
        side_ = view;
        display_.SetViewVisible(view, true);
        DrawSideView();
        return;
    }
    StopAnimation();
    const ViewKind from = CurrentView();
    button3_ = from;
    side_ = view;
    display_.SetViewButton(3, button3_);
    display_.SetViewVisible(view, true);
    DrawSideView();
    display_.SetViewVisible(from, false);
    printEnabled_ = true;
    display_.SetPrintEnabled(true);
}

void ViewController::LeaveIndicators() {
    const ViewKind back = button3_;
    HideIndicators();
    display_.SetViewVisible(back, true);
    if (back == ViewKind::Results)
        display_.FillResults();
    printEnabled_ = back != ViewKind::Results;
    display_.SetPrintEnabled(printEnabled_);
}

void ViewController::ClickThirdViewButton() {
    if (!Active())
        return;
    if (button3_ != ViewKind::Indicators) {
        LeaveIndicators();
        return;
    }
    EnterSideView(ViewKind::Indicators);
}

void ViewController::ShowView(ViewKind view) {
    if (!Active() || view == CurrentView())
        return;
    // The indicators and the views added after them take the third place.
    if (int(view) >= int(ViewKind::Indicators)) {
        EnterSideView(view);
        return;
    }
    if (button1_ == view)
        ClickFirstViewButton();
    else if (button2_ == view)
        ClickSecondViewButton();
    else if (button3_ == view)
        ClickThirdViewButton();
}

void ViewController::ClickFirstViewButton() {
    if (!Active())
        return;
    if (button3_ != ViewKind::Indicators)
        HideIndicators();
    if (button1_ == ViewKind::Pyramid) {
        button2_ = ViewKind::Results;
        display_.SetViewButton(2, button2_);
        button1_ = ViewKind::Totals;
        display_.SetViewButton(1, button1_);
        display_.SetViewVisible(ViewKind::Pyramid, true);
        display_.SetViewVisible(ViewKind::Totals, false);
    } else if (button1_ == ViewKind::Totals) {
        StopAnimation();
        button1_ = ViewKind::Pyramid;
        display_.SetViewButton(1, button1_);
        display_.SetViewVisible(ViewKind::Totals, true);
        display_.SetViewVisible(ViewKind::Pyramid, false);
    } else {
        return;
    }
    display_.SetViewVisible(ViewKind::Results, false);
    printEnabled_ = true;
    display_.SetPrintEnabled(true);
}

void ViewController::ClickSecondViewButton() {
    if (!Active())
        return;
    if (button3_ != ViewKind::Indicators)
        HideIndicators();
    if (button2_ == ViewKind::Results) {
        StopAnimation();
        button1_ = ViewKind::Pyramid;
        display_.SetViewButton(1, button1_);
        button2_ = ViewKind::Totals;
        display_.SetViewButton(2, button2_);
        display_.SetViewVisible(ViewKind::Results, true);
        display_.FillResults();
        display_.SetViewVisible(ViewKind::Pyramid, false);
        display_.SetViewVisible(ViewKind::Totals, false);
        printEnabled_ = false;
        display_.SetPrintEnabled(false);
    } else if (button2_ == ViewKind::Totals) {
        StopAnimation();
        button2_ = ViewKind::Results;
        display_.SetViewButton(2, button2_);
        display_.SetViewVisible(ViewKind::Totals, true);
        display_.SetViewVisible(ViewKind::Pyramid, false);
        display_.SetViewVisible(ViewKind::Results, false);
        printEnabled_ = true;
        display_.SetPrintEnabled(true);
    }
}

void ViewController::SwitchToPyramidIfAway() {
    if (CurrentView() != ViewKind::Pyramid)
        ShowView(ViewKind::Pyramid);
}

void ViewController::ClickStep() {
    if (!Active())
        return;
    SwitchToPyramidIfAway();
    DrawPyramid(StepDirection::Forward);
}

void ViewController::ClickBack() {
    if (!Active())
        return;
    SwitchToPyramidIfAway();
    DrawPyramid(StepDirection::Back);
}

void ViewController::ClickShow() {
    if (!Active())
        return;
    SwitchToPyramidIfAway();
    animationRunning_ = !animationRunning_;
    display_.SetAnimationRunning(animationRunning_);
}

void ViewController::DrawPyramid(StepDirection direction) {
    if (!Active())
        return;
    const PyramidStepResult step = StepPyramidYear(*header_, displayedYear_, direction);
    if (!step.Draw)
        return;
    if (step.StopAnimation)
        StopAnimation();
    display_.DrawPyramidChart();
}

void ViewController::RedrawCharts() {
    if (!Active())
        return;
    display_.UpdateExtentLabel();
    DrawPyramid(StepDirection::None);
    display_.DrawTotalsChart();
    if (button3_ != ViewKind::Indicators)
        DrawSideView();
}

void ViewController::ListSelectionChanged() {
    if (skipNextListChange_) {
        skipNextListChange_ = false;
        return;
    }
    RedrawCharts();
}

void ViewController::ResetPresentation() {
    StopAnimation();
    if (header_)
        displayedYear_ = header_->EndYear;
}

void ViewController::ShowActivatedScenario() {
    if (!Active())
        return;
    display_.SetViewVisible(ViewKind::Pyramid, true);
    display_.SetViewVisible(ViewKind::Totals, false);
    display_.SetViewVisible(ViewKind::Results, false);
    display_.SetViewVisible(ViewKind::Indicators, false);
    if (side_ != ViewKind::Indicators)
        display_.SetViewVisible(side_, false);
    side_ = ViewKind::Indicators;
    button1_ = ViewKind::Totals;
    display_.SetViewButton(1, button1_);
    button2_ = ViewKind::Results;
    display_.SetViewButton(2, button2_);
    button3_ = ViewKind::Indicators;
    display_.SetViewButton(3, button3_);
    display_.UpdateExtentLabel();
    DrawPyramid(StepDirection::Forward);
    display_.FocusStepButton();
    display_.DrawTotalsChart();
    printEnabled_ = true;
    display_.SetPrintEnabled(true);
}

}  // namespace roz
