/*
 * Keeps the starting population as a table of editable texts and turns the edited ones back into
 * numbers. The constructor fills two parallel arrays, a text and a typed mark for each value cell,
 * and typing, paste and undo work on both through the same cell index. TakeStart begins an entry
 * on the current cell and remembers what Escape has to restore. A paste that changes something
 * leaves one snapshot for undo, which the next change by key drops. The marks decide at the end:
 * Store parses marked texts only and leaves the other values untouched.
 */
#include "population_grid_form.h"

#include <algorithm>
#include <cmath>

#include "clipboard_text.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "text_encoding.h"

namespace roz {

namespace {

constexpr const char* kTitle = "Starting Population";

// A population as the grid shows it: rounded up to whole persons.
std::string WholeText(double value) {
    // NaN and infinity are shown as 0.
    return FormatNumber(RoundNice(std::isfinite(value) ? value : 0.0, true, 0), "###########0");
}

std::string Plural(std::size_t count, const char* one, const char* many) {
    return FormatInteger(static_cast<long long>(count)) + " " + (count == 1 ? one : many);
}

}  // namespace

PopulationGridForm::PopulationGridForm(const Scenario& scenario, GridFeedback& feedback)
    : feedback_(feedback) {
    const Dimensions d = scenario.Dims();
    // Negative dimensions count as 0, which gives an empty grid instead of a huge cell count after
    // the unsigned casts below.
    states_ = std::max(0, d.S);
    ageGroups_ = std::max(0, d.A);
    startYear_ = FormatInteger(scenario.Header.StartYear);
    for (int s = 0; s < states_; ++s)
        stateNames_.push_back(StateName(scenario.Header, s));
    for (int a = 0; a < ageGroups_; ++a)
        ageLabels_.push_back(AgeLabel(scenario.Header, a));
    // Two rows, males and females, for each state: 3 states and 18 age groups make 108 cells.
    const std::size_t cells = std::size_t(2 * states_) * std::size_t(ageGroups_);
    texts_.reserve(cells);
    // A population array shorter than the grid is filled up with zeros.
    for (std::size_t i = 0; i < cells; ++i)
        texts_.push_back(
            WholeText(i < scenario.StartingPopulation.size() ? scenario.StartingPopulation[i] : 0.0));
    typed_.assign(cells, 0);
    // Must come last, since it reads the text and the mark of the current cell.
    TakeStart();
}

std::string PopulationGridForm::Heading(int column) const {
    switch (column) {
        case 0:
            return "State";
        case 1:
            return "Sex";
        case 2:
            return "Year";
        default:
            // The column is not checked here: callers must pass one inside the grid.
            return ageLabels_[std::size_t(column - kLabelColumns)];
    }
}

std::string PopulationGridForm::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return {};
    if (row == 0)
        return Heading(column);
    switch (column) {
        case 0:
            // Rows 1 and 2 belong to state 0, rows 5 and 6 to state 2; the odd row of a pair is
            // the males.
            return stateNames_[std::size_t((row - 1) / 2)];
        case 1:
            return (row - 1) % 2 == 0 ? "Males" : "Females";
        case 2:
            return startYear_;
        default:
            return texts_[Cell(row, column)];
    }
}

bool PopulationGridForm::Typed(int row, int column) const {
    // IsValueCell tests the lower bounds only, so the upper ones are tested before the mark is
    // read.
    return IsValueCell(row, column) && row < RowCount() && column < ColumnCount() &&
           typed_[Cell(row, column)];
}

void PopulationGridForm::TakeStart() {
    // In an empty grid the current row and column point at no cell.
    if (texts_.empty())
        return;
    editText_ = startText_ = texts_[Cell(row_, column_)];
    typedAtEntry_ = typed_[Cell(row_, column_)] != 0;
    replacing_ = true;
}

void PopulationGridForm::EnterCell(int row, int column) {
    // This also guards the clamps: without age groups the highest column would be 2 and the lowest
    // 3, bounds that std::clamp does not allow.
    if (texts_.empty())
        return;
    row_ = std::clamp(row, 1, RowCount() - 1);
    column_ = std::clamp(column, int(kLabelColumns), ColumnCount() - 1);
    TakeStart();
}

KeyOutcome PopulationGridForm::KeyTyped(int code) {
    // Escape takes back what is being typed into the cell; with nothing
    // being typed it is the window's (which closes).
    if (code == kKeyEscape && (replacing_ || texts_.empty()))
        return KeyOutcome::LeftToWindow;
    if (texts_.empty())
        return KeyOutcome::Taken;
    const std::size_t cell = Cell(row_, column_);
    if (code >= '0' && code <= '9') {
        // The first digit replaces the whole text, later ones are appended: on "1250", 7 gives "7"
        // and then 3 gives "73".
        if (replacing_)
            editText_.assign(1, char(code));
        else if (editText_.size() < kMaxDigits)
            editText_.push_back(char(code));
        else {
            // A digit beyond the limit is dropped, and the early return leaves the text, the mark
            // and the undo step alone.
            feedback_.Beep();
            return KeyOutcome::Taken;
        }
        replacing_ = false;
        typed_[cell] = 1;
    } else if (code == kKeyBackspace) {
        // Backspace shortens the shown text even at the start of an entry, "1250" to "125". A cell
        // emptied this way stays marked and is stored as 0.
        if (!editText_.empty())
            editText_.pop_back();
        replacing_ = false;
        typed_[cell] = 1;
    } else if (code == kKeyEnter) {
        // The text was already taken over key by key, so Enter only makes the next digit replace.
        // The start text stays: after more typing, Escape goes back to the text from before the
        // Enter.
        replacing_ = true;
        return KeyOutcome::Taken;
    } else if (code == kKeyEscape) {
        // Back to the text the cell had when it became current, and to
        // whether it was to be stored then.
        editText_ = startText_;
        replacing_ = true;
        typed_[cell] = typedAtEntry_ ? 1 : 0;
    } else {
        feedback_.Beep();
        return KeyOutcome::Taken;
    }
    // Digits, Backspace and Escape all end here, so the cell's text follows the entry at each key
    // and needs no separate commit.
    texts_[cell] = editText_;
    edited_ = true;
    undo_.reset();  // undo takes back a paste only until the next typing
    return KeyOutcome::Taken;
}

