#include "scenario_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "file_lines.h"
#include "list_items.h"
#include "number_symbols.h"
#include "scenario_builder.h"
#include "separator_guard.h"
#include "unprivileged.h"

namespace roz {
namespace {

using test::SeparatorGuard;
using test::TwoStateScenario;
namespace fs = std::filesystem;

test::FileLines Lines(const std::string& text) {
    test::FileLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const char* eol = "\r\n") {
    std::string text;
    for (const std::string& l : lines)
        text += l + eol;
    return text;
}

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
    EXPECT_EQ(a.StateColors, b.StateColors);
    EXPECT_EQ(a.Header.StateNames, b.Header.StateNames);
    EXPECT_EQ(a.Header.AgeLabels, b.Header.AgeLabels);
    EXPECT_EQ(a.Header.LargeHeader, b.Header.LargeHeader);
    EXPECT_EQ(a.Header.SmallHeader, b.Header.SmallHeader);
    EXPECT_EQ(a.Header.LegendColumns, b.Header.LegendColumns);
}

TEST(ScenarioFile, WritesTheDocumentedLines) {
    SeparatorGuard guard('.', ',');
    const auto lines = Lines(ScenarioFileText(TwoStateScenario()));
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
        EXPECT_EQ(back.StartingPopulation.size(), back.Dims().StartingPopulationCells());
        // A second save adds nothing more to the story.
        Scenario again;
        ASSERT_TRUE(ParseScenarioText(ScenarioFileText(back), again).Ok);
        EXPECT_EQ(again.Header.StoryText, back.Header.StoryText);
        EXPECT_EQ(ScenarioFileText(again), ScenarioFileText(back));
    }
}

TEST(ScenarioFile, ReadsAcrossDecimalSeparators) {
    std::string written;
    {
        SeparatorGuard guard(',', '.');
        written = ScenarioFileText(TwoStateScenario());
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
        if (ok) {
            EXPECT_EQ(back.Header.LegendColumns, c.legend) << c.line;
            EXPECT_EQ(back.Header.PyramidExtent, c.extent) << c.line;
        }
    }
}

TEST(ScenarioFile, RefusesOversizedAndDegenerateDimensions) {
    SeparatorGuard guard('.', ',');
    const auto good = Lines(ScenarioFileText(TwoStateScenario()));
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
    const std::vector<std::string> expected = {
        "Loading fertility rates ...",  "Loading mortality rates ...",   "Loading migration values ...",
        "Loading transition rates ...", "Loading population values ...", ""};
    EXPECT_EQ(progress, expected);
}

TEST(ScenarioFile, DecodesWindows1252Files) {
    SeparatorGuard guard('.', ',');
    auto lines = Lines(ScenarioFileText(TwoStateScenario()));
    lines[4] = "J\xE4mtland;\xD6stra\x96Norr;";  // Windows-1252 bytes, not UTF-8
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(Join(lines), back).Ok);
    EXPECT_EQ(back.Header.StateNames,
              (std::vector<std::string>{"J\xC3\xA4mtland", "\xC3\x96stra\xE2\x80\x93Norr"}));
}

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

// ----- Hostile files: each is refused with the reader's failure, or read
// where the format allows it; none may hang the reader or abort it -----

#if defined(__SANITIZE_ADDRESS__)
#define ROZ_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROZ_UNDER_SANITIZER 1
#endif
#endif

// How a read in a child process ended.
enum class ReadEnd { Accepted, Refused, OutOfMemory, AcceptedWrongly, Crashed, TimedOut };

const char* Describe(ReadEnd end) {
    switch (end) {
        case ReadEnd::Accepted:
            return "accepted";
        case ReadEnd::Refused:
            return "refused with the reader's failure";
        case ReadEnd::OutOfMemory:
            return "refused as unreadable, with the system's reason for lack of memory";
        case ReadEnd::AcceptedWrongly:
            return "accepted, but the scenario is not as expected";
        case ReadEnd::Crashed:
            return "crashed";
        case ReadEnd::TimedOut:
            return "did not end within 20 s";
    }
    return "?";
}

