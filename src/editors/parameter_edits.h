#pragma once
// The parameter editor's commands: one of the four parameter arrays
// (fertility, mortality, net migration, transitions) edited as curves over
// age, one state (or pair of states), sex and period at a time.
//
// The commands work on a private copy of the whole array (WorkingValues) and
// keep a one-step undo copy. For fertility and mortality they rerun the
// projection on the copy after each finished edit, so that the two summary
// indicators — the selected state's and the whole population's — follow the
// edit: a total fertility rate weighted by the women the edited fertility
// itself produces, a life expectancy weighted by the population the edited
// mortality leaves. The scenario is not touched: the window hands the copy
// to the document as one edit when the user confirms.
//
// Every command that changes something sends one notice naming what it
// changed (EditorChanges); the curve view and the window follow it. What
// the curves look like in pixels — the axis, the visible age groups, the
// mouse — is the CurveView's.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor_change.h"
#include "indicator_text.h"
#include "parameter_kind.h"
#include "projection.h"
#include "scenario.h"
#include "schedule_change.h"

namespace roz {

struct CurveForGrid;

// An item of the state lists: its text and the number it carries (the state,
// or for transitions the pair number origin·S + destination; for the
// interpolation lists the first year of the period).
struct EditorItem {
    std::string Text;
    int Number = 0;
    bool operator==(const EditorItem&) const = default;
};

// The two bulk commands: "a" changes the shapes of all years by a
// percentage, "b" copies the current shape into the later periods with an
// increase per period.
enum class CopyCommand { ChangeAllYears, CopyCurrentShape };

// The target states of the copy sentence: "current state" (the shown state
// or pair), "selected states:" (the item chosen in the target list) or "all
// states" (for transitions every pair).
enum class CopyTargetStates { Current, Selected, All };

class ParameterEdits {
  public:
    using Listener = Listeners<EditorChanges>::Listener;

    // Opens the commands on the kind's array of `scenario`, which must stay
    // alive and unchanged while they exist: copies the array, builds the
    // state list, runs the editor's projection (fertility and mortality) and
    // selects the first state or pair, males and the first period.
    ParameterEdits(const Scenario& scenario, ParameterKind kind);
    ParameterEdits(const ParameterEdits&) = delete;
    ParameterEdits& operator=(const ParameterEdits&) = delete;

    ParameterKind Kind() const { return kind_; }
    const Dimensions& Dims() const { return d_; }
    int StartYear() const { return startYear_; }
    bool HasSex() const { return kind_ != ParameterKind::Fertility; }
    const char* Caption() const { return ParameterCaption(kind_); }
    const char* TotalIndicatorName() const;  // "Total Population TFR", …
    const char* StateIndicatorName() const;  // "Current State TFR", …

    // ----- The notice -----
    // Listeners are told once after every command that changed something,
    // in the order they subscribed; Unsubscribe takes the number Subscribe
    // returned.
    int Subscribe(Listener listener);
    void Unsubscribe(int subscription);

    // ----- Data -----
    const std::vector<double>& WorkingValues() const { return working_; }
    const std::vector<double>& UndoValues() const { return undo_; }
    const std::vector<double>& EditorPopulation() const { return population_; }
    const std::vector<double>& EditorTotals() const { return totals_; }
    const std::vector<double>& EditorLifeExpectancy() const { return lifeExpectancy_; }

    // ----- Selection -----
    // The state list: the state names, or for transitions every ordered pair
    // "origin -> destination" (origin first, destinations in order, the pair
    // of a state with itself left out). The target list is built alike.
    const std::vector<EditorItem>& StateItems() const { return items_; }
    int SelectedItem() const { return selected_; }  // −1: none
    void SelectItem(int index);                     // curves, axis range, indicators
    int Sex() const { return sex_; }                // 0 males, 1 females
    // Shows that sex and makes it the copies' target sex as well.
    void SelectSex(int sex);

