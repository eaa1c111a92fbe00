/*
 * Keeps one age schedule as editable cell texts and turns keystrokes, pastes and target fits into
 * changes of those texts. Typed characters reach the current cell at once, while a separate buffer
 * and its backup tell replacing from editing and let Escape restore the cell. The grid is
 * validated on entering a cell, on Apply and on Ok, and values are handed back only after that has
 * passed. EnterCell, Apply, Paste and Undo take the buffer afresh once they may have changed the
 * texts or the row, so that later keys work on what the cell shows.
 */
#include "value_grid_form.h"

#include <algorithm>

#include "clipboard_text.h"
#include "number_symbols.h"
#include "number_text.h"
#include "schedule_messages.h"

namespace roz {

ValueGridForm::ValueGridForm(const CurveForGrid& curve, GridFeedback& feedback)
    : kind_(curve.Kind),
      caption_(curve.Caption),
      title_(curve.Title),
      n_(curve.AgeGroupSize),
      labels_(curve.AgeLabels),
      texts_(ScheduleCellTexts(curve.Kind, curve.Values)),
      targetText_(curve.TargetText),
      feedback_(feedback) {
    // The reference is the formatted texts, not the raw values, so rounding to the value format on
    // opening does not count as a change in HoldsChanges.
    openedTexts_ = texts_;
    TakeBuffer();
}

std::string ValueGridForm::TargetLabel() const {
    switch (kind_) {
        case ParameterKind::Fertility:
            return "TFR:";
        case ParameterKind::Mortality:
            return "Life expectancy:";
        case ParameterKind::Migration:
            return "Net migration:";
        case ParameterKind::Transitions:
            break;
    }
    return {};
}

std::string ValueGridForm::CellText(int row, int column) const {
    return column == 0 && row >= 0 && row < RowCount() ? texts_[std::size_t(row)] : std::string();
}

std::string ValueGridForm::CopyText(std::optional<CellBlock> block) const {
    return block ? CopyText(block->Top, block->Bottom) : CopyText();
}

// A negative row becomes a huge std::size_t and fails the same bound, so a row without a label
// gives an empty text.
std::string ValueGridForm::Label(int row) const {
    return std::size_t(row) < labels_.size() ? labels_[std::size_t(row)] : std::string();
}

void ValueGridForm::ShowMessage(const std::string& title, const std::string& text) {
    feedback_.Beep();
    feedback_.Message(title, text);
}

// Starts a fresh entry in the current cell: buffer and backup are equal, and the next character
// overwrites the whole text.
void ValueGridForm::TakeBuffer() {
    buffer_ = backup_ = texts_.empty() ? std::string() : texts_[std::size_t(current_)];
    replacing_ = true;
}

void ValueGridForm::EnterCell(int row) {
    if (texts_.empty())
        return;
    current_ = std::clamp(row, 0, RowCount() - 1);
    // The first failure is reported and disables Ok; later entries check silently until the grid
    // is valid again, so moving about to mend a cell does not bring up the message each time.
    if (okEnabled_) {
        if (!ValidateGrid(true))
            okEnabled_ = false;
    } else if (ValidateGrid(false)) {
        okEnabled_ = true;
    }
    // The buffer is taken after the validation, which may have made another
    // row current or rewritten the texts: Backspace and Escape then work on
    // the cell the user sees.
    TakeBuffer();
}

KeyOutcome ValueGridForm::KeyTyped(int code) {
    // Escape takes back what is being typed into the cell; with nothing
    // being typed it is the window's (which closes).
    if (code == kKeyEscape && (replacing_ || texts_.empty()))
        return KeyOutcome::LeftToWindow;
    if (texts_.empty())
        return KeyOutcome::Taken;
    std::string& cell = texts_[std::size_t(current_)];
    const bool character = (code >= '0' && code <= '9') || code == '-' || code == DecimalSeparator();
    if (character || code == kKeyBackspace)
        undo_.reset();  // undo takes back a paste only until the next typing
    if (character) {
        // Only the first character replaces: over 125, typing 7 gives 7, and then 3 gives 73.
        if (replacing_)
            buffer_.assign(1, char(code));
        else
            buffer_.push_back(char(code));
        cell = buffer_;
        replacing_ = false;
    } else if (code == kKeyBackspace) {
        // Backspace edits the existing text even before any typing: 125 becomes 12, and as
        // replacing ends here, a following 7 gives 127.
        if (!buffer_.empty())
            buffer_.pop_back();
        cell = buffer_;
        replacing_ = false;
    } else if (code == kKeyEnter) {
        replacing_ = true;
        EnterCell();
    } else if (code == kKeyEscape) {
        buffer_ = backup_;
        cell = buffer_;
        replacing_ = true;
    } else {
        feedback_.Beep();
    }
    return KeyOutcome::Taken;
}

bool ValueGridForm::ValidateGrid(bool withMessages) {
    const int remembered = current_;
    const GridCheck check = ValidateScheduleTexts(kind_, n_, texts_);
    if (!check.Valid()) {
        current_ = check.Row;
        if (withMessages) {
            const ScheduleMessage m = ValueCheckMessage(check.Check, n_);
            ShowMessage(m.Title, m.Text);
        }
        return false;
    }
    current_ = remembered;
    return true;
}

std::optional<std::vector<double>> ValueGridForm::Ok() {
    if (!ValidateGrid(true))
        return std::nullopt;
    return ScheduleValuesOfTexts(texts_);
}

ValueGridForm::TargetFocus ValueGridForm::Apply() {
    if (!ValidateGrid(true)) {
        okEnabled_ = false;
        TakeBuffer();
        return TargetFocus::Stay;
    }
    okEnabled_ = true;
    const ApplyResult result = ApplyTarget(kind_, n_, texts_, targetText_);
    // Must follow the fit, which works on the texts themselves; otherwise Backspace would bring
    // back the value from before it.
    TakeBuffer();
    switch (result.Outcome) {
        case ApplyOutcome::TargetNotANumber:
            feedback_.Beep();
            // Ok comes back when the next cell entry finds the grid valid, or with an Apply whose
            // target reads as a number.
            okEnabled_ = false;
            return TargetFocus::FocusSelect;
        case ApplyOutcome::DistributionZero:
        case ApplyOutcome::TargetTooLarge: {
            const auto m = ApplyOutcomeMessage(result, n_, RowCount());
            ShowMessage(m->Title, m->Text);
            return TargetFocus::FocusSelect;
        }
        case ApplyOutcome::FertilityBelowZero:
        case ApplyOutcome::LifeExpectancyOutOfRange:
        case ApplyOutcome::ZeroSchedule:
        case ApplyOutcome::InvalidValues: {
            if (const auto m = ApplyOutcomeMessage(result, n_, RowCount()))
                ShowMessage(m->Title, m->Text);
            return TargetFocus::Stay;
        }
        case ApplyOutcome::AllZero:
            return TargetFocus::Stay;
        case ApplyOutcome::Fitted:
        case ApplyOutcome::Unchanged:
            break;
    }
    return TargetFocus::Focus;
}

bool ValueGridForm::Paste(std::string_view text) {
    const auto rows = SplitClipboardRows(text);
    if (rows.empty() || texts_.empty()) {
        feedback_.Beep();
        return false;
    }
    // With 21 rows and row 18 current there is room for 3 values; of 5 pasted rows 3 are used and
    // 2 reported as left out.
    const std::size_t room = texts_.size() - std::size_t(current_);
    const std::size_t used = std::min(room, rows.size());
    const char* format = ScheduleValueFormat(kind_);
    // Values are gathered here first, so a bad one further down returns with the grid and the
    // earlier undo step untouched.
    std::vector<std::string> pasted;
    for (std::size_t i = 0; i < used; ++i) {
        // Only the first column of a pasted row counts. The conditional yields a temporary string,
        // which the const reference keeps alive for this pass.
        const std::string& cell = rows[i].empty() ? std::string() : rows[i][0];
        const auto value = ParsePastedNumber(cell);
        const ValueCheck check = value ? CheckScheduleValue(kind_, n_, *value) : ValueCheck::NotANumber;
        if (check != ValueCheck::Valid) {
            const ScheduleMessage m = ValueCheckMessage(check, n_);
            ShowMessage(m.Title, m.Text);
            return false;
        }
        pasted.push_back(FormatNumber(*value, format));
    }
    // Holds the whole grid rather than the pasted rows, so one Undo restores everything.
    undo_ = texts_;
    std::copy(pasted.begin(), pasted.end(), texts_.begin() + current_);
    TakeBuffer();
    if (rows.size() > used) {
        const std::size_t left = rows.size() - used;
        ShowMessage("Paste", FormatInteger(static_cast<long long>(left)) +
                                 (left == 1 ? " value was" : " values were") +
                                 " left out: the grid ends at the age group " + Label(RowCount() - 1) + ".");
    }
    return true;
}

std::string ValueGridForm::CopyText(int first, int last) const {
    if (texts_.empty())
        return {};
    if (first < 0) {
        first = 0;
        last = RowCount() - 1;
    }
    // The last row is clamped against the clamped first one, so the range is never empty: first 3
    // with the default last of -1 copies row 3 alone.
    first = std::clamp(first, 0, RowCount() - 1);
    last = std::clamp(last, first, RowCount() - 1);
    std::vector<std::vector<std::string>> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back({texts_[std::size_t(r)]});
    return JoinTabSeparated(rows);
}

// Brings back the grid from before the paste, so a fit applied since then goes too. The reset is
// needed because an optional still holds a value after it is moved from, and CanUndo would stay
// true.
bool ValueGridForm::Undo() {
    if (!undo_)
        return false;
    texts_ = std::move(*undo_);
    undo_.reset();
    TakeBuffer();
    return true;
}

}  // namespace roz
