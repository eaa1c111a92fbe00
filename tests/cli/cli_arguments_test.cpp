// The reader of a command's arguments: files and options apart, each option
// read by its own reader in the order of the line, and the usage messages of
// a line it cannot read.

#include "cli_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace roz::cli {
namespace {

// A command with one option taking a number, one taking any text and one
// switch; what it read, as one line of text, or the usage message.
struct Reading {
    // Filled by the reader itself through a reference, so on a problem it still holds the files
    // met before it, as {"a"} for the line a --count.
    std::vector<std::string> Files;
    // Written by the options' own callbacks, so it shows which of them ran and in what order. A
    // refused value leaves nothing here.
    std::string Options;  // "name=value" for each option taken, in order
    std::optional<std::string> Problem;
};

// Builds a fresh reader for every call. The three callbacks capture reading by reference and all
// append to the same string, which is how "count=1;count=2;quiet;" can show order and repetition.
// The reader dies with this call, so no callback outlives the object it writes to.
Reading Read(const Arguments& args) {
    Reading reading;
    OptionReader reader;
    reader.AddValue("--count", [&](const std::string& value) -> std::optional<std::string> {
        // The check for an empty value is needed on its own: find_first_not_of returns npos for an
        // empty string, so "" would otherwise pass as a number. A minus sign or a decimal point is
        // refused as well, not being among the digits.
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
            return "--count must be a whole number";
        reading.Options += "count=" + value + ";";
        return std::nullopt;
    });
    reader.AddValue("--name", [&](const std::string& value) -> std::optional<std::string> {
        reading.Options += "name=" + value + ";";
        return std::nullopt;
    });
    reader.AddSwitch("--quiet", [&] { reading.Options += "quiet;"; });
    reading.Problem = reader.Read(args, reading.Files);
    return reading;
}

struct Case {
    const char* What;
    Arguments Args;
    std::vector<std::string> Files;
    std::string Options;
    std::optional<std::string> Problem;
};

// The long option pins the cut: of "--" and 60 letters the message keeps "--" and 38 letters, 40
// characters in all, and then an ellipsis. In --size 4 b the 4 goes to the unknown option and the
// reading stops there, so b never becomes a file.
TEST(OptionReader, SeparatesFilesFromOptionsAndReportsTheFirstProblem) {
    const Case cases[] = {
        {"nothing", {}, {}, "", std::nullopt},
        {"files in their order among the options",
         {"in.roz", "--count", "3", "out.roz", "--quiet"},
         {"in.roz", "out.roz"},
         "count=3;quiet;",
         std::nullopt},
        {"a file that begins with one dash, and a lone dash",
         {"-in.roz", "-"},
         {"-in.roz", "-"},
         "",
         std::nullopt},
        {"a value that looks like an option is the value",
         {"--name", "--quiet"},
         {},
         "name=--quiet;",
         std::nullopt},
        {"a value that begins with one dash", {"--name", "-x"}, {}, "name=-x;", std::nullopt},
        {"an empty value", {"--name", ""}, {}, "name=;", std::nullopt},
        {"a repeated option is read each time, the last value holding",
         {"--count", "1", "--count", "2", "--quiet", "--quiet"},
         {},
         "count=1;count=2;quiet;quiet;",
         std::nullopt},
        {"an option at the end with no value", {"a", "--count"}, {"a"}, "", "--count needs a value"},
        {"an unknown option takes its value first", {"--size", "4", "b"}, {}, "", "unknown option --size"},
        {"an unknown option at the end", {"--size"}, {}, "", "--size needs a value"},
        {"an option's own message",
         {"--count", "x", "--name", "n"},
         {},
         "",
         "--count must be a whole number"},
        {"the first problem ends the reading",
         {"a", "--name", "n", "--bogus", "v", "--count", "x", "b"},
         {"a"},
         "name=n;",
         "unknown option --bogus"},
        {"a switch needs no value, at the end too",
         {"--name", "n", "--quiet"},
         {},
         "name=n;quiet;",
         std::nullopt},
        {"names are matched whole", {"--quiet2", "v"}, {}, "", "unknown option --quiet2"},
        {"a long unknown option is quoted in part",
         {"--" + std::string(60, 'x'), "v"},
         {},
         "",
         "unknown option --" + std::string(38, 'x') + "\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Reading reading = Read(c.Args);
        // Files and options are compared for the failing lines too, since what was taken before
        // the problem has to stay as it was read.
        EXPECT_EQ(reading.Files, c.Files);
        EXPECT_EQ(reading.Options, c.Options);
        EXPECT_EQ(reading.Problem, c.Problem);
    }
}

TEST(OptionReader, AnInputAndAnOutputFile) {
    // In and Out are empty in the cases with a problem: the two strings passed in must then be
    // left untouched, even when a file such as a.roz was already read.
    const struct {
        Arguments Args;
        std::string In, Out;
        std::optional<std::string> Problem;
    } cases[] = {
        {{"a.roz", "--name", "n", "b.roz"}, "a.roz", "b.roz", std::nullopt},
        {{"a.roz"}, "", "", "needs two files"},
        {{"a.roz", "b.roz", "c.roz"}, "", "", "needs two files"},
        // An option's problem comes before the count of the files.
        {{"a.roz", "--name"}, "", "", "--name needs a value"},
    };
    for (const auto& c : cases) {
        OptionReader reader;
        // Accepts any value, so the one way --name can fail here is to stand last with nothing
        // after it.
        reader.AddValue("--name", [](const std::string&) { return std::optional<std::string>(); });
        std::string in, out;
        // The count of arguments labels a failure; it is 4, 1, 3 and 2 in the four cases and so
        // tells them apart.
        EXPECT_EQ(reader.ReadInputOutput(c.Args, in, out, "needs two files"), c.Problem) << c.Args.size();
        EXPECT_EQ(in, c.In);
        EXPECT_EQ(out, c.Out);
    }
}

}  // namespace
}  // namespace roz::cli
