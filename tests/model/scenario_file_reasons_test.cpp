// Why a file is not a scenario file: the reader names the line and the field
// it could not read (lines and fields counted from 1, as an editor shows
// them), the size limit, or the system's reason.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "file_result.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "scenario_file_lines.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Join;
using test::Lines;

// One way to damage a good file, with the exact reason expected for it. Either `text` replaces the
// line at `line`, or `line` is npos and only `cut` counts; the member a case does not use is left
// empty or 0.
struct ReasonCase {
    const char* what;
    std::size_t line;  // 0-based line to replace; npos: cut the file after `cut` lines
    std::string text;
    std::size_t cut;
    std::string reason;
};

TEST(ScenarioFileReasons, NameTheLineAndFieldThatCouldNotBeRead) {
    test::SeparatorGuard guard('.', ',');
    const Scenario scenario = test::TwoStateScenario();
    const auto good = Lines(ScenarioFileText(scenario));
    const Dimensions d = scenario.Dims();
    // Line 8 (index 7) is the first fertility line: its label, then A rates.
    const std::string fertility = good[7];
    // The label and the first rate, without the ";" after the rate: the inner find stops at the
    // ";" after the label, the outer one at the next. Used alone it is a line of two fields, so
    // field 3 is missing; cut back to the label and followed by "x;", it has the bad number in
    // field 2.
    const std::string firstRate = fertility.substr(0, fertility.find(';', fertility.find(';') + 1));
    const std::size_t npos = std::string::npos;
    // With S = 2 and P = 2, four fertility lines follow the seven head lines, so a cut after 7 + 4
    // + 1 = 12 lines leaves one mortality line. The last case leaves one of the two population
    // lines.
    const ReasonCase cases[] = {
        {"another kind of file", 0, "GIF89a", 0,
         "line 1 does not name the file type (\"ROZ PROJECTION FILE\")"},
        {"only the type line", npos, "", 1, "the file ends after line 1"},
        {"no headers", npos, "", 2, "the file ends after line 2"},
        {"one header", 2, "Large only", 0, "line 3, field 2: missing (the small header)"},
        {"a dimension not a number", 3, "1990;2000;4;x;2;", 0, "line 4, field 4: not a whole number"},
        {"a dimension missing", 3, "1990;2000;4;5;", 0, "line 4, field 5: not a whole number"},
        {"no age-group size", 3, "1990;2000;4;0;2;", 0,
         "line 4: no projection has these dimensions (it needs at least four age groups of a positive size, "
         "a "
         "state, and an ending year not before the starting year)"},
        {"arrays too large", 3, "1990;30000;100;1;1;", 0,
         "line 4: the dimensions make an array of 32768 cells or more"},
        {"a colour not a number", 5, "red;0;", 0, "line 6, field 1: not a colour number"},
        {"a rate not a number", 7, firstRate.substr(0, firstRate.rfind(';') + 1) + "x;", 0,
         "line 8, field 2: not a number"},
        {"a line too short", 7, firstRate, 0,
         "line 8, field 3: missing (the fertility rates need " + std::to_string(d.A) + " values a line)"},
        {"cut within the mortality rates", npos, "", 7 + std::size_t(d.S * d.P) + 1,
         "the file ends after line " + std::to_string(8 + d.S * d.P) + ", within the mortality rates"},
        {"cut before the population", npos, "", good.size() - 1,
         "the file ends after line " + std::to_string(good.size() - 1) + ", within the starting population"},
    };
    for (const ReasonCase& c : cases) {
        auto lines = good;
        if (c.line == npos)
            lines.resize(c.cut);
        else
            lines[c.line] = c.text;
        Scenario back;
        const FileResult r = ParseScenarioText(Join(lines), back);
        EXPECT_FALSE(r.Ok) << c.what;
        EXPECT_EQ(r.Error, FileError::InvalidFormat) << c.what;
        EXPECT_EQ(r.Reason, c.reason) << c.what;
    }
}

TEST(ScenarioFileReasons, NameTheSystemsReasonAndTheSizeLimit) {
    const std::filesystem::path folder = ::testing::TempDir() + "scenario-reasons";
    // A failed ASSERT leaves the test before the removal at its end, and mkfifo fails on a name
    // that already exists, so leftovers go first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Scenario back;

    FileResult r = ReadScenarioFile((folder / "missing.roz").string(), back);
    EXPECT_EQ(r.Error, FileError::Unreadable);
    EXPECT_EQ(r.Reason, SystemReason(ENOENT));

    // Opening a FIFO for reading normally waits for a writer, and there is none here: a reader
    // that opened it without checking the kind of file could hang the test instead of failing it.
    const std::string fifo = (folder / "fifo.roz").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    r = ReadScenarioFile(fifo, back);
    EXPECT_EQ(r.Error, FileError::Unreadable);
    EXPECT_EQ(r.Reason, "not a regular file (a FIFO, a device or a folder)");
    r = ReadScenarioFile(folder.string(), back);
    EXPECT_EQ(r.Reason, "not a regular file (a FIFO, a device or a folder)");

    // Beyond the largest scenario file, refused from its size alone.
    const std::string large = (folder / "large.roz").string();
    {
        const int fd = ::open(large.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        // Extends the empty file to one byte above the ceiling without writing any data.
        ASSERT_EQ(::ftruncate(fd, off_t(kMaxScenarioFileBytes) + 1), 0);
        ::close(fd);
    }
    r = ReadScenarioFile(large, back);
    EXPECT_EQ(r.Error, FileError::InvalidFormat);
    EXPECT_NE(r.Reason.find("larger than the largest scenario file ("), std::string::npos) << r.Reason;
    EXPECT_NE(r.Reason.find(" bytes)"), std::string::npos) << r.Reason;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace roz
