/*
 * Holds the editing state behind one parameter array: which item, sex and period is shown, the
 * working values, and the results computed from them. Reads and writes of the curve turn the
 * selection into one flat cell index through PositionOf, and an index at or past the array's end
 * means there is no such cell. An edit first copies the working values for undo, then writes its
 * cells, then refreshes the indicators and notifies the listeners last, so that they find the new
 * state complete. Where the projection is rerun, that comes before the indicators, which read its
 * population, totals and life expectancies.
 */
#include "parameter_edits.h"

#include <cmath>
#include <limits>

#include "curve_for_grid.h"
#include "indicators.h"
#include "number_symbols.h"
#include "number_text.h"
#include "population_totals.h"

namespace roz {

namespace {

std::string PeriodText(int year, int n) {
    return FormatInteger(year) + "-" + FormatInteger(year + n);
}

}  // namespace

ParameterEdits::ParameterEdits(const Scenario& scenario, ParameterKind kind)
    : scenario_(scenario), kind_(kind), d_(scenario.Dims()), startYear_(scenario.Header.StartYear) {
    // The state list, or the ordered pairs of states.
    auto name = [&](int s) { return StateName(scenario.Header, s); };
    // The pair number i * S + j is taken apart again in PositionOf. With three states, origin 1
    // and destination 2 give 5, and 5 / 3 = 1 and 5 % 3 = 2 lead back to them. A single state has
    // no pairs, so the list stays empty and nothing is selected.
    if (kind_ == ParameterKind::Transitions) {
        if (d_.S > 1)
            for (int i = 0; i < d_.S; ++i)
                for (int j = 0; j < d_.S; ++j)
                    if (j != i)
                        items_.push_back({name(i) + " -> " + name(j), i * d_.S + j});
    } else {
        for (int s = 0; s < d_.S; ++s)
            items_.push_back({name(s), s});
    }

    // The private copy, at the array's full size whatever the scenario holds.
    const std::vector<double>& source = ParameterArrayOf(scenario, kind_);
    working_.assign(ParameterCellCount(d_, kind_), 0.0);
    // The shorter length bounds the copy: cells a short source lacks stay 0, and surplus source
    // values are dropped.
    std::copy_n(source.begin(), std::min(source.size(), working_.size()), working_.begin());
    undo_.assign(working_.size(), 0.0);
    if (kind_ == ParameterKind::Mortality)
        lifeExpectancy_.assign(d_.LifeExpectancyCells(), 0.0);
    RerunEditorProjection();
    // Must be set before UpdateIndicators, which looks up the selected item's number.
    selected_ = items_.empty() ? -1 : 0;
    UpdateIndicators();
}

// ----- The notice -----

int ParameterEdits::Subscribe(Listener listener) {
    return listeners_.Subscribe(std::move(listener));
}

void ParameterEdits::Unsubscribe(int subscription) {
    listeners_.Unsubscribe(subscription);
}

void ParameterEdits::Notify(EditorChanges changes) const {
    listeners_.Notify(changes);
}

// ----- Selection -----

int ParameterEdits::ItemNumber(int index) const {
    return index >= 0 && std::size_t(index) < items_.size() ? items_[std::size_t(index)].Number : -1;
}

void ParameterEdits::SelectItem(int index) {
    // An index outside the list, such as -1 from an empty combo box, clears the selection instead
    // of being clamped.
    selected_ = index >= 0 && std::size_t(index) < items_.size() ? index : -1;
    UpdateIndicators();
    Notify(EditorPart::Curves | EditorPart::AxisRange | EditorPart::Indicators);
}

void ParameterEdits::SelectSex(int sex) {
    if (!HasSex())
        return;
    sex_ = sex == 1 ? 1 : 0;
    if (targetSex_ != kBothSexes)
        targetSex_ = sex_;
    UpdateIndicators();
    Notify(EditorPart::Curves | EditorPart::AxisRange | EditorPart::Indicators);
}

int ParameterEdits::SnapPeriodValue(int value) const {
    const int n = PeriodStep();
    // Adding half a period before the floor rounds to the nearest start. From 1990 in steps of 5,
    // 1992 gives 4.5 / 5, so period 0, and 1993 gives 5.5 / 5, so period 1 and the result 1995.
    // Floor keeps values before the start year negative, and the clamp then brings them to the
    // first period.
    const int k = static_cast<int>(std::floor((value - startYear_ + n / 2.0) / n));
    return startYear_ + std::clamp(k, 0, std::max(0, d_.P - 1)) * n;
}

void ParameterEdits::ScrollPeriod(int value) {
    if (value != SnapPeriodValue(value))
        return;
    // The division is exact, because only a period's first year passes the check above.
    period_ = (value - startYear_) / PeriodStep();
    UpdateIndicators();
    Notify(EditorPart::Curves | EditorPart::Indicators);
}

std::string ParameterEdits::YearsText() const {
    return FormatInteger(PeriodValue()) + " - " + FormatInteger(PeriodValue() + d_.n);
}

std::vector<EditorItem> ParameterEdits::PeriodItems() const {
    std::vector<EditorItem> items;
    for (int p = 0; p < d_.P; ++p) {
        const int year = startYear_ + p * d_.n;
        items.push_back({FormatInteger(year) + " - " + FormatInteger(year + d_.n), year});
    }
    return items;
}

std::string ParameterEdits::AgeLabel(int a) const {
    return roz::AgeLabel(scenario_.Header, a);
}

std::vector<std::string> ParameterEdits::AllAgeLabels() const {
    std::vector<std::string> labels;
    for (int a = 0; a < d_.A; ++a)
        labels.push_back(AgeLabel(a));
    return labels;
}

// ----- Curves -----

std::size_t ParameterEdits::PositionOf(int item, int sex, int p, int a) const {
    // The item's number is looked up first; without an item the result is the array's size, which
    // callers must test before using it as an index.
    const int number = ItemNumber(item);
    if (number < 0)
        return working_.size();
    switch (kind_) {
        case ParameterKind::Fertility:
            return FertilityPosition(d_, number, p, a);
        case ParameterKind::Mortality:
        case ParameterKind::Migration:
            return MortalityPosition(d_, number, p, sex, a);
        case ParameterKind::Transitions:
            break;
    }
    // The transition array takes the period ahead of the states, unlike the calls above.
    return TransitionPosition(d_, p, number / d_.S, number % d_.S, sex, a);
}

double ParameterEdits::Value(int p, int a) const {
    const std::size_t k = Position(p, a);
    return k < working_.size() ? working_[k] : 0.0;
}

std::vector<double> ParameterEdits::CurrentCurve() const {
    std::vector<double> curve;
    for (int a = 0; a < d_.A; ++a)
        curve.push_back(Value(period_, a));
    return curve;
}

// ----- Dragging a point -----

void ParameterEdits::GrabPoint(std::size_t cell) {
    // The cell is kept as a flat index, so the drag stays on it without consulting the selection
    // again.
    if (cell < working_.size())
        selectedPoint_ = int(cell);
}

// A transition rate is a probability, and a mortality rate of 2/n lets
// everybody die.
double ParameterEdits::DragLimit() const {
    // With five-year periods the mortality limit is 2 / 5 - 0.0000001 = 0.3999999, so the rate 2/n
    // itself is never reached by dragging.
    if (kind_ == ParameterKind::Transitions)
        return 1;
    if (kind_ == ParameterKind::Mortality && d_.n > 0)
        return 2.0 / d_.n - 0.0000001;
    return std::numeric_limits<double>::max();
}

void ParameterEdits::DragTo(double value) {
    if (selectedPoint_ < 0 || std::size_t(selectedPoint_) >= working_.size())
        return;
    EditorChanges changes = EditorPart::Curves | EditorPart::AxisRange;
    // Only the first move takes the snapshot, and it does so before the cell is written. A
    // snapshot on each move would leave undo with the previous mouse position instead of the
    // values before the drag.
    if (!dragging_) {
        dragging_ = true;
        TakeUndoSnapshot();
        changes = changes | EditorPart::Undo;
    }
    working_[std::size_t(selectedPoint_)] = std::min(value, DragLimit());
    Notify(changes);
}

void ParameterEdits::ReleasePoint() {
    dragging_ = false;
    selectedPoint_ = -1;
    // The projection waits for the release, so moves during the drag redraw the curves without its
    // cost.
    RerunEditorProjection();
    UpdateIndicators();
    Notify(EditorPart::Indicators);
}

// ----- Undo, projection, indicators -----

void ParameterEdits::TakeUndoSnapshot() {
    // Call this before changing any working value. There is one step only, so a new snapshot
    // replaces the last.
    undoEnabled_ = true;
    undo_ = working_;
}

void ParameterEdits::RestoreUndoSnapshot() {
    working_ = undo_;
    UpdateIndicators();
    undoEnabled_ = false;
    Notify(EditorPart::Curves | EditorPart::Indicators | EditorPart::Undo);
}

void ParameterEdits::RerunEditorProjection() {
    const Scenario& s = scenario_;
    // The working copy stands in for the edited array, while the other inputs come from the
    // scenario. The life expectancies of a fertility run go to a separate buffer, as no fertility
    // indicator reads them.
    if (kind_ == ParameterKind::Fertility) {
        unusedLifeExpectancy_.resize(d_.LifeExpectancyCells());
        RunProjection(d_, s.StartingPopulation, working_, s.MortalityRates, s.MigrationValues,
                      s.TransitionRates, population_, unusedLifeExpectancy_, workspace_);
    } else if (kind_ == ParameterKind::Mortality) {
        lifeExpectancy_.resize(d_.LifeExpectancyCells());
        RunProjection(d_, s.StartingPopulation, s.FertilityRates, working_, s.MigrationValues,
                      s.TransitionRates, population_, lifeExpectancy_, workspace_);
    } else {
        // Migration's indicators come straight from the working values and transitions compute
        // none, so neither needs a projection.
        return;
    }
    // The totals are derived from the population just projected and must follow each run.
    ComputePopulationTotals(d_, population_, totals_);
}

double ParameterEdits::SexPopulation(int p, int x) const {
    double sum = 0;
    for (int s = 0; s < d_.S; ++s) {
        const std::size_t k = SexTotalPosition(d_, p, s, x);
        if (k < totals_.size())
            sum += totals_[k];
    }
    return sum;
}

// Recomputes both texts from the current selection and the latest projection, without notifying;
// the calling command does that.
void ParameterEdits::UpdateIndicators() {
    const int s = ItemNumber(selected_);
    const int p = period_;
    double state = 0, total = 0;
    switch (kind_) {
        case ParameterKind::Fertility:
            state = StateTFR(d_, working_, s, p);
            total = TotalTFR(d_, working_, population_, p);
            break;
        case ParameterKind::Mortality:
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
        case ParameterKind::Transitions:
            break;
    }
    stateIndicator_ = FormatIndicator(kind_, state);
    totalIndicator_ = FormatIndicator(kind_, total);
}

// ----- Interpolation -----

std::vector<EditorItem> ParameterEdits::InterpolationFromItems() const {
    std::vector<EditorItem> items;
    // The last two periods cannot start an interpolation, as one period must lie between the ends.
    // With five periods from 1990 in steps of 5, the starts are 1990, 1995 and 2000.
    for (int p = 0; p + 2 < d_.P; ++p) {
        const int year = startYear_ + p * d_.n;
        items.push_back({PeriodText(year, d_.n), year});
    }
    return items;
}

std::vector<EditorItem> ParameterEdits::InterpolationToItems(int fromYear) const {
    std::vector<EditorItem> items;
    const int from = (fromYear - startYear_) / PeriodStep();
    // Starting in 1995 with the same periods gives from = 1, so the first possible end is period
    // 3, the year 2005.
    for (int p = std::max(0, from + 2); p < d_.P; ++p) {
        const int year = startYear_ + p * d_.n;
        items.push_back({PeriodText(year, d_.n), year});
    }
    return items;
}

void ParameterEdits::Interpolate(int fromYear, int toYear) {
    const int d = (fromYear - startYear_) / PeriodStep();
    const int e = (toYear - startYear_) / PeriodStep();
    if (selected_ < 0 || d < 0 || e >= d_.P || e - d < 2)
        return;
    TakeUndoSnapshot();
    for (int i = d + 1; i < e; ++i)
        for (int a = 0; a < d_.A; ++a) {
            // The end periods d and e are not written, so their values can be read afresh for each
            // cell. Between 0.1 in period 0 and 0.5 in period 4, period 1 becomes 0.1 + 0.4 * 1 /
            // 4 = 0.2.
            const std::size_t k = Position(i, a);
            if (k < working_.size())
                working_[k] = Value(d, a) + (Value(e, a) - Value(d, a)) * (i - d) / (e - d);
        }
    UpdateIndicators();
    Notify(EditorPart::Curves | EditorPart::Indicators | EditorPart::Undo);
}

// ----- Value grid -----

CurveForGrid ParameterEdits::CurveForValueGrid() const {
    return {kind_, Caption(), CurrentCurve(), AllAgeLabels(), stateIndicator_.Target, d_.n, ValueGridTitle()};
}

std::string ParameterEdits::ValueGridTitle() const {
    std::string title = std::string(Caption()) + " \xE2\x80\x94 ";
    if (selected_ >= 0)
        title += items_[std::size_t(selected_)].Text + ", ";
    if (HasSex())
        title += sex_ == 0 ? "males, " : "females, ";
    return title + YearsText();
}

void ParameterEdits::ApplyGridValues(const std::vector<double>& values) {
    TakeUndoSnapshot();
    // A list shorter than the age groups leaves the remaining ages as they were, and surplus
    // values are ignored.
    for (int a = 0; a < d_.A && std::size_t(a) < values.size(); ++a) {
        const std::size_t k = Position(period_, a);
        if (k < working_.size() && std::isfinite(values[std::size_t(a)]))
            working_[k] = values[std::size_t(a)];
    }
    RerunEditorProjection();
    UpdateIndicators();
    Notify(EditorPart::Curves | EditorPart::AxisRange | EditorPart::Indicators | EditorPart::Undo);
}

}  // namespace roz
