#pragma once
// The parameter editor: one of the four parameter arrays (fertility,
// mortality, net migration, transitions) edited as curves over age, one
// state (or pair of states), sex and period at a time.
//
// The editor works on a private copy of the whole array (WorkingValues) and
// keeps a one-step undo copy. For fertility and mortality it reruns the
// projection on its copy after each finished edit, so that the two summary
// indicators it shows — the selected state's and the whole population's —
// follow the edit: a total fertility rate weighted by the women the edited
// fertility itself produces, a life expectancy weighted by the population the
// edited mortality leaves. The scenario is not touched until WriteBack.
//
// This class holds the state and every command; the window only wires its
// widgets to it and draws what it describes (DrawEditorCurves). It knows the
// curve area's size in pixels because the mouse commands work in them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "indicator_text.h"
#include "parameter_kind.h"
#include "projection.h"
#include "scenario.h"
#include "schedule_change.h"
#include "value_axis.h"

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

// The number of cells of the kind's array.
std::size_t ParameterCellCount(const Dimensions& d, ParameterKind kind);

class ParameterEditor {
  public:
    static constexpr int kMaxVisiblePoints = 20;
    static constexpr int kLineWidth = 2;  // pixels, every curve

    // Opens the editor on the kind's array of `scenario`, which must stay
    // alive and unchanged while the editor exists: copies the array, builds
    // the state list, runs the editor's projection (fertility and
    // mortality), sets the value axis and selects the first state or pair,
    // males, the first period and the first age group.
    ParameterEditor(const Scenario& scenario, ParameterKind kind);

    ParameterKind Kind() const { return kind_; }
    const Dimensions& Dims() const { return d_; }
    int StartYear() const { return startYear_; }
    bool HasSex() const { return kind_ != ParameterKind::Fertility; }
    const char* Caption() const { return ParameterCaption(kind_); }
    const char* TotalIndicatorName() const;  // "Total Population TFR", …
    const char* StateIndicatorName() const;  // "Current State TFR", …

    // ----- Data -----
    const std::vector<double>& WorkingValues() const { return working_; }
    const std::vector<double>& UndoValues() const { return undo_; }
    const std::vector<double>& EditorPopulation() const { return population_; }
    const std::vector<double>& EditorTotals() const { return totals_; }
    const std::vector<double>& EditorLifeExpectancy() const { return lifeExpectancy_; }
    // Copies every cell of WorkingValues into the kind's array of `scenario`.
    void WriteBack(Scenario& scenario) const;

    // ----- Selection -----
    // The state list: the state names, or for transitions every ordered pair
    // "origin -> destination" (origin first, destinations in order, the pair
    // of a state with itself left out). The target list is built alike.
    const std::vector<EditorItem>& StateItems() const { return items_; }
    int SelectedItem() const { return selected_; }  // −1: none
    void SelectItem(int index);                     // axis, curves, indicators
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
    // shown (curves, years text, indicators); otherwise nothing changes. The
    // window puts the bar to SnapPeriodValue(value), which shows the period.
    void ScrollPeriod(int value);
    std::string YearsText() const;  // "1990 - 1995"
    // The period list beside the scroll bar: every period as the years text
    // shows it, carrying its first year.
    std::vector<EditorItem> PeriodItems() const;

    // The age scroll bar, shown only when there are more than 20 age groups.
    // It opens where the curve is: at the first age group with a value other
    // than 0 in any period of the selection, unless every such value is
    // visible from age group 0 already.
    int VisiblePoints() const { return visiblePoints_; }
    bool AgeScrollShown() const { return d_.A > kMaxVisiblePoints; }
    int AgeScrollMaximum() const { return d_.A - visiblePoints_; }
    int FirstVisibleAge() const { return firstAge_; }
    void ScrollAges(int first);  // curves; the labels follow
    // The labels of the visible age groups, first visible one first.
    std::vector<std::string> VisibleAgeLabels() const;
    std::vector<std::string> AllAgeLabels() const;

    // ----- Curves -----
    // Position in WorkingValues of age group a in period p of the selection;
    // also for another item and sex (the copy targets).
    std::size_t Position(int p, int a) const { return PositionOf(selected_, sex_, p, a); }
    std::size_t PositionOf(int item, int sex, int p, int a) const;
    double Value(int p, int a) const;
    std::vector<double> CurrentCurve() const;  // all A values of the current period

    // The value axis of the selection over all periods (UpdateValueScale):
    // fertility and mortality 0 to the largest value, migration the smallest
    // to the largest, transitions 0 to the next nice maximum above the
    // largest rate but at most 1. While a point is dragged above the axis
    // top the axis grows to the next nice maximum above it.
    void UpdateValueScale();
    double ScaleMinimum() const { return scaleMin_; }
    double ScaleMaximum() const { return scaleMax_; }
    ValueAxis Axis() const { return {scaleMin_, scaleMax_, logScale_}; }
    // Mortality can be shown on a logarithmic axis of five decades.
    bool LogScaleOffered() const { return kind_ == ParameterKind::Mortality; }
    bool LogScale() const { return logScale_; }
    void SetLogScale(bool on);  // axis and curves
    // The six axis labels, bottom first.
    const std::array<std::string, 6>& AxisLabels() const { return axisLabels_; }

    // The curve area's size in pixels (W × H).
    void SetAreaSize(int width, int height);
    int AreaWidth() const { return width_; }
    int AreaHeight() const { return height_; }

    // Counts every redrawing of the curves the commands asked for; the
    // window redraws its picture when it changed.
    unsigned RedrawCount() const { return redraws_; }
    void RedrawCurves() { ++redraws_; }

    // ----- Mouse -----
    // The position of the current period's visible point within 10 pixels of
    // (x, y), or −1.
    int HitTestPoint(int x, int y) const;
    // The value at height y on the current axis; above the band the axis
    // continues. A drag reads the heights on the axis it started on.
    double PixelToValue(int y) const;
    int SelectedPoint() const { return selectedPoint_; }
    bool Dragging() const { return dragging_; }
    void Press(int x, int y);  // grabs the point under the mouse, if any
    void Move(int y);          // drags the grabbed point
    void Release();            // ends a drag; reruns and refreshes the indicators

    // ----- Undo, projection, indicators -----
    void TakeUndoSnapshot();
    void RestoreUndoSnapshot();  // "&Undo"
    bool UndoEnabled() const { return undoEnabled_; }
    void RerunEditorProjection();
    void UpdateIndicators();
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
    // then the axis, the curves, the editor's projection and the indicators.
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
    void Interpolate(int fromYear, int toYear);

    // ----- Value grid -----
    CurveForGrid CurveForValueGrid() const;
    // What the value grid edits: "Mortality — Capital, females, 1990 - 1995".
    std::string ValueGridTitle() const;
    // Values back from the grid become the current curve (age group 0
    // first; values that are not finite are left out).
    void ApplyGridValues(const std::vector<double>& values);

  private:
    int ItemNumber(int index) const;
    double UpperLimit() const;
    void OpenAtTheCurve();
    double SexPopulation(int p, int x) const;
    // Takes a computed change: one snapshot, the new values and the
    // refreshing; or, refused, keeps the refusal and changes nothing.
    bool TakeChange(ScheduleChange change);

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
    int firstAge_ = 0;
    int visiblePoints_ = 0;

    double scaleMin_ = 0;
    double scaleMax_ = 0;
    bool logScale_ = false;
    ValueAxis dragAxis_;
    std::array<std::string, 6> axisLabels_;
    int width_ = 533;
    int height_ = 200;
    unsigned redraws_ = 0;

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
};

}  // namespace roz
