#pragma once
// The controller of the main window's display: which of the four views
// (pyramid, total population graph, result table, indicators) is shown, the displayed
// year and its stepping and animation, the state-list guard and the redraw
// sequence. It decides; the views draw: it shows, hides and redraws them on
// a ViewStage (the window's chart area), and tells its listeners what
// changed of the controls' state (the buttons' tags, the animation, whether
// the shown view prints) with one notice per change. It holds no widgets:
// tests drive it with a recording stage and listener.
//
// Each of the three view buttons names the view it switches to, so that from
// every view the buttons lead to the other three. The first two take turns
// over the pyramid, the graph and the table; the third leads to the
// indicators and, while they are shown, back to the view they were entered
// from (the first two keep their tags meanwhile). A view added later (a
// ChartView of its own, reached from the View menu) takes the indicators'
// place: the third button leads back from it. The current view is not
// stored separately: it follows from the tags and that place's view.

#include <cstdint>
#include <string>
#include <string_view>

#include "notice.h"
#include "pyramid_step.h"
#include "scenario.h"

namespace roz {

// The four views of the program; a view added later has the next number.
enum class ViewKind { Pyramid, Totals, Results, Indicators };

// "PYRAMID", "LINES", "RESULTS", "INDICATORS".
const char* ViewKindTag(ViewKind kind);

using StepDirection = PyramidDirection;

// The views the controller shows and has drawn.
class ViewStage {
  public:
    virtual ~ViewStage() = default;
    virtual void SetViewVisible(ViewKind view, bool visible) = 0;
    // Draws the view (the pyramid of the displayed year, the graph, the
    // table filled anew, the indicators of the selection, a later view).
    virtual void RedrawView(ViewKind view) = 0;
};

// What a notice of the controller names.
enum class ViewPart : uint8_t {
    Button1 = 1,  // the tag of view button 1, 2 or 3
    Button2 = 2,
    Button3 = 4,
    Shown = 8,       // a view shown or hidden
    Animation = 16,  // started or stopped
    Print = 32,      // whether the view shown prints
};

class ViewChanges : public PartSet<ViewPart, ViewChanges> {
  public:
    using PartSet::PartSet;
};

class ViewController {
  public:
    explicit ViewController(ViewStage& stage) : stage_(stage) {}

    // The listener is told of every change of the controls' state.
    int Subscribe(Listeners<ViewChanges>::Listener listener) {
        return listeners_.Subscribe(std::move(listener));
    }

    // The header of the active scenario (nullptr before the first one).
    void Attach(const ScenarioHeader* header) { header_ = header; }
    bool Active() const { return header_ != nullptr; }

    // The year whose pyramid is shown (the views' state, never stored).
    int16_t DisplayedYear() const { return displayedYear_; }
    void SetDisplayedYear(int16_t year) { displayedYear_ = year; }

    ViewKind Button1Tag() const { return button1_; }
    ViewKind Button2Tag() const { return button2_; }
    ViewKind Button3Tag() const { return button3_; }
    ViewKind CurrentView() const;
    bool AnimationRunning() const { return animationRunning_; }
    bool PrintEnabled() const { return printEnabled_; }
    // The next change of the state list is the program's own (see ArmListBlocker).
    bool ListChangeBlocked() const { return skipNextListChange_; }

    // Handlers of the controls.
    void ClickFirstViewButton();
    void ClickSecondViewButton();
    void ClickThirdViewButton();
    // The View menu: the button that names the view is clicked (nothing when
    // the view is shown already).
    void ShowView(ViewKind view);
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
    // The pyramid (no step) and the graph, and the indicators when they are
    // shown; the result table only on demand.
    void RedrawCharts();

    // Activation of a scenario, in two halves around the projection: first the
    // year is set to EndYear and the animation stopped; after the projection
    // the pyramid view is set up and the first pyramid (StartYear) drawn.
    void ResetPresentation();
    void ShowActivatedScenario();

    void StopAnimation();

  private:
    void SwitchToPyramidIfAway();
    // From the indicators (or an added view) to the view the third button
    // names (the first two buttons' tags already fit it).
    void LeaveIndicators();
    void HideIndicators();
    // The indicators or an added view into the third button's place.
    void EnterSideView(ViewKind view);
    void DrawSideView();
    void NotifyButton(int button);
    void SetVisible(ViewKind view, bool visible);
    void SetPrintEnabled(bool enabled);
    void Notify(ViewChanges changes) const { listeners_.Notify(changes); }

    ViewStage& stage_;
    Listeners<ViewChanges> listeners_;
    const ScenarioHeader* header_ = nullptr;
    int16_t displayedYear_ = 0;
    ViewKind button1_ = ViewKind::Totals;
    ViewKind button2_ = ViewKind::Results;
    ViewKind button3_ = ViewKind::Indicators;
    // The view of the third button's place: the indicators, or an added view.
    ViewKind side_ = ViewKind::Indicators;
    bool animationRunning_ = false;
    bool printEnabled_ = false;
    bool skipNextListChange_ = false;
};

}  // namespace roz
