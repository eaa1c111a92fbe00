#pragma once
// The value grid's behaviour without a window: one age schedule as cell
// texts, the current row, the typing protocol (REPLACE/EDIT, Backspace,
// Enter, Escape, beep), the validation of every row with the kind's limits,
// "&Apply" (fitting to the target), "&Ok", and paste and copy. The window
// only forwards keys and shows what this holds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve_for_grid.h"
#include "grid_feedback.h"
#include "grid_form.h"
#include "schedule_values.h"

namespace roz {

class ValueGridForm final : public GridForm {
  public:
    // What the window does with the target box after "&Apply".
    enum class TargetFocus {
        Stay,         // nothing
        Focus,        // the focus goes to the box
        FocusSelect,  // the focus goes to the box with its whole text selected
    };

    // The first activation: the values written in the kind's value format,
    // row 0 current, typing replaces.
    ValueGridForm(const CurveForGrid& curve, GridFeedback& feedback);

    const std::string& Caption() const { return caption_; }
    // What the grid edits ("Fertility — Capital, 1990 - 1995"), or the
    // caption when the editor named nothing more.
    const std::string& Title() const { return title_.empty() ? caption_ : title_; }
    // Transition rates have no indicator to fit to: the target box and
    // "&Apply" are not offered.
    bool FittingOffered() const { return kind_ != ParameterKind::Transitions; }
    // The name of the target box: the indicator fitted to ("TFR:",
    // "Life expectancy:", "Net migration:"); "" where none is offered.
    std::string TargetLabel() const;
    ParameterKind Kind() const { return kind_; }
    int RowCount() const override { return int(texts_.size()); }
    std::string Label(int row) const;
    const std::string& CellText(int row) const { return texts_[std::size_t(row)]; }
    const std::vector<std::string>& CellTexts() const { return texts_; }
    int CurrentRow() const override { return current_; }
    bool OkEnabled() const { return okEnabled_; }
    bool Replacing() const { return replacing_; }

    const std::string& TargetText() const { return targetText_; }
    void SetTargetText(std::string text) { targetText_ = std::move(text); }

    // Cell entry: the grid got the focus or its current cell changed (to
    // row), or Enter was pressed. Validates the grid (with messages while
    // "&Ok" is enabled), which may make a failing row current; then the
    // current cell's text is the edit buffer and its backup.
    void EnterCell(int row);
    void EnterCell() { EnterCell(current_); }
    // One key typed into the grid (a character or kKeyBackspace, kKeyEnter,
    // kKeyEscape). Escape while a cell is being typed (state EDIT) brings
    // back its text; otherwise it is left to the window, which closes.
    KeyOutcome KeyTyped(int code) override;

    // ValidateGrid: every row in order, each text rewritten in the value
    // format; the first failing row becomes current (with a beep and its
    // message when asked for) and the result is false.
    bool ValidateGrid(bool withMessages);

    // "&Ok": the values to hand back, or nothing while the grid is invalid.
    std::optional<std::vector<double>> Ok();
    // "&Apply": fits the grid's values to the target text.
    TargetFocus Apply();

    // A column of numbers from the current row down; one step for undo.
    // Refused as a whole (beep and message) when a number does not read or
    // fails the kind's limits; numbers beyond the last row are left out with
    // a message. Returns whether the grid changed.
    bool Paste(std::string_view text) override;
    // The texts of rows first … last (the whole grid when first < 0), one
    // per line.
    std::string CopyText(int first = -1, int last = -1) const;
    // Takes back the last paste.
    bool Undo() override;
    bool CanUndo() const { return undo_.has_value(); }
    // The grid differs from the values it opened with (typed, pasted or
    // fitted): closing it without "&Ok" asks first.
    bool HoldsChanges() const { return texts_ != openedTexts_ || buffer_ != backup_; }

    // As a grid: one column of values, the age groups as row headings, no
    // heading row; a copied block is its rows' values alone.
    int ColumnCount() const override { return 1; }
    std::string CellText(int row, int column) const override;
    bool HasHeadingRow() const override { return false; }
    bool HasRowHeadings() const override { return true; }
    std::string RowHeading(int row) const override { return Label(row); }
    std::string CopyText(std::optional<CellBlock> block) const override;
    bool Editable() const override { return true; }
    int CurrentColumn() const override { return 0; }
    void EnterCell(int row, int /*column*/) override { EnterCell(row); }

  private:
    void ShowMessage(const std::string& title, const std::string& text);
    void TakeBuffer();

    ParameterKind kind_;
    std::string caption_;
    std::string title_;
    int n_;
    std::vector<std::string> labels_;
    std::vector<std::string> texts_;
    std::vector<std::string> openedTexts_;
    std::string targetText_;
    GridFeedback& feedback_;
    int current_ = 0;
    bool okEnabled_ = true;
    bool replacing_ = true;
    std::string buffer_, backup_;
    std::optional<std::vector<std::string>> undo_;
};

}  // namespace roz
