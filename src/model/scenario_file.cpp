#include "scenario_file.h"

#include <cmath>
#include <string>
#include <vector>

#include "list_items.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "story_encoding.h"
#include "text_encoding.h"

namespace roz {

namespace {

constexpr const char* kValuePattern = "###########0.0######";

// The lines of a file; line ends are LF or CR LF.
class LineSource {
  public:
    explicit LineSource(std::string_view text) : text_(text) {}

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
        return true;
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Reads `lines` data lines of `count` values each into cells k·count + i.
bool ReadSection(LineSource& source, std::size_t lines, std::size_t count, std::size_t start,
                 std::vector<double>& cells) {
    std::string_view line;
    for (std::size_t k = 0; k < lines; ++k) {
        if (!source.Next(line))
            return false;
        const std::vector<std::string_view> items = SplitList(line);
        // Items start … start + count − 1 (numbered from 1) must all be present.
        if (items.size() < start - 1 + count)
            return false;
        for (std::size_t i = 0; i < count; ++i) {
            double value = 0;
            if (!ParseNumberItem(items[start - 1 + i], value))
                return false;
            cells[k * count + i] = value;
        }
    }
    return true;
}

bool Parse(std::string_view bytes, Scenario& s, const ProgressCallback& progress) {
    const std::string text = ToUtf8(bytes);
    LineSource source(text);
    std::string_view line;

    if (!source.Next(line) || line.find(kOldFileTypeMarker) == std::string_view::npos)
        return false;
    // In the current format every data line starts with a label item.
    const std::size_t start = line.find(kFileTypeLine) != std::string_view::npos ? 2 : 1;

    ScenarioHeader& h = s.Header;
    if (!source.Next(line))
        return false;
    h.StoryText = DecodeStory(line);

    if (!source.Next(line))
        return false;
    if (!ListItem(line, 1, h.LargeHeader) || !ListItem(line, 2, h.SmallHeader))
        return false;

    if (!source.Next(line))
        return false;
    if (ListItemInteger(line, 1, h.StartYear) != ItemStatus::Found ||
        ListItemInteger(line, 2, h.EndYear) != ItemStatus::Found ||
        ListItemInteger(line, 3, h.AgeGroupCount) != ItemStatus::Found ||
        ListItemInteger(line, 4, h.AgeGroupSize) != ItemStatus::Found ||
        ListItemInteger(line, 5, h.StateCount) != ItemStatus::Found)
        return false;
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
    h.StateNamesText = std::string(line);

    if (!source.Next(line))
        return false;
    s.StateColors.assign(d.S, 0);
    for (int i = 0; i < d.S; ++i)
        if (ListItemLong(line, i + 1, s.StateColors[i]) != ItemStatus::Found)
            return false;
    if (ListItemInteger(line, d.S + 1, h.LegendColumns) == ItemStatus::Invalid)
        return false;
    {
        double extent = 0;
        h.PyramidExtent = 0;
        if (ListItemNumber(line, d.S + 2, extent) == ItemStatus::Found && std::isfinite(extent))
            h.PyramidExtent = RoundHalfEvenToDouble(extent);
    }

    if (!source.Next(line))
        return false;
    h.AxisText = std::string(line);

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
    s.ProjectedPopulation.assign(d.PopulationCells(), 0.0);
    if (!ReadSection(source, d.S, 2 * A, start, s.ProjectedPopulation))
        return false;

    s.LifeExpectancy.assign(d.LifeExpectancyCells(), 0.0);
    s.PopulationTotals.clear();
    return true;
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
    const bool ok = Parse(bytes, fresh, progress);
    if (progress)
        progress("");
    if (!ok)
        return FileResult::Failure(FileError::InvalidFormat);
    scenario = std::move(fresh);
    return FileResult::Success();
}

FileResult ReadScenarioFile(const std::string& path, Scenario& scenario, const ProgressCallback& progress) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return FileResult::Failure(FileError::Unreadable);
    Scenario fresh;
    FileResult result = ParseScenarioText(bytes, fresh, progress);
    if (!result.ok)
        return result;
    fresh.Header.FileName = path;
    scenario = std::move(fresh);
    return result;
}

std::string ScenarioFileText(const Scenario& s) {
    const ScenarioHeader& h = s.Header;
    const Dimensions d = s.Dims();
    const char* eol = "\r\n";
    std::vector<std::string> names(d.S > 0 ? d.S : 0);
    for (int i = 0; i < d.S; ++i)
        names[i] = ListItemText(h.StateNamesText, i + 1);
    auto year = [&](int p) { return FormatInteger(h.StartYear + p * d.n); };

    std::string out;
    out.reserve(64 * 1024);
    out += kFileTypeLine;
    out += eol;

    std::string story = EncodeStory(h.StoryText);
    if (story.empty() || story.back() != '#')
        story += '#';
    out += story + eol;

    out += h.LargeHeader + ";" + h.SmallHeader + ";" + eol;
    out += FormatInteger(h.StartYear) + ";" + FormatInteger(h.EndYear) + ";" +
           FormatInteger(h.AgeGroupCount) + ";" + FormatInteger(h.AgeGroupSize) + ";" +
           FormatInteger(h.StateCount) + ";" + eol;

    for (const std::string& name : names)
        out += name + ";";
    out += eol;

    for (int i = 0; i < d.S; ++i)
        out += FormatInteger(i < int(s.StateColors.size()) ? s.StateColors[i] : 0) + ";";
    out += FormatInteger(h.LegendColumns);
    if (h.PyramidExtent > 0)
        out += ";" + FormatNumber(h.PyramidExtent, kValuePattern) + ";";
    out += eol;

    for (int a = 0; a < d.A; ++a)
        out += ListItemText(h.AxisText, a + 1) + ";";
    out += eol;

    const std::size_t A = d.A;
    auto section = [&](const char* tag, const std::vector<double>& cells, std::size_t count) {
        for (int k = 0; k < d.S * d.P; ++k) {
            out += std::string(tag) + " " + names[k / d.P] + " " + year(k % d.P) + ";";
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
                    out += "TR " + names[o] + "->" + names[dst] + " " + year(p) + ";";
                    AppendValues(out, s.TransitionRates, k * 2 * A, 2 * A);
                    out += eol;
                }
    }
    for (int i = 0; i < d.S; ++i) {
        out += "PP " + names[i] + " " + FormatInteger(h.StartYear) + ";";
        AppendValues(out, s.ProjectedPopulation, std::size_t(i) * 2 * A, 2 * A);
        out += eol;
    }
    return out;
}

FileResult WriteScenarioFile(const std::string& path, const Scenario& scenario, const FileWriteHooks* hooks) {
    return WriteFileAtomically(path, ScenarioFileText(scenario), hooks);
}

}  // namespace roz
