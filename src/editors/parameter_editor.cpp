/*
 * Edits one parameter array on a private copy: the constructor fills working_, then drags,
 * interpolation and grid values change it, and WriteBack hands it to a scenario. Selections and
 * edits finish by refreshing what depends on them, the axis before the curves. For fertility and
 * mortality the indicators also read the results of a projection run with working_, so
 * RerunEditorProjection has to come before UpdateIndicators if they are to reflect an edit. The
 * axis spans all periods of the selection, so moving between periods leaves it alone.
 */
#include "parameter_editor.h"

#include <cmath>
#include <limits>

#include "curve_for_grid.h"
#include "curve_geometry.h"
#include "indicators.h"
#include "list_items.h"
#include "number_symbols.h"
#include "number_text.h"
#include "population_totals.h"

namespace roz {

namespace {

std::string PeriodText(int year, int n) {
    return FormatInteger(year) + "-" + FormatInteger(year + n);
}

}  // namespace

ParameterEditor::ParameterEditor(const Scenario& scenario, ParameterKind kind)
    : scenario_(scenario), kind_(kind), d_(scenario.Dims()), startYear_(scenario.Header.StartYear) {
    // The state list, or the ordered pairs of states.
    auto name = [&](int s) { return StateName(scenario.Header, s); };
    if (kind_ == ParameterKind::Transit) {
        // An ordered pair is numbered i * S + j, and the pairs of a state with itself are skipped.
        // With S = 3 there are six items, starting with number 1 (state 0 to state 1), so an
        // item's number differs from its index.
        if (d_.S > 1)
            for (int i = 0; i < d_.S; ++i)
                for (int j = 0; j < d_.S; ++j)
                    if (j != i)
                        items_.push_back({name(i) + " -> " + name(j), i * d_.S + j});
    } else {
        for (int s = 0; s < d_.S; ++s)
            items_.push_back({name(s), s});
    }

    visiblePoints_ = std::min(kMaxVisiblePoints, std::max(0, d_.A));

    // The private copy, at the array's full size whatever the scenario holds.
    const std::vector<double>& source = ParameterArrayOf(scenario, kind_);
    // A shorter source leaves zeros at the end and a longer one is cut, so positions computed from
    // the dimensions stay inside the copy.
    working_.assign(ParameterCellCount(d_, kind_), 0.0);
    std::copy_n(source.begin(), std::min(source.size(), working_.size()), working_.begin());
    undo_.assign(working_.size(), 0.0);
    if (kind_ == ParameterKind::Mortality)
        lifeExpectancy_.assign(d_.LifeExpectancyCells(), 0.0);
    // Run before the first selection, whose indicators already read the projection's results.
    RerunEditorProjection();

    if (!items_.empty()) {
        SelectItem(0);
        OpenAtTheCurve();
    } else {
        // Without items nothing gets selected, so the refreshes SelectItem would have made are
        // made here.
        UpdateValueScale();
        RedrawCurves();
        UpdateIndicators();
    }
}

void ParameterEditor::WriteBack(Scenario& scenario) const {
    // Replaces the whole array, including cells the user did not touch.
    ParameterArrayOf(scenario, kind_) = working_;
}

// ----- Selection -----

int ParameterEditor::ItemNumber(int index) const {
    // Gives -1 for an index outside the list, which PositionOf and UpdateIndicators take as no
    // selection.
    return index >= 0 && std::size_t(index) < items_.size() ? items_[std::size_t(index)].Number : -1;
}

void ParameterEditor::SelectItem(int index) {
    // An index outside the list clears the selection instead of failing.
    selected_ = index >= 0 && std::size_t(index) < items_.size() ? index : -1;
    UpdateValueScale();
    RedrawCurves();
    UpdateIndicators();
}

void ParameterEditor::SelectSex(int sex) {
    if (!HasSex())
        return;
    // Anything other than 1 counts as sex 0.
    sex_ = sex == 1 ? 1 : 0;
    // A target set to both sexes stays; a target of one sex follows the sex shown.
    if (targetSex_ != kBothSexes)
        targetSex_ = sex_;
    UpdateValueScale();
    RedrawCurves();
    UpdateIndicators();
}

int ParameterEditor::SnapPeriodValue(int value) const {
    const int n = PeriodStep();
    // Adding half a step before the floor picks the nearest period start. With 1990 and a step of
    // 5, 1992 gives floor(4.5 / 5) = 0 and so 1990, while 1993 gives floor(5.5 / 5) = 1 and so
    // 1995.
    const int k = static_cast<int>(std::floor((value - startYear_ + n / 2.0) / n));
    return startYear_ + std::clamp(k, 0, std::max(0, d_.P - 1)) * n;
}

void ParameterEditor::ScrollPeriod(int value) {
    // Years between two period starts are ignored, and so are years outside the projection,
    // because the snapped value is clamped to the first or last period.
    if (value != SnapPeriodValue(value))
        return;
    period_ = (value - startYear_) / PeriodStep();
    RedrawCurves();
    UpdateIndicators();
}

std::string ParameterEditor::YearsText() const {
    return FormatInteger(PeriodValue()) + " - " + FormatInteger(PeriodValue() + d_.n);
}

std::vector<EditorItem> ParameterEditor::PeriodItems() const {
    std::vector<EditorItem> items;
    for (int p = 0; p < d_.P; ++p) {
        const int year = startYear_ + p * d_.n;
        items.push_back({FormatInteger(year) + " - " + FormatInteger(year + d_.n), year});
    }
    return items;
}

// Finland's fertility by single years would otherwise open on ages 0 to 19,
// a flat line with the curve out of sight.
void ParameterEditor::OpenAtTheCurve() {
    if (!AgeScrollShown())
        return;
    // Finds the first and last age group with a value other than 0 in some period. If the last one
    // is already visible from age group 0, the view stays there.
    int first = -1, last = -1;
    for (int a = 0; a < d_.A; ++a)
        for (int p = 0; p < d_.P; ++p)
            if (Value(p, a) != 0) {
                if (first < 0)
                    first = a;
                last = a;
                break;
            }
    if (first < 0 || last < visiblePoints_)
        return;
    ScrollAges(first);
}

void ParameterEditor::ScrollAges(int first) {
    // The inner maximum keeps the clamp's limits in order when there is nothing to scroll.
    firstAge_ = std::clamp(first, 0, std::max(0, AgeScrollMaximum()));
    RedrawCurves();
}

std::vector<std::string> ParameterEditor::VisibleAgeLabels() const {
    std::vector<std::string> labels;
    for (int i = 0; i < visiblePoints_; ++i)
        labels.push_back(AgeLabel(scenario_.Header, firstAge_ + i));
    return labels;
}

std::vector<std::string> ParameterEditor::AllAgeLabels() const {
    std::vector<std::string> labels;
    for (int a = 0; a < d_.A; ++a)
        labels.push_back(AgeLabel(scenario_.Header, a));
    return labels;
}

// ----- Curves -----

std::size_t ParameterEditor::PositionOf(int item, int sex, int p, int a) const {
    const int number = ItemNumber(item);
    // One past the end stands for no position; callers compare with the size of working_ before
    // they read or write.
    if (number < 0)
        return working_.size();
    switch (kind_) {
        case ParameterKind::Fertility:
            return FertilityPosition(d_, number, p, a);
        case ParameterKind::Mortality:
        // Migration values are laid out like mortality rates, so both kinds share one position
        // function.
        case ParameterKind::Migration:
            return MortalityPosition(d_, number, p, sex, a);
        case ParameterKind::Transit:
            break;
    }
    // Takes the pair's number apart again: with S = 3, number 6 is 6 / 3 = 2 and 6 % 3 = 0, from
    // state 2 to state 0.
    return TransitionPosition(d_, p, number / d_.S, number % d_.S, sex, a);
}

double ParameterEditor::Value(int p, int a) const {
    const std::size_t k = Position(p, a);
    return k < working_.size() ? working_[k] : 0.0;
}

std::vector<double> ParameterEditor::CurrentCurve() const {
    std::vector<double> curve;
    for (int a = 0; a < d_.A; ++a)
        curve.push_back(Value(period_, a));
    return curve;
}

void ParameterEditor::UpdateValueScale() {
    if (selected_ >= 0) {
        // Every period of the selected state (or pair) and sex: the axis
        // stays put while the user moves between periods.
        const std::size_t base = Position(0, 0);
        // The distance between two periods in the array; with one period it is 0, and then just
        // row 0 is read.
        const std::size_t stride = Position(std::min(1, d_.P - 1), 0) - base;
        const double largest = BlockMaximum(working_, base, 0, stride, d_.P, d_.A);
        scaleMin_ = 0;
        scaleMax_ = largest;
        if (kind_ == ParameterKind::Migration) {
            scaleMin_ = BlockMinimum(working_, base, 0, stride, d_.P, d_.A);
            // Equal limits would leave the axis without a span, so a block filled with 5 gets 5 to
            // 6.
            if (scaleMin_ == scaleMax_)
                scaleMax_ += 1;
        } else if (kind_ == ParameterKind::Transit) {
            scaleMax_ = largest > 0 ? std::min(1.0, NiceMaximum(largest)) : 1;
        } else if (scaleMax_ == 0) {
            // A schedule of zeros gets the axis 0 to 1, again to avoid an empty span.
            scaleMax_ = 1;
        }
        if (logScale_) {
            // Replaces the linear limits found above; just the largest value decides where the
            // decades lie.
            const ValueAxis log = LogAxis(largest);
            scaleMin_ = log.Low;
            scaleMax_ = log.High;
        }
        // A point dragged above the top of the axis it started on.
        if (dragging_ && selectedPoint_ >= 0 && working_[std::size_t(selectedPoint_)] > dragAxis_.High) {
            // Grown from the axis the drag began on. That axis itself stays as it was, so a mouse
            // height keeps its value while the shown axis changes.
            const ValueAxis grown = GrowAxis(dragAxis_, largest);
            scaleMin_ = std::min(scaleMin_, grown.Low);
            scaleMax_ = std::max(scaleMax_, grown.High);
            // Growing to a nice maximum could pass 1, the most a transition rate can be.
            if (kind_ == ParameterKind::Transit)
                scaleMax_ = std::min(scaleMax_, 1.0);
        }
    } else if (kind_ == ParameterKind::Transit) {
        scaleMin_ = 0;
        scaleMax_ = 1;
    }
    axisLabels_ = roz::AxisLabels(Axis());
}

void ParameterEditor::SetLogScale(bool on) {
    if (!LogScaleOffered())
        return;
    logScale_ = on;
    UpdateValueScale();
    RedrawCurves();
}

// The largest value a dragged point may take: a transition rate is a
// probability, and a mortality rate of 2/n lets everybody die.
double ParameterEditor::UpperLimit() const {
    if (kind_ == ParameterKind::Transit)
        return 1;
    // Stays just under 2/n: with five-year groups the limit is 0.4 - 0.0000001 = 0.3999999.
    if (kind_ == ParameterKind::Mortality && d_.n > 0)
        return 2.0 / d_.n - 0.0000001;
    return std::numeric_limits<double>::max();
}

void ParameterEditor::SetAreaSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

// ----- Mouse -----

int ParameterEditor::HitTestPoint(int x, int y) const {
    if (selected_ < 0)
        return -1;
    for (int i = 0; i < visiblePoints_; ++i) {
        const int a = firstAge_ + i;
        const int px = PointColumnX(i, width_, visiblePoints_);
        const int py = height_ - 10 - AxisPixel(Value(period_, a), height_ - 20, Axis());
        const double dx = px - x, dy = py - y;
        // Takes the first point from the left within 10 pixels, not the nearest, and a distance of
        // exactly 10 still counts.
        if (std::sqrt(dx * dx + dy * dy) <= 10) {
            const std::size_t k = Position(period_, a);
            return k < working_.size() ? int(k) : -1;
        }
    }
    return -1;
}

double ParameterEditor::PixelToValue(int y) const {
    // The axis may reach above what the parameter allows, so the limit is applied to the value and
    // not to the mouse height.
    return std::min(AxisValue(y, height_, dragging_ ? dragAxis_ : Axis()), UpperLimit());
}

void ParameterEditor::Press(int x, int y) {
    // A press that misses leaves selectedPoint_ as it is, and one that hits changes no value yet:
    // the drag starts with the first move.
    const int hit = HitTestPoint(x, y);
    if (hit >= 0)
        selectedPoint_ = hit;
}

void ParameterEditor::Move(int y) {
    if (selectedPoint_ < 0 || std::size_t(selectedPoint_) >= working_.size())
        return;
    if (!dragging_) {
        // Both the axis and the undo snapshot are taken once, before the first value is written.
        // One undo therefore takes back the whole drag and not its last step.
        dragAxis_ = Axis();
        dragging_ = true;
        TakeUndoSnapshot();
    }
    const double value = PixelToValue(y);
    working_[std::size_t(selectedPoint_)] = value;
    // Refitted after the write, because the axis grows according to the dragged point's new value.
    UpdateValueScale();
    RedrawCurves();
}

void ParameterEditor::Release() {
    dragging_ = false;
    selectedPoint_ = -1;
    // The projection waits for the end of the drag, so mouse moves redraw the curve without
    // running it; the indicators keep their earlier texts until then.
    RerunEditorProjection();
    UpdateIndicators();
}

// ----- Undo, projection, indicators -----

void ParameterEditor::TakeUndoSnapshot() {
    // There is one snapshot, so a new one replaces the last and undo reaches back a single step.
    undoEnabled_ = true;
    undo_ = working_;
}

void ParameterEditor::RestoreUndoSnapshot() {
    // A copy and not a swap: the values being undone are lost, and there is no redo.
    working_ = undo_;
    RedrawCurves();
    UpdateIndicators();
    undoEnabled_ = false;
}

void ParameterEditor::RerunEditorProjection() {
    // The edited array takes the place of the scenario's own, and the other inputs come from the
    // scenario unchanged.
    const Scenario& s = scenario_;
    if (kind_ == ParameterKind::Fertility) {
        // The projection writes life expectancies in any case; for fertility they go to a buffer
        // that the indicators do not read.
        unusedLifeExpectancy_.resize(d_.LifeExpectancyCells());
        RunProjection(d_, s.StartingPopulation, working_, s.MortalityRates, s.MigrationValues,
                      s.TransitionRates, population_, unusedLifeExpectancy_, workspace_);
    } else if (kind_ == ParameterKind::Mortality) {
        lifeExpectancy_.resize(d_.LifeExpectancyCells());
        RunProjection(d_, s.StartingPopulation, s.FertilityRates, working_, s.MigrationValues,
                      s.TransitionRates, population_, lifeExpectancy_, workspace_);
    } else {
        // The migration indicators are computed from working_ directly and transitions have none,
        // so neither kind needs a projection.
        return;
    }
    // Must follow the projection, as the totals are formed from the population it has just
    // written.
    ComputePopulationTotals(d_, population_, totals_);
}

double ParameterEditor::SexPopulation(int p, int x) const {
    double sum = 0;
    for (int s = 0; s < d_.S; ++s) {
        // Adds up the people of one sex over all states in the period; a position beyond the
        // totals counts as nobody.
        const std::size_t k = SexTotalPosition(d_, p, s, x);
        if (k < totals_.size())
            sum += totals_[k];
    }
    return sum;
}

void ParameterEditor::UpdateIndicators() {
    const int s = ItemNumber(selected_);
    const int p = period_;
    double state = 0, total = 0;
    switch (kind_) {
        case ParameterKind::Fertility:
            state = StateTFR(d_, working_, s, p);
            total = TotalTFR(d_, working_, population_, p);
            break;
        case ParameterKind::Mortality:
            // Without a selected state both texts are emptied, rather than showing a 0 that would
            // read as a result.
            if (s < 0) {
                totalIndicator_ = stateIndicator_ = {};
                return;
            }
            // Without anyone of the shown sex there is nothing to weight
            // with, and the state's value is shown as 0 like the total.
            state = SexPopulation(p, sex_) == 0 ? 0 : StateLifeExpectancy(d_, lifeExpectancy_, s, p, sex_);
            total = TotalLifeExpectancy(d_, lifeExpectancy_, totals_, p, sex_);
            break;
        case ParameterKind::Migration:
            state = StateNetMigration(d_, working_, s, p, sex_);
            total = TotalNetMigration(d_, working_, p, sex_);
            break;
        case ParameterKind::Transit:
            break;
    }
    // For transitions both values are still 0 here, and FormatIndicator turns them into empty
    // texts.
    stateIndicator_ = FormatIndicator(kind_, state);
    totalIndicator_ = FormatIndicator(kind_, total);
}

// ----- Interpolation -----

std::vector<EditorItem> ParameterEditor::InterpolationFromItems() const {
    std::vector<EditorItem> items;
    // A start needs two later periods, one to fill and one to end on. With five periods the starts
    // are 0, 1 and 2.
    for (int p = 0; p + 2 < d_.P; ++p) {
        const int year = startYear_ + p * d_.n;
        items.push_back({PeriodText(year, d_.n), year});
    }
    return items;
}

std::vector<EditorItem> ParameterEditor::InterpolationToItems(int fromYear) const {
    std::vector<EditorItem> items;
    const int from = (fromYear - startYear_) / PeriodStep();
    // The nearest end is two periods after the start, which leaves one period between them to
    // fill.
    for (int p = std::max(0, from + 2); p < d_.P; ++p) {
        const int year = startYear_ + p * d_.n;
        items.push_back({PeriodText(year, d_.n), year});
    }
    return items;
}

void ParameterEditor::Interpolate(int fromYear, int toYear) {
    const int d = (fromYear - startYear_) / PeriodStep();
    const int e = (toYear - startYear_) / PeriodStep();
    // Checked ahead of the snapshot, so a request that cannot be carried out does not overwrite
    // the undo step.
    if (selected_ < 0 || d < 0 || e >= d_.P || e - d < 2)
        return;
    TakeUndoSnapshot();
    // The end periods are not written, so the values read from them stay fixed throughout the
    // loop.
    for (int i = d + 1; i < e; ++i)
        for (int a = 0; a < d_.A; ++a) {
            const std::size_t k = Position(i, a);
            // Linear between the two ends: from 2.0 in period 0 to 1.0 in period 4, period 1 gets
            // 2 - 1 * 1 / 4 = 1.75. The difference is a double and is multiplied first, so the
            // division is not an integer one.
            if (k < working_.size())
                working_[k] = Value(d, a) + (Value(e, a) - Value(d, a)) * (i - d) / (e - d);
        }
    RedrawCurves();
    UpdateIndicators();
}

// ----- Value grid -----

CurveForGrid ParameterEditor::CurveForValueGrid() const {
    // Filled by position, so the order here must match the fields of CurveForGrid.
    return {kind_, Caption(), CurrentCurve(), AllAgeLabels(), stateIndicator_.Target, d_.n, ValueGridTitle()};
}

std::string ParameterEditor::ValueGridTitle() const {
    std::string title = std::string(Caption()) + " \xE2\x80\x94 ";
    // Without a selection the title leaves out the state or pair and goes on with the sex, where
    // there is one, and the years.
    if (selected_ >= 0)
        title += items_[std::size_t(selected_)].Text + ", ";
    if (HasSex())
        title += sex_ == 0 ? "males, " : "females, ";
    return title + YearsText();
}

void ParameterEditor::ApplyGridValues(const std::vector<double>& values) {
    TakeUndoSnapshot();
    // A list shorter than the age groups changes just the first ones, and surplus values are
    // ignored.
    for (int a = 0; a < d_.A && std::size_t(a) < values.size(); ++a) {
        const std::size_t k = Position(period_, a);
        // A value that is not finite is skipped, and the cell keeps what it had.
        if (k < working_.size() && std::isfinite(values[std::size_t(a)]))
            working_[k] = values[std::size_t(a)];
    }
    // The projection runs before the indicators are formatted, since they read its population and
    // life expectancies.
    RerunEditorProjection();
    UpdateValueScale();
    RedrawCurves();
    UpdateIndicators();
}

}  // namespace roz
