/*
 * Checks the scenario file from both sides: the exact lines ScenarioFileText writes, and what
 * ParseScenarioText makes of them when they are whole, edited or cut short. A typical test writes
 * TwoStateScenario, takes the text apart with Lines, changes a line by its index, joins the lines
 * again and parses the result. Scenarios that should survive the trip are compared by
 * ExpectSameParameters. The decimal mark written depends on the SeparatorGuard in force, so each
 * test holds one while it writes or parses. The last test does the same with the example files on
 * disk.
 */
#include "scenario_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_lines.h"
#include "list_items.h"
#include "number_symbols.h"
#include "scenario_builder.h"
#include "scenario_file_lines.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Join;
using test::Lines;
using test::SeparatorGuard;
using test::TwoStateScenario;
namespace fs = std::filesystem;

// Compares the cells that the dimensions of `a` call for; the vectors may be longer. The tolerance
// is half a unit of the seventh decimal, the most that rounding to seven decimals can move a
// value. A failed ASSERT inside the lambda leaves only the lambda, so the other arrays are still
// compared. The story, the file name and the pyramid extent are not compared here; tests that need
// them check them on their own.
void ExpectSameParameters(const Scenario& a, const Scenario& b) {
    auto near = [](const std::vector<double>& x, const std::vector<double>& y, std::size_t count) {
        ASSERT_GE(x.size(), count);
        ASSERT_GE(y.size(), count);
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_NEAR(x[i], y[i], 0.5e-7) << "cell " << i;
    };
    const Dimensions d = a.Dims();
    EXPECT_EQ(a.Dims(), b.Dims());
    near(a.FertilityRates, b.FertilityRates, d.FertilityCells());
    near(a.MortalityRates, b.MortalityRates, d.MortalityCells());
    near(a.MigrationValues, b.MigrationValues, d.MigrationCells());
    near(a.TransitionRates, b.TransitionRates, d.TransitionCells());
    near(a.StartingPopulation, b.StartingPopulation, d.StartingPopulationCells());
    EXPECT_EQ(a.Header.StateColors, b.Header.StateColors);
    EXPECT_EQ(a.Header.StateNames, b.Header.StateNames);
    EXPECT_EQ(a.Header.AgeLabels, b.Header.AgeLabels);
    EXPECT_EQ(a.Header.LargeHeader, b.Header.LargeHeader);
    EXPECT_EQ(a.Header.SmallHeader, b.Header.SmallHeader);
    EXPECT_EQ(a.Header.LegendColumns, b.Header.LegendColumns);
}

TEST(ScenarioFile, WritesTheDocumentedLines) {
    SeparatorGuard guard('.', ',');
    const auto lines = Lines(ScenarioFileText(TwoStateScenario()));
    // Seven head lines, then S·P = 4 lines each for fertility, mortality and migration, S·S·P = 8
    // for the transitions and one per state for the population: 29 in all. The sections thus start
    // at indexes 7, 11, 15, 19 and 27. It must be an ASSERT, because the checks below index up to
    // 28.
    ASSERT_EQ(lines.size(), 7u + 2 * 2 + 2 * 2 + 2 * 2 + 2 * 2 * 2 + 2);
    EXPECT_EQ(lines[0], "ROZ PROJECTION FILE 2.0");
    EXPECT_EQ(lines[1], "Test#");
    EXPECT_EQ(lines[2], "Population Projection of;Variant No X;");
    EXPECT_EQ(lines[3], "1990;2000;4;5;2;");
    EXPECT_EQ(lines[4], "North;South;");
    EXPECT_EQ(lines[5], "16777215;255;1");
    EXPECT_EQ(lines[6], "0-4;5-9;10-14;15+;");
    EXPECT_EQ(lines[7].substr(0, 20), "FR North 1990;0.0123");
    EXPECT_EQ(lines[8].substr(0, 14), "FR North 1995;");
    EXPECT_EQ(lines[9].substr(0, 14), "FR South 1990;");
    EXPECT_EQ(lines[11].substr(0, 14), "MR North 1990;");
    EXPECT_EQ(lines[15].substr(0, 14), "MG North 1990;");
    // Transitions: period, then origin, then destination, o = d included.
    EXPECT_EQ(lines[19].substr(0, 24), "TR North->North 1990;0.0");
    EXPECT_EQ(lines[20].substr(0, 21), "TR North->South 1990;");
    EXPECT_EQ(lines[21].substr(0, 21), "TR South->North 1990;");
    EXPECT_EQ(lines[23].substr(0, 21), "TR North->North 1995;");
    EXPECT_EQ(lines[27].substr(0, 14), "PP North 1990;");
    EXPECT_EQ(lines[28].substr(0, 14), "PP South 1990;");
    // Four values and a ";" after each on a fertility line; eight on the others.
    EXPECT_EQ(SplitList(lines[7]).size(), 6u);
    // The label, eight values and the empty item after the last ";" make ten, just as 1 + 4 + 1
    // makes the six of a fertility line.
    EXPECT_EQ(SplitList(lines[11]).size(), 10u);
    ASSERT_FALSE(lines[7].empty());
    EXPECT_EQ(lines[7].back(), ';');
}

