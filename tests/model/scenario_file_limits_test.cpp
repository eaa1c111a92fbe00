// The limits of the scenario file, tested at the limits themselves: what the
// writer produces the reader must read, and what the reader refuses the
// writer must not produce.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenario_builder.h"
#include "scenario_file.h"
#include "separator_guard.h"
#include "under_sanitizer.h"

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

#ifndef ROZ_UNDER_SANITIZER
// A value of /proc/self/status in kB ("VmRSS", "VmHWM").
std::size_t StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    std::size_t value = 0;
    while (status >> name) {
        if (name == key + ":" && status >> value)
            return value;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// A file of 50 MB in 81,792 numbers of 610 digits each: reading it takes the
// file's size and the scenario's arrays, not twice the file. (Measured in a
// child process by its peak resident memory; AddressSanitizer's own memory
// would swamp the figure.)
TEST_F(ScenarioFileCeiling, AFileIsReadWithinItsOwnSizeAndTheArrays) {
    SeparatorGuard guard('.', ',');
    Scenario s = EmptyScenario(1, 16, 1, 1022);
    for (auto* cells : {&s.FertilityRates, &s.MortalityRates, &s.MigrationValues, &s.StartingPopulation})
        std::fill(cells->begin(), cells->end(), 9e299);
    std::string text = ScenarioFileText(s);
    // 310 leading zeros before each value: the same numbers, twice the bytes.
    const std::string zeros(310, '0');
    std::string padded;
    padded.reserve(2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        padded += text[i];
        if (text[i] == ';' && i + 1 < text.size() && text[i + 1] == '9')
            padded += zeros;
    }
    text.clear();
    text.shrink_to_fit();
    ASSERT_GT(padded.size(), std::size_t(50'000'000));
    const std::string path = (folder_ / "fifty.roz").string();
    {
        std::ofstream file(path, std::ios::binary);
        file.write(padded.data(), std::streamsize(padded.size()));
    }
    const std::size_t fileBytes = padded.size();
    padded.clear();
    padded.shrink_to_fit();
    const std::size_t arrayBytes = 8 * (s.FertilityRates.size() + s.MortalityRates.size() +
                                        s.MigrationValues.size() + s.StartingPopulation.size());
    s = Scenario();

    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The peak is counted from here: "5" resets it to the present size.
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::size_t before = StatusKilobytes("VmRSS");
        Scenario read;
        const bool ok = ReadScenarioFile(path, read).Ok && read.MortalityRates.back() == 9e299;
        const std::size_t peak = StatusKilobytes("VmHWM");
        const std::size_t grown = ok && peak > before ? (peak - before) * 1024 : 0;
        const ssize_t ignored = ::write(report[1], &grown, sizeof grown);
        static_cast<void>(ignored);
        ::_exit(ok ? 0 : 1);
    }
    ::close(report[1]);
    std::size_t grown = 0;
    const bool reported = ::read(report[0], &grown, sizeof grown) == sizeof grown;
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the file did not read";
    ASSERT_TRUE(reported);
    EXPECT_GT(grown, fileBytes / 2) << "the figure is measured";
    EXPECT_LE(double(grown), 1.3 * double(fileBytes) + double(arrayBytes))
        << grown << " bytes for a file of " << fileBytes;
}
#endif

}  // namespace
}  // namespace roz