// Reads path in a child process, so that a reader that blocks, aborts or
// runs out of memory fails the test instead of ending it. addressLimit, when
// not 0, is how many bytes of address space the child may add to what it
// has.
ReadEnd ReadInChild(const std::string& path, const std::function<bool(const Scenario&)>& expected,
                    std::size_t addressLimit = 0) {
    const pid_t child = ::fork();
    if (child < 0)
        return ReadEnd::Crashed;
    if (child == 0) {
        if (addressLimit != 0) {
            std::size_t pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            const rlimit limit{pages * std::size_t(::sysconf(_SC_PAGESIZE)) + addressLimit, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(9);
        }
        SetDecimalSeparator('.');
        SetGroupingSeparator(',');
        Scenario s;
        const FileResult r = ReadScenarioFile(path, s);
        if (!r.Ok && r.Error == FileError::Unreadable && r.Reason == SystemReason(ENOMEM))
            ::_exit(5);
        if (!r.Ok)
            ::_exit(r.Error == FileError::Unreadable || r.Error == FileError::InvalidFormat ? 1 : 4);
        ::_exit(!expected || expected(s) ? 0 : 3);
    }
    int status = 0;
    for (int waited = 0; waited < 2000; ++waited) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            if (!WIFEXITED(status))
                return ReadEnd::Crashed;
            switch (WEXITSTATUS(status)) {
                case 0:
                    return ReadEnd::Accepted;
                case 1:
                    return ReadEnd::Refused;
                case 5:
                    return ReadEnd::OutOfMemory;
                case 3:
                    return ReadEnd::AcceptedWrongly;
                default:
                    return ReadEnd::Crashed;
            }
        }
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return ReadEnd::TimedOut;
}

class HostileFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("roz-hostile-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        SetDecimalSeparator('.');
        SetGroupingSeparator(',');
        good_ = Lines(ScenarioFileText(TwoStateScenario()));
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A file that starts like a good one and is then made `size` bytes long
    // without writing them (a sparse file: zeros that take no disk space).
    std::string Sparse(const std::string& name, off_t size) {
        const std::string path = Write(name, Join(good_));
        EXPECT_EQ(::truncate(path.c_str(), size), 0);
        return path;
    }

    fs::path folder_;
    test::FileLines good_;
};

TEST_F(HostileFiles, AreRefusedOrReadQuickly) {
    SeparatorGuard guard('.', ',');
    const std::string fifo = (folder_ / "fifo.roz").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = (folder_ / "socket.roz").string();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // Line 6 of 33 MB in a file of 4095 states (the most there can be: one
    // time point, four age groups, 2·S·A = 32760 cells): the colours, the
    // legend, the extent 7 and millions of items after them, which the reader
    // ignores. Looking each colour up from the start of the line would take
    // minutes.
    const int manyStates = 4095;
    std::vector<std::string> colours = {
        "ROZ PROJECTION FILE 2.0", "#", "Large;Small;", "1990;1990;4;5;4095;", "", "", "0-4;5-9;10-14;15+;"};
    for (int i = 0; i < manyStates; ++i) {
        const std::string number = std::to_string(i);
        colours[4].append("S").append(number).append(";");
        colours[5].append(number).append(";");
        colours.push_back(
            std::string("PP S").append(number).append(" 1990;1.0;2.0;3.0;4.0;5.0;6.0;7.0;8.0;"));
    }
    colours[5] += "1;7;";
    colours[5].reserve(33u << 20);
    while (colours[5].size() < (33u << 20))
        colours[5] += "12345;";
    // The largest numbers the writer can produce read back.
    auto huge = Lines(ScenarioFileText(TwoStateScenario(1)));
    const std::string rate = "9" + std::string(299, '0') + ".0";
    const std::string people = "1" + std::string(307, '0') + ".0";
    for (std::size_t i = 7; i < huge.size(); ++i) {
        const bool population = i + 1 == huge.size();
        std::string line = huge[i].substr(0, huge[i].find(';') + 1);
        for (int v = 0; v < (i < 9 ? 4 : 8); ++v)
            line += (population ? people : rate) + ";";
        huge[i] = line;
    }

    const struct {
        const char* what;
        std::string path;
        ReadEnd end;
        std::function<bool(const Scenario&)> expected;
    } cases[] = {
        {"a sparse file of 1 GiB", Sparse("sparse-1g.roz", off_t(1) << 30), ReadEnd::Refused, {}},
        {"a sparse file of 8 GiB", Sparse("sparse-8g.roz", off_t(8) << 30), ReadEnd::Refused, {}},
        {"a FIFO without a writer", fifo, ReadEnd::Refused, {}},
        {"a socket", socketPath, ReadEnd::Refused, {}},
        {"a directory", folder_.string(), ReadEnd::Refused, {}},
        {"/dev/zero", "/dev/zero", ReadEnd::Refused, {}},
        {"an empty file", Write("empty.roz", ""), ReadEnd::Refused, {}},
        {"another kind of file, 20 MB",
         Write("other.roz", std::string(20u << 20, 'x')),
         ReadEnd::Refused,
         {}},
        {"a colour line of 33 MB", Write("colours.roz", Join(colours)), ReadEnd::Accepted,
         [](const Scenario& s) {
             return s.Header.PyramidExtent == 7 && s.StateColors.size() == 4095 &&
                    s.StateColors.back() == 4094 &&
                    s.StartingPopulation[PopulationPosition(s.Dims(), 0, 4094, 1, 3)] == 8.0;
         }},
        {"rates of 9e299 and a population of 1e307", Write("huge.roz", Join(huge)), ReadEnd::Accepted,
         [](const Scenario& s) {
             return s.FertilityRates[0] == 9e299 && s.MortalityRates.back() == 9e299 &&
                    s.StartingPopulation[0] == 1e307 && s.StartingPopulation[7] == 1e307;
         }},
    };
    for (const auto& c : cases) {
        const ReadEnd end = ReadInChild(c.path, c.expected);
        EXPECT_EQ(end, c.end) << c.what << ": " << Describe(end);
    }
    ::close(sock);
}

