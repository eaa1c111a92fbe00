#pragma once
// Text exchanged with a spreadsheet through the clipboard: rows of cells
// separated by tabs (or ";"), and numbers as people paste them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

// Lines of the text (LF or CR LF; a last empty line is dropped), each split
// into cells at tabs, or at ";" when the line holds no tab.
std::vector<std::vector<std::string>> SplitClipboardRows(std::string_view text);

// A pasted number: an optional "-", digits and an optional decimal mark.
// The decimal mark is DecimalSeparator() or "."; digits before it may be
// grouped by three with GroupingSeparator(), ".", "," or blanks (any but the
// decimal mark itself). A single "." counts as the decimal point, except
// where "." is the grouping character and exactly three digits follow it
// (1.000 is a thousand there). Nothing else reads.
std::optional<double> ParsePastedNumber(std::string_view text);

// Rows of cells as tab-separated lines, each ended by a line feed.
std::string JoinTabSeparated(const std::vector<std::vector<std::string>>& rows);

}  // namespace roz
