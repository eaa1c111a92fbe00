// What the table reader makes of the fields it is given: messages that quote
// at most 40 characters of a field, the encodings a spreadsheet saves in,
// values taken in as the scenario file keeps them (and checked so), and the
// state column as the writer fills it where names alone cannot tell the
// states apart.

#include <gtest/gtest.h>

#include <string>

#include "data_import.h"
#include "data_tables.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "schedule_fitting.h"
#include "separator_guard.h"

namespace roz {
namespace {

// The arrays of an accepted import put into a scenario, as the document's
// edit of the import puts them.
void ApplyDataImport(const DataImport& import, Scenario& scenario) {
    ASSERT_TRUE(import.Ok());
    scenario.StartingPopulation = import.StartingPopulation;
    scenario.FertilityRates = import.FertilityRates;
    scenario.MortalityRates = import.MortalityRates;
    scenario.MigrationValues = import.MigrationValues;
    scenario.TransitionRates = import.TransitionRates;
}

constexpr const char* kHeader = "parameter,state,to_state,sex,year,age,value\n";

// Two states North and South, 1990–2000 in periods of 5 years, groups 0 … 15+.
Scenario Base() {
    return test::PositionCodedScenario();
}

TEST(DataImportReading, MessagesQuoteAtMostFortyCharactersOfAField) {
    const std::string longName(100, 'n');
    const std::string huge(1 << 20, 'h');
    const DataImport import =
        ImportDataTable(Base(),
                        std::string(kHeader) + "mortality," + longName + ",,male,1990,0,0.01\n" +
                            "mortality,North,,male,1990,0," + huge + "\nmortality,North,,male,1990,0,abc\n",
                        "t.csv");
    ASSERT_EQ(import.Reasons.size(), 3u);
    EXPECT_EQ(import.Reasons[0], "t.csv:2: unknown state \"" + std::string(40, 'n') +
                                     "\u2026\" (the states are named or numbered 1 to 2)");
    EXPECT_EQ(import.Reasons[1],
              "t.csv:3: the value \"" + std::string(40, 'h') + "\u2026\" is longer than 4096 bytes");
    EXPECT_EQ(import.Reasons[2], "t.csv:4: the value \"abc\" is not a number");
    EXPECT_LT(RefusalText(import).size(), 600u);
}

TEST(DataImportReading, SpreadsheetEncodingsAreReadAndNamedInTheReport) {
    Scenario base = Base();
    base.Header.StateNames = {"Åland", "Österbotten"};
    // Windows-1252, as a spreadsheet of a western desktop saves it.
    const DataImport legacy =
        ImportDataTable(base,
                        std::string(kHeader) +
                            "mortality,\xC5land,,male,1990,0,0.01\nmortality,\xD6sterbotten,,m,1990,0,0.02\n",
                        "w.csv");
    ASSERT_TRUE(legacy.Ok()) << RefusalText(legacy);
    EXPECT_EQ(legacy.Encoding, TextEncoding::Windows1252);
    EXPECT_EQ(ImportedValuesText(legacy),
              "2 values imported: mortality 2 (read as Windows-1252, as it is not valid UTF-8)");
    // "Unicode text": UTF-16 with its byte-order mark, tab-separated.
    const std::u16string unicode =
        u"parameter\tstate\tsex\tyear\tage\tvalue\r\nmortality\tÅland\tfemale\t1995\t5\t0.05\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const char16_t unit : unicode) {
        utf16 += char(unit & 0xFF);
        utf16 += char(unit >> 8);
    }
    const DataImport wide = ImportDataTable(base, utf16, "u.txt");
    ASSERT_TRUE(wide.Ok()) << RefusalText(wide).substr(0, 300);
    EXPECT_EQ(wide.MortalityRates[MortalityPosition(base.Dims(), 0, 1, 1, 1)], 0.05);
    EXPECT_EQ(ImportedValuesText(wide), "1 value imported: mortality 1 (read as UTF-16LE)");
    // A refusal says how the table was read, too.
    const DataImport refused =
        ImportDataTable(base, std::string(kHeader) + "mortality,\xC5lands,,male,1990,0,0.01\n", "w.csv");
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(RefusalText(refused),
              "w.csv:2: unknown state \"Ålands\" (the states are named or numbered 1 to 2)\n"
              "(the table was read as Windows-1252, as it is not valid UTF-8)\n");
}

TEST(DataImportReading, ValuesComeInAsTheFileKeepsThemAndAreCheckedSo) {
    const test::SeparatorGuard guard('.', ',');
    const Scenario base = Base();  // n = 5: mortality below 2/n = 0.4
    const DataImport import = ImportDataTable(
        base,
        std::string(kHeader) + "mortality,North,,male,1990,0,0.005585571\n" +
            "mortality,North,,male,1990,5,0.3999999\n" + "population,South,,female,1990,0,1234.56789012\n",
        "r.csv");
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    const Dimensions d = base.Dims();
    EXPECT_EQ(import.MortalityRates[MortalityPosition(d, 0, 0, 0, 0)], 0.0055856);
    EXPECT_EQ(import.MortalityRates[MortalityPosition(d, 0, 0, 0, 1)], 0.3999999);
    EXPECT_EQ(import.StartingPopulation[PopulationPosition(d, 0, 1, 1, 0)], 1234.5678901);
    // Export Data of the open scenario = roz-cli data of its saved file.
    Scenario imported = base;
    ApplyDataImport(import, imported);
    Scenario saved;
    ASSERT_TRUE(ParseScenarioText(ScenarioFileText(imported), saved).Ok);
    EXPECT_EQ(InputsTableText(imported), InputsTableText(saved));

    struct Case {
        const char* Row;
        const char* Reason;
    };
    const Case cases[] = {
        {"mortality,North,,male,1990,0,0.39999999",
         "the mortality rate \"0.39999999\" is not below 2/n = 0.4 as saved to seven decimals (0.4)"},
        {"mortality,North,,male,1990,0,0.4", "the mortality rate \"0.4\" is not below 2/n = 0.4"},
        {"transition,North,South,male,1990,0,1.00000001", "the transition rate \"1.00000001\" is above 1"},
        {"fertility,North,,female,1990,0,-0.00000001", "the rate \"-0.00000001\" is below 0"},
    };
    for (const Case& c : cases) {
        const DataImport refused = ImportDataTable(base, std::string(kHeader) + c.Row + "\n", "r.csv");
        ASSERT_EQ(refused.Reasons.size(), 1u) << c.Row;
        EXPECT_EQ(refused.Reasons[0], std::string("r.csv:2: ") + c.Reason);
    }
}

TEST(DataTablesNames, StatesTheReaderCannotTellByNameAreWrittenByNumber) {
    Scenario s = test::TwoStateScenario(5);
    for (std::vector<double>* cells : {&s.StartingPopulation, &s.FertilityRates, &s.MortalityRates,
                                       &s.MigrationValues, &s.TransitionRates})
        for (double& v : *cells)
            v = SevenDecimals(v);  // as a file keeps them
    s.Header.StateNames = {"X", "X ", "2", "NA", ""};
    EXPECT_EQ(TableStateFields(s), (std::vector<std::string>{"1", "2.0", "2", "NA", "5"}));
    const std::string table = InputsTableText(s);
    EXPECT_NE(table.find("\npopulation,\"NA\",,male,"), std::string::npos);
    EXPECT_NE(table.find("\ntransition,2.0,\"NA\",female,"), std::string::npos);
    Scenario zero = s;
    SizeArraysToHeader(zero);
    const DataImport back = ImportDataTable(zero, table, "names.csv");
    ASSERT_TRUE(back.Ok()) << RefusalText(back);
    ApplyDataImport(back, zero);
    const std::string again = InputsTableText(zero);
    std::size_t differ = 0;
    while (differ < again.size() && differ < table.size() && again[differ] == table[differ])
        ++differ;
    EXPECT_TRUE(again == table) << "from " << table.substr(differ > 60 ? differ - 60 : 0, 120) << "\nto\n"
                                << again.substr(differ > 60 ? differ - 60 : 0, 120);
}

}  // namespace
}  // namespace roz
