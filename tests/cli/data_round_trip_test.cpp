// roz-cli data, then roz-cli import into a copy whose values are all 0, gives
// back the file "Save Scenario As" writes of the original: on random
// scenarios of 1 to 12 states, with scenario files in both decimal
// separators, and the table as written, with its rows shuffled, with ";" and
// decimal commas as a spreadsheet in a comma locale writes it, and with a
// byte-order mark and CR LF line ends, and as UTF-16. The states' names hold
// commas, quotes, "NA", non-ASCII letters, and some are shared by two states.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bounded_read.h"
#include "csv_text.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "separator_guard.h"

namespace roz {
namespace {

namespace fs = std::filesystem;

// Uses EXPECT because an ASSERT cannot leave a function that returns a value. A failed read is
// reported and the caller goes on with whatever text there is.
std::string ReadText(const fs::path& path) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(path.string(), text)) << path;
    return text;
}

void WriteText(const fs::path& path, const std::string& text) {
    ASSERT_TRUE(WriteFileAtomically(path.string(), text).Ok) << path;
}

// Runs the program through the shell. The paths stand in single quotes, so spaces in them do no
// harm, but a path with a single quote in it would break the command. Both output files are
// overwritten by each run, so err.txt holds the messages of the latest one.
int RunCli(const std::string& arguments, const fs::path& folder) {
    const std::string command = std::string("'") + ROZ_CLI_PROGRAM + "' " + arguments + " >'" +
                                (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code. A program ended by a signal has no exit
    // code and counts as -1, which no check for 0 can mistake for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A scenario of `states` states with random dimensions (every array below
// the cell ceiling) and random values within the value grid's limits. A
// state's transitions into itself are 0, as the table does not carry them.
Scenario RandomScenario(int states, std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    // Values as the file keeps them: up to seven decimals.
    auto kept = [](double v) { return std::round(v * 1e7) / 1e7; };
    const int n = std::vector<int>{1, 5, 10}[std::size_t(pick(0, 2))];
    int A = pick(4, 18), P = pick(1, 8);
    while (std::size_t(P) * states * states * 2 * A >= kMaxArrayCells ||
           std::size_t(P + 1) * states * 2 * A >= kMaxArrayCells) {
        A = std::max(4, A - 1);
        P = std::max(1, P - 1);
    }
    Scenario s = test::EmptyScenario(n, A, states, P, pick(1800, 2100));
    s.Header.LargeHeader = "Random scenario";
    s.Header.SmallHeader = std::to_string(states) + " states";
    // Names a table must quote, R's missing value, names two states share
    // (drawn with replacement), a name that is another state's number, an
    // empty name.
    const std::vector<std::string> odd = {"North, upper", "say \"hi\"", "Åland", " spaced ", "1st", "NA",
                                          "\"NA\"",       "Twin",       "Twin",  "2",        "",    "Åland "};
    s.Header.StateNames.clear();
    for (int i = 0; i < states; ++i)
        s.Header.StateNames.push_back(pick(0, 1) ? odd[std::size_t(pick(0, int(odd.size()) - 1))]
                                                 : "Region " + std::to_string(i + 1));
    const Dimensions d = s.Dims();
    for (double& v : s.FertilityRates)
        v = kept(uniform(0, 0.3));
    for (double& v : s.MortalityRates)
        v = kept(uniform(0, 1.9 / n));
    for (double& v : s.MigrationValues)
        v = kept(uniform(-5000, 5000));
    for (int p = 0; p < d.P && d.S > 1; ++p)
        for (int o = 0; o < d.S; ++o)
            for (int to = 0; to < d.S; ++to)
                for (int x = 0; x < 2; ++x)
                    for (int a = 0; a < d.A; ++a)
                        s.TransitionRates[TransitionPosition(d, p, o, to, x, a)] =
                            o == to ? 0 : kept(uniform(0, 0.2));
    for (std::size_t i = 0; i < d.StartingPopulationCells(); ++i)
        s.StartingPopulation[i] = pick(0, 3) == 0 ? kept(uniform(0, 1e6)) : double(pick(0, 200000));
    return s;
}

// The table's records, the header first.
std::vector<std::vector<std::string>> Records(const std::string& text) {
    // The program's own reader splits the text, so quoted names come back as plain fields. The
    // check after the loop is needed because Next also ends the loop when the reader meets an
    // error.
    std::vector<std::vector<std::string>> records;
    CsvReader reader(text);
    std::vector<std::string> fields;
    while (reader.Next(fields))
        records.push_back(fields);
    EXPECT_EQ(reader.Error(), "");
    return records;
}

std::string SemicolonsAndDecimalCommas(const std::string& text) {
    std::string out;
    for (std::vector<std::string> record : Records(text)) {
        std::replace(record.back().begin(), record.back().end(), '.', ',');
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0)
                out += ';';
            const std::string& f = record[i];
            if (f.find_first_of(";\"\n") == std::string::npos && !(f == "NA" && (i == 1 || i == 2))) {
                out += f;
                continue;
            }
            out += '"';
            for (const char c : f)
                out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        }
        out += '\n';
    }
    return out;
}

