#include "scenario_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "bounded_read.h"
#include "list_items.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "story_encoding.h"
#include "text_encoding.h"

namespace roz {

namespace {

constexpr const char* kValuePattern = "###########0.0######";

// The label of a data line names the state (or the two states of a
// transition) for people reading the file; the reader never interprets it. A
// name is written there cut to this many characters, so that a long name does
// not repeat itself on every data line. The names line keeps it whole.
constexpr std::size_t kLabelNameCharacters = 64;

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
        if (windows1252_) {
            converted_ = Windows1252ToUtf8(line);
            line = converted_;
        }
        return true;
    }

  private:
    std::string_view text_;
    bool windows1252_;
    std::size_t position_ = 0;
    std::string converted_;
};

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
                 std::vector<double>& cells) {
    std::string_view line, item;
    for (std::size_t k = 0; k < lines; ++k) {
        if (!source.Next(line))
            return false;
        ItemCursor cursor(line);
        // Items before `start` (numbered from 1) are the label.
        for (std::size_t skip = 1; skip < start; ++skip)
            if (!cursor.Next(item))
                return false;
        // Items start … start + count − 1 must all be present and numbers;
        // the rest of the line is never looked at.
        double* out = cells.data() + k * count;
        for (std::size_t i = 0; i < count; ++i)
            if (!cursor.Next(item) || !ParseNumberItem(item, out[i]))
                return false;
    }
    return true;
}

bool Parse(std::string_view bytes, Scenario& s, const ProgressCallback& progress) {
    LineSource source(bytes, !IsValidUtf8(bytes));
    std::string_view line;

    if (!source.Next(line) || !HasFileTypeMarker(line))
        return false;
    // In the current format every data line starts with a label item.
    const std::size_t start = line.find(kFileTypeLine) != std::string_view::npos ? 2 : 1;

    ScenarioHeader& h = s.Header;
    if (!source.Next(line))
        return false;
    h.StoryText = DecodeStory(line);

    if (!source.Next(line))
        return false;
    {
        const std::vector<std::string_view> items = LeadingItems(line, 2);
        if (items.size() < 2)
            return false;
        h.LargeHeader = std::string(FirstCharactersOf(items[0], kHeaderCharacters));
        h.SmallHeader = std::string(FirstCharactersOf(items[1], kHeaderCharacters));
    }

    if (!source.Next(line))
        return false;
    {
        const std::vector<std::string_view> items = LeadingItems(line, 5);
        if (WholeNumber(items, 1, h.StartYear) != ItemStatus::Found ||
            WholeNumber(items, 2, h.EndYear) != ItemStatus::Found ||
            WholeNumber(items, 3, h.AgeGroupCount) != ItemStatus::Found ||
            WholeNumber(items, 4, h.AgeGroupSize) != ItemStatus::Found ||
            WholeNumber(items, 5, h.StateCount) != ItemStatus::Found)
            return false;
    }
    // Shapes the projection cannot work with: the life table needs four age
    // groups, and periods need a positive length and a forward direction.
    if (h.AgeGroupSize <= 0 || h.AgeGroupCount < 4 || h.StateCount < 1 || h.EndYear < h.StartYear)
        return false;
    const Dimensions d = s.Dims();
    if (d.FertilityCells() >= kMaxArrayCells || d.MortalityCells() >= kMaxArrayCells ||
        d.TransitionCells() >= kMaxArrayCells || d.PopulationCells() >= kMaxArrayCells)
        return false;

    if (!source.Next(line))
        return false;
    h.StateNames = StateNamesOfLine(line, d.S);  // the file's StateNamesText

    if (!source.Next(line))
        return false;
    {
        // S colours, the legend's column count and the pyramid's extent.
        const std::vector<std::string_view> items = LeadingItems(line, std::size_t(d.S) + 2);
        s.StateColors.assign(d.S, 0);
        for (int i = 0; i < d.S; ++i)
            if (WholeNumber(items, i + 1, s.StateColors[i]) != ItemStatus::Found)
                return false;
        if (WholeNumber(items, d.S + 1, h.LegendColumns) == ItemStatus::Invalid)
            return false;
        double extent = 0;
        h.PyramidExtent = 0;
        if (items.size() >= std::size_t(d.S) + 2 && ParseNumberItem(items[d.S + 1], extent) &&
            std::isfinite(extent))
            h.PyramidExtent = RoundHalfEvenToDouble(extent);
    }

    if (!source.Next(line))
        return false;
    h.AgeLabels = ListItemsOf(line, std::size_t(d.A));  // the file's AxisText
    for (std::string& label : h.AgeLabels)
        CutText(label);

    const std::size_t A = d.A, SP = std::size_t(d.S) * d.P;
    if (progress)
        progress("Loading fertility rates ...");
    s.FertilityRates.assign(d.FertilityCells(), 0.0);
    if (!ReadSection(source, SP, A, start, s.FertilityRates))
        return false;

    if (progress)
        progress("Loading mortality rates ...");
    s.MortalityRates.assign(d.MortalityCells(), 0.0);
    if (!ReadSection(source, SP, 2 * A, start, s.MortalityRates))
        return false;

    if (progress)
        progress("Loading migration values ...");
    s.MigrationValues.assign(d.MigrationCells(), 0.0);
    if (!ReadSection(source, SP, 2 * A, start, s.MigrationValues))
        return false;

    if (d.S > 1) {
        if (progress)
            progress("Loading transition rates ...");
        s.TransitionRates.assign(d.TransitionCells(), 0.0);
        if (!ReadSection(source, std::size_t(d.S) * d.S * d.P, 2 * A, start, s.TransitionRates))
            return false;
    }

    if (progress)
        progress("Loading population values ...");
    s.StartingPopulation.assign(d.StartingPopulationCells(), 0.0);
    return ReadSection(source, d.S, 2 * A, start, s.StartingPopulation);
}

