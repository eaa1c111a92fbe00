// The parameter editor's copy sentence: its target, "a" (a change by a
// percentage, the engine's ChangeByPercentage, which roz-cli change uses as
// well) and "b" (the current shape copied into the later periods, the
// engine's CopyShapeWithIncrease). Both check their results against the
// value grid's limits.

#include <cmath>

#include "number_symbols.h"
#include "number_text.h"
#include "parameter_edits.h"
#include "value_grid_form.h"

namespace roz {

// Every call sets the target item anew: selected states start at the item now selected, the other
// modes hold -1, so an item picked earlier does not survive a change of mode.
void ParameterEdits::SelectTargetStates(CopyTargetStates states) {
    targetStates_ = states;
    targetItem_ = states == CopyTargetStates::Selected ? selected_ : -1;
}

void ParameterEdits::SelectIntoSelected(bool selectedStates) {
    SelectTargetStates(selectedStates ? CopyTargetStates::Selected : CopyTargetStates::Current);
}

void ParameterEdits::SelectTargetItem(int index) {
    // The test for a negative index must stand before the cast, which would turn -1 into a huge
    // unsigned number.
    targetItem_ = IntoSelected() && index >= 0 && std::size_t(index) < items_.size() ? index : -1;
}

const char* ParameterEdits::AllStatesCaption() const {
    return kind_ == ParameterKind::Transitions ? "all pairs" : "all states";
}

void ParameterEdits::SelectTargetSex(int sex) {
    targetSex_ = sex == 1 || sex == kBothSexes ? sex : 0;
}

bool ParameterEdits::CopyReachesMany() const {
    return targetStates_ == CopyTargetStates::All || (HasSex() && targetSex_ == kBothSexes);
}

std::optional<ScheduleSource> ParameterEdits::CopySource() const {
    // No source goes to the engine when the target is all states or both sexes; for a single
    // target it is the schedule on show.
    if (CopyReachesMany())
        return std::nullopt;
    return ShownSource();
}

std::optional<double> ParameterEdits::ReadPercentage(std::string_view text) {
    double value = 0;
    // A text that reads as infinity or NaN is refused like one that does not read at all.
    if (!ParseNumber(text, DecimalSeparator(), value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ParameterEdits::InitialPercentageText() {
    // Built with the separator ReadPercentage expects, so that the initial text reads back as 0.
    return std::string("0") + DecimalSeparator() + "0";
}

ScheduleScope ParameterEdits::CopyTargetScope() const {
    ScheduleScope scope;
    if (HasSex() && targetSex_ != kBothSexes)
        scope.Sex = targetSex_;
    // Returns before a state is set: the scope keeps its default state and destination but still
    // holds the chosen sex.
    if (targetStates_ == CopyTargetStates::All)
        return scope;
    const int number = ItemNumber(IntoSelected() ? targetItem_ : selected_);
    // No target chosen: a scope without schedules.
    scope.State = number < 0 ? -1 : number;
    // A pair's number runs through the destinations of one state before the next state: with 4
    // states, number 6 is state 1, destination 2. The guards keep -1 whole and avoid a division by
    // zero.
    if (kind_ == ParameterKind::Transitions && number >= 0 && d_.S > 0) {
        scope.State = number / d_.S;
        scope.Destination = number % d_.S;
    }
    return scope;
}

ScheduleSource ParameterEdits::ShownSource() const {
    // Unlike the target scope, the source takes a negative item number as 0, so its state is not
    // negative.
    const int number = std::max(0, ItemNumber(selected_));
    if (kind_ == ParameterKind::Transitions && d_.S > 0)
        return {number / d_.S, number % d_.S, HasSex() ? sex_ : 0};
    return {number, -1, HasSex() ? sex_ : 0};
}

std::optional<ScheduleMessage> ParameterEdits::ChangeRefusalMessage() const {
    if (!changeRefusal_)
        return std::nullopt;
    // Works on a copy, so that asking twice does not append the place twice.
    ScheduleMessage message = changeRefusal_->Message;
    const std::string place = RefusalPlace(scenario_.Header, kind_, *changeRefusal_);
    if (!place.empty())
        message.Text += "\r" + place;
    return message;
}

bool ParameterEdits::TakeChange(ScheduleChange change) {
    // A refused change leaves the working values as they are and takes no undo snapshot.
    if (!change.Ok()) {
        changeRefusal_ = std::move(change.Refusal);
        return false;
    }
    // The snapshot must come before the new values replace the old ones. Projection and indicators
    // follow, and the notice goes out last, when both have been brought up to date.
    TakeUndoSnapshot();
    working_ = std::move(change.Values);
    RerunEditorProjection();
    UpdateIndicators();
    Notify(EditorPart::Curves | EditorPart::AxisRange | EditorPart::Indicators | EditorPart::Undo);
    return true;
}

bool ParameterEdits::ChangeByPercentage(const ScheduleScope& target, double r,
                                        const std::optional<ScheduleSource>& source) {
    changeRefusal_.reset();
    // The qualifier reaches the engine's function; the bare name would find this method.
    return TakeChange(roz::ChangeByPercentage(d_, kind_, working_, target, r, source));
}

bool ParameterEdits::CopyShapeWithIncrease(const ScheduleScope& target, double r,
                                           const std::optional<ScheduleSource>& source) {
    changeRefusal_.reset();
    return TakeChange(roz::CopyShapeWithIncrease(d_, kind_, working_, target, period_, r, source));
}

bool ParameterEdits::ApplyCopyOrChange(CopyCommand command, double r) {
    // Cleared here as well, because the return without a selection would otherwise leave the
    // message of an earlier refusal standing.
    changeRefusal_.reset();
    if (selected_ < 0)
        return false;
    if (command == CopyCommand::ChangeAllYears)
        return ChangeByPercentage(CopyTargetScope(), r, CopySource());
    return CopyShapeWithIncrease(CopyTargetScope(), r, CopySource());
}

}  // namespace roz