std::string Shuffled(const std::string& text, std::mt19937& random) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // No field of the written table holds a line break: one line, one row.
    while (start < text.size()) {
        // A line is kept with its line break, so the pieces can be joined again in any order. The
        // text must end in a line break: without one, end would be npos, and end + 1 would wrap to
        // 0 and start the loop anew.
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    // The first line is the header and stays in front; it tells what the columns are.
    std::shuffle(lines.begin() + 1, lines.end(), random);
    std::string out;
    for (const std::string& line : lines)
        out += line;
    return out;
}

// A spreadsheet's "Unicode text": UTF-16 little-endian with its byte-order
// mark.
std::string AsUtf16(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        i += std::size_t(length);
        auto unit = [&out](char32_t u) {
            out += char(u & 0xFF);
            out += char(u >> 8);
        };
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return out;
}

// Puts the three bytes of the UTF-8 mark in front and a CR before every LF. The text must not have
// CR LF already, or its lines would end in two CRs.
std::string WithByteOrderMarkAndCrLf(const std::string& text) {
    std::string out = "\xEF\xBB\xBF";
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(DataRoundTrip, RandomScenariosComeBackFromTheirTable) {
    std::mt19937 random(20240623);
    const fs::path folder = fs::temp_directory_path() / ("roz-data-round-trip-" + std::to_string(getpid()));
    fs::create_directories(folder);
    struct Cleanup {
        fs::path Folder;
        ~Cleanup() { fs::remove_all(Folder); }
    } cleanup{folder};
    for (const char separator : {'.', ','}) {
        const test::SeparatorGuard symbols(separator, separator == '.' ? ',' : '.');
        const std::string option = std::string("--decimal-separator ") + separator + " ";
        for (int states = 1; states <= 12; ++states) {
            SCOPED_TRACE("states " + std::to_string(states) + ", decimal separator " + separator);
            const Scenario original = RandomScenario(states, random);
            Scenario zero = original;
            SizeArraysToHeader(zero);
            ASSERT_TRUE(WriteScenarioFile((folder / "original.roz").string(), original).Ok);
            ASSERT_TRUE(WriteScenarioFile((folder / "zero.roz").string(), zero).Ok);
            ASSERT_EQ(RunCli(option + "resave '" + (folder / "original.roz").string() + "' '" +
                                 (folder / "expected.roz").string() + "'",
                             folder),
                      0);
            ASSERT_EQ(RunCli(option + "data '" + (folder / "original.roz").string() + "' '" +
                                 (folder / "table.csv").string() + "'",
                             folder),
                      0)
                << ReadText(folder / "err.txt");
            const std::string table = ReadText(folder / "table.csv");
            ASSERT_EQ(table.find('\r'), std::string::npos);
            const std::string expected = ReadText(folder / "expected.roz");

            const std::pair<const char*, std::string> variants[] = {
                {"as written", table},
                {"shuffled", Shuffled(table, random)},
                {"; and decimal commas", SemicolonsAndDecimalCommas(table)},
                {"byte-order mark and CR LF", WithByteOrderMarkAndCrLf(table)},
                {"UTF-16", AsUtf16(table)},
            };
            for (const auto& [name, text] : variants) {
                SCOPED_TRACE(name);
                WriteText(folder / "variant.csv", text);
                fs::remove(folder / "imported.roz");
                ASSERT_EQ(RunCli(option + "import '" + (folder / "zero.roz").string() + "' '" +
                                     (folder / "variant.csv").string() + "' '" +
                                     (folder / "imported.roz").string() + "'",
                                 folder),
                          0)
                    << ReadText(folder / "err.txt");
                EXPECT_TRUE(ReadText(folder / "imported.roz") == expected) << "the imported file differs";
            }
        }
    }
}

}  // namespace
}  // namespace roz
