/*
 * Checks both directions between a scenario and its text tables, entirely in memory. On the way
 * in, ImportDataTable takes a base scenario, the table's text and a file name used to prefix
 * messages, and returns full parameter arrays with counts, or else the reasons for refusal. The
 * tests compare single cells of those arrays through the position functions, whose indices are
 * zero-based, so Ok() has to be asserted before an array is indexed. On the way out,
 * InputsTableText and ResultsTableText are checked by their first and last rows, by sample rows
 * and by the number of lines.
 */
#include "data_import.h"

#include <gtest/gtest.h>

#include <string>

#include "data_tables.h"
#include "scenario_builder.h"
#include "separator_guard.h"

namespace roz {
namespace {

// Two states North and South, 1990–2000 (two periods of 5 years), four age
// groups 0, 5, 10, 15+, every cell a distinct value.
Scenario Base() {
    return test::PositionCodedScenario();
}

// Rows appended to this header must keep its column order. A field that does not apply stays empty
// but keeps its comma: to_state outside transitions, and sex for fertility.
constexpr const char* kHeader = "parameter,state,to_state,sex,year,age,value\n";

TEST(DataImport, ReplacesTheNamedCellsOnlyAndLeavesTheScenarioAlone) {
    const Scenario base = Base();
    // Copied before the import, so that the comparisons below can show that the base itself was
    // not written to.
    const Scenario before = base;
    const DataImport import = ImportDataTable(base,
                                              std::string(kHeader) +
                                                  "mortality,South,,female,1995,10,0.0125\n"
                                                  "population,North,,male,1990,0,1234.5\n"
                                                  "transition,North,South,male,1990,15,0.25\n"
                                                  "fertility,2,,,1990,5,0.08\n"
                                                  "migration,1,,m,1995,0,-1e3\n",
                                              "in.csv");
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    EXPECT_EQ(base.MortalityRates, before.MortalityRates);
    EXPECT_EQ(base.StartingPopulation, before.StartingPopulation);

    const Dimensions d = base.Dims();
    // Starts as a full copy, so comparing whole arrays proves two things at once: the named cells
    // changed and all their neighbours kept the base's values.
    Scenario expected = before;
    // Mortality is indexed by state, period, sex and age group: South is 1, 1995 is period (1995 -
    // 1990)/5 = 1, female is 1, and age 10 is group 10/5 = 2.
    expected.MortalityRates[MortalityPosition(d, 1, 1, 1, 2)] = 0.0125;
    expected.StartingPopulation[PopulationPosition(d, 0, 0, 0, 0)] = 1234.5;
    expected.TransitionRates[TransitionPosition(d, 0, 0, 1, 0, 3)] = 0.25;
    // A state may be given by its number, which counts from 1: "2" in the row is index 1 here.
    // Fertility has no sex index, which is why the row may leave the sex empty.
    expected.FertilityRates[FertilityPosition(d, 1, 0, 1)] = 0.08;
    expected.MigrationValues[MigrationPosition(d, 0, 1, 0, 0)] = -1000;
    EXPECT_EQ(import.MortalityRates, expected.MortalityRates);
    EXPECT_EQ(import.FertilityRates, expected.FertilityRates);
    EXPECT_EQ(import.MigrationValues, expected.MigrationValues);
    EXPECT_EQ(import.TransitionRates, expected.TransitionRates);
    EXPECT_EQ(import.StartingPopulation, expected.StartingPopulation)
        << "later time points stay as they were";
    EXPECT_EQ(import.ValueCount(), 5u);
    EXPECT_EQ(import.Count(DataParameter::Mortality), 1u);
}

// The age as its lower bound (age, or the UN's AgeGrpStart) or as a label
// (the program's age_label, the UN's AgeGrp): each names the same cell, and
// a label whose span is not the scenario's names none.
TEST(DataImport, TheAgeAsItsBoundOrItsLabel) {
    const Scenario base = Base();  // groups of 5 years: 0-4 … 15+
    const Dimensions d = base.Dims();
    struct Case {
        const char* Header;
        const char* Age;
        int Group;  // −1: refused
    };
    // A label has to match a group in both bounds. "10-12" starts at a group but is too short,
    // "15-19" closes the group that is open from 15, and "20+" opens above it. Blanks within " 5 -
    // 9" do no harm.
    const Case cases[] = {
        {"age", "10", 2},           {"AgeGrpStart", "10", 2}, {"age_label", "10-14", 2},
        {"AgeGrp", "10-14", 2},     {"age_label", "15+", 3},  {"AgeGrp", "15+", 3},
        {"age_label", " 5 - 9", 1}, {"AgeGrp", "10-12", -1},  {"age_label", "15-19", -1},
        {"age_label", "x", -1},     {"AgeGrp", "20+", -1},
    };
    for (const Case& c : cases) {
        // The age column comes last so that only its header and its field vary between cases. The
        // field is quoted, which keeps the blanks of " 5 - 9" inside it.
        const std::string text = std::string("parameter,state,sex,year,value,") + c.Header +
                                 "\nmortality,North,male,1990,0.0125,\"" + c.Age + "\"\n";
        const DataImport import = ImportDataTable(base, text, "ages.csv");
        ASSERT_EQ(import.Ok(), c.Group >= 0) << c.Header << " " << c.Age << ": " << RefusalText(import);
        if (c.Group >= 0) {
            EXPECT_EQ(import.MortalityRates[MortalityPosition(d, 0, 0, 0, c.Group)], 0.0125) << c.Age;
        } else {
            // Only the start of the message is compared, since the wording after it may differ
            // between a malformed label and one that fits no group.
            EXPECT_TRUE(import.Reasons[0].starts_with("ages.csv:2: the age")) << import.Reasons[0];
        }
    }
    // The program's own table carries both; the bound is read.
    const DataImport both = ImportDataTable(
        base,
        "parameter,state,sex,year,age,value,age_span,age_label\nmortality,North,male,1990,5,0.25,5,0-4\n",
        "both.csv");
    ASSERT_TRUE(both.Ok()) << RefusalText(both);
    // The row's two age columns disagree, which shows which one counts: bound 5 gives group 5/5 =
    // 1, whereas label 0-4 would have given group 0.
    EXPECT_EQ(both.MortalityRates[MortalityPosition(d, 0, 0, 0, 1)], 0.25);
    const DataImport none =
        ImportDataTable(base, "parameter,state,sex,year,value\nmortality,North,male,1990,0.5\n", "none.csv");
    ASSERT_FALSE(none.Ok());
    EXPECT_EQ(none.Reasons[0], "none.csv:1: the required column \"age\" is missing");
}

TEST(DataImport, ColumnsInAnyOrderAnyCaseWithExtraColumnsAndKeywordSpellings) {
    const Scenario base = Base();
    // Semicolons separate the fields here, which leaves the comma free as decimal symbol: " 0,25 "
    // is 0.25 and "2,5e-2" is 0.025, while "0.125" with a point is still read in the same table.
    // The quoted note "a; b" must stay one field, or every later column of its row would shift.
    // There is no to_state column at all, which is accepted as no row is a transition.
    const DataImport import = ImportDataTable(base,
                                              "Value;SEX;Age;Note;Year;State;Parameter\n"
                                              " 0,25 ; F ; 5 ;\"a; b\"; 1995.0 ; South ; MORTALITY \n"
                                              "2,5e-2;2;0;;1990;North;Mortality\n"
                                              "0.125;Female;10;;1990;North;fertility\n",
                                              "in.csv");
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    const Dimensions d = base.Dims();
    EXPECT_EQ(import.MortalityRates[MortalityPosition(d, 1, 1, 1, 1)], 0.25);
    // The sex was given as "2", which is female and so index 1; the numbers in the table count
    // from 1, as those of the states do.
    EXPECT_EQ(import.MortalityRates[MortalityPosition(d, 0, 0, 1, 0)], 0.025);
    EXPECT_EQ(import.FertilityRates[FertilityPosition(d, 0, 0, 2)], 0.125);
    EXPECT_EQ(import.Count(DataParameter::Fertility), 1u);
}

TEST(DataImport, ReadsTheTableRWritesWithRowNamesAndNA) {
    const DataImport import =
        ImportDataTable(Base(),
                        "\"\",\"parameter\",\"state\",\"to_state\",\"sex\",\"year\",\"age\",\"value\"\n"
                        "\"1\",\"fertility\",\"North\",NA,NA,1990,15,0.05\n"
                        "\"2\",\"mortality\",\"South\",NA,\"male\",1990,0,1e-04\n",
                        "r.csv");
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    const Dimensions d = Base().Dims();
    // The unnamed first column of row numbers is passed over, and the bare NA for to_state and sex
    // reads as an empty field. Age 15 is the open group, index 3.
    EXPECT_EQ(import.FertilityRates[FertilityPosition(d, 0, 0, 3)], 0.05);
    EXPECT_EQ(import.MortalityRates[MortalityPosition(d, 1, 0, 0, 0)], 1e-04);

    // As R writes them: a bare NA is missing, a quoted "NA" the state of
    // that name.
    Scenario named = Base();
    // With a state really called NA, only the quotes tell the name from a missing value, so the
    // reader has to remember whether a field was quoted. The number of states is unchanged, so the
    // dimensions taken above still fit.
    named.Header.StateNames = {"North", "NA"};
    const DataImport bare = ImportDataTable(
        named,
        std::string(kHeader) + "mortality,North,NA,male,1990,0,0.01\nmortality,\"NA\",,male,1990,0,0.02\n",
        "r.csv");
    ASSERT_TRUE(bare.Ok()) << RefusalText(bare);
    EXPECT_EQ(bare.MortalityRates[MortalityPosition(d, 1, 0, 0, 0)], 0.02);
    const DataImport quoted =
        ImportDataTable(named, std::string(kHeader) + "mortality,North,\"NA\",male,1990,0,0.01\n", "r.csv");
    ASSERT_FALSE(quoted.Ok()) << "\"NA\" names a state";
    // The quoted field is a real destination state, and a mortality row may not have one. The same
    // row with a bare NA was accepted above.
    EXPECT_EQ(quoted.Reasons[0], "r.csv:2: to_state is given only for transitions");
    const DataImport bareState =
        ImportDataTable(named, std::string(kHeader) + "mortality,NA,,male,1990,0,0.01\n", "r.csv");
    ASSERT_FALSE(bareState.Ok());
    // The bare NA counts as missing even though a state has that name, so the row is refused
    // instead of being matched to it.
    EXPECT_EQ(bareState.Reasons[0], "r.csv:2: no state given");
}

TEST(DataImport, TheStatusLineCountsByParameterInTableOrder) {
    // Decimal symbol first, then the grouping symbol. The expected texts below contain grouped
    // numbers such as 1,344 and would fail under other symbols.
    const test::SeparatorGuard symbols('.', ',');
    // Counts holds one number per parameter in the order population, fertility, mortality,
    // migration, transition. The status line needs nothing else from the import, so no table has
    // to be read.
    DataImport import;
    import.Counts = {0, 0, 896, 448, 0};
    // The total is the sum 896 + 448, and parameters with a count of zero are left out.
    EXPECT_EQ(ImportedValuesText(import), "1,344 values imported: mortality 896, migration 448");
    import.Counts = {1, 0, 0, 0, 0};
    EXPECT_EQ(ImportedValuesText(import), "1 value imported: population 1");
    import.Counts = {0, 0, 0, 0, 1200};
    EXPECT_EQ(ImportedValuesText(import), "1,200 values imported: transition 1,200");
}

TEST(DataImport, ARefusalNamesTheFirstTwentyBadRowsAndCountsTheRest) {
    std::string text = kHeader;
    for (int i = 0; i < 25; ++i)
        text += "mortality,North,,male,1990,0,-" + std::to_string(i + 1) + "\n";
    // A bad row of another kind, an unknown state, after the shown reasons are used up: it adds to
    // the count of the rest but its own message is not kept.
    text += "mortality,West,,male,1990,0,0.5\n";
    const DataImport import = ImportDataTable(Base(), text, "bad.csv");
    ASSERT_FALSE(import.Ok());
    ASSERT_EQ(import.Reasons.size(), kShownImportReasons);
    // 25 negative rates and one unknown state make 26 bad rows; 20 are shown, which leaves 6.
    EXPECT_EQ(import.MoreReasons, 6u);
    EXPECT_EQ(import.Reasons.front(), "bad.csv:2: the rate \"-1\" is below 0");
    EXPECT_EQ(import.Reasons.back(), "bad.csv:21: the rate \"-20\" is below 0");
    EXPECT_TRUE(import.MortalityRates.empty()) << "a refused import hands back nothing to apply";
    EXPECT_EQ(import.ValueCount(), 0u);
    const std::string refusal = RefusalText(import);
    EXPECT_TRUE(refusal.starts_with("bad.csv:2: the rate \"-1\" is below 0\nbad.csv:3: "));
    EXPECT_TRUE(refusal.ends_with("bad.csv:21: the rate \"-20\" is below 0\n... and 6 more bad rows\n"));
}

TEST(DataImport, StatesAreFoundByNameBeforeNumber) {
    Scenario base = test::EmptyScenario(5, 2, 3, 1);
    // The first state's name looks like the second state's number, and the other two share a name,
    // so each way of naming a state can clash.
    base.Header.StateNames = {"2", "Same", "Same"};
    const DataImport import = ImportDataTable(base,
                                              std::string(kHeader) +
                                                  "fertility,2,,,1990,0,0.5\n"
                                                  "fertility,3,,,1990,0,0.25\n"
                                                  "fertility,Same,,,1990,5,0.25\n",
                                              "in.csv");
    ASSERT_FALSE(import.Ok());
    // A single reason means that the rows for "2" and "3" passed; only the shared name is
    // ambiguous.
    ASSERT_EQ(import.Reasons.size(), 1u);
    EXPECT_EQ(import.Reasons[0],
              "in.csv:4: the state \"Same\" is the name of several states: give its number");
    const DataImport byNumber = ImportDataTable(base,
                                                std::string(kHeader) +
                                                    "fertility,2,,,1990,0,0.5\n"
                                                    "fertility,3,,,1990,0,0.25\n",
                                                "in.csv");
    ASSERT_TRUE(byNumber.Ok()) << RefusalText(byNumber);
    const Dimensions d = base.Dims();
    EXPECT_EQ(byNumber.FertilityRates[FertilityPosition(d, 0, 0, 0)], 0.5)
        << "\"2\" is the first state's name";
    // No state is named "3", so it is taken as a number and gives index 2.
    EXPECT_EQ(byNumber.FertilityRates[FertilityPosition(d, 2, 0, 0)], 0.25);
}

TEST(DataTables, TheInputsTableHoldsEveryCellOnceButNoTransitionIntoItsOwnState) {
    // Makes the comma the decimal symbol for numbers shown to the user. The table must ignore it
    // and write 1101.1 with a point, since a decimal comma would split the value into two fields.
    const test::SeparatorGuard comma(',', '.');
    const Scenario base = Base();
    const Dimensions d = base.Dims();
    const std::string text = InputsTableText(base);
    std::size_t rows = 0;
    for (const char c : text)
        rows += c == '\n';
    // The array has a cell for each pair of states, including a state with itself. Dividing by S
    // and multiplying by S - 1 drops those own-state cells; with two states half of them remain.
    const std::size_t transitions = d.TransitionCells() / d.S * (d.S - 1);
    // Every row, the last included, ends in a line feed, so the number of line feeds less one for
    // the header is the number of data rows.
    EXPECT_EQ(rows - 1, d.StartingPopulationCells() + d.FertilityCells() + d.MortalityCells() +
                            d.MigrationCells() + transitions);
    // The age group's width and label end every row; the open group has no width.
    EXPECT_TRUE(
        text.starts_with("parameter,state,to_state,sex,year,age,value,age_span,age_label\n"
                         "population,North,,male,1990,0,4001,5,0-4\n"
                         "population,North,,male,1990,5,4002,5,5-9\n"));
    // The two commas after the value 14 enclose the empty age_span of the open group. Fertility
    // rows are written with the sex female, though the reader also accepts them without one.
    EXPECT_NE(text.find("\nfertility,North,,female,1995,15,14,,15+\n"), std::string::npos);
    EXPECT_NE(text.find("\nmortality,South,,female,1990,0,1101.1,5,0-4\n"), std::string::npos);
    EXPECT_NE(text.find("\ntransition,North,South,male,1990,0,3001.01,5,0-4\n"), std::string::npos);
    EXPECT_EQ(text.find("transition,North,North"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\ntransition,South,North,female,1995,15,3114.1,,15+\n"));
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(DataTables, TheResultsTableHasEveryTimePointStateSexAndAgeUnrounded) {
    Scenario base = Base();
    // A comma and quotes in the name force the writer to quote the field and to double the quotes
    // inside it, as the expected first row shows.
    base.Header.StateNames = {"North, \"upper\"", "South"};
    // A result coded by position, as the inputs are.
    const Dimensions d = base.Dims();
    ProjectionResult result;
    result.ProjectedPopulation.resize(d.PopulationCells());
    for (int t = 0; t < d.T(); ++t)
        for (int s = 0; s < d.S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a)
                    result.ProjectedPopulation[PopulationPosition(d, t, s, x, a)] =
                        test::CellValue(4, s, t, x, a);
    // Replaces the last cell in table order: time point 2 is the year 2000, followed by South,
    // female and 15+. It has to come after the loops, which would overwrite it, and its ten
    // decimals would reveal any rounding.
    result.ProjectedPopulation[PopulationPosition(d, 2, 1, 1, 3)] = 1234.5678901234;
    const std::string text = ResultsTableText(base, result);
    EXPECT_TRUE(
        text.starts_with("year,state,sex,age,population,age_span,age_label\n"
                         "1990,\"North, \"\"upper\"\"\",male,0,4001,5,0-4\n"));
    EXPECT_TRUE(text.ends_with("\n2000,South,female,15,1234.5678901234,,15+\n"));
    std::size_t rows = 0;
    for (const char c : text)
        rows += c == '\n';
    // Two periods have three time points, so this is 3 · 2 states · 2 sexes · 4 groups = 48 rows,
    // the starting year included.
    EXPECT_EQ(rows - 1, base.Dims().PopulationCells());
}

}  // namespace
}  // namespace roz
