// The readers' memory, measured on roz-cli as a whole process (its peak
// resident set, from the kernel's rusage of the child): an import holds a
// bounded buffer of the table whatever its size, quantiles a bounded line
// and the values of path 0, and the scenario reader about twice the file at
// most. The files are tens of megabytes, so that a reader that kept them
// whole would show far beyond the bounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "peak_memory.h"
#include "under_sanitizer.h"

namespace roz {
namespace {

const std::string kFourRegions = ROZ_EXAMPLES_DIR "/four-regions.roz";
constexpr long kMegabyte = 1024;  // in kilobytes

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ReaderMemoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
#ifdef ROZ_UNDER_SANITIZER
        GTEST_SKIP() << "the sanitizer's shadow memory changes every figure of memory";
#endif
    }
    // The run, and in baseline the peak of roz-cli reading a small scenario
    // forked from the test as it is just then.
    test::ProgramRun Run(const std::vector<std::string>& args) {
        const test::ProgramRun base =
            test::RunProgramMeasuringMemory(ROZ_CLI_PROGRAM, {"info", kFourRegions}, folder);
        EXPECT_EQ(base.Status, 0) << base.Err;
        baseline = base.PeakKilobytes;
        return test::RunProgramMeasuringMemory(ROZ_CLI_PROGRAM, args, folder);
    }

    test::ScratchFolder folder;
    long baseline = 0;
};

TEST_F(ReaderMemoryTest, ARefusedTableOfHugeQuotedFieldsIsReadAsItStreams) {
    // 20 state fields of 2 MB with line breaks, then 200,000 short bad rows:
    // 48 MB in all.
    std::string table = "parameter,state,to_state,sex,year,age,value\n";
    const std::string field(2 << 20, 'x');
    for (int row = 0; row < 20; ++row)
        table += "mortality,\"" + field + "\nmore\",,male,1990,0,0.01\n";
    for (int row = 0; row < 200000; ++row)
        table += "mortality,Nowhere,,male,1990,0,0.01\n";
    const std::string path = folder / "huge.csv";
    WriteText(path, table);
    const long fileKilobytes = long(table.size() / 1024);
    table = std::string();

    const test::ProgramRun run = Run({"import", kFourRegions, path, folder / "out.roz"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_LT(run.Err.size(), 8000u) << "the messages quote whole fields";
    EXPECT_NE(run.Err.find("\u2026\" is longer than 4096 bytes"), std::string::npos)
        << run.Err.substr(0, 400);
    EXPECT_NE(run.Err.find("... and 200000 more bad rows"), std::string::npos);
    EXPECT_LT(run.PeakKilobytes - baseline, 8 * kMegabyte) << "a table of " << fileKilobytes << " KB";
}

TEST_F(ReaderMemoryTest, QuantilesHoldABoundedLineAndPathZero) {
    // One endless line of 40 MB (as /dev/zero would give).
    const std::string endless = folder / "endless.csv";
    WriteText(endless,
              "path,quantity,state,sex,age,year,value,age_span,age_label\n" + std::string(40 << 20, '0'));
    const test::ProgramRun line = Run({"quantiles", endless, folder / "q.csv"});
    EXPECT_EQ(line.Status, 1);
    EXPECT_NE(line.Err.find("line 2: the line is longer than 4096 bytes"), std::string::npos) << line.Err;
    EXPECT_LT(line.PeakKilobytes - baseline, 2 * kMegabyte);

    // 40,000 paths of 20 values: 32 MB of rows, 3.2 MB of floats to keep.
    std::string paths = "path,quantity,state,sex,age,year,value,age_span,age_label\n";
    const int count = 40000, values = 20;
    for (int p = 0; p <= count; ++p)
        for (int a = 0; a < values; ++a)
            paths += std::to_string(p) + ",population,all,all," + std::to_string(a) + ",1990," +
                     std::to_string(100 + (p + a) % 7) + ",,\n";
    paths += "0,paths,,,,," + std::to_string(count) + ",,\n";
    const std::string many = folder / "many.csv";
    WriteText(many, paths);
    paths = std::string();
    // Each thread of the quantiles gathers its values over all paths: one
    // thread, so that the figure is the reader's.
    ::setenv("OMP_NUM_THREADS", "1", 1);
    const test::ProgramRun joined = Run({"quantiles", many, folder / "q.csv"});
    ::unsetenv("OMP_NUM_THREADS");
    EXPECT_EQ(joined.Status, 0) << joined.Err;
    EXPECT_LT(joined.PeakKilobytes - baseline, 16 * kMegabyte);
}

TEST_F(ReaderMemoryTest, TheScenarioReaderStaysWithinTwiceTheFile) {
    // Four regions with a story of 12 MB and headers and labels of 4 MB,
    // once in UTF-8 and once in Windows-1252 (each "é" one byte).
    std::string text = test::FileBytes(kFourRegions);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "Windows-1252" : "UTF-8");
        const std::string letter = legacy ? "\xE9" : "e";
        std::string story;
        for (int i = 0; i < (12 << 20) / 4; ++i)
            story += "tal" + letter;
        std::vector<std::string> big = lines;
        big[1] = story + "#";
        big[2] = std::string(4 << 20, 'L') + ";" + std::string(4 << 20, 'S') + ";";
        big[6] = std::string(4 << 20, 'A') + big[6];
        std::string file;
        for (const std::string& line : big)
            file += line + "\r\n";
        const std::string path = folder / "big.roz";
        WriteText(path, file);
        const long fileKilobytes = long(file.size() / 1024);
        file = std::string();

        const test::ProgramRun info = Run({"info", path});
        ASSERT_EQ(info.Status, 0) << info.Err;
        EXPECT_LT(info.PeakKilobytes - baseline, 2 * fileKilobytes) << "info of " << fileKilobytes << " KB";
        const test::ProgramRun resave = Run({"resave", path, folder / "again.roz"});
        ASSERT_EQ(resave.Status, 0) << resave.Err;
        EXPECT_LT(resave.PeakKilobytes - baseline, 2 * fileKilobytes)
            << "resave of " << fileKilobytes << " KB";
        // The headers and the first label are cut as names are.
        EXPECT_NE(info.Out.find("Large header: " + std::string(255, 'L') + "\n"), std::string::npos);
        EXPECT_NE(info.Out.find("Age-group labels: " + std::string(255, 'A') + ", "), std::string::npos);
    }
}

}  // namespace
}  // namespace roz
