// The results file and the name proposed for it.

#include "results_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "atomic_file.h"
#include "engine_fixture.h"
#include "file_lines.h"
#include "number_text.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace roz {
namespace {

namespace fs = std::filesystem;

// Keeps empty parts, so a text with two separators gives three parts: "a;;b" becomes "a", "" and
// "b", and a text ending in the separator yields an empty last part. The separator must not be
// empty, since find would then return start again and the loop would not advance.
test::FileLines Split(const std::string& text, const std::string& separator) {
    test::FileLines parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Creates the folder on construction and deletes it with its contents on destruction. The process
// id in the name keeps test processes that run side by side apart. Two objects in one process
// would share the folder, and the first destructor would empty it for both, so a test holds one at
// a time.
class TempFolder {
  public:
    TempFolder() : path_(fs::temp_directory_path() / ("roz-export-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        fs::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

// The one-state example of the results file's description: North, 1990–2000,
// n = 5, A = 4, its inputs, and its result set directly (NorthProjection).
Scenario NorthResults() {
    Scenario s = test::EmptyScenario(5, 4, 1, 2);
    s.Header.FileName = "/home/user/north.roz";
    s.Header.StateNames = {"North"};
    s.Header.AgeLabels = {"0-4", "5-9", "10-14", "15+"};
    const Dimensions d = s.Dims();
    for (int a = 0; a < 4; ++a) {
        // The four rates add up to 0.8 and 1.48; times the five years of an age group that is a
        // TFR of 4 and 7.4. Just the second is expected in the file, because the first period
        // starts with a population of zeros.
        s.FertilityRates[FertilityPosition(d, 0, 0, a)] = 0.2;
        s.FertilityRates[FertilityPosition(d, 0, 1, a)] = 0.37;
    }
    s.MigrationValues[MigrationPosition(d, 0, 0, 0, 1)] = 1200.4;
    s.MigrationValues[MigrationPosition(d, 0, 0, 1, 3)] = -350.5;
    return s;
}

ProjectionResult NorthProjection() {
    const Dimensions d = NorthResults().Dims();
    ProjectionResult r;
    r.ProjectedPopulation.assign(d.PopulationCells(), 0.0);
    const double t1[] = {1203, 1187, 1150, 4310, 1150, 1143, 1121, 5022};
    const double t2[] = {1234.5, 2.5, 0.49, -1234.5, 0, 1e9, 1234.4999, 7};
    // Writes eight cells in a row from sex 0, age 0, which relies on the four female ages
    // following directly on the four male ones. Time point 0 keeps its zeros.
    for (int i = 0; i < 8; ++i) {
        r.ProjectedPopulation[PopulationPosition(d, 1, 0, 0, 0) + i] = t1[i];
        r.ProjectedPopulation[PopulationPosition(d, 2, 0, 0, 0) + i] = t2[i];
    }
    r.PopulationTotals.assign(d.TotalsCells(), 0.0);
    // Totals are set for the first time point alone. The second period therefore starts with a
    // total of 0, and its life expectancies 73.005 and 79.0 are expected as 0.0, although t1 gives
    // that time point a population by age.
    for (int x = 0; x < 2; ++x)
        r.PopulationTotals[SexTotalPosition(d, 0, 0, x)] = 100;
    r.LifeExpectancy = {72.3109, 78.9, 73.005, 79.0};
    return r;
}

TEST(ResultsExport, LinesOfAOneStateScenario) {
    test::SeparatorGuard symbols('.', ',');
    const test::FileLines lines = Split(ResultsFileText(NorthResults(), NorthProjection()), "\r\n");
    const std::vector<std::string> expected = {
        "ROZ Population Projections Results (/home/user/north.roz);1", "Population",
        "Year;State (male);0-4;5-9;10-14;15+;State (female);0-4;5-9;10-14;15+",
        // A time point whose population is all 0 writes zeros.
        "1990;North;0;0;0;0;North;0;0;0;0", "1995;North;1203;1187;1150;4310;North;1150;1143;1121;5022",
        // Whole numbers rounded half away from zero, without grouping.
        "2000;North;1235;3;0;-1235;North;0;1000000000;1234;7", "Life Expectancy", "Year;Males;Females",
        "1990-1995;72.31;78.9",
        // Period 2 has no population at its start: 0.0.
        "1995-2000;0.0;0.0", "Total Fertility Rate", "Year;TFR",
        // No women at the start of the period: every group adds 0.
        "1990-1995;0.0", "1995-2000;7.4", "Net Migration", "Year;Males;Females", "1990-1995;1200;-351",
        "1995-2000;0;0",
        "",  // the last line ends with CR LF too
    };
    EXPECT_EQ(static_cast<const std::vector<std::string>&>(lines), expected);
}

// A scenario path holding line breaks would split the first line: each
// break (CR LF, CR or LF) is written as one blank.
TEST(ResultsExport, LineBreaksInTheFileNameBecomeBlanks) {
    test::SeparatorGuard symbols('.', ',');
    Scenario s = NorthResults();
    // CR LF has to count as one break: replacing it character by character would leave two blanks
    // between "lines" and "and".
    s.Header.FileName = "/home/user/two\nlines\r\nand\rmore.roz";
    const test::FileLines lines = Split(ResultsFileText(s, NorthProjection()), "\r\n");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "ROZ Population Projections Results (/home/user/two lines and more.roz);1");
    EXPECT_EQ(lines[1], "Population");
}

// Fractions change to 72,31 and 78,9 while semicolons still part the fields. The searched texts
// include the CR LF on both sides and so match whole lines; 1000000000 shows that whole numbers
// are not grouped under these separators either.
TEST(ResultsExport, NumbersCarryTheDecimalSeparator) {
    test::SeparatorGuard symbols(',', '.');
    const std::string text = ResultsFileText(NorthResults(), NorthProjection());
    EXPECT_NE(text.find("\r\n1990-1995;72,31;78,9\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n2000;North;1235;3;0;-1235;North;0;1000000000;1234;7\r\n"), std::string::npos);
}

TEST(ResultsExport, WritesTheFileAndReportsFailure) {
    test::SeparatorGuard symbols('.', ',');
    TempFolder folder;
    const Scenario s = NorthResults();
    const ProjectionResult r = NorthProjection();
    const std::string path = folder.File("north.csv");
    ASSERT_TRUE(ExportResults(path, s, r).Ok);
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, ResultsFileText(s, r));

    const FileResult missingFolder = ExportResults(folder.File("no/such/folder/x.csv"), s, r);
    EXPECT_FALSE(missingFolder.Ok);
    EXPECT_EQ(missingFolder.Error, FileError::WriteFailed);
    EXPECT_EQ(missingFolder.Reason, SystemReason(ENOENT));

    // A disk that fills up halfway: the failure is reported and the file of
    // the previous export is kept whole instead of being left cut short.
    FileWriteHooks full;
    // Plays the system's write call: it returns the count of bytes taken, or -1 with errno set,
    // and stores nothing. It takes 10 bytes per call until 10 or fewer are left, so 25 bytes go
    // 10, 10, then ENOSPC. A writer must carry on after a short write to arrive at the reason
    // expected below.
    full.Write = [](int, const char*, unsigned long size) -> long {
        if (size > 10)
            return 10;
        errno = ENOSPC;
        return -1;
    };
    Scenario other = s;
    // The different name in the first line makes this export's text differ from the one on disk;
    // with equal texts the last comparison could not tell whether the file had been replaced.
    other.Header.FileName = "/other.roz";
    const FileResult failed = ExportResults(path, other, r, &full);
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.Error, FileError::WriteFailed);
    EXPECT_EQ(failed.Reason, SystemReason(ENOSPC));
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, ResultsFileText(s, r));
}

// The cut is made at the last dot of the last path part. A dot that begins that part starts no
// extension, so /home/a/.roz keeps its name and gains .csv.
TEST(ResultsExport, ProposedNameReplacesTheExtensionOfTheFileName) {
    struct Case {
        const char* scenario;
        const char* results;
    };
    for (const Case c : {
             Case{"/home/a/run1.roz", "/home/a/run1.csv"},
             Case{"/home/a/my.data/run1.roz", "/home/a/my.data/run1.csv"},  // not /home/a/my.csv
             Case{"/home/a/my.data/run1", "/home/a/my.data/run1.csv"},
             Case{"run1", "run1.csv"},
             Case{"noname.roz", "noname.csv"},
             Case{"archive.v2.roz", "archive.v2.csv"},
             Case{"/home/a/.roz", "/home/a/.roz.csv"},
             Case{"C:\\data\\run1.roz", "C:\\data\\run1.csv"},
             Case{"", ".csv"},
         })
        EXPECT_EQ(ProposedResultsFileName(c.scenario), c.results) << c.scenario;
}

// The examples exported and read back as a spreadsheet would: ";" fields,
// P+1 blocks of S population lines, P lines per indicator.
class ExampleExport : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleExport, ParsesAsSemicolonFields) {
    test::SeparatorGuard symbols(',', '.');
    Scenario s;
    const std::string source = std::string(ROZ_EXAMPLES_DIR) + "/" + GetParam();
    ASSERT_TRUE(ReadScenarioFile(source, s).Ok) << source;
    ProjectionResult result = ProjectScenario(s);
    TempFolder folder;
    const std::string path = folder.File("example.csv");
    ASSERT_TRUE(ExportResults(path, s, result).Ok);
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    // The first LF must stand directly behind the first CR. With no line break at all both
    // searches give npos, and npos - 1 differs from npos, so that fails too.
    ASSERT_EQ(content.find('\n') - 1, content.find('\r'));
    test::FileLines lines = Split(content, "\r\n");
    ASSERT_EQ(lines.back(), "");
    lines.pop_back();

