#pragma once
// The starting population grid's behaviour without a window: the table of
// one row per state and sex and one column per age group (after the columns
// "State", "Sex", "Year"), the current cell, the typing protocol for whole
// non-negative numbers, paste and copy, and "Ok" storing into the scenario.
//
// Only cells the user typed into or pasted over are stored; every other
// cell keeps its exact value, so that confirming without typing changes
// nothing (the grid shows values rounded up to whole persons).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid_feedback.h"
#include "grid_form.h"
#include "scenario.h"

namespace roz {

class PopulationGridForm final : public GridForm {
  public:
    static constexpr int kLabelColumns = 3;
    // Whole numbers are typed up to this many digits.
    static constexpr std::size_t kMaxDigits = 15;

    // Builds the grid and the activation: row 1, column 3 current, typing
    // replaces, nothing edited.
    PopulationGridForm(const Scenario& scenario, GridFeedback& feedback);

    int RowCount() const override { return 2 * states_ + 1; }
    int ColumnCount() const override { return ageGroups_ + kLabelColumns; }
    std::string CellText(int row, int column) const override;
    int LabelColumnCount() const override { return kLabelColumns; }
    static bool IsValueCell(int row, int column) { return row >= 1 && column >= kLabelColumns; }

    bool Editable() const override { return true; }
    int CurrentRow() const override { return row_; }
    int CurrentColumn() const override { return column_; }
    bool Replacing() const { return replacing_; }
    // PopulationEdited: a digit, Backspace or Escape was acted on, or a
    // paste changed a cell.
    bool Edited() const { return edited_; }
    // Whether the cell will be stored on "Ok".
    bool Typed(int row, int column) const;

    // The current cell changed (mouse, arrow keys, focus). The current cell
    // stays among the value cells: a row or column before them goes to the
    // first value row or column.
    void EnterCell(int row, int column) override;
    // One key typed into the grid (a character or kKeyBackspace, kKeyEnter,
    // kKeyEscape). Escape while a cell is being typed (entry mode EDIT)
    // brings back its text; otherwise it is left to the window, which closes.
    KeyOutcome KeyTyped(int code) override;
    // Some cell is to be stored on "Ok" (typed or pasted, and not taken back
    // by Escape or undo): closing without "Ok" asks first.
    bool HoldsChanges() const;

    // A block of whole numbers ≥ 0 from the current cell; one step for undo.
    // A block copied from this grid or the result table (first line "State",
    // "Sex", "Year", …) is pasted without its headings and label columns.
    // Refused as a whole when a cell does not read; cells beyond the last
    // row or column are left out with a message.
    bool Paste(std::string_view text) override;
    // The block's cells (the whole grid when none), tab-separated, with the
    // heading row and the label columns.
    std::string CopyText(std::optional<CellBlock> block = std::nullopt) const override {
        return GridCopyText(*this, block);
    }
    bool Undo() override;
    bool CanUndo() const { return undo_.has_value(); }

    // "Ok": the starting population `population` with the typed cells (an
    // empty cell as 0) stored into it.
    std::vector<double> Store(std::vector<double> population) const;

  private:
    std::size_t Cell(int row, int column) const {
        return std::size_t(row - 1) * std::size_t(ageGroups_) + std::size_t(column - kLabelColumns);
    }
    std::string Heading(int column) const;
    void TakeStart();

    struct Snapshot {
        std::vector<std::string> Texts;
        std::vector<char> Typed;
        bool Edited;
    };

    int states_ = 0;
    int ageGroups_ = 0;
    std::string startYear_;
    std::vector<std::string> stateNames_;
    std::vector<std::string> ageLabels_;
    std::vector<std::string> texts_;  // the value cells, row by row
    std::vector<char> typed_;
    GridFeedback& feedback_;
    int row_ = 1;
    int column_ = kLabelColumns;
    bool replacing_ = true;
    bool edited_ = false;
    bool typedAtEntry_ = false;
    std::string editText_, startText_;
    std::optional<Snapshot> undo_;
};

}  // namespace roz
