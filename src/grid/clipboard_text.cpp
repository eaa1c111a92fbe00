/*
 * Turns clipboard text into rows of cells and back, and reads one pasted number. ParsePastedNumber
 * has NormaliseBlanks reduce the blanks to plain spaces, takes off a minus, settles which
 * character is the decimal mark, and lets UngroupedDigits check and strip the digits before it.
 * ParseNumber then gets plain digits with "." as the point, whatever the locale's own marks are.
 */
#include "clipboard_text.h"

#include "number_symbols.h"
#include "number_text.h"

namespace roz {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The locale's grouping separator as one character: itself when it is one
// byte; a multi-byte one (U+202F and the like) is turned into a space by
// NormaliseBlanks first.
char GroupingChar() {
    const std::string& g = GroupingSeparator();
    return g.size() == 1 ? g[0] : ' ';
}

// Blanks a spreadsheet may put into a number: spaces, no-break spaces
// (U+00A0), narrow no-break spaces (U+202F) and the locale's own multi-byte
// grouping separator, turned into one space.
std::string NormaliseBlanks(std::string_view text) {
    const std::string& grouping = GroupingSeparator();
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The size test leaves a one-byte separator for UngroupedDigits to judge and keeps out an
        // empty one, which would match at every position. The skip is one byte short of the match
        // because the loop's own ++i takes the last.
        if (grouping.size() > 1 && text.compare(i, grouping.size(), grouping) == 0) {
            out.push_back(' ');
            i += grouping.size() - 1;
        } else if (text.compare(i, 2, "\xC2\xA0") == 0) {
            out.push_back(' ');
            ++i;
        } else if (text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            out.push_back(' ');
            i += 2;
        } else if (text[i] == '\t' || text[i] == '\r') {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The whole part with its grouping marks taken out: groups after a mark must
// have exactly three digits, the first one to three.
std::optional<std::string> UngroupedDigits(std::string_view whole, char decimalMark) {
    std::string digits;
    std::size_t groupLength = 0;
    bool grouped = false;
    for (const char c : whole) {
        if (IsDigit(c)) {
            digits.push_back(c);
            ++groupLength;
            continue;
        }
        // The digits counted since the last mark decide: "12 345" has 2 at the blank and 3 at the
        // end and gives "12345", while "1234 567" fails at the blank with 4.
        const bool mark = c != decimalMark && (c == GroupingChar() || c == '.' || c == ',' || c == ' ');
        if (!mark || groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3))
            return std::nullopt;
        grouped = true;
        groupLength = 0;
    }
    // The last group has no mark after it, so it is checked here; without marks any number of
    // digits passes. No digits at all fail, so ".5" does not read.
    if (digits.empty() || (grouped && groupLength != 3))
        return std::nullopt;
    return digits;
}

}  // namespace

std::vector<std::vector<std::string>> SplitClipboardRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    // With <= a text ending in a line feed gets one more pass over the empty rest, which is
    // dropped below; an empty line further up stays as a row of one empty cell.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!(last && line.empty())) {
            const char separator = line.find('\t') != std::string_view::npos ? '\t' : ';';
            std::vector<std::string> cells;
            std::size_t from = 0;
            while (true) {
                const std::size_t at = line.find(separator, from);
                cells.emplace_back(line.substr(from, at == std::string_view::npos ? line.npos : at - from));
                if (at == std::string_view::npos)
                    break;
                from = at + 1;
            }
            rows.push_back(std::move(cells));
        }
        if (last)
            break;
        start = end + 1;
    }
    return rows;
}

std::optional<double> ParsePastedNumber(std::string_view raw) {
    std::string text = NormaliseBlanks(raw);
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }
    if (text.empty())
        return std::nullopt;

    const char separator = DecimalSeparator();
    std::size_t mark = std::string::npos;
    char markChar = 0;
    // The locale's mark goes first: where it is ",", "1.234,5" leaves "1.234" to be ungrouped and
    // gives 1234.5. Without it, several dots leave mark unset and count as grouping.
    if (text.find(separator) != std::string::npos) {
        mark = text.find(separator);
        if (text.find(separator, mark + 1) != std::string::npos)
            return std::nullopt;
        markChar = separator;
    } else if (const std::size_t dot = text.find('.');
               dot != std::string::npos && text.find('.', dot + 1) == std::string::npos) {
        const std::size_t after = text.size() - dot - 1;
        // Where "." groups, "1.000" has 3 digits after the dot and reads as 1000, but "1.00" has 2
        // and reads as 1.
        const bool thousands = GroupingChar() == '.' && after == 3 &&
                               text.find_first_not_of("0123456789", dot + 1) == std::string::npos;
        if (!thousands) {
            mark = dot;
            markChar = '.';
        }
    }

    const std::string_view all(text);
    // With mark at npos the whole text is checked as grouped digits, so "1,5" fails on its last
    // group where "." is the decimal separator, instead of becoming 15.
    const auto whole = UngroupedDigits(all.substr(0, mark), markChar);
    if (!whole)
        return std::nullopt;
    std::string normal = (negative ? "-" : "") + *whole;
    if (mark != std::string::npos) {
        const std::string_view fraction = all.substr(mark + 1);
        if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        normal += '.';
        normal += fraction;
    }
    double value = 0;
    if (!ParseNumber(normal, '.', value))
        return std::nullopt;
    return value;
}

std::string JoinTabSeparated(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                text.push_back('\t');
            text += row[c];
        }
        text.push_back('\n');
    }
    return text;
}

}  // namespace roz