    const Dimensions d = s.Dims();
    const int S = d.S, P = d.P, A = d.A;
    // Three opening lines, S lines for each of P + 1 time points, then three sections of title,
    // heading and P lines: S = 1 and P = 2 give 3 + 3 + 12 = 18. The check is fatal because the
    // loops below index the lines unchecked.
    ASSERT_EQ(int(lines.size()), 3 + (P + 1) * S + 3 * (2 + P));
    EXPECT_EQ(lines[0],
              "ROZ Population Projections Results (" + s.Header.FileName + ");" + std::to_string(S));
    EXPECT_EQ(lines[1], "Population");
    EXPECT_EQ(int(Split(lines[2], ";").size()), 1 + 2 * (1 + A));
    auto number = [](const std::string& field) {
        double value = 0;
        EXPECT_TRUE(ParseNumber(field, ',', value)) << field;
        return value;
    };
    std::size_t line = 3;
    for (int t = 0; t <= P; ++t) {
        for (int st = 0; st < S; ++st, ++line) {
            const test::FileLines fields = Split(lines[line], ";");
            ASSERT_EQ(int(fields.size()), 1 + 2 * (1 + A)) << lines[line];
            EXPECT_EQ(number(fields[0]), s.Header.StartYear + t * d.n);
            EXPECT_EQ(fields[1], StateName(s.Header, st));
            EXPECT_EQ(fields[2 + A], fields[1]);
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < A; ++a) {
                    const double value = result.ProjectedPopulation[PopulationPosition(d, t, st, x, a)];
                    // Each sex takes A + 1 fields, a state name and A values: with A = 4, sex 1
                    // and age 0 the index is 2 + 5 + 0 = 7. The file holds rounded whole numbers,
                    // hence the tolerance of 0.5.
                    EXPECT_NEAR(number(fields[std::size_t(2 + x * (A + 1) + a)]), value, 0.5) << lines[line];
                }
        }
    }
    const struct {
        const char* title;
        const char* heading;
        std::size_t fields;
    } sections[] = {{"Life Expectancy", "Year;Males;Females", 3},
                    {"Total Fertility Rate", "Year;TFR", 2},
                    {"Net Migration", "Year;Males;Females", 3}};
    for (const auto& section : sections) {
        EXPECT_EQ(lines[line++], section.title);
        EXPECT_EQ(lines[line++], section.heading);
        for (int p = 0; p < P; ++p, ++line) {
            const test::FileLines fields = Split(lines[line], ";");
            ASSERT_EQ(fields.size(), section.fields) << lines[line];
            EXPECT_EQ(fields[0], std::to_string(s.Header.StartYear + p * d.n) + "-" +
                                     std::to_string(s.Header.StartYear + (p + 1) * d.n));
            for (std::size_t f = 1; f < fields.size(); ++f) {
                const double value = number(fields[f]);
                // Life expectancy and net migration both have three fields, so the title's first
                // letter tells them apart. The lower bounds here and for the TFR catch the 0.0
                // that stands for a period without population; net migration can be 0 or negative
                // and just has to parse.
                if (section.fields == 3 && section.title[0] == 'L') {
                    EXPECT_GT(value, 50) << lines[line];
                }
                if (section.fields == 2) {
                    EXPECT_GT(value, 0.5) << lines[line];
                }
            }
        }
    }
    EXPECT_EQ(line, lines.size());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleExport, ::testing::Values("one-state.roz", "four-regions.roz"),
                         [](const auto& paramInfo) {
                             std::string name = paramInfo.param;
                             // gtest does not accept hyphens in parameter names, so the file name
                             // cannot serve as it is. Whatever is not one-state becomes
                             // FourRegions; a third example needs its own branch, because
                             // duplicate names are rejected.
                             return name.substr(0, name.find('.')) == "one-state"
                                        ? std::string("OneState")
                                        : std::string("FourRegions");
                         });

}  // namespace
}  // namespace roz