TEST(ScenarioFile, RoundTripKeepsEveryValueToSevenDecimals) {
    for (char decimal : {'.', ','}) {
        SeparatorGuard guard(decimal, decimal == '.' ? ',' : '.');
        Scenario original = TwoStateScenario();
        original.Header.StoryText = "First line\rSecond # line";
        original.Header.StateNames = {"Nörth", "Süd"};  // accents survive
        Scenario back;
        ASSERT_TRUE(ParseScenarioText(ScenarioFileText(original), back).Ok);
        ExpectSameParameters(original, back);
        // "#" typed by the user comes back as a line break; the closing "#" adds one.
        EXPECT_EQ(back.Header.StoryText, "First line\rSecond \r line\r");
        // ExpectSameParameters accepts a longer array, so the exact size is checked here.
        EXPECT_EQ(back.StartingPopulation.size(), back.Dims().StartingPopulationCells());
        // A second save adds nothing more to the story.
        Scenario again;
        ASSERT_TRUE(ParseScenarioText(ScenarioFileText(back), again).Ok);
        EXPECT_EQ(again.Header.StoryText, back.Header.StoryText);
        EXPECT_EQ(ScenarioFileText(again), ScenarioFileText(back));
    }
}

// A file written with decimal commas is read under a decimal point, saved again with points and
// read under a comma. The inner blocks end one guard before the next begins.
TEST(ScenarioFile, ReadsAcrossDecimalSeparators) {
    std::string written;
    {
        SeparatorGuard guard(',', '.');
        written = ScenarioFileText(TwoStateScenario());
        // Shows that the comma really reached the text; otherwise the reading below would prove
        // nothing.
        ASSERT_NE(written.find("0,0123456"), std::string::npos);
    }
    {
        SeparatorGuard guard('.', ',');
        Scenario back;
        ASSERT_TRUE(ParseScenarioText(written, back).Ok);
        ExpectSameParameters(TwoStateScenario(), back);
        written = ScenarioFileText(back);
    }
    SeparatorGuard guard(',', '.');
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(written, back).Ok);
    ExpectSameParameters(TwoStateScenario(), back);
}

TEST(ScenarioFile, OneStateHasNoTransitionLines) {
    SeparatorGuard guard('.', ',');
    const std::string text = ScenarioFileText(TwoStateScenario(1));
    EXPECT_EQ(text.find("TR "), std::string::npos);
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(text, back).Ok);
    EXPECT_TRUE(back.TransitionRates.empty());
    ExpectSameParameters(TwoStateScenario(1), back);
}

// The first line decides how the data lines are read: without "2.0" they start with the first
// value, so the loop cuts each one after its label's ";".
TEST(ScenarioFile, ReadsOldTypeFilesWithoutLabels) {
    SeparatorGuard guard('.', ',');
    auto lines = Lines(ScenarioFileText(TwoStateScenario()));
    lines[0] = "ROZ PROJECTION FILE";
    for (std::size_t i = 7; i < lines.size(); ++i)
        lines[i] = lines[i].substr(lines[i].find(';') + 1);
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
    ExpectSameParameters(TwoStateScenario(), back);

    // With the labels still there, an old-type reader takes the label for a value.
    auto labelled = Lines(ScenarioFileText(TwoStateScenario()));
    labelled[0] = "ROZ PROJECTION FILE";
    EXPECT_FALSE(ParseScenarioText(Join(labelled), back).Ok);
}

