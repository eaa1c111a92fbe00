/*
 * Turns clicks, menu choices and timer ticks into which view is visible, which year is drawn and
 * what the three view buttons name. The first two tags encode the main view underneath: Totals and
 * Results mean the pyramid, Pyramid and Results the graph, Pyramid and Totals the table. A click
 * rewrites the tags, with a notice for each, and then shows and hides views on the stage. Clicks
 * that switch views or step the year do nothing until a header is attached.
 */
#include "view_controller.h"

#include <iterator>

namespace roz {

const char* ViewKindTag(ViewKind kind) {
    static constexpr const char* kTags[] = {"PYRAMID", "LINES", "RESULTS", "INDICATORS"};
    // A view numbered past the table, such as 4, gets the general tag instead of reading beyond
    // the array.
    const auto index = std::size_t(kind);
    return index < std::size(kTags) ? kTags[index] : "VIEW";
}

void ViewController::NotifyButton(int button) {
    Notify(button == 1 ? ViewPart::Button1 : button == 2 ? ViewPart::Button2 : ViewPart::Button3);
}

void ViewController::SetVisible(ViewKind view, bool visible) {
    stage_.SetViewVisible(view, visible);
    Notify(ViewPart::Shown);
}

void ViewController::SetPrintEnabled(bool enabled) {
    printEnabled_ = enabled;
    Notify(ViewPart::Print);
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
    Notify(ViewPart::Animation);
}

void ViewController::HideIndicators() {
    // Remembered before side_ is reset, since the view to hide may be an added one. The caller
    // must then show a main view, because none is visible after this.
    const ViewKind shown = side_;
    button3_ = ViewKind::Indicators;
    side_ = ViewKind::Indicators;
    NotifyButton(3);
    SetVisible(shown, false);
}

void ViewController::DrawSideView() {
    stage_.RedrawView(side_);
}

void ViewController::EnterSideView(ViewKind view) {
    if (button3_ != ViewKind::Indicators) {
        // From one view of the place to the other: the way back stays.
        SetVisible(side_, false);
        side_ = view;
        SetVisible(view, true);
        DrawSideView();
        return;
    }
    StopAnimation();
    // Must be read before button3_ changes: from then on CurrentView answers with side_, and the
    // way back would be lost.
    const ViewKind from = CurrentView();
    button3_ = from;
    side_ = view;
    NotifyButton(3);
    SetVisible(view, true);
    DrawSideView();
    SetVisible(from, false);
    SetPrintEnabled(true);
}

void ViewController::LeaveIndicators() {
    // HideIndicators resets button3_, so the view to return to is taken out first.
    const ViewKind back = button3_;
    HideIndicators();
    SetVisible(back, true);
    // RedrawCharts keeps the pyramid and the graph up to date even while they are hidden, but not
    // the table, which therefore is refilled each time it is shown.
    if (back == ViewKind::Results)
        stage_.RedrawView(ViewKind::Results);
    SetPrintEnabled(back != ViewKind::Results);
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
    // With the current view ruled out above, one of the three tags names the wanted view. For
    // example, with the indicators entered from the graph the tags are Pyramid, Results and
    // Totals, so asking for Totals clicks the third button.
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
    // The first two tags were left alone while the side view was up, so the switch below goes on
    // from the view under it.
    if (button3_ != ViewKind::Indicators)
        HideIndicators();
    if (button1_ == ViewKind::Pyramid) {
        // Coming from the table, this tag still says Totals; without the change both buttons would
        // name the graph.
        button2_ = ViewKind::Results;
        NotifyButton(2);
        button1_ = ViewKind::Totals;
        NotifyButton(1);
        SetVisible(ViewKind::Pyramid, true);
        SetVisible(ViewKind::Totals, false);
    } else if (button1_ == ViewKind::Totals) {
        StopAnimation();
        button1_ = ViewKind::Pyramid;
        NotifyButton(1);
        SetVisible(ViewKind::Totals, true);
        SetVisible(ViewKind::Pyramid, false);
    } else {
        return;
    }
    SetVisible(ViewKind::Results, false);
    SetPrintEnabled(true);
}

void ViewController::ClickSecondViewButton() {
    if (!Active())
        return;
    if (button3_ != ViewKind::Indicators)
        HideIndicators();
    if (button2_ == ViewKind::Results) {
        StopAnimation();
        button1_ = ViewKind::Pyramid;
        NotifyButton(1);
        button2_ = ViewKind::Totals;
        NotifyButton(2);
        SetVisible(ViewKind::Results, true);
        stage_.RedrawView(ViewKind::Results);
        SetVisible(ViewKind::Pyramid, false);
        SetVisible(ViewKind::Totals, false);
        SetPrintEnabled(false);
    } else if (button2_ == ViewKind::Totals) {
        // Totals stands here only while the table is the main view, so button1_ already says
        // Pyramid and needs no change.
        StopAnimation();
        button2_ = ViewKind::Results;
        NotifyButton(2);
        SetVisible(ViewKind::Totals, true);
        SetVisible(ViewKind::Pyramid, false);
        SetVisible(ViewKind::Results, false);
        SetPrintEnabled(true);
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
    // Toggled after the switch to the pyramid, so a second click stops the run. The ways out of
    // the pyramid view stop it as well.
    animationRunning_ = !animationRunning_;
    Notify(ViewPart::Animation);
}

void ViewController::DrawPyramid(StepDirection direction) {
    if (!Active())
        return;
    const PyramidStepResult step = StepPyramidYear(*header_, displayedYear_, direction);
    if (!step.Draw)
        return;
    // A stop request counts only together with a drawing, and is announced before the pyramid is
    // redrawn.
    if (step.StopAnimation)
        StopAnimation();
    stage_.RedrawView(ViewKind::Pyramid);
}

void ViewController::RedrawCharts() {
    if (!Active())
        return;
    DrawPyramid(StepDirection::None);
    stage_.RedrawView(ViewKind::Totals);
    if (button3_ != ViewKind::Indicators)
        DrawSideView();
}

void ViewController::ListSelectionChanged() {
    // One arming swallows one change and is used up by it, even without a scenario.
    if (skipNextListChange_) {
        skipNextListChange_ = false;
        return;
    }
    RedrawCharts();
}

// Attach must come first, or the year keeps the value of the previous scenario.
void ViewController::ResetPresentation() {
    StopAnimation();
    if (header_)
        displayedYear_ = header_->EndYear;
}

void ViewController::ShowActivatedScenario() {
    if (!Active())
        return;
    SetVisible(ViewKind::Pyramid, true);
    SetVisible(ViewKind::Totals, false);
    SetVisible(ViewKind::Results, false);
    SetVisible(ViewKind::Indicators, false);
    // An added view is not among the four hidden above, and must be hidden before side_ forgets
    // it.
    if (side_ != ViewKind::Indicators)
        SetVisible(side_, false);
    side_ = ViewKind::Indicators;
    button1_ = ViewKind::Totals;
    NotifyButton(1);
    button2_ = ViewKind::Results;
    NotifyButton(2);
    button3_ = ViewKind::Indicators;
    NotifyButton(3);
    DrawPyramid(StepDirection::Forward);
    stage_.RedrawView(ViewKind::Totals);
    SetPrintEnabled(true);
}

}  // namespace roz