    // The period scroll bar: StartYear … the first year of the last period
    // in steps of n.
    int PeriodMinimum() const { return startYear_; }
    int PeriodMaximum() const { return startYear_ + std::max(0, d_.P - 1) * d_.n; }
    int PeriodStep() const { return std::max(1, d_.n); }
    int PeriodValue() const { return startYear_ + period_ * d_.n; }
    int CurrentPeriod() const { return period_; }
    // The start of the period nearest to a scroll value (halfway goes to the
    // later period), within the bar's range.
    int SnapPeriodValue(int value) const;
    // A new scroll value: when it is the start of a period that period is
    // shown (curves, indicators; the value axis spans every period and stays);
    // otherwise nothing changes. The window puts the bar to
    // SnapPeriodValue(value), which shows the period.
    void ScrollPeriod(int value);
    std::string YearsText() const;  // "1990 - 1995"
    // The period list beside the scroll bar: every period as the years text
    // shows it, carrying its first year.
    std::vector<EditorItem> PeriodItems() const;

    // The label of age group a, and all A of them.
    std::string AgeLabel(int a) const;
    std::vector<std::string> AllAgeLabels() const;

    // ----- Curves -----
    // Position in WorkingValues of age group a in period p of the selection;
    // also for another item and sex (the copy targets).
    std::size_t Position(int p, int a) const { return PositionOf(selected_, sex_, p, a); }
    std::size_t PositionOf(int item, int sex, int p, int a) const;
    double Value(int p, int a) const;
    std::vector<double> CurrentCurve() const;  // all A values of the current period

    // ----- Dragging a point -----
    // A drag grabs one cell of the current curve (GrabPoint, on the press),
    // moves it to new values (DragTo) and ends with ReleasePoint. The first
    // move takes the undo snapshot.
    void GrabPoint(std::size_t cell);
    int SelectedPoint() const { return selectedPoint_; }  // the grabbed cell, or −1
    bool Dragging() const { return dragging_; }           // moved since the grab
    // The largest value a dragged point may take: 1 for a transition rate,
    // just below 2/n for a mortality rate, otherwise no limit.
    double DragLimit() const;
    // The grabbed cell becomes `value`, held at DragLimit; without a grabbed
    // cell nothing happens.
    void DragTo(double value);
    // Ends a drag, or a press that grabbed nothing: reruns the editor's
    // projection and refreshes the indicators.
    void ReleasePoint();

    // ----- Undo and indicators -----
    void RestoreUndoSnapshot();  // "&Undo": the values, not the editor's projection
    bool UndoEnabled() const { return undoEnabled_; }
    const IndicatorText& TotalIndicator() const { return totalIndicator_; }
    const IndicatorText& StateIndicator() const { return stateIndicator_; }

    // ----- Copies and changes -----
    // "current shape" (false: command "b") or "shapes of all years" (true: "a").
    bool CopyAll() const { return copyAll_; }
    void SelectCopyAll(bool all) { copyAll_ = all; }
    // The target states, and the target item of "selected states:" (−1:
    // none; it starts at the shown item).
    CopyTargetStates TargetStates() const { return targetStates_; }
    void SelectTargetStates(CopyTargetStates states);
    // "current state" (false) or "selected states:" (true).
    bool IntoSelected() const { return targetStates_ == CopyTargetStates::Selected; }
    void SelectIntoSelected(bool selectedStates);
    int TargetItem() const { return targetItem_; }
    void SelectTargetItem(int index);
    // The caption of the option for every state: "all states", for
    // transitions "all pairs".
    const char* AllStatesCaption() const;
    // The target sex: 0 males, 1 females or kBothSexes. Showing a sex makes
    // it the target, unless both sexes are.
    static constexpr int kBothSexes = 2;
    int TargetSex() const { return targetSex_; }
    void SelectTargetSex(int sex);
    // The sentence reaches more than one schedule per period (all states,
    // or both sexes of a kind with a sex): each target is then changed from
    // its own values; a single target takes the shown curves' values (a copy
    // when it is another state, pair or sex).
    bool CopyReachesMany() const;
    // The source of the sentence's commands: the shown curves for a single
    // target, none (each target its own) when it reaches many.
    std::optional<ScheduleSource> CopySource() const;
    // The percentage box's text as a number (the program's decimal
    // separator), or nothing.
    static std::optional<double> ReadPercentage(std::string_view text);
    // The boxes' first text: 0, the decimal separator, 0.
    static std::string InitialPercentageText();
    // Runs "a" or "b" with the percentage r on the sentence's target and
    // source. Returns false, changing nothing and taking no snapshot, when no
    // state is shown, or when the change is refused (ChangeRefusal).
    bool ApplyCopyOrChange(CopyCommand command, double r);