TEST(ScenarioFile, LineEndsMayBePlainLineFeeds) {
    SeparatorGuard guard('.', ',');
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(Join(Lines(ScenarioFileText(TwoStateScenario())), "\n"), back).Ok);
    ExpectSameParameters(TwoStateScenario(), back);
}

TEST(ScenarioFile, ValueCountsAndHeaders) {
    SeparatorGuard guard('.', ',');
    const auto good = Lines(ScenarioFileText(TwoStateScenario()));
    Scenario back;
    {
        auto lines = good;
        // The line ends with ";", so the search starts one character before it and finds the ";"
        // in front of the last value: "L;a;b;c;d;" becomes "L;a;b;c;".
        lines[7] = lines[7].substr(0, lines[7].rfind(';', lines[7].size() - 2) + 1);  // one value too few
        EXPECT_FALSE(ParseScenarioText(Join(lines), back).Ok);
    }
    {
        auto lines = good;
        lines[7] += "9.5;junk;";  // extra items are ignored
        lines.push_back("trailing line");
        ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
        ExpectSameParameters(TwoStateScenario(), back);
    }
    {
        auto lines = good;
        // The first two items become the headers, the blank after the ";" is kept, and "Variant"
        // is dropped.
        lines[2] = "Population; Projection;Variant;";  // a header with ";" splits
        ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
        EXPECT_EQ(back.Header.LargeHeader, "Population");
        EXPECT_EQ(back.Header.SmallHeader, " Projection");
    }
    {
        auto lines = good;
        lines[2] = "Only one header";
        EXPECT_FALSE(ParseScenarioText(Join(lines), back).Ok);
    }
    {
        auto lines = good;
        lines[8].replace(lines[8].find(';') + 1, 3, "x.0");  // a value that is not a number
        EXPECT_FALSE(ParseScenarioText(Join(lines), back).Ok);
    }
    {
        auto lines = good;
        lines.pop_back();  // premature end
        EXPECT_FALSE(ParseScenarioText(Join(lines), back).Ok);
    }
}

TEST(ScenarioFile, LegendAndExtentItems) {
    SeparatorGuard guard('.', ',');
    Scenario s = TwoStateScenario();
    s.Header.PyramidExtent = 12345.6;
    s.Header.LegendColumns = 3;
    auto lines = Lines(ScenarioFileText(s));
    EXPECT_EQ(lines[5], "16777215;255;3;12345.6;");
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
    EXPECT_EQ(back.Header.PyramidExtent, 12346);
    EXPECT_EQ(back.Header.LegendColumns, 3);

    s.Header.PyramidExtent = 0;
    lines = Lines(ScenarioFileText(s));
    EXPECT_EQ(lines[5], "16777215;255;3");
    ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
    // `back` still held 12346 from the read before, so this also shows that a missing extent
    // resets the old value.
    EXPECT_EQ(back.Header.PyramidExtent, 0);

    const struct {
        const char* line;
        bool ok;
        int legend;
        double extent;
    } cases[] = {
        {"1", false, 0, 0},            // a colour missing
        {"1;2", true, 0, 0},           // no legend item: 0
        {"1;2;", false, 0, 0},         // legend present but empty
        {"1;2;x", false, 0, 0},        // legend not a number
        {"1;2;4;", true, 4, 0},        // empty extent
        {"1;2;4;abc;", true, 4, 0},    // extent not a number: automatic
        {"1;2;4;-7.5;", true, 4, -8},  // halves to even
        {"1;2;4;2.5;", true, 4, 2},
    };
    for (const auto& c : cases) {
        lines[5] = c.line;
        const bool ok = ParseScenarioText(Join(lines), back).Ok;
        EXPECT_EQ(ok, c.ok) << c.line;
        // A refused line has no values to compare: `back` then still holds those of an earlier
        // read.
        if (ok) {
            EXPECT_EQ(back.Header.LegendColumns, c.legend) << c.line;
            EXPECT_EQ(back.Header.PyramidExtent, c.extent) << c.line;
        }
    }
}

