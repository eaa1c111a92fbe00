// The limits of the scenario file, tested at the limits themselves: what the
// writer produces the reader must read, and what the reader refuses the
// writer must not produce.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenario_builder.h"
#include "scenario_file.h"
#include "separator_guard.h"

namespace roz {
namespace {

namespace fs = std::filesystem;
using test::EmptyScenario;
using test::SeparatorGuard;

// Every array must stay below 32768 cells. Scenarios of the writer one step
// below and at the limit: the first reads back, the second is refused.
TEST(ScenarioFileLimits, ArraysJustBelowTheLimitReadAndAtItAreRefused) {
    SeparatorGuard guard('.', ',');
    const struct {
        const char* what;
        int n, A, S, P;
        bool readable;
    } cases[] = {
        // Transitions S·S·P·2·A: 8 · 8 · 16 · 2 · 16 = 32768 ("1990;2070;16;5;8;").
        {"transitions of 32768 cells", 5, 16, 8, 16, false},
        {"transitions of 30720 cells", 5, 16, 8, 15, true},
        // The population (P + 1)·S·2·A of one state: 1024 · 32 = 32768, while
        // the mortality S·P·2·A stays below at 32736.
        {"a population of 32768 cells", 1, 16, 1, 1023, false},
        {"a population of 32736 cells", 1, 16, 1, 1022, true},
    };
    for (const auto& c : cases) {
        const Scenario written = EmptyScenario(c.n, c.A, c.S, c.P);
        Scenario back;
        const FileResult r = ParseScenarioText(ScenarioFileText(written), back);
        EXPECT_EQ(r.Ok, c.readable) << c.what;
        if (c.readable)
            EXPECT_EQ(back.Dims(), written.Dims()) << c.what;
        else
            EXPECT_EQ(r.Error, FileError::InvalidFormat) << c.what;
    }
}

class ScenarioFileCeiling : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("roz-ceiling-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// A story of 150 MB in the 8-bit character set of older systems: the file is
// below the reader's ceiling and opens, but in UTF-8 each "é" takes two
// bytes, so saving it would make a file of 300 MB that could not be opened
// again. The save is refused, naming the limit, and the old file is kept.
TEST_F(ScenarioFileCeiling, LegacyStoryThatWouldGrowBeyondTheCeilingIsNotSaved) {
    SeparatorGuard guard('.', ',');
    Scenario small = test::TwoStateScenario();
    small.Header.StoryText = "x";
    std::string text = ScenarioFileText(small);
    const std::size_t story = text.find("x#");
    ASSERT_NE(story, std::string::npos);
    const std::size_t storyBytes = 150'000'000;
    text.replace(story, 1, std::string(storyBytes, '\xE9'));
    ASSERT_LT(text.size(), kMaxScenarioFileBytes);
    const std::string path = (folder_ / "legacy.roz").string();
    {
        std::ofstream file(path, std::ios::binary);
        file.write(text.data(), std::streamsize(text.size()));
    }
    text.clear();
    text.shrink_to_fit();

    Scenario read;
    ASSERT_TRUE(ReadScenarioFile(path, read).Ok);
    // Two bytes for each "é", and the story's closing "#" as a line break.
    EXPECT_EQ(read.Header.StoryText.size(), 2 * storyBytes + 1);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    const FileResult saved = WriteScenarioFile(path, read);
    EXPECT_FALSE(saved.Ok);
    EXPECT_EQ(saved.Error, FileError::TooLarge);
    EXPECT_NE(ScenarioTooLargeText('\r').find("153 MB"), std::string::npos);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the old file stays";
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The pair at the ceiling itself: a file of exactly kMaxScenarioFileBytes
// is written and opens again; one byte more is not written.
TEST_F(ScenarioFileCeiling, TheLargestFileTheWriterMakesOpensAgain) {
    SeparatorGuard guard('.', ',');
    Scenario s = test::TwoStateScenario();
    s.Header.StoryText = "x";
    const std::size_t base = ScenarioFileText(s).size();
    s.Header.StoryText = std::string(kMaxScenarioFileBytes - base + 1, 's');
    ASSERT_EQ(ScenarioFileText(s).size(), kMaxScenarioFileBytes);
    const std::string path = (folder_ / "largest.roz").string();
    ASSERT_TRUE(WriteScenarioFile(path, s).Ok);
    Scenario back;
    EXPECT_TRUE(ReadScenarioFile(path, back).Ok);
    EXPECT_EQ(back.Header.StoryText, s.Header.StoryText + "\r") << "the closing \"#\" reads as a line break";

    s.Header.StoryText += 's';
    const std::string larger = (folder_ / "larger.roz").string();
    EXPECT_EQ(WriteScenarioFile(larger, s).Error, FileError::TooLarge);
    EXPECT_FALSE(fs::exists(larger));
}

}  // namespace
}  // namespace roz
