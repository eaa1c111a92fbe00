// The names and labels lines of the scenario file as older programs and
// hand edits leave them, read and saved again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_builder.h"
#include "scenario_file.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::SeparatorGuard;
using test::TwoStateScenario;

// The lines of a text with CR LF line ends, and the text of such lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The names and labels lines as older programs and hand edits leave them:
// the reader keeps one name per state and one label per age group, the
// empty text for those a line lacks and nothing of the items after them,
// and a save writes each followed by ";" — the line a save always wrote.
TEST(ScenarioFile, OddNameAndLabelListsReadAsOneItemPerStateAndAgeGroup) {
    SeparatorGuard guard('.', ',');
    using Items = std::vector<std::string>;
    const struct {
        const char* what;
        std::size_t line;  // 4: names, 6: labels
        std::string text;
        Items items;
        std::string saved;
    } cases[] = {
        {"names as saved", 4, "North;South;", {"North", "South"}, "North;South;"},
        {"names without the last \";\"", 4, "North;South", {"North", "South"}, "North;South;"},
        {"an empty name", 4, ";South;", {"", "South"}, ";South;"},
        {"a blank names line", 4, "", {"", ""}, ";;"},
        {"too few names", 4, "North;", {"North", ""}, "North;;"},
        {"too many names", 4, "North;South;East;West;", {"North", "South"}, "North;South;"},
        {"blanks and quotes kept",
         4,
         " North ;\"So,uth\";",
         {" North ", "\"So,uth\""},
         " North ;\"So,uth\";"},
        {"labels as saved", 6, "0-4;5-9;10-14;15+;", {"0-4", "5-9", "10-14", "15+"}, "0-4;5-9;10-14;15+;"},
        {"labels without the last \";\"",
         6,
         "0-4;5-9;10-14;15+",
         {"0-4", "5-9", "10-14", "15+"},
         "0-4;5-9;10-14;15+;"},
        {"too few labels", 6, "young;old", {"young", "old", "", ""}, "young;old;;;"},
        {"too many labels", 6, "a;b;c;d;e;f;", {"a", "b", "c", "d"}, "a;b;c;d;"},
        {"empty labels", 6, ";;c;", {"", "", "c", ""}, ";;c;;"},
        {"a blank labels line", 6, "", {"", "", "", ""}, ";;;;"},
    };
    for (const auto& c : cases) {
        auto lines = Lines(ScenarioFileText(TwoStateScenario()));
        lines[c.line] = c.text;
        Scenario read;
        ASSERT_TRUE(ParseScenarioText(Join(lines), read).Ok) << c.what;
        EXPECT_EQ(c.line == 4 ? read.Header.StateNames : read.Header.AgeLabels, c.items) << c.what;
        const auto saved = Lines(ScenarioFileText(read));
        ASSERT_GT(saved.size(), c.line) << c.what;
        EXPECT_EQ(saved[c.line], c.saved) << c.what;
        // What a save wrote reads back as the same items and saves as itself.
        Scenario again;
        ASSERT_TRUE(ParseScenarioText(Join(saved), again).Ok) << c.what;
        EXPECT_EQ(ScenarioFileText(again), Join(saved)) << c.what;
    }
}

}  // namespace
}  // namespace roz