TEST(ScenarioFile, RefusesOversizedAndDegenerateDimensions) {
    SeparatorGuard guard('.', ',');
    const auto good = Lines(ScenarioFileText(TwoStateScenario()));
    // Each line breaks one rule for the dimensions. In the last, P = (2025 - 1990) / 5 = 7, so the
    // transitions take 2·13·13·7·16 = 37856 cells, while the mortality rates take only 2·13·7·16 =
    // 2912.
    const char* bad[] = {
        "1990;2000;3;5;2;",   // fewer than four age groups
        "1990;2000;4;0;2;",   // no age-group size
        "1990;2000;4;-5;2;",  // negative size
        "1990;2000;4;5;0;",   // no state
        "1990;2000;4;5;-2;",
        "2000;1990;4;5;2;",  // ending before starting
        "1990;2000;4;5;",    // a dimension missing
        "1990;2000;4;x;2;",
        "1990;2000;4;5;40000;",  // out of the 16-bit range
        "1990;30000;100;1;1;",   // 2·(P+1)·S·A far beyond the limit
        "1990;2025;16;5;13;",    // transitions 2·S·S·P·A ≥ 32768
    };
    for (const char* dims : bad) {
        auto lines = good;
        lines[3] = dims;
        Scenario back;
        const FileResult r = ParseScenarioText(Join(lines), back);
        EXPECT_FALSE(r.Ok) << dims;
        EXPECT_EQ(r.Error, FileError::InvalidFormat) << dims;
    }
}

// The text has one state and lacks only its last line, so the read fails after nearly everything
// has been parsed. `current` has two states: had the reader filled it along the way, the
// dimensions and arrays would differ.
TEST(ScenarioFile, FailedReadKeepsThePreviousScenario) {
    SeparatorGuard guard('.', ',');
    Scenario current = TwoStateScenario();
    current.Header.FileName = "kept.roz";
    auto lines = Lines(ScenarioFileText(TwoStateScenario(1)));
    ASSERT_FALSE(lines.empty());
    lines.pop_back();
    std::vector<std::string> progress;
    EXPECT_FALSE(
        ParseScenarioText(Join(lines), current, [&](std::string_view t) { progress.emplace_back(t); }).Ok);
    EXPECT_EQ(current.Header.FileName, "kept.roz");
    ExpectSameParameters(TwoStateScenario(), current);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), "");  // the status panel is hidden again

    EXPECT_FALSE(ReadScenarioFile("/nonexistent/folder/file.roz", current).Ok);
    EXPECT_EQ(current.Header.FileName, "kept.roz");
    EXPECT_FALSE(ReadScenarioFile("/", current).Ok);  // a folder is no file
}

TEST(ScenarioFile, ReportsProgressPerSection) {
    SeparatorGuard guard('.', ',');
    std::vector<std::string> progress;
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(ScenarioFileText(TwoStateScenario()), back, [&](std::string_view t) {
                    progress.emplace_back(t);
                }).Ok);
    // One text for each section, in the order of the file, and an empty one at the end.
    const std::vector<std::string> expected = {
        "Loading fertility rates ...",  "Loading mortality rates ...",   "Loading migration values ...",
        "Loading transition rates ...", "Loading population values ...", ""};
    EXPECT_EQ(progress, expected);
}

TEST(ScenarioFile, DecodesWindows1252Files) {
    SeparatorGuard guard('.', ',');
    auto lines = Lines(ScenarioFileText(TwoStateScenario()));
    // Byte 96 is a dash in Windows-1252 but a control character in Latin-1, so this name tells the
    // two apart. The letter after each escape must not be a hex digit, or the compiler would take
    // it into the escape.
    lines[4] = "J\xE4mtland;\xD6stra\x96Norr;";  // Windows-1252 bytes, not UTF-8
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
    EXPECT_EQ(back.Header.StateNames,
              (std::vector<std::string>{"J\xC3\xA4mtland", "\xC3\x96stra\xE2\x80\x93Norr"}));
}

// The examples must be kept exactly as the writer would save them, with decimal points. A names
// line without its last ";", for instance, would still read but fail the comparison.
TEST(ScenarioFile, ExamplesReadAndResaveByteForByte) {
    SeparatorGuard guard('.', ',');
    for (const char* name : {"four-regions.roz", "one-state.roz", "finland-1990.roz"}) {
        const std::string path = std::string(ROZ_EXAMPLES_DIR) + "/" + name;
        std::string original;
        ASSERT_TRUE(ReadWholeFile(path, original)) << path;
        Scenario s;
        ASSERT_TRUE(ReadScenarioFile(path, s).Ok) << path;
        EXPECT_EQ(s.Header.FileName, path);
        EXPECT_EQ(ScenarioFileText(s), original) << path;
    }
}

}  // namespace
}  // namespace roz
