// roz-cli's changing commands hold their scenario as the window does, in a
// ScenarioDocument, and change it by the window's edits: the file each
// writes is, byte for byte, the document's scenario after the same edit.
// A damaged starting count below 0 is saved as the 0 it was projected as,
// as the window saves it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "arrays_edit.h"
#include "data_import.h"
#include "data_import_edit.h"
#include "run_program.h"
#include "scenario_document.h"
#include "scenario_file.h"
#include "scenario_variant.h"
#include "schedule_change.h"
#include "variant_edit.h"

namespace roz {
namespace {

// The scenario of `path` opened in a document.
void Open(const std::string& path, ScenarioDocument& document) {
    Scenario scenario;
    // ASSERT_TRUE returns from the function it stands in, so this one is void and hands its result
    // back through `document`. A failure ends Open alone; the calling test runs on with the
    // document as it was.
    ASSERT_TRUE(ReadScenarioFile(path, scenario).Ok) << path;
    document.Replace(std::move(scenario), false);
}

// Runs one roz-cli command on `in` and gives back the bytes it wrote. `args` holds the command's
// name first, then its options, and is taken by value because the paths are inserted into it.
std::string Written(const std::string& in, std::vector<std::string> args, const test::ScratchFolder& folder) {
    const std::string out = folder / "out.roz";
    // A file left by the command before would otherwise pass for this one's if the program wrote
    // nothing.
    std::filesystem::remove(out);
    // The paths go in right after the command's name, and only then the global option in front.
    // {"change", "--kind", "mortality"} becomes --decimal-separator . change IN OUT --kind
    // mortality. In the other order, begin() + 1 would fall between the option and its value.
    args.insert(args.begin() + 1, {in, out});
    args.insert(args.begin(), {"--decimal-separator", "."});
    const test::ProgramRun run = test::RunProgram(ROZ_CLI, args, folder);
    EXPECT_EQ(run.Status, 0) << run.Err;
    return test::FileBytes(out);
}

// The example one-state.roz with its first starting count at -5, and the
// same with 0 there.
std::pair<std::string, std::string> DamagedAndRepaired(const test::ScratchFolder& folder) {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(ROZ_EXAMPLES_DIR "/one-state.roz", scenario).Ok);
    const std::string damaged = folder / "damaged.roz", repaired = folder / "repaired.roz";
    // One scenario is written twice, so the two files can differ only by this count.
    scenario.StartingPopulation[0] = -5;
    EXPECT_TRUE(WriteScenarioFile(damaged, scenario).Ok);
    scenario.StartingPopulation[0] = 0;
    EXPECT_TRUE(WriteScenarioFile(repaired, scenario).Ok);
    return {damaged, repaired};
}

TEST(CliDocument, EachCommandWritesTheDocumentAfterTheWindowsEdit) {
    test::ScratchFolder folder;
    const auto [damaged, repaired] = DamagedAndRepaired(folder);
    for (const std::string& in : {std::string(ROZ_EXAMPLES_DIR "/four-regions.roz"),
                                  std::string(ROZ_EXAMPLES_DIR "/finland-1990.roz"), damaged}) {
        SCOPED_TRACE(in);
        {
            // Each command gets a freshly opened document, so that the edits do not pile up: the
            // program too starts from the unchanged file each time.
            ScenarioDocument document;
            Open(in, document);
            // `s` refers to the document's own data, so after Apply the same name gives the edited
            // scenario that the file is compared with.
            const Scenario& s = document.Data();
            ScheduleChange change =
                ChangeByPercentage(s.Dims(), ParameterKind::Mortality, s.MortalityRates, {}, -10);
            ASSERT_TRUE(change.Ok());
            ASSERT_TRUE(
                document.Apply(MakeParameterEdit(ParameterKind::Mortality, std::move(change.Values))));
            EXPECT_EQ(Written(in, {"change", "--kind", "mortality", "--percent", "-10"}, folder),
                      ScenarioFileText(s));
        }
        {
            ScenarioDocument document;
            Open(in, document);
            const Scenario& s = document.Data();
            VariantOptions options;
            options.MigrationFactor = 0.5;
            ScenarioVariant variant = MakeVariant(s, options);
            ASSERT_TRUE(variant.Ok());
            // The note on the options goes into the small header along with the new arrays, since
            // the comparison covers the header's text as well.
            ASSERT_TRUE(document.Apply(MakeVariantEdit(
                std::move(variant.Arrays), SmallHeaderWithNote(s.Header.SmallHeader, VariantNote(options)))));
            EXPECT_EQ(Written(in, {"variant", "--migration-factor", "0.5"}, folder), ScenarioFileText(s));
        }
        {
            ScenarioDocument document;
            Open(in, document);
            const Scenario& s = document.Data();
            const std::string table = folder / "table.csv";
            // One row, for age 0 of state 1 in the first year: with a start year of 1990 it reads
            // fertility,1,,,1990,0,0.25.
            const std::string text = "parameter,state,to_state,sex,year,age,value\nfertility,1,,," +
                                     std::to_string(s.Header.StartYear) + ",0,0.25\n";
            // The temporary stream closes at the end of the statement, so the table is on disk
            // before the program reads it.
            std::ofstream(table, std::ios::binary) << text;
            DataImport import = ImportDataTable(s, text, table);
            ASSERT_TRUE(import.Ok());
            ASSERT_TRUE(document.Apply(MakeDataImportEdit(std::move(import))));
            const std::string out = folder / "imported.roz";
            // Written puts both paths side by side, but import takes the table between them, so
            // the program is run directly.
            const test::ProgramRun run = test::RunProgram(ROZ_CLI, {"import", in, table, out}, folder);
            // imported.roz keeps its name from one scenario to the next, so a failed run has to
            // stop here and not compare the last one's file.
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_EQ(test::FileBytes(out), ScenarioFileText(s));
        }
    }
}

TEST(CliDocument, ADamagedCountBelowZeroIsSavedAsTheZeroItWasProjectedAs) {
    test::ScratchFolder folder;
    const auto [damaged, repaired] = DamagedAndRepaired(folder);
    const std::vector<std::vector<std::string>> commands = {
        {"change", "--kind", "fertility", "--percent", "5"},
        {"fit", "--kind", "mortality", "--target", "81.5"},
        {"fit", "--kind", "fertility", "--target", "1.7", "--period", "2010"},
        {"variant", "--constant-fertility", "--mortality-shift", "1"},
    };
    for (const auto& command : commands) {
        // The third word tells the two fits apart: "fit mortality" and "fit fertility".
        SCOPED_TRACE(command.front() + " " + command[2]);
        const std::string fromDamaged = Written(damaged, command, folder);
        // Two empty results would compare equal and prove nothing.
        EXPECT_FALSE(fromDamaged.empty());
        EXPECT_EQ(fromDamaged, Written(repaired, command, folder));
    }
}

}  // namespace
}  // namespace roz