// A long state name read from a file is cut to 255 characters, as the New
// dialog cuts a typed one; the labels of the data lines carry its first 64
// characters only, so a resave is never larger than the file it came from.
TEST_F(HostileFiles, LongNamesAreCutOnReadingAndInLabels) {
    SeparatorGuard guard('.', ',');
    auto lines = good_;
    const std::string longName(64 * 1024, 'N');
    const std::string kept(255, 'N');
    lines[4] = longName + ";South;";
    const std::string input = Write("long-name.roz", Join(lines));
    const std::string output = (folder_ / "resaved.roz").string();
    Scenario s;
    ASSERT_TRUE(ReadScenarioFile(input, s).Ok);
    EXPECT_EQ(s.Header.StateNames, (std::vector<std::string>{kept, "South"}));
    ASSERT_TRUE(WriteScenarioFile(output, s).Ok);
    std::string in, out;
    ASSERT_TRUE(ReadWholeFile(input, in));
    ASSERT_TRUE(ReadWholeFile(output, out));
    EXPECT_LT(out.size(), in.size());
    const auto written = Lines(out);
    ASSERT_GT(written.size(), 20u);
    EXPECT_EQ(written[4], kept + ";South;");
    EXPECT_EQ(written[7], "FR " + std::string(64, 'N') + " 1990" + lines[7].substr(lines[7].find(';')));
    EXPECT_EQ(written[20].substr(0, 3 + 64 + 2 + 5 + 1 + 5), "TR " + std::string(64, 'N') + "->South 1990;");
    Scenario back;
    ASSERT_TRUE(ParseScenarioText(out, back).Ok);
    EXPECT_EQ(back.Header.StateNames, (std::vector<std::string>{kept, "South"}));

    // At the limit: 255 characters stay, 256 lose the last; the cut counts
    // characters, not bytes (255 × "ä" is 510 bytes), and names after a cut
    // one keep their place.
    std::string umlauts255;
    for (int i = 0; i < 255; ++i)
        umlauts255 += "\xC3\xA4";
    for (const auto& [name, expected] : {std::pair{std::string(255, 'a'), std::string(255, 'a')},
                                         std::pair{std::string(256, 'b'), std::string(255, 'b')},
                                         std::pair{umlauts255 + "\xC3\xA4", umlauts255}}) {
        auto named = good_;
        named[4] = name + ";South;";
        Scenario t;
        ASSERT_TRUE(ParseScenarioText(Join(named), t).Ok);
        EXPECT_EQ(t.Header.StateNames, (std::vector<std::string>{expected, "South"}))
            << name.size() << " bytes";
    }

    // The cut falls between characters, never inside one: 100 × "ä" (two
    // bytes each) and a three-byte "€" as the 64th character.
    std::string umlauts;
    for (int i = 0; i < 100; ++i)
        umlauts += "\xC3\xA4";
    const std::string euro = std::string(63, 'E') + "\xE2\x82\xAC" + "tail";
    for (const auto& [name, label] :
         {std::pair{umlauts, umlauts.substr(0, 128)}, std::pair{euro, euro.substr(0, 66)}}) {
        Scenario named = TwoStateScenario();
        named.Header.StateNames = {name, "South"};
        const auto text = Lines(ScenarioFileText(named));
        EXPECT_EQ(text[4], name + ";South;");
        EXPECT_EQ(text[7].substr(0, text[7].find(';')), "FR " + label + " 1990");
    }
}

