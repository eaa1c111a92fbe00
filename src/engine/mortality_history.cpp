/*
 * Reads death rates from CSV text into one dense array with a presence flag per cell.
 * HistoryReader finds the columns in the header, checks each row and collects the accepted ones,
 * and lays them out after the last row, because the array's size depends on the years, ages and
 * states found. A refused row does not stop the reading, so one pass can report several reasons.
 * The layout runs only when there are none, and the history is usable only if it adds none itself.
 */
#include "mortality_history.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "csv_text.h"
#include "data_numbers.h"
#include "text_encoding.h"

namespace roz {

namespace {

// Spaces around the number are accepted, but the rest has to be consumed whole: "1951.0" and an
// empty text give nothing, as does a number too large for int.
std::optional<int> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The lower bound of an age label: "0-4" and "0–4" give 0, "75+" 75, "100" 100.
std::optional<int> AgeOfLabel(std::string_view label) {
    std::size_t digits = 0;
    while (digits < label.size() && label[digits] >= '0' && label[digits] <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    const std::string_view rest = label.substr(digits);
    // Only what follows the digits directly is checked and the upper bound is not read, since the
    // width of a group comes from the spacing of the ages. "5 years" is refused because a space
    // follows.
    if (!rest.empty() && rest.front() != '-' && rest.front() != '+' && rest.substr(0, 3) != "\xE2\x80\x93")
        return std::nullopt;
    return WholeNumber(label.substr(0, digits));
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out += QuotedExcerpt(text);
    out += '"';
    return out;
}

// A row that passed its own checks. Line is kept so that problems found later, across rows, can
// still be reported at a place in the file.
struct Row {
    std::size_t Line;
    std::size_t State;
    int Sex, Year, Age;
    double Value;
};

// Serves one Read call, as its members are not reset. It holds the file name as a view and the
// result by reference, so both have to outlive it.
class HistoryReader {
  public:
    HistoryReader(std::string_view fileName, MortalityHistoryRead& out) : fileName_(fileName), out_(out) {}

    void Read(std::string_view text) {
        CsvReader reader(text);
        std::vector<std::string> fields;
        if (!reader.Next(fields)) {
            Refuse(reader.Line(), reader.Error().empty() ? "the file holds no header row" : reader.Error());
            return;
        }
        if (!ReadHeader(reader.Line(), fields))
            return;
        const std::size_t headerFields = fields.size();
        while (reader.Next(fields)) {
            if (fields.size() != headerFields) {
                Refuse(reader.Line(), std::to_string(fields.size()) + " fields where the header has " +
                                          std::to_string(headerFields));
                continue;
            }
            ReadRow(reader.Line(), fields);
        }
        // Next returns false both at the end and on an error; the error text tells them apart.
        if (!reader.Error().empty())
            Refuse(reader.Line(), reader.Error());
        if (out_.Ok() && rows_.empty())
            Refuse(reader.Line() + 1, "the file holds no rates");
        if (out_.Ok())
            Lay();
    }

  private:
    bool ReadHeader(std::size_t line, const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string name = LowerAscii(fields[i]);
            // A column at -1 is still unclaimed. Names with the same meaning share one column, so
            // a header with both "mx" and "value" is refused as a duplicate.
            auto take = [&](int& column) {
                if (column >= 0) {
                    Refuse(line, "the column " + Quoted(fields[i]) + " appears twice");
                    return;
                }
                column = int(i);
            };
            if (name == "year")
                take(year_);
            else if (name == "age" || name == "agegroup")
                take(age_);
            else if (name == "age_label")
                take(ageLabel_);
            else if (name == "sex")
                take(sex_);
            else if (name == "value" || name == "haz" || name == "mx")
                take(value_);
            else if (name == "state")
                take(state_);
            if (name == "agegroup" || name == "haz")
                finnish_ = true;
        }
        if (!out_.Ok())
            return false;
        auto require = [&](int column, const char* name) {
            if (column < 0)
                Refuse(line, std::string("the required column \"") + name + "\" is missing");
        };
        require(year_, "year");
        if (age_ < 0 && ageLabel_ < 0)
            Refuse(line, "the required column \"age\" (or \"age_label\") is missing");
        require(sex_, "sex");
        require(value_, "value");
        return out_.Ok();
    }

    // 0 male, 1 female, −1 both together (left out), −2 unknown.
    int SexOf(std::string_view text) const {
        const std::string lower = LowerAscii(text);
        // "1" is female in one shape and male in the other, so the header has to settle finnish_
        // before the first row is read.
        if (finnish_) {
            if (lower == "0")
                return 0;
            if (lower == "1")
                return 1;
        } else {
            if (lower == "1")
                return 0;
            if (lower == "2")
                return 1;
        }
        if (lower == "male" || lower == "m")
            return 0;
        if (lower == "female" || lower == "f")
            return 1;
        if (lower == "all" || lower == "total" || lower == "both")
            return -1;
        return -2;
    }

    void ReadRow(std::size_t line, const std::vector<std::string>& fields) {
        auto field = [&](int column) { return std::string_view(fields[std::size_t(column)]); };
        // Sex is looked at first, so that rows of both sexes are dropped before their other fields
        // can give a reason for refusal.
        const int x = SexOf(field(sex_));
        if (x == -1)
            return;
        if (x == -2)
            return Refuse(line, "unknown sex " + Quoted(field(sex_)) +
                                    (finnish_ ? " (0 for males, 1 for females)" : " (male or female)"));
        const auto year = WholeNumber(field(year_));
        if (!year || *year < 1 || *year > 9999)
            return Refuse(line, "the year " + Quoted(field(year_)) + " is not a year");
        std::optional<int> age;
        if (age_ >= 0 && !field(age_).empty())
            age = WholeNumber(field(age_));
        else if (ageLabel_ >= 0)
            age = AgeOfLabel(field(ageLabel_));
        if (!age || *age < 0 || *age > 150)
            return Refuse(line,
                          "the age " + Quoted(age_ >= 0 ? field(age_) : field(ageLabel_)) + " is not an age");
        double value = 0;
        if (!ParseDataNumber(field(value_), false, value))
            return Refuse(line, "the rate " + Quoted(field(value_)) + " is not a number");
        if (value < 0)
            return Refuse(line, "the rate " + Quoted(field(value_)) + " is negative");
        std::size_t state = 0;
        if (state_ >= 0) {
            const std::string name(field(state_));
            // States are numbered by first appearance and compared exactly, so "North" and "north"
            // are two states.
            const auto it = std::find(states_.begin(), states_.end(), name);
            state = std::size_t(it - states_.begin());
            if (it == states_.end())
                states_.push_back(name);
        }
        const auto key = std::make_tuple(state, x, *year, *age);
        // emplace leaves an existing entry alone, so for a duplicate it points to the line that
        // gave the rate first.
        const auto [it, inserted] = seen_.emplace(key, line);
        if (!inserted)
            return Refuse(line, "the rate of this state, sex, year and age is given on line " +
                                    std::to_string(it->second) + " already");
        rows_.push_back({line, state, x, *year, *age, value});
    }

    void Lay() {
        MortalityHistory& h = out_.History;
        h.States = state_ >= 0 ? states_ : std::vector<std::string>{std::string()};
        int first = std::numeric_limits<int>::max(), last = std::numeric_limits<int>::min();
        for (const Row& row : rows_) {
            first = std::min(first, row.Year);
            last = std::max(last, row.Year);
            h.Ages.push_back(row.Age);
        }
        std::sort(h.Ages.begin(), h.Ages.end());
        h.Ages.erase(std::unique(h.Ages.begin(), h.Ages.end()), h.Ages.end());
        h.FirstYear = first;
        h.LastYear = last;
        if (h.Ages.front() != 0)
            return Refuse(rows_.front().Line,
                          "the ages start at " + std::to_string(h.Ages.front()) + ", not at 0");
        // The first gap sets the step and the others must equal it: ages 0, 1, 5 give a step of 1
        // and are refused at 5, where the gap is 4.
        h.AgeStep = h.Ages.size() > 1 ? h.Ages[1] - h.Ages[0] : 1;
        for (std::size_t a = 1; a < h.Ages.size(); ++a)
            if (h.Ages[a] - h.Ages[a - 1] != h.AgeStep) {
                for (const Row& row : rows_)
                    if (row.Age == h.Ages[a])
                        return Refuse(row.Line, "the age " + std::to_string(h.Ages[a]) +
                                                    " breaks the even spacing of the ages by " +
                                                    std::to_string(h.AgeStep) + " years");
            }
        // Cell() works from FirstYear, LastYear and Ages, so these have to be final by now. One
        // state with years 1951 to 2020 and ages 0 to 100 takes 1 * 2 * 70 * 101 = 14140 cells.
        // Those without a row keep Present at 0, which tells a gap from a true rate of 0.
        const std::size_t cells = h.States.size() * 2 * h.YearCount() * h.AgeCount();
        h.Rates.assign(cells, 0.0);
        h.Present.assign(cells, 0);
        for (const Row& row : rows_) {
            const std::size_t age =
                std::size_t(std::lower_bound(h.Ages.begin(), h.Ages.end(), row.Age) - h.Ages.begin());
            const std::size_t cell = h.Cell(row.State, row.Sex, row.Year, age);
            h.Rates[cell] = row.Value;
            h.Present[cell] = 1;
        }
    }

    void Refuse(std::size_t line, const std::string& reason) {
        // Past twenty, reasons are only counted, which bounds the output for a file that is wrong
        // throughout.
        if (out_.Reasons.size() >= 20) {
            ++out_.MoreReasons;
            return;
        }
        out_.Reasons.push_back(std::string(fileName_) + ":" + std::to_string(line) + ": " + reason);
    }

    std::string_view fileName_;
    MortalityHistoryRead& out_;
    int year_ = -1, age_ = -1, ageLabel_ = -1, sex_ = -1, value_ = -1, state_ = -1;
    bool finnish_ = false;
    std::vector<std::string> states_;
    std::map<std::tuple<std::size_t, int, int, int>, std::size_t> seen_;
    std::vector<Row> rows_;
};

}  // namespace

bool MortalityHistory::HasSeries(std::size_t s, int x) const {
    // Age varies fastest and year next, so one state and sex fill an unbroken run of cells from
    // the first year's age 0.
    const std::size_t begin = Cell(s, x, FirstYear, 0), end = begin + YearCount() * AgeCount();
    return std::any_of(Present.begin() + std::ptrdiff_t(begin), Present.begin() + std::ptrdiff_t(end),
                       [](unsigned char p) { return p != 0; });
}

MortalityHistoryRead ReadMortalityHistory(std::string_view text, std::string_view fileName) {
    MortalityHistoryRead out;
    HistoryReader(fileName, out).Read(text);
    return out;
}

std::string HistoryAgeLabel(const MortalityHistory& history, std::size_t age) {
    const int lower = history.Ages[age];
    // Tested before the step, because the last group is open even in single years: ages 0 to 100
    // end with "100+". With a step of 5, the lower bound 5 gives "5-9".
    if (age + 1 == history.Ages.size())
        return std::to_string(lower) + "+";
    if (history.AgeStep == 1)
        return std::to_string(lower);
    return std::to_string(lower) + "-" + std::to_string(lower + history.AgeStep - 1);
}

}  // namespace roz
