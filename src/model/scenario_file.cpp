#include "scenario_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "bounded_read.h"
#include "input_file.h"
#include "list_items.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "story_encoding.h"
#include "text_encoding.h"

namespace roz {

namespace {

// The largest file a valid scenario can make; anything larger is refused
// from its size, before it is read.
//
// Values: every array stays below 32768 cells, and the file holds five of
// them (fertility, mortality, migration, transitions, and the starting
// population, which is one time point of an array below 32768 cells), so at
// most 5 · 32767 values. The writer spends at most 319 bytes on one: a minus,
// the 309 whole digits of the largest double, the separator, seven decimals
// and ";".
constexpr std::size_t kMaxValues = 5 * (kMaxArrayCells - 1);
constexpr std::size_t kMaxValueBytes = 1 + 309 + 1 + 7 + 1;
// Data lines: each holds at least A ≥ 4 values. Its label is at most
// "TR " name "->" name " " year ";" with names of at most 255 characters (the
// most the dialogs accept; older files carry the whole name in the label) of
// up to 4 bytes each and a year of at most 6 characters; CR LF ends it.
constexpr std::size_t kMaxDataLines = kMaxValues / 4;
constexpr std::size_t kMaxLabelBytes = 3 + 2 * 255 * 4 + 2 + 1 + 6 + 1 + 2;
// Lines 1 to 7: the file type, the story, the headers, the names (at most
// 4095 states, as 2·S·A < 32768 with A ≥ 4), the colours and the age-group
// labels (at most 16383 groups). No dialog limits the story, headers or labels,
// so these texts get a generous 16 MiB together.
constexpr std::size_t kMaxTextLinesBytes = std::size_t(16) << 20;
static_assert(kMaxScenarioFileBytes ==
                  kMaxTextLinesBytes + kMaxDataLines * kMaxLabelBytes + kMaxValues * kMaxValueBytes,
              "the ceiling is the largest file a valid scenario can make");
constexpr std::size_t kMaxFileBytes = kMaxScenarioFileBytes;

bool HasFileTypeMarker(std::string_view firstLine) {
    return firstLine.find(kOldFileTypeMarker) != std::string_view::npos;
}

// The lines of a file; line ends are LF or CR LF. A file that is not UTF-8
// is Windows-1252: each line is converted as it is handed out, into a
// buffer that the next line reuses.
class LineSource {
  public:
    LineSource(std::string_view text, bool windows1252) : text_(text), windows1252_(windows1252) {}

