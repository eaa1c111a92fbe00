// An imported table as one step: the step holds the arrays the table named
// cells of and nothing else, applies what the import gave and reverts to the
// scenario exactly as it was.

#include "data_import_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "data_tables.h"
#include "scenario_builder.h"
#include "schedule_fitting.h"
#include "separator_guard.h"

namespace roz {
namespace {

// The header and the rows of the inputs table of `from` whose parameter is
// one of `parameters`.
std::string RowsOf(const Scenario& from, std::initializer_list<const char*> parameters) {
    std::istringstream table(InputsTableText(from));
    std::string line, text;
    // The header line is taken first and kept whatever the parameters are, since the import needs
    // it to read the rows.
    std::getline(table, line);
    text = line + "\n";
    // A row is kept when its line starts with the parameter's name and a comma. The comma makes
    // the name match whole, so a longer name with the same beginning is not taken along.
    while (std::getline(table, line))
        for (const char* p : parameters)
            if (line.starts_with(std::string(p) + ","))
                text += line + "\n";
    return text;
}

// The values as a scenario file keeps them (seven decimals), which is how
// an import takes them in.
Scenario AsSaved(Scenario s) {
    for (std::vector<double>* cells : {&s.StartingPopulation, &s.FertilityRates, &s.MortalityRates,
                                       &s.MigrationValues, &s.TransitionRates})
        for (double& v : *cells)
            v = SevenDecimals(v);
    return s;
}

Scenario Changed(Scenario s) {
    for (double& v : s.MortalityRates)
        v *= 0.5;
    for (double& v : s.MigrationValues)
        v += 10;
    for (double& v : s.StartingPopulation)
        v *= 2;
    return AsSaved(s);
}

// Each case gives the import the rows of one or two parameters taken from the changed scenario,
// and follows the step through Alters, Apply and Revert. Arrays the table does not name must stay
// as before, although the changed scenario has other values for them.
TEST(DataImportEditTest, HoldsOnlyTheArraysTheTableNamed) {
    const test::SeparatorGuard guard('.', ',');
    const Scenario before = test::TwoStateScenario();
    const Scenario wanted = Changed(before);
    struct Case {
        std::initializer_list<const char*> Parameters;
        DocumentChanges Changes;
    };
    for (const Case& c :
         {Case{{"mortality", "migration"}, DocumentChanges(DocumentPart::Parameters)},
          Case{{"population"}, DocumentChanges(DocumentPart::Population)},
          Case{{"population", "mortality"}, DocumentPart::Parameters | DocumentPart::Population}}) {
        DataImport import = ImportDataTable(before, RowsOf(wanted, c.Parameters), "table.csv");
        ASSERT_TRUE(import.Ok()) << RefusalText(import);
        // The import is moved into the step and must not be used after this line; the message of a
        // refusal is therefore asked for above.
        auto edit = MakeDataImportEdit(std::move(import));
        EXPECT_EQ(edit->Name(), "Import Data");
        EXPECT_EQ(edit->Changes(), c.Changes);

        Scenario s = before;
        ASSERT_TRUE(edit->Alters(s));
        edit->Apply(s);
        // Compares by text through string_view. Two const char* would be compared by address, and
        // equal literals need not share one.
        const auto named = [&c](const char* p) {
            return std::find_if(c.Parameters.begin(), c.Parameters.end(), [p](const char* q) {
                       return std::string_view(p) == q;
                   }) != c.Parameters.end();
        };
        EXPECT_EQ(s.MortalityRates, named("mortality") ? wanted.MortalityRates : before.MortalityRates);
        EXPECT_EQ(s.MigrationValues, named("migration") ? wanted.MigrationValues : before.MigrationValues);
        EXPECT_EQ(s.FertilityRates, before.FertilityRates);
        EXPECT_EQ(s.TransitionRates, before.TransitionRates);
        EXPECT_EQ(s.StartingPopulation,
                  named("population") ? wanted.StartingPopulation : before.StartingPopulation);
        // One copy of each array named, nothing of the others.
        std::size_t bytes = 0;
        // Adds up the arrays the case names, at eight bytes a value where double has that size.
        // The step may have up to 1024 bytes on top of them for itself. It is measured between
        // Apply and Revert, when it has to be able to bring back the old values.
        for (const char* p : c.Parameters)
            bytes += std::string_view(p) == "mortality"   ? before.MortalityRates.size() * sizeof(double)
                     : std::string_view(p) == "migration" ? before.MigrationValues.size() * sizeof(double)
                                                          : before.StartingPopulation.size() * sizeof(double);
        EXPECT_LT(edit->Bytes(), bytes + 1024);

        // The comparison is exact. Halving and doubling could be undone by arithmetic, but adding
        // 10 need not be with rounding, so the step has to put the old values back.
        edit->Revert(s);
        EXPECT_EQ(s.MortalityRates, before.MortalityRates);
        EXPECT_EQ(s.MigrationValues, before.MigrationValues);
        EXPECT_EQ(s.StartingPopulation, before.StartingPopulation);
    }
}

TEST(DataImportEditTest, ATableOfTheScenarioItselfAltersNothing) {
    const test::SeparatorGuard guard('.', ',');
    const Scenario s = AsSaved(test::TwoStateScenario());
    DataImport import = ImportDataTable(s, InputsTableText(s), "same.csv");
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    EXPECT_FALSE(MakeDataImportEdit(std::move(import))->Alters(s));
}

}  // namespace
}  // namespace roz