bool PopulationGridForm::HoldsChanges() const {
    // Goes by the marks and not by edited_, which stays true after Escape has taken the typing
    // back.
    return std::find(typed_.begin(), typed_.end(), char(1)) != typed_.end();
}

bool PopulationGridForm::Paste(std::string_view text) {
    auto rows = SplitClipboardRows(text);
    // A block copied with its headings: drop the heading row and the labels.
    if (!rows.empty() && rows[0].size() >= 3 && rows[0][0] == "State" && rows[0][1] == "Sex" &&
        rows[0][2] == "Year") {
        rows.erase(rows.begin());
        // A row with fewer cells than the label columns becomes empty; the minimum keeps the erase
        // within the row.
        for (auto& r : rows)
            r.erase(r.begin(), r.begin() + std::min<std::size_t>(kLabelColumns, r.size()));
    }
    std::size_t width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.size());
    if (rows.empty() || width == 0 || texts_.empty()) {
        feedback_.Beep();
        return false;
    }
    // Room is counted from the current cell: with 3 states there are 7 rows, so from row 5 two
    // rows fit.
    const std::size_t roomRows = std::size_t(RowCount() - row_);
    const std::size_t roomColumns = std::size_t(ColumnCount() - column_);
    const std::size_t usedRows = std::min(roomRows, rows.size());
    const std::size_t usedColumns = std::min(roomColumns, width);

    // Read every cell first: one bad cell refuses the whole block.
    std::vector<std::string> pasted(usedRows * usedColumns);
    for (std::size_t r = 0; r < usedRows; ++r) {
        for (std::size_t c = 0; c < usedColumns; ++c) {
            // Rows may differ in length; a cell missing at the end of a row is read as an empty
            // text.
            const std::string cell = c < rows[r].size() ? rows[r][c] : std::string();
            const auto value = ParsePastedNumber(cell);
            // The upper limit matches typing: the largest number of 15 digits is just below 1e15.
            // NaN fails the comparison with its own floor, and infinity fails the limit.
            if (!value || *value < 0 || *value != std::floor(*value) || *value >= 1e15) {
                const int gridRow = row_ + int(r), gridColumn = column_ + int(c);
                feedback_.Beep();
                // A huge cell is quoted by its beginning only.
                std::string message = "\"";
                message += QuotedExcerpt(cell);
                message += "\" for " + CellText(gridRow, 0) + ", " + CellText(gridRow, 1) + ", " +
                           Heading(gridColumn) + " is not a whole number of 0 or more;\rnothing was pasted.";
                feedback_.Message(kTitle, message);
                return false;
            }
            // Written in the format the grid shows, so that the comparison below finds equal
            // numbers as equal texts.
            pasted[r * usedColumns + c] = FormatNumber(*value, "###########0");
        }
    }
    // Copied before the first cell is written, but kept for undo only if a cell changes; a paste
    // without effect leaves the earlier undo step in place.
    Snapshot before{texts_, typed_, edited_};
    bool changed = false;
    for (std::size_t r = 0; r < usedRows; ++r) {
        for (std::size_t c = 0; c < usedColumns; ++c) {
            const std::size_t cell = Cell(row_ + int(r), column_ + int(c));
            // A cell pasted with the text it shows keeps its exact value.
            if (texts_[cell] == pasted[r * usedColumns + c])
                continue;
            texts_[cell] = pasted[r * usedColumns + c];
            typed_[cell] = 1;
            changed = true;
        }
    }
    if (changed) {
        undo_ = std::move(before);
        edited_ = true;
    }
    // Starts a new entry on the pasted text, so that the next digit replaces it and Escape does
    // not bring back what stood there before.
    TakeStart();
    // What fits has been pasted by now. With 4 rows copied and room for 2, leftRows is 2 and the
    // message says "2 rows".
    const std::size_t leftRows = rows.size() - usedRows, leftColumns = width - usedColumns;
    if (leftRows > 0 || leftColumns > 0) {
        std::string left;
        if (leftRows > 0)
            left = Plural(leftRows, "row", "rows");
        if (leftColumns > 0)
            left += (left.empty() ? "" : " and ") + Plural(leftColumns, "column", "columns");
        feedback_.Beep();
        feedback_.Message(kTitle, "The pasted block runs past the grid:\r" + left + " were left out.");
    }
    return changed;
}

bool PopulationGridForm::Undo() {
    if (!undo_)
        return false;
    texts_ = std::move(undo_->Texts);
    typed_ = std::move(undo_->Typed);
    // After undoing a paste that was the first edit, Edited() is false again.
    edited_ = undo_->Edited;
    undo_.reset();
    // The entry restarts on the cell that is current now, which need not be the one where the
    // paste began.
    TakeStart();
    return true;
}

std::vector<double> PopulationGridForm::Store(std::vector<double> population) const {
    // Stops at the shorter of the two arrays, so a population of another size is neither overrun
    // nor resized.
    for (std::size_t i = 0; i < texts_.size() && i < population.size(); ++i) {
        if (!typed_[i])
            continue;
        // Stays 0 for an emptied cell.
        double value = 0;
        if (!texts_[i].empty())
            ParseNumber(texts_[i], '.', value);
        population[i] = value;
    }
    return population;
}

}  // namespace roz
