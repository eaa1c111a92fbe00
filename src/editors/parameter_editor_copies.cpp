// The parameter editor's copy sentence: its target, "a" (a change by a
// percentage, the engine's ChangeByPercentage, which roz-cli change uses as
// well) and "b" (the current shape copied into the later periods).

#include <cmath>

#include "number_symbols.h"
#include "number_text.h"
#include "parameter_editor.h"
#include "value_grid_form.h"

namespace roz {

// The target starts at the shown item. Outside this mode it is -1, and the commands then read
// selected_ instead, so the target follows the shown item.
void ParameterEditor::SelectIntoSelected(bool selectedStates) {
    intoSelected_ = selectedStates;
    targetItem_ = selectedStates ? selected_ : -1;
}

// An index is kept only while the target list is in use and the index lies inside items_;
// otherwise the target becomes -1, meaning none.
void ParameterEditor::SelectTargetItem(int index) {
    targetItem_ = intoSelected_ && index >= 0 && std::size_t(index) < items_.size() ? index : -1;
}

void ParameterEditor::SelectTargetSex(int sex) {
    targetSex_ = sex == 1 ? 1 : 0;
}

std::optional<double> ParameterEditor::ReadPercentage(std::string_view text) {
    double value = 0;
    // Text can parse and still be infinite or NaN, which would spread through every value
    // multiplied by the factor.
    if (!ParseNumber(text, DecimalSeparator(), value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string ParameterEditor::InitialPercentageText() {
    return std::string("0") + DecimalSeparator() + "0";
}

ScheduleScope ParameterEditor::CopyTargetScope() const {
    const int number = ItemNumber(intoSelected_ ? targetItem_ : selected_);
    ScheduleScope scope;
    // No target chosen: a scope without schedules.
    scope.State = number < 0 ? -1 : number;
    // A transition item carries origin * S + destination, so with S = 4 the number 7 splits into
    // origin 1 and destination 3.
    if (kind_ == ParameterKind::Transit && number >= 0 && d_.S > 0) {
        scope.State = number / d_.S;
        scope.Destination = number % d_.S;
    }
    if (HasSex())
        scope.Sex = targetSex_;
    return scope;
}

ScheduleSource ParameterEditor::ShownSource() const {
    // With nothing selected this falls back to number 0, so callers check selected_ first, as
    // ApplyCopyOrChange does.
    const int number = std::max(0, ItemNumber(selected_));
    if (kind_ == ParameterKind::Transit && d_.S > 0)
        return {number / d_.S, number % d_.S, HasSex() ? sex_ : 0};
    return {number, -1, HasSex() ? sex_ : 0};
}

std::optional<ScheduleMessage> ParameterEditor::ChangeRefusalMessage() const {
    if (!changeRefusal_)
        return std::nullopt;
    // The place is appended to a copy, so the stored refusal stays as it was and repeated calls do
    // not add it twice.
    ScheduleMessage message = changeRefusal_->Message;
    const std::string place = RefusalPlace(scenario_.Header, ScheduleKindOf(kind_), *changeRefusal_);
    if (!place.empty())
        message.Text += "\r" + place;
    return message;
}

bool ParameterEditor::ChangeByPercentage(const ScheduleScope& target, double r,
                                         const std::optional<ScheduleSource>& source) {
    changeRefusal_.reset();
    // The result is computed apart from working_, so a refusal leaves both the values and the
    // one-step undo copy untouched. The roz:: prefix is needed because this method hides the
    // engine function of the same name.
    ScheduleChange change = roz::ChangeByPercentage(d_, ScheduleKindOf(kind_), working_, target, r, source);
    if (!change.Ok()) {
        changeRefusal_ = std::move(change.Refusal);
        return false;
    }
    TakeUndoSnapshot();
    working_ = std::move(change.Values);
    UpdateValueScale();
    RedrawCurves();
    // The indicators are read from the projection's results, so the rerun has to come before their
    // update.
    RerunEditorProjection();
    UpdateIndicators();
    return true;
}

bool ParameterEditor::ApplyCopyOrChange(CopyCommand command, double r) {
    changeRefusal_.reset();
    if (selected_ < 0 || !std::isfinite(r))
        return false;
    if (command == CopyCommand::ChangeAllYears)
        return ChangeByPercentage(CopyTargetScope(), r, ShownSource());
    const int target = intoSelected_ ? targetItem_ : selected_;
    const int targetSex = HasSex() ? targetSex_ : 0;
    const double factor = 1 + r / 100;

    // "b": the new cells, period by period and age by age, each source cell
    // read before the target cell of its period is written.
    std::vector<std::pair<std::size_t, double>> cells;
    if (target >= 0) {
        for (int p = period_; p < d_.P; ++p)
            for (int a = 0; a < d_.A; ++a) {
                const std::size_t k = PositionOf(target, targetSex, p, a);
                if (k >= working_.size())
                    continue;
                // The exponent counts periods after the current one: with r = 10 the factors are
                // 1, 1.1, 1.21. With r = -100 the current period keeps its shape, since pow(0, 0)
                // is 1, and the later ones become 0.
                const double value = Value(period_, a) * std::pow(factor, p - period_);
                // One value that is not finite abandons the whole command; nothing has been
                // written and no snapshot taken yet.
                if (!std::isfinite(value))
                    return false;
                cells.emplace_back(k, value);
            }
    }

    TakeUndoSnapshot();
    for (const auto& [k, value] : cells)
        working_[k] = value;
    UpdateValueScale();
    RedrawCurves();
    RerunEditorProjection();
    UpdateIndicators();
    return true;
}

}  // namespace roz