    // "a" on any scope of schedules (the engine's ChangeByPercentage on the
    // working copy): each schedule of `target` becomes its own values, or
    // with a source the source's values of the same period, times 1 + r/100.
    // For transitions the scope's state is the origin. Refused when a result
    // fails the value grid's limits: nothing changes, no snapshot is taken,
    // and the refusal stays until the next command. Otherwise one snapshot,
    // then the editor's projection and the indicators.
    bool ChangeByPercentage(const ScheduleScope& target, double r,
                            const std::optional<ScheduleSource>& source = std::nullopt);
    // "b" on any scope of schedules (the engine's CopyShapeWithIncrease from
    // the current period on): each schedule of `target` in the current and
    // later periods becomes its own values of the current period, or the
    // source's, times (1 + r/100) per period after the current one. Refused
    // as "a" is, with the same limits; otherwise one snapshot and the same
    // refreshing.
    bool CopyShapeWithIncrease(const ScheduleScope& target, double r,
                               const std::optional<ScheduleSource>& source = std::nullopt);
    // The copy sentence's target as it stands: the target state or pair (none
    // when "selected states:" has no item; every state or pair for "all
    // states") and the target sex (both when so chosen), every period.
    ScheduleScope CopyTargetScope() const;
    // The shown state or pair and sex: the source of the copy sentence.
    ScheduleSource ShownSource() const;
    // Why the last "a" or "b" was refused, and its message as a message box
    // shows it: the value grid's title and text, the offending value's place
    // on a second line (after a carriage return).
    const std::optional<ScheduleRefusal>& ChangeRefusal() const { return changeRefusal_; }
    std::optional<ScheduleMessage> ChangeRefusalMessage() const;

    // ----- Interpolation -----
    bool InterpolationShown() const { return d_.P >= 3; }
    // The periods that can start an interpolation, and those that can end
    // one started in `fromYear` (at least one period lies between).
    std::vector<EditorItem> InterpolationFromItems() const;
    std::vector<EditorItem> InterpolationToItems(int fromYear) const;
    // Fills the periods strictly between the two by straight lines, every age
    // group of the selection. Years that are no period start are ignored.
    // The interpolated values lie within the two periods', and the value axis
    // stays as it is.
    void Interpolate(int fromYear, int toYear);

    // ----- Value grid -----
    CurveForGrid CurveForValueGrid() const;
    // What the value grid edits: "Mortality — Capital, females, 1990 - 1995".
    std::string ValueGridTitle() const;
    // Values back from the grid (typed or fitted) become the current curve
    // (age group 0 first; values that are not finite are left out).
    void ApplyGridValues(const std::vector<double>& values);

  private:
    int ItemNumber(int index) const;
    double SexPopulation(int p, int x) const;
    void TakeUndoSnapshot();
    void RerunEditorProjection();
    void UpdateIndicators();
    // Takes a computed change: one snapshot, the new values and the
    // refreshing; or, refused, keeps the refusal and changes nothing.
    bool TakeChange(ScheduleChange change);
    void Notify(EditorChanges changes) const;

    const Scenario& scenario_;
    ParameterKind kind_;
    Dimensions d_;
    int startYear_ = 0;
    std::vector<double> working_;
    std::vector<double> undo_;
    std::vector<double> population_;
    std::vector<double> totals_;
    std::vector<double> lifeExpectancy_;
    std::vector<double> unusedLifeExpectancy_;
    ProjectionWorkspace workspace_;

    std::vector<EditorItem> items_;
    int selected_ = -1;
    int sex_ = 0;
    int period_ = 0;

    int selectedPoint_ = -1;
    bool dragging_ = false;
    bool undoEnabled_ = false;
    IndicatorText totalIndicator_;
    IndicatorText stateIndicator_;

    bool copyAll_ = false;
    CopyTargetStates targetStates_ = CopyTargetStates::Current;
    int targetItem_ = -1;
    int targetSex_ = 0;
    std::optional<ScheduleRefusal> changeRefusal_;

    Listeners<EditorChanges> listeners_;
};

}  // namespace roz