    bool Next(std::string_view& line) {
        if (position_ >= text_.size())
            return false;
        std::size_t end = text_.find('\n', position_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(position_, end - position_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        position_ = end + 1;
        ++number_;
        if (windows1252_) {
            converted_ = Windows1252ToUtf8(line);
            line = converted_;
        }
        return true;
    }
    // The number of the line Next gave last (from 1).
    std::size_t Number() const { return number_; }

  private:
    std::string_view text_;
    bool windows1252_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
    std::string converted_;
};

// Where a file stops being a scenario file, for the reader's message.
std::string LineText(std::size_t line) {
    return "line " + FormatInteger(static_cast<long long>(line));
}
std::string FieldText(std::size_t line, std::size_t field) {
    return LineText(line) + ", field " + FormatInteger(static_cast<long long>(field));
}

// The items of one ";"-separated line, one after the other, in a single pass
// over the line: the same items as SplitList gives, without storing them.
class ItemCursor {
  public:
    explicit ItemCursor(std::string_view list) : rest_(list) {}

    bool Next(std::string_view& item) {
        if (done_)
            return false;
        const std::size_t next = rest_.find(';');
        if (next == std::string_view::npos) {
            item = rest_;
            done_ = true;
        } else {
            item = rest_.substr(0, next);
            rest_.remove_prefix(next + 1);
        }
        return true;
    }

  private:
    std::string_view rest_;
    bool done_ = false;
};

// The first `count` items of a line (fewer when it has fewer); whatever
// follows them is never split.
std::vector<std::string_view> LeadingItems(std::string_view line, std::size_t count) {
    std::vector<std::string_view> items;
    items.reserve(count);
    ItemCursor cursor(line);
    std::string_view item;
    while (items.size() < count && cursor.Next(item))
        items.push_back(item);
    return items;
}

// A whole number of a dimension, colour or legend item: the item converted
// and rounded halves to even (ListItemInteger and ListItemLong of an item
// that holds no ";").
template <typename Int>
ItemStatus WholeNumber(const std::vector<std::string_view>& items, std::size_t k, Int& value) {
    value = 0;
    if (k > items.size())
        return ItemStatus::Missing;
    if constexpr (sizeof(Int) == sizeof(int16_t))
        return ListItemInteger(items[k - 1], 1, value);
    else
        return ListItemLong(items[k - 1], 1, value);
}

// A name, header or label cut to kHeaderCharacters characters.
void CutText(std::string& text) {
    if (text.size() > kHeaderCharacters)
        text.resize(FirstCharactersOf(text, kHeaderCharacters).size());
}

// The S names of the names line, each cut to kStateNameCharacters
// characters as the New dialog cuts typed names; names the line lacks are
// empty, and items after the S-th are left out (the writer never wrote
// them).
std::vector<std::string> StateNamesOfLine(std::string_view line, int stateCount) {
    std::vector<std::string> names = ListItemsOf(line, std::size_t(stateCount));
    for (std::string& name : names)
        CutText(name);
    return names;
}

// Reads `lines` data lines of `count` values each into cells k·count + i.
bool ReadSection(LineSource& source, std::size_t lines, std::size_t count, std::size_t start,
                 std::vector<double>& cells, const char* what, std::string& problem) {
    std::string_view line, item;
    for (std::size_t k = 0; k < lines; ++k) {
        if (!source.Next(line)) {
            problem = "the file ends after " + LineText(source.Number()) + ", within the " + what;
            return false;
        }
        ItemCursor cursor(line);
        // Items before `start` (numbered from 1) are the label.
        for (std::size_t skip = 1; skip < start; ++skip)
            if (!cursor.Next(item)) {
                problem = FieldText(source.Number(), skip) + ": missing";
                return false;
            }
        // Items start … start + count − 1 must all be present and numbers;
        // the rest of the line is never looked at.
        double* out = cells.data() + k * count;
        for (std::size_t i = 0; i < count; ++i) {
            if (!cursor.Next(item)) {
                problem = FieldText(source.Number(), start + i) + ": missing (the " + what + " need " +
                          FormatInteger(static_cast<long long>(count)) + " values a line)";
                return false;
            }
            if (!ParseNumberItem(item, out[i])) {
                problem = FieldText(source.Number(), start + i) + ": not a number";
                return false;
            }
        }
    }
    return true;
}

bool Parse(std::string_view bytes, Scenario& s, const ProgressCallback& progress, std::string& problem) {
    LineSource source(bytes, !IsValidUtf8(bytes));
    std::string_view line;
    // A line the file lacks.
    auto ended = [&]() {
        problem = "the file ends after " + LineText(source.Number());
        return false;
    };

    if (!source.Next(line) || !HasFileTypeMarker(line)) {
        problem = std::string("line 1 does not name the file type (\"") + kOldFileTypeMarker + "\")";
        return false;
    }
    // In the current format every data line starts with a label item.
    const std::size_t start = line.find(kFileTypeLine) != std::string_view::npos ? 2 : 1;

    ScenarioHeader& h = s.Header;
    if (!source.Next(line))
        return ended();
    h.StoryText = DecodeStory(line);

    if (!source.Next(line))
        return ended();
    {
        const std::vector<std::string_view> items = LeadingItems(line, 2);
        if (items.size() < 2) {
            problem = FieldText(source.Number(), 2) + ": missing (the small header)";
            return false;
        }
        h.LargeHeader = std::string(FirstCharactersOf(items[0], kHeaderCharacters));
        h.SmallHeader = std::string(FirstCharactersOf(items[1], kHeaderCharacters));
    }

    if (!source.Next(line))
        return ended();
    {
        const std::vector<std::string_view> items = LeadingItems(line, 5);
        const bool found[] = {WholeNumber(items, 1, h.StartYear) == ItemStatus::Found,
                              WholeNumber(items, 2, h.EndYear) == ItemStatus::Found,
                              WholeNumber(items, 3, h.AgeGroupCount) == ItemStatus::Found,
                              WholeNumber(items, 4, h.AgeGroupSize) == ItemStatus::Found,
                              WholeNumber(items, 5, h.StateCount) == ItemStatus::Found};
        for (std::size_t k = 0; k < 5; ++k)
            if (!found[k]) {
                problem = FieldText(source.Number(), k + 1) + ": not a whole number";
                return false;
            }
    }
    // Shapes the projection cannot work with: the life table needs four age
    // groups, and periods need a positive length and a forward direction.
    if (h.AgeGroupSize <= 0 || h.AgeGroupCount < 4 || h.StateCount < 1 || h.EndYear < h.StartYear) {
        problem = LineText(source.Number()) +
                  ": no projection has these dimensions (it needs at least four age groups of a positive "
                  "size, a state, and an ending year not before the starting year)";
        return false;
    }
    const Dimensions d = s.Dims();
    if (d.FertilityCells() >= kMaxArrayCells || d.MortalityCells() >= kMaxArrayCells ||
        d.TransitionCells() >= kMaxArrayCells || d.PopulationCells() >= kMaxArrayCells) {
        problem = LineText(source.Number()) + ": the dimensions make an array of " +
                  FormatInteger(static_cast<long long>(kMaxArrayCells)) + " cells or more";
        return false;
    }

    if (!source.Next(line))
        return ended();
    h.StateNames = StateNamesOfLine(line, d.S);  // the file's StateNamesText

    if (!source.Next(line))
        return ended();
    {
        // S colours, the legend's column count and the pyramid's extent.
        const std::vector<std::string_view> items = LeadingItems(line, std::size_t(d.S) + 2);
        s.Header.StateColors.assign(d.S, 0);
        for (int i = 0; i < d.S; ++i)
            if (WholeNumber(items, i + 1, s.Header.StateColors[i]) != ItemStatus::Found) {
                problem = FieldText(source.Number(), std::size_t(i) + 1) + ": not a colour number";
                return false;
            }
        if (WholeNumber(items, d.S + 1, h.LegendColumns) == ItemStatus::Invalid) {
            problem = FieldText(source.Number(), std::size_t(d.S) + 1) + ": not a whole number";
            return false;
        }
        double extent = 0;
        h.PyramidExtent = 0;
        if (items.size() >= std::size_t(d.S) + 2 && ParseNumberItem(items[d.S + 1], extent) &&
            std::isfinite(extent))
            h.PyramidExtent = RoundHalfEvenToDouble(extent);
    }

    if (!source.Next(line))
        return ended();
    h.AgeLabels = ListItemsOf(line, std::size_t(d.A));  // the file's AxisText
    for (std::string& label : h.AgeLabels)
        CutText(label);

    const std::size_t A = d.A, SP = std::size_t(d.S) * d.P;
    if (progress)
        progress("Loading fertility rates ...");
    s.FertilityRates.assign(d.FertilityCells(), 0.0);
    if (!ReadSection(source, SP, A, start, s.FertilityRates, "fertility rates", problem))
        return false;

    if (progress)
        progress("Loading mortality rates ...");
    s.MortalityRates.assign(d.MortalityCells(), 0.0);
    if (!ReadSection(source, SP, 2 * A, start, s.MortalityRates, "mortality rates", problem))
        return false;

    if (progress)
        progress("Loading migration values ...");
    s.MigrationValues.assign(d.MigrationCells(), 0.0);
    if (!ReadSection(source, SP, 2 * A, start, s.MigrationValues, "migration values", problem))
        return false;

    if (d.S > 1) {
        if (progress)
            progress("Loading transition rates ...");
        s.TransitionRates.assign(d.TransitionCells(), 0.0);
        if (!ReadSection(source, std::size_t(d.S) * d.S * d.P, 2 * A, start, s.TransitionRates,
                         "transition rates", problem))
            return false;
    }

    if (progress)
        progress("Loading population values ...");
    s.StartingPopulation.assign(d.StartingPopulationCells(), 0.0);
    return ReadSection(source, d.S, 2 * A, start, s.StartingPopulation, "starting population", problem);
}

}  // namespace

FileResult ParseScenarioText(std::string_view bytes, Scenario& scenario, const ProgressCallback& progress) {
    Scenario fresh;
    bool ok = false, outOfMemory = false;
    std::string problem;
    try {
        ok = Parse(bytes, fresh, progress, problem);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;  // the reader's failure like any other
    }
    if (progress)
        progress("");
    if (outOfMemory)
        return FileResult::Failure(FileError::Unreadable, SystemReason(ENOMEM));
    if (!ok)
        return FileResult::Failure(FileError::InvalidFormat, problem);
    scenario = std::move(fresh);
    return FileResult::Success();
}

FileResult ReadScenarioFile(const std::string& path, Scenario& scenario, const ProgressCallback& progress) {
    // Line 1 is checked as soon as it is read, so that a file of another
    // kind is refused without reading it all.
    std::string bytes;
    errno = 0;
    const FileReadStatus status = ReadRegularFile(path, kMaxFileBytes, bytes, HasFileTypeMarker);
    const int error = errno;
    switch (status) {
        case FileReadStatus::Ok:
            break;
        case FileReadStatus::TooLarge:
            return FileResult::Failure(FileError::InvalidFormat,
                                       "larger than the largest scenario file (" +
                                           FormatNumber(double(kMaxScenarioFileBytes), "###,###,###,##0") +
                                           " bytes)");
        case FileReadStatus::Refused:
            return FileResult::Failure(
                FileError::InvalidFormat,
                std::string("line 1 does not name the file type (\"") + kOldFileTypeMarker + "\")");
        case FileReadStatus::OutOfMemory:
            return FileResult::Failure(FileError::Unreadable, SystemReason(ENOMEM));
        case FileReadStatus::CannotOpen:
        case FileReadStatus::NotRegularFile:
        case FileReadStatus::ReadError:
            return FileResult::Failure(FileError::Unreadable, InputProblem(status, error));
    }
    Scenario fresh;
    FileResult result = ParseScenarioText(bytes, fresh, progress);
    if (!result.Ok)
        return result;
    fresh.Header.FileName = path;
    scenario = std::move(fresh);
    return result;
}

}  // namespace roz
