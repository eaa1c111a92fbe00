#pragma once
// A grid's content and behaviour without a window: the presenter one table
// model and one view (src/widgets) show and feed, whether it is an editing
// grid (the value grid, the starting population grid) or a read-only table
// (the result table).
//
// Rows and columns count as on screen. A form with a heading row has the
// column headings in row 0, which the view shows as its header; its body
// rows are 1 … RowCount() − 1. A form without one starts its body at row 0
// and may name each row in a heading column on the left (RowHeading). The
// first LabelColumnCount() columns are labels (state, sex, year, …): they
// stay in view while the value columns scroll sideways, every copied block
// carries them, and in an editing grid they never become current.
//
// A read-only table implements the first group of functions only; the
// editing functions keep their defaults, which do nothing.

#include <optional>
#include <string>
#include <string_view>

namespace roz {

enum class CellAlignment { Left, Centre, Right };

// A block of cells, rows and columns counted as on screen, inclusive.
struct CellBlock {
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
};

// The key codes an editing form's typing protocol is fed with: a typed
// character is its own code (a character outside ASCII is kOtherKey).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kOtherKey = 256;

// What became of a key fed to an editing form: taken, or left to the window
// around the grid (Escape while no cell is being typed closes it, as
// Escape closes a dialog).
enum class KeyOutcome { Taken, LeftToWindow };

class GridForm {
  public:
    virtual ~GridForm() = default;

    // ----- What the grid shows -----
    virtual int RowCount() const = 0;  // the heading row included
    virtual int ColumnCount() const = 0;
    // The text of a cell, headings included; "" outside the grid.
    virtual std::string CellText(int row, int column) const = 0;
    virtual bool HasHeadingRow() const { return true; }
    virtual int LabelColumnCount() const { return 0; }
    // A heading column left of the cells, naming each row (the value grid's
    // age groups); not copied.
    virtual bool HasRowHeadings() const { return false; }
    virtual std::string RowHeading(int /*row*/) const { return {}; }
    // Default: the labels to the left, the headings of the values centred,
    // the values to the right.
    virtual CellAlignment TextAlignment(int row, int column) const;
    // Sub-rows: a row of level 1 belongs to the nearest row above it of
    // level 0, and so on; the view indents the first column by the level and
    // shows a row that has sub-rows in bold.
    virtual int RowLevel(int /*row*/) const { return 0; }
    // A cell as copied to a spreadsheet (say, a number without its digit
    // grouping); the shown text by default.
    virtual std::string CopyCellText(int row, int column) const { return CellText(row, column); }
    // Ctrl+C: the block (the whole grid when there is none) as tab-separated
    // lines. Default: GridCopyText.
    virtual std::string CopyText(std::optional<CellBlock> block) const;

    // ----- Editing -----
    // An editing form has a current cell (never a heading or label cell)
    // and takes keys; a read-only one answers only Ctrl+C.
    virtual bool Editable() const { return false; }
    virtual int CurrentRow() const { return -1; }
    virtual int CurrentColumn() const { return -1; }
    // Cell entry: the grid got the focus or its current cell changed.
    virtual void EnterCell(int /*row*/, int /*column*/) {}
    // One key of the typing protocol: a character or kKeyBackspace,
    // kKeyEnter, kKeyEscape, kOtherKey.
    virtual KeyOutcome KeyTyped(int /*code*/) { return KeyOutcome::Taken; }
    // Ctrl+V with the clipboard's text; true when the grid changed.
    virtual bool Paste(std::string_view /*text*/) { return false; }
    // Ctrl+Z; true when something was taken back.
    virtual bool Undo() { return false; }
};

// The copy of a table with headings: the heading row (when the form has
// one) and every row of the block, each with the label columns and the
// block's value columns, as CopyCellText gives them; the whole grid without
// a block. A block of label cells only copies the labels of its rows.
std::string GridCopyText(const GridForm& form, std::optional<CellBlock> block);

}  // namespace roz