// Appends `count` cells from `first` on, each followed by ";". Cells beyond
// the array (a scenario whose arrays are shorter than its header says) are
// written as 0 rather than read out of range.
void AppendValues(std::string& out, const std::vector<double>& cells, std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count; ++i) {
        out += FormatNumber(i < cells.size() ? cells[i] : 0.0, kValuePattern);
        out += ';';
    }
}

}  // namespace

FileResult ParseScenarioText(std::string_view bytes, Scenario& scenario, const ProgressCallback& progress) {
    Scenario fresh;
    bool ok = false, outOfMemory = false;
    try {
        ok = Parse(bytes, fresh, progress);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;  // the reader's failure like any other
    }
    if (progress)
        progress("");
    if (outOfMemory)
        return FileResult::Failure(FileError::Unreadable, SystemReason(ENOMEM));
    if (!ok)
        return FileResult::Failure(FileError::InvalidFormat);
    scenario = std::move(fresh);
    return FileResult::Success();
}

FileResult ReadScenarioFile(const std::string& path, Scenario& scenario, const ProgressCallback& progress) {
    // Line 1 is checked as soon as it is read, so that a file of another
    // kind is refused without reading it all.
    std::string bytes;
    switch (ReadRegularFile(path, kMaxFileBytes, bytes, HasFileTypeMarker)) {
        case FileReadStatus::Ok:
            break;
        case FileReadStatus::TooLarge:
        case FileReadStatus::Refused:
            return FileResult::Failure(FileError::InvalidFormat);
        case FileReadStatus::OutOfMemory:
            return FileResult::Failure(FileError::Unreadable, SystemReason(ENOMEM));
        case FileReadStatus::CannotOpen:
        case FileReadStatus::NotRegularFile:
        case FileReadStatus::ReadError:
            return FileResult::Failure(FileError::Unreadable);
    }
    Scenario fresh;
    FileResult result = ParseScenarioText(bytes, fresh, progress);
    if (!result.Ok)
        return result;
    fresh.Header.FileName = path;
    scenario = std::move(fresh);
    return result;
}

