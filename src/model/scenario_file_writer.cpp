// The writing side of the scenario file: its text and the save that never
// writes a file the reader would refuse.

#include <string>
#include <vector>

#include "number_text.h"
#include "scenario_file.h"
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
        out += FormatInteger(i < int(s.Header.StateColors.size()) ? s.Header.StateColors[i] : 0) + ";";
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
