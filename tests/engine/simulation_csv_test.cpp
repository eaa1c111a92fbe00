// The tidy files of a simulation: fields, numbers, keys and the rows of a
// paths file read back.

#include "simulation_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixture.h"

namespace roz {
namespace {

TEST(SimulationCsv, FieldsAreQuotedOnlyWhereTheyMustBe) {
    // Text is the raw content and Field its form in the file, so each row is checked in both
    // directions.
    struct Case {
        const char* Text;
        const char* Field;
    };
    // A comma, a quote or a line break forces quoting, and inner quotes are doubled. A semicolon
    // or a non-ASCII letter does not.
    const Case cases[] = {
        {"North", "North"},
        {"", ""},
        {"A, B", "\"A, B\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"Åland; Öst", "Åland; Öst"},
    };
    std::vector<std::string> fields;
    for (const Case& c : cases) {
        std::string line;
        AppendCsvText(line, c.Text);
        EXPECT_EQ(line, c.Field);
        // The added ",x" shows that the field ends at the right comma: "A, B" must stay one field,
        // giving two in total. The vector is reused, so splitting has to replace its old contents.
        ASSERT_TRUE(SplitCsvLine(line + ",x", fields)) << line;
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0], c.Text);
    }
    // A quote left open, a quote inside an unquoted field, and text after a closing quote.
    for (const char* bad : {"\"open", "a\"b,c", "\"closed\"x,c"})
        EXPECT_FALSE(SplitCsvLine(bad, fields)) << bad;
    // Two commas separate three empty fields, and the one after the last comma counts.
    ASSERT_TRUE(SplitCsvLine(",,", fields));
    EXPECT_EQ(fields.size(), 3u);
}

TEST(SimulationCsv, NumbersInTheShortestFormThatReadsBack) {
    struct Case {
        double Value;
        const char* Text;
    };
    // Special values get a fixed form: negative zero loses its sign, infinity becomes the largest
    // finite double, and NaN becomes an empty field.
    const Case cases[] = {
        {0.1, "0.1"},
        {-0.0, "0"},
        {1990, "1990"},
        {917172, "917172"},
        {1.0 / 3, "0.3333333333333333"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "1.7976931348623157e+308"},
        {std::nan(""), ""},
    };
    for (const Case& c : cases) {
        std::string text;
        AppendCsvNumber(text, c.Value);
        EXPECT_EQ(text, c.Text);
        // Infinity comes back as the largest double and NaN is unequal even to itself, so only
        // finite values can be compared after the round trip.
        if (std::isfinite(c.Value)) {
            EXPECT_EQ(*ParseCsvNumber(text), c.Value);
        }
    }
    // An empty field is a successful parse that yields NaN, unlike the refused texts below, which
    // yield no value at all.
    EXPECT_TRUE(std::isnan(*ParseCsvNumber("")));
    for (const char* bad : {"x", "1,5", "+1", "1 ", "nan", "inf", "1e999"})
        EXPECT_FALSE(ParseCsvNumber(bad)) << bad;
}

TEST(SimulationCsv, KeysNameQuantityStateSexAgeAndYear) {
    // Four five-year groups, two states and two steps from 2000, so the time indices 0, 1 and 2
    // stand for 2000, 2005 and 2010.
    Scenario scenario = test::EmptyScenario(5, 4, 2, 2, 2000);
    // The comma in the first name shows that keys are built from already quoted fields.
    scenario.Header.StateNames = {"North, upper", "South"};
    const PathLayout layout(scenario.Dims());
    const std::vector<std::string> keys = PathKeyTexts(layout, scenario.Header);
    // There is one key for each position in the layout, so the same index finds both a value and
    // its key. The lookups below rely on it.
    ASSERT_EQ(keys.size(), layout.Size());
    EXPECT_EQ(keys[layout.Population(0, 0, 0)], "population,\"North, upper\",male,,2000");
    EXPECT_EQ(keys[layout.Population(kWholePopulation, kBothSexes, 2)], "population,all,all,,2010");
    // The age in the key is the lower end of the group: group 3 of width 5 starts at 15.
    EXPECT_EQ(keys[layout.Pyramid(1, 3, 1)], "population,all,female,15,2005");
    EXPECT_EQ(keys[layout.OldDependency(1, 0)], "old_dependency,South,all,,2000");
    EXPECT_EQ(keys[layout.MedianAge(kWholePopulation, 2)], "median_age,all,all,,2010");
    EXPECT_EQ(keys[layout.Tfr(kWholePopulation, 1)], "tfr,all,all,,2005");
    EXPECT_EQ(keys[layout.E0(1, 1, 0)], "e0,South,female,,2000");
    EXPECT_EQ(keys[layout.NetMigration(0, 1)], "net_migration,\"North, upper\",all,,2005");
    // The age columns: the pyramid's groups have a width and label, the
    // open group only its label, the other values neither.
    const std::vector<std::string> ages = PathAgeTexts(layout, scenario.Header);
    ASSERT_EQ(ages.size(), layout.Size());
    EXPECT_EQ(ages[layout.Pyramid(1, 1, 1)], "5,5-9");
    EXPECT_EQ(ages[layout.Pyramid(0, 3, 1)], ",15+");
    EXPECT_EQ(ages[layout.Tfr(kWholePopulation, 1)], ",");
}

TEST(SimulationCsv, RowsOfBothFiles) {
    const std::vector<std::string> keys = {"tfr,all,all,,2000", "median_age,\"A, B\",all,,2000"};
    ValueBand band;
    band.Quantiles[0] = 1.5;
    band.Quantiles[4] = -0.0;
    // Keys and age texts arrive ready for the file and are copied as they are, quotes included.
    const std::vector<std::string> ages = {",", "5,\"5-9\""};
    // Positions 0 and 4 of the band fill q025 and q975. Quantiles that were not set appear as
    // empty fields.
    EXPECT_EQ(QuantileFileText(keys, std::vector<ValueBand>{band, ValueBand{}}, ages),
              "quantity,state,sex,age,year,q025,q10,q50,q90,q975,age_span,age_label\n"
              "tfr,all,all,,2000,1.5,,,,0,,\n"
              "median_age,\"A, B\",all,,2000,,,,,,5,\"5-9\"\n");
    std::string text;
    AppendPathRows(text, 12, keys, std::vector<double>{2.25, std::nan("")}, ages);
    EXPECT_EQ(text, "12,tfr,all,all,,2000,2.25,,\n12,median_age,\"A, B\",all,,2000,,5,\"5-9\"\n");

    PathFileRow row;
    // The parser returns something truthy for a bad row, so false means success. The key comes
    // back in its quoted form and can be compared directly with the keys written.
    ASSERT_FALSE(ParsePathFileRow("12,median_age,\"A, B\",all,,2000,,5,5-9", row));
    EXPECT_EQ(row.Path, 12);
    EXPECT_EQ(row.Key, keys[1]);
    EXPECT_EQ(row.Ages, "5,5-9");
    EXPECT_TRUE(std::isnan(row.Value));
    // A file written before the age columns.
    ASSERT_FALSE(ParsePathFileRow("0,tfr,all,all,,2000,1.75", row, false));
    // The same row is refused when the age columns are expected, which is the default.
    EXPECT_TRUE(ParsePathFileRow("0,tfr,all,all,,2000,1.75", row));
    EXPECT_EQ(row.Value, 1.75);
    // Without age columns the row gets the same "," that stands for a value without an age group.
    EXPECT_EQ(row.Ages, ",");
    // In turn: a path that is no number, a negative path, a missing field, a value that is no
    // number, and an open quote.
    for (const char* bad : {"x,tfr,all,all,,2000,1", "-1,tfr,all,all,,2000,1", "1,tfr,all,all,2000,1",
                            "1,tfr,all,all,,2000,one", "1,\"tfr,all,all,,2000,1"})
        EXPECT_TRUE(ParsePathFileRow(bad, row, false)) << bad;
}

}  // namespace
}  // namespace roz