std::string ScenarioFileText(const Scenario& s) {
    const ScenarioHeader& h = s.Header;
    const Dimensions d = s.Dims();
    const char* eol = "\r\n";
    std::vector<std::string> labelNames(d.S > 0 ? d.S : 0);
    for (int i = 0; i < d.S; ++i)
        labelNames[i] = std::string(FirstCharactersOf(StateName(h, i), kLabelNameCharacters));
    auto year = [&](int p) { return FormatInteger(h.StartYear + p * d.n); };

    // Reserved beforehand (the texts, and each value at its usual length),
    // so that a long story is not copied as the text grows.
    std::string story = EncodeStory(h.StoryText);
    if (story.empty() || story.back() != '#')
        story += '#';
    std::size_t texts = story.size() + h.LargeHeader.size() + h.SmallHeader.size();
    for (int i = 0; i < d.S; ++i)
        // A state's label stands on its 3·P lines of fertility, mortality and
        // migration, its starting population, and 2·S·P transition lines.
        texts += StateName(h, i).size() +
                 labelNames[i].size() * (3 * std::size_t(d.P) + 1 + 2 * std::size_t(d.S) * std::size_t(d.P));
    for (int a = 0; a < d.A; ++a)
        texts += AgeLabel(h, a).size();
    const std::size_t values = s.FertilityRates.size() + s.MortalityRates.size() + s.MigrationValues.size() +
                               s.TransitionRates.size() + s.StartingPopulation.size();
    std::string out;
    const std::size_t dataLines = std::size_t(d.S) * (3 * std::size_t(d.P) + 1 + std::size_t(d.S) * d.P);
    out.reserve(texts + values * 12 + dataLines * 24 + 64 * 1024);
    out += kFileTypeLine;
    out += eol;
    out += story;
    out += eol;
    story = std::string();

    out += h.LargeHeader;
    out += ';';
    out += h.SmallHeader;
    out += ';';
    out += eol;
    out += FormatInteger(h.StartYear) + ";" + FormatInteger(h.EndYear) + ";" +
           FormatInteger(h.AgeGroupCount) + ";" + FormatInteger(h.AgeGroupSize) + ";" +
           FormatInteger(h.StateCount) + ";" + eol;

    // The names and labels lines: one item per state and per age group,
    // each followed by ";".
    for (int i = 0; i < d.S; ++i)
        out += StateName(h, i) + ";";
    out += eol;

    for (int i = 0; i < d.S; ++i)
        out += FormatInteger(i < int(s.StateColors.size()) ? s.StateColors[i] : 0) + ";";
    out += FormatInteger(h.LegendColumns);
    if (h.PyramidExtent > 0)
        out += ";" + FormatNumber(h.PyramidExtent, kValuePattern) + ";";
    out += eol;

    for (int a = 0; a < d.A; ++a)
        out += AgeLabel(h, a) + ";";
    out += eol;

    const std::size_t A = d.A;
    auto section = [&](const char* tag, const std::vector<double>& cells, std::size_t count) {
        for (int k = 0; k < d.S * d.P; ++k) {
            out += std::string(tag) + " " + labelNames[k / d.P] + " " + year(k % d.P) + ";";
            AppendValues(out, cells, std::size_t(k) * count, count);
            out += eol;
        }
    };
    section("FR", s.FertilityRates, A);
    section("MR", s.MortalityRates, 2 * A);
    section("MG", s.MigrationValues, 2 * A);
    if (d.S > 1) {
        std::size_t k = 0;
        for (int p = 0; p < d.P; ++p)
            for (int o = 0; o < d.S; ++o)
                for (int dst = 0; dst < d.S; ++dst, ++k) {
                    out += "TR " + labelNames[o] + "->" + labelNames[dst] + " " + year(p) + ";";
                    AppendValues(out, s.TransitionRates, k * 2 * A, 2 * A);
                    out += eol;
                }
    }
    for (int i = 0; i < d.S; ++i) {
        out += "PP " + labelNames[i] + " " + FormatInteger(h.StartYear) + ";";
        AppendValues(out, s.StartingPopulation, std::size_t(i) * 2 * A, 2 * A);
        out += eol;
    }
    return out;
}

std::string ScenarioTooLargeText(char lineBreak) {
    return "The scenario would make a file larger than " +
           FormatInteger(static_cast<long long>(kMaxScenarioFileBytes / 1000000)) +
           " MB, the most a scenario file may have, so it could not be opened again." + lineBreak +
           "Shorten the story or the texts of the scenario.";
}

FileResult WriteScenarioFile(const std::string& path, const Scenario& scenario, const FileWriteHooks* hooks,
                             InPlaceRewrite inPlace) {
    const std::string text = ScenarioFileText(scenario);
    // A file the reader would refuse is never written: a scenario read from
    // an older file can grow on saving (its Windows-1252 texts take up to
    // three bytes a character in UTF-8).
    if (text.size() > kMaxScenarioFileBytes)
        return FileResult::Failure(FileError::TooLarge);
    return WriteFileAtomically(path, text, hooks, inPlace);
}

}  // namespace roz