#ifndef ROZ_UNDER_SANITIZER
// Memory that runs out while a file is read is the reader's failure, not
// an abort. (The address-space limit does not work under AddressSanitizer,
// which reserves its shadow memory at start.)
TEST_F(HostileFiles, RunningOutOfMemoryIsTheReadersFailure) {
    SeparatorGuard guard('.', ',');
    auto lines = good_;
    lines[1] = std::string(100u << 20, 's') + "#";  // a story of 100 MB
    const std::string path = Write("long-story.roz", Join(lines));
    EXPECT_EQ(ReadInChild(path, {}, std::size_t(150) << 20), ReadEnd::OutOfMemory);
    EXPECT_EQ(ReadInChild(path, {}), ReadEnd::Accepted);
}
#endif

class ScenarioSave : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("roz-save-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        target_ = (folder_ / "run.roz").string();
        std::ofstream(target_, std::ios::binary) << "previous content\r\n";
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    std::string Content() {
        std::string c;
        ReadWholeFile(target_, c);
        return c;
    }
    std::size_t FilesInFolder() {
        return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
    }

    fs::path folder_;
    std::string target_;
};

TEST_F(ScenarioSave, ReplacesTheFileWhenComplete) {
    SeparatorGuard guard('.', ',');
    ASSERT_TRUE(WriteScenarioFile(target_, TwoStateScenario()).Ok);
    EXPECT_EQ(Content(), ScenarioFileText(TwoStateScenario()));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ScenarioSave, FailureMidwayKeepsTheOldFile) {
    SeparatorGuard guard('.', ',');
    long calls = 0;
    FileWriteHooks hooks;
    hooks.Write = [&](int fd, const char* data, unsigned long size) -> long {
        if (++calls == 2) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size < 100 ? size : 100);  // short writes are continued
    };
    const FileResult r = WriteScenarioFile(target_, TwoStateScenario(), &hooks);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, FileError::WriteFailed);
    EXPECT_EQ(r.Reason, SystemReason(ENOSPC));
    EXPECT_EQ(Content(), "previous content\r\n");
    EXPECT_EQ(FilesInFolder(), 1u) << "the temporary file is removed";

    FileWriteHooks syncFails;
    syncFails.Fsync = [](int) { return -1; };
    EXPECT_FALSE(WriteScenarioFile(target_, TwoStateScenario(), &syncFails).Ok);
    EXPECT_EQ(Content(), "previous content\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ScenarioSave, ReadOnlyFolderRewritesAWritableFileAndRefusesAReadOnlyOne) {
    // The file belongs to the ordinary user; the folder does not.
    test::GiveToUnprivileged(target_);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Writable: no temporary can be made beside it, so it is rewritten in
    // place when the caller allows it.
    EXPECT_EQ(test::RunInChild([&] {
                  return WriteScenarioFile(target_, TwoStateScenario(), nullptr, InPlaceRewrite::Allow).Ok
                             ? ""
                             : "the write failed";
              }),
              "");
    EXPECT_EQ(Content(), ScenarioFileText(TwoStateScenario()));

    // Read-only: refused, whoever could replace it.
    ::chmod(target_.c_str(), 0444);
    Scenario other = TwoStateScenario();
    other.Header.LargeHeader = "other";
    EXPECT_EQ(test::RunInChild([&] {
                  const FileResult r = WriteScenarioFile(target_, other);
                  return !r.Ok && r.Error == FileError::WriteFailed && r.Reason == SystemReason(EACCES)
                             ? ""
                             : "not refused for lack of permission";
              }),
              "");
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(Content(), ScenarioFileText(TwoStateScenario()));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ScenarioSave, MissingFolderFails) {
    const FileResult r = WriteScenarioFile((folder_ / "no" / "such.roz").string(), TwoStateScenario());
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, FileError::WriteFailed);
    EXPECT_EQ(r.Reason, SystemReason(ENOENT));
}

}  // namespace
}  // namespace roz
