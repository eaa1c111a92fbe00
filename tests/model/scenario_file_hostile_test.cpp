// Hostile scenario files: each is refused with the reader's failure, or
// read where the format allows it; none may hang the reader or abort it.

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
#include <string>
#include <vector>

#include "file_lines.h"
#include "number_symbols.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "scenario_file_lines.h"
#include "separator_guard.h"
#include "under_sanitizer.h"

namespace roz {
namespace {

using test::Join;
using test::Lines;
using test::SeparatorGuard;
using test::TwoStateScenario;
namespace fs = std::filesystem;

// ----- Hostile files: each is refused with the reader's failure, or read
// where the format allows it; none may hang the reader or abort it -----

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
             return s.Header.PyramidExtent == 7 && s.Header.StateColors.size() == 4095 &&
                    s.Header.StateColors.back() == 4094 &&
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

}  // namespace
}  // namespace roz
