#pragma once
// The controller of the main window's display: which of the three views
// (pyramid, total population graph, result table) is shown, the displayed
// year and its stepping and animation, the state-list guard and the redraw
// sequence. It holds no widgets: the window implements ViewDisplay, and tests
// drive the controller with a recording display.
//
// The current view is not stored separately: it follows from the tags of the
// two view buttons, each of which names the view it switches to.

#include <cstdint>
#include <string>
#include <string_view>

#include "pyramid_step.h"
#include "scenario.h"

namespace roz {

enum class ViewKind { Pyramid, Lines, Results };

// "PYRAMID", "LINES", "RESULTS".
const char* ViewKindTag(ViewKind kind);

using StepDirection = PyramidDirection;

class ViewDisplay {
  public:
    virtual ~ViewDisplay() = default;
    // View button 1 or 2: its tag and the picture of that view.
    virtual void SetViewButton(int button, ViewKind tag) = 0;
    virtual void SetViewVisible(ViewKind view, bool visible) = 0;
    virtual void SetPrintEnabled(bool enabled) = 0;
    virtual void SetAnimationRunning(bool running) = 0;
    // Chart routines: draw the pyramid of the displayed year, the total population
    // graph, rebuild the result table, rebuild the extent label.
    virtual void DrawPyramidChart() = 0;
    virtual void DrawTotalsChart() = 0;
    virtual void FillResults() = 0;
    virtual void UpdateExtentLabel() = 0;
    virtual void FocusStepButton() = 0;
};

class ViewController {
  public:
    explicit ViewController(ViewDisplay& display) : display_(display) {}

    // The header of the active scenario (nullptr before the first one).
    void Attach(const ScenarioHeader* header) { header_ = header; }
    bool Active() const { return header_ != nullptr; }

    // The year whose pyramid is shown (the views' state, never stored).
    int16_t DisplayedYear() const { return displayedYear_; }
    void SetDisplayedYear(int16_t year) { displayedYear_ = year; }

    ViewKind Button1Tag() const { return button1_; }
    ViewKind Button2Tag() const { return button2_; }
    ViewKind CurrentView() const;
    bool AnimationRunning() const { return animationRunning_; }
    bool PrintEnabled() const { return printEnabled_; }
    // The next change of the state list is the program's own (see ArmListBlocker).
    bool ListChangeBlocked() const { return skipNextListChange_; }

    // Handlers of the controls.
    void ClickFirstViewButton();
    void ClickSecondViewButton();
    void ClickStep();
    void ClickBack();
    void ClickShow();
    void ClickStop() { StopAnimation(); }
    void TimerTick() { DrawPyramid(StepDirection::Forward); }
    // A change of the state list's selection; skipped once after ArmListBlocker.
    void ListSelectionChanged();
    // Set just before the program selects "All states" itself.
    void ArmListBlocker() { skipNextListChange_ = true; }

    // Steps the year (StepPyramidYear) and draws the pyramid.
    void DrawPyramid(StepDirection direction);
    // Extent label, pyramid (no step) and graph; the table only on demand.
    void RedrawCharts();

    // Activation of a scenario, in two halves around the projection: first the
    // year is set to EndYear and the animation stopped; after the projection
    // the pyramid view is set up and the first pyramid (StartYear) drawn.
    void ResetPresentation();
    void ShowActivatedScenario();

    void StopAnimation();

  private:
    void SwitchToPyramidIfAway();

    ViewDisplay& display_;
    const ScenarioHeader* header_ = nullptr;
    int16_t displayedYear_ = 0;
    ViewKind button1_ = ViewKind::Lines;
    ViewKind button2_ = ViewKind::Results;
    bool animationRunning_ = false;
    bool printEnabled_ = false;
    bool skipNextListChange_ = false;
};

}  // namespace roz
