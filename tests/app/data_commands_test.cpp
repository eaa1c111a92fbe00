// The window's data tables: "&Import Data..." as one undoable step with its
// counts on the hint line, a refused or unreadable table that changes
// nothing and shows why, and "E&xport Data..." writing the bytes of roz-cli
// data, with and without --results.

#include "data_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <fstream>
#include <sstream>

#include "../model/unprivileged.h"
#include "data_tables.h"
#include "file_messages.h"
#include "four_regions_window.h"
#include "main_window.h"
#include "run_program.h"
#include "schedule_fitting.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::kData;
using test::kFourRegions;

// Replaces the file's content. Binary mode keeps the line ends as given, and the temporary stream
// is closed at the end of the statement, so the text is on disk before the caller imports it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The inputs table of `s` cut to its header and the rows that start with
// one of the prefixes ("mortality,", "migration,North,,male,").
std::string RowsOf(const Scenario& s, const std::vector<std::string>& prefixes) {
    // The rows are taken from the program's own table text, so they have the form an export
    // writes, and they keep that table's order, not the order of the prefixes.
    std::istringstream table(InputsTableText(s));
    std::string line, text;
    std::getline(table, line);
    text = line + "\n";
    while (std::getline(table, line))
        for (const std::string& p : prefixes)
            if (line.starts_with(p)) {
                // getline drops the line end, so it is put back. The break keeps a row that
                // matches two prefixes from being written twice, which would repeat a cell in the
                // table.
                text += line + "\n";
                break;
            }
    return text;
}

class DataCommandsTest : public test::FourRegionsWindowTest {
  protected:
    QString HintLine() { return window.findChild<QLabel*>(QStringLiteral("InfoLabel"))->text(); }
    // Mortality halved and the male migration doubled, as a table.
    std::string EditedTable() {
        // A copy, so the open document stays as it is until the table is imported.
        Scenario edited = window.Document().Data();
        for (double& v : edited.MortalityRates)
            v *= 0.5;
        for (double& v : edited.MigrationValues)
            v *= 2;
        return RowsOf(edited, {"mortality,", "migration,"});
    }
    // The file is queued before the command runs, because the dialog is answered while trigger()
    // is at work. Tables that lead to further questions need those answers queued before this
    // call.
    void Import(const std::string& path) {
        prompts.ChooseFile(QString::fromStdString(path));
        Action("FileImportData")->trigger();
        EXPECT_TRUE(prompts.AllUsed());
    }

    test::ScratchFolder folder;
};

// Uses a window of its own instead of the fixture, since it has to see the commands before a
// scenario is opened.
TEST(DataCommandsMenu, TheFileMenuHasBothCommandsOnlyWithAScenario) {
    test::ScriptedPrompts prompts;
    MainWindow window;
    window.StartUp(kData);
    QAction* import = window.findChild<QAction*>(QStringLiteral("FileImportData"));
    QAction* exportData = window.findChild<QAction*>(QStringLiteral("FileExportData"));
    ASSERT_NE(import, nullptr);
    ASSERT_NE(exportData, nullptr);
    EXPECT_EQ(import->text(), "&Import Data...");
    EXPECT_EQ(exportData->text(), "E&xport Data...");
    const QList<QAction*> items = window.findChild<QMenu*>(QStringLiteral("ZZFile"))->actions();
    EXPECT_TRUE(items.contains(import));
    // Export must come directly after Import, with no separator or other item between.
    EXPECT_EQ(items.indexOf(exportData), items.indexOf(import) + 1);
    EXPECT_FALSE(import->isEnabled());
    EXPECT_FALSE(exportData->isEnabled());
    // Run without a scenario, the commands ask nothing.
    EXPECT_EQ(DataCommands(window.Document()).Import(&window, kData), std::nullopt);
    // Called directly, since a disabled action does not trigger. Export returns nothing that is
    // looked at here; the two empty request lists below show that neither call opened a file
    // dialog.
    DataCommands(window.Document()).Export(&window, kData);
    EXPECT_TRUE(prompts.openRequests.empty());
    EXPECT_TRUE(prompts.saveRequests.empty());
    ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));
    EXPECT_TRUE(import->isEnabled());
    EXPECT_TRUE(exportData->isEnabled());
    window.close();
}

TEST_F(DataCommandsTest, AnImportIsOneStepThatUndoTakesBackExactly) {
    // Full copies of inputs and results, against which the undo is compared value by value.
    const Scenario before = window.Document().Data();
    const ProjectionResult beforeResult = window.Document().Result();
    const std::string path = folder / "mortality.csv";
    // Mortality of every cell, migration of the men only.
    Scenario edited = before;
    // Halved, the rates have eight decimals: they come in as the file keeps
    // them, with seven.
    for (double& v : edited.MortalityRates)
        v = SevenDecimals(v * 0.5);
    // Changes both sexes, but the table written below has the men's rows alone. The imported
    // migration therefore equals neither the old values nor these, and further down it is tested
    // merely for having changed.
    for (double& v : edited.MigrationValues)
        v += 100;
    std::vector<std::string> prefixes{"mortality,"};
    // Builds prefixes such as "migration,North,,male,": the empty field is to_state, and the final
    // comma ends the field so that a longer word cannot match.
    for (const std::string& state : StateNamesOf(before))
        prefixes.push_back("migration," + state + ",,male,");
    const std::string table = RowsOf(edited, prefixes);
    WriteText(path, table);

    Import(path);
    // A reference to the live document: after the undo and the redo below it shows the values of
    // that moment, unlike the copies taken above.
    const ScenarioDocument& document = window.Document();
    // Exact equality survives the way through text because the expected rates were rounded to
    // seven decimals first.
    EXPECT_EQ(document.Data().MortalityRates, edited.MortalityRates);
    EXPECT_NE(document.Data().MigrationValues, before.MigrationValues);
    EXPECT_EQ(document.Data().FertilityRates, before.FertilityRates);
    EXPECT_NE(document.Result().PopulationTotals, beforeResult.PopulationTotals);  // projected anew
    // Mortality has 4 states x 2 sexes x 16 age groups x 7 periods = 896 values; migration of one
    // sex has half as many, 448, which makes 1,344 together.
    EXPECT_EQ(HintLine(), "1,344 values imported: mortality 896, migration 448");
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo Import Data");
    EXPECT_TRUE(window.isWindowModified());
    EXPECT_TRUE(prompts.messages.empty());
    // Kept so that the redo can be held to the same projection, not merely to the same inputs.
    const std::vector<double> importedTotals = document.Result().PopulationTotals;

    Action("EditUndo")->trigger();
    EXPECT_EQ(HintLine(), "");  // the report goes with the step
    EXPECT_EQ(document.Data().MortalityRates, before.MortalityRates);
    EXPECT_EQ(document.Data().MigrationValues, before.MigrationValues);
    EXPECT_EQ(document.Data().StartingPopulation, before.StartingPopulation);
    // The results must come back along with the inputs, and exactly: a projection left over from
    // the imported rates would show here.
    EXPECT_EQ(document.Result().ProjectedPopulation, beforeResult.ProjectedPopulation);
    EXPECT_EQ(document.Result().PopulationTotals, beforeResult.PopulationTotals);
    // Undoing the one step leads back to the scenario as opened, so the window no longer counts as
    // modified.
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(Action("EditRedo")->text(), "&Redo Import Data");

    Action("EditRedo")->trigger();
    EXPECT_EQ(document.Data().MortalityRates, edited.MortalityRates);
    EXPECT_EQ(document.Result().PopulationTotals, importedTotals);
}

TEST_F(DataCommandsTest, TheCountsAreGroupedAsTheScreenGroupsNumbers) {
    // Decimal comma and a narrow no-break space between thousands, in force until the end of this
    // test.
    const test::SeparatorGuard finnish(',', "\u202F");
    const std::string path = folder / "mortality.csv";
    WriteText(path, RowsOf(window.Document().Data(), {"mortality,", "population,"}));
    Import(path);
    // 4 states x 2 sexes x 16 age groups give 128 populations, and with the 896 rates 1,024
    // values. Population is named first although the prefixes above begin with mortality.
    EXPECT_EQ(HintLine(), QString::fromUtf8("1\u202F024 values imported: population 128, mortality 896"));
    // The table held the scenario's own values: nothing to take back.
    EXPECT_FALSE(Action("EditUndo")->isEnabled());
}

TEST_F(DataCommandsTest, ARefusedTableChangesNothingAndShowsItsReasons) {
    const Scenario before = window.Document().Data();
    const ProjectionResult beforeResult = window.Document().Result();
    const QString hint = HintLine();
    std::string bad = "parameter,state,to_state,sex,year,age,value\n";
    bad += "mortality,1,,male,1990,0,-0.5\n";         // a negative rate
    bad += "mortality,Atlantis,,male,1990,0,0.01\n";  // no such state
    for (int i = 0; i < 30; ++i)
        bad += "fertility,1,,female,1991,15,0.1\n";  // no period starts in 1991
    const std::string path = folder / "bad.csv";
    WriteText(path, bad);

    Import(path);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const test::AskedMessage& shown = prompts.messages.front();
    EXPECT_EQ(shown.Title, "Import Data");
    EXPECT_EQ(shown.Text, "bad.csv was not imported: nothing has changed.");
    // Empty parts are skipped, so a line end after the last reason would not count as another
    // line.
    const QStringList lines = shown.Details.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 21);
    EXPECT_TRUE(lines[0].startsWith("bad.csv:2: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("bad.csv:3: ")) << lines[1].toStdString();
    EXPECT_TRUE(lines[19].startsWith("bad.csv:21: ")) << lines[19].toStdString();
    EXPECT_EQ(lines[20], "... and 12 more bad rows");

    EXPECT_EQ(window.Document().Data().MortalityRates, before.MortalityRates);
    EXPECT_EQ(window.Document().Data().FertilityRates, before.FertilityRates);
    EXPECT_FALSE(window.Document().Changed());
    EXPECT_FALSE(Action("EditUndo")->isEnabled());
    // The hint line keeps what it said before; a refusal is reported in the message alone.
    EXPECT_EQ(HintLine(), hint);
}

TEST_F(DataCommandsTest, AnUnreadableFileChangesNothingAndSaysSo) {
    const std::string missing = folder / "missing.csv";
    Import(missing);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Import Data");
    // The part after the "\r" is the system's own text for a file that does not exist.
    EXPECT_EQ(prompts.messages[0].Text, "missing.csv cannot be read.\rNo such file or directory");
    EXPECT_FALSE(window.Document().Changed());
    // A cancelled dialog does nothing at all.
    prompts.ChooseFile(std::nullopt);
    Action("FileImportData")->trigger();
    // Still the one message from the missing file: cancelling adds none.
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.openRequests.back().Title, "Import Data");
    EXPECT_EQ(prompts.openRequests.back().Filter, "Data tables (*.csv *.tsv *.txt);;All Files (*)");
}

TEST_F(DataCommandsTest, TheExportWritesTheBytesOfRozCliData) {
    // The order matters: the first round exports into the scratch folder, and the second expects
    // that folder to be proposed.
    for (const bool results : {false, true}) {
        SCOPED_TRACE(results);
        const std::string path = folder / "window.csv";
        // Both rounds use the same file name, so it is the chosen file type that decides between
        // inputs and results, and the second round overwrites the first.
        prompts.ChooseFileOfType(QString::fromStdString(path),
                                 QLatin1String(results ? kResultsDataType : kInputDataType));
        Action("FileExportData")->trigger();
        ASSERT_TRUE(prompts.AllUsed());
        const FileDialogRequest& asked = prompts.saveRequests.back();
        EXPECT_EQ(asked.Title, "Export Data");
        EXPECT_EQ(asked.Filter, "Input data (*.csv);;Results data (*.csv)");
        // First in the scenario's folder, then in the folder of the last
        // export of the session.
        EXPECT_EQ(asked.ProposedPath.toStdString(), results ? folder / "four-regions-data.csv"
                                                            : ROZ_DATA_DIR "/examples/four-regions-data.csv");

        const std::string cli = folder / "cli.csv";
        // The program reads the scenario from its file while the window writes the one it has
        // open. They can agree because nothing has been edited in this test.
        std::vector<std::string> args{"data", kFourRegions, cli};
        if (results)
            args.push_back("--results");
        const test::ProgramRun run = test::RunProgram(ROZ_CLI, args, folder);
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::string written = test::FileBytes(path);
        // Two empty files would be equal as well, so the comparison below needs this check.
        EXPECT_FALSE(written.empty());
        EXPECT_EQ(written, test::FileBytes(cli));
        EXPECT_TRUE(prompts.messages.empty());
    }
}

TEST_F(DataCommandsTest, TheExportWritesTheEditedScenarioAndReportsAFailedWrite) {
    const std::string table = folder / "edited.csv";
    // The import makes the open scenario differ from its file, so an export that read the file
    // again would be caught.
    WriteText(table, EditedTable());
    Import(table);
    const std::string path = folder / "inputs.csv";
    prompts.ChooseFile(QString::fromStdString(path));  // the first type: the inputs
    Action("FileExportData")->trigger();
    // Compared with the table of the document as it is now, so the halved rates need no rounding
    // beforehand as they did in the undo test.
    EXPECT_EQ(test::FileBytes(path), InputsTableText(window.Document().Data()));

    // The folder in this path does not exist, so the file cannot be created there.
    prompts.ChooseFileOfType(QString::fromStdString(folder / "no-such-folder/out.csv"),
                             QLatin1String(kResultsDataType));
    Action("FileExportData")->trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Export Data");
    // Just the beginning is compared, since a further part follows the last "\r".
    EXPECT_TRUE(prompts.messages[0].Text.startsWith("Cannot write to file!\rDisk may be full!\r"))
        << prompts.messages[0].Text.toStdString();
}

// A writable table in a write-protected folder can only be overwritten in
// place, which an interruption could damage: the export asks first, as every
// save does; No keeps the old file, Yes rewrites it. (As an ordinary user in
// a child process: root may write into any folder.)
TEST_F(DataCommandsTest, OverwritingATableInPlaceAsksFirst) {
    const std::string protectedFolder = folder / "protected";
    ASSERT_EQ(::mkdir(protectedFolder.c_str(), 0755), 0);
    const std::string path = protectedFolder + "/table.csv";
    WriteText(path, "old content");
    ::chmod(path.c_str(), 0666);
    // Mode 0666 lets any user write the table, while 0555 on its folder lets an ordinary user
    // neither create nor rename files there, so rewriting in place is the one way left. The
    // scratch folder gets 0755 so that the child can pass through it.
    test::GiveToUnprivileged(path);
    ::chmod((folder / "").c_str(), 0755);
    ::chmod(protectedFolder.c_str(), 0555);
    DataCommands commands(window.Document());
    // A failed EXPECT in a child process would not reach this one, so the child returns its
    // finding as text: the first thing that went wrong, or an empty string.
    const std::string report = test::RunInChild([&]() -> std::string {
        prompts.Answer(PromptAnswer::No);
        // ExportFile tells whether the table was written, so a No must make it return false.
        if (commands.ExportFile(&window, path, DataTable::Inputs))
            return "No wrote the file";
        if (prompts.messages.size() != 1)
            return "asked " + std::to_string(prompts.messages.size()) + " questions, not 1";
        const test::AskedMessage& question = prompts.messages[0];
        if (question.Title != "Export Data" || question.Text != kInPlaceQuestion ||
            question.Buttons != PromptButtons::YesNo)
            return "the question: " + question.Title.toStdString() + ": " + question.Text.toStdString();
        // Shows that the file is not emptied before the question is answered.
        if (test::FileBytes(path) != "old content")
            return "No did not keep the old file";
        prompts.Answer(PromptAnswer::Yes);
        if (!commands.ExportFile(&window, path, DataTable::Inputs))
            return "Yes did not write";
        if (test::FileBytes(path) != InputsTableText(window.Document().Data()))
            return "Yes did not rewrite the file";
        // Two messages are the two questions; a third would mean that the rewrite reported
        // something.
        return prompts.messages.size() == 2 ? "" : "a message after the rewrite";
    });
    ::chmod(protectedFolder.c_str(), 0755);
    // The folder is made writable again before this check, so its content can be deleted whatever
    // the child reported.
    EXPECT_EQ(report, "");
}

TEST(DataCommandsNames, FileTypesAndProposedNames) {
    EXPECT_EQ(DataTableOfFileType(QLatin1String(kResultsDataType)), DataTable::Results);
    // The type is recognised without its "(*.csv)" pattern too.
    EXPECT_EQ(DataTableOfFileType(QStringLiteral("Results data")), DataTable::Results);
    EXPECT_EQ(DataTableOfFileType(QLatin1String(kInputDataType)), DataTable::Inputs);
    // No type at all means the inputs, the first type of the dialog's filter.
    EXPECT_EQ(DataTableOfFileType(QString()), DataTable::Inputs);
    EXPECT_EQ(ProposedDataFileName("/data/two.roz"), "/data/two-data.csv");
    // The dot belongs to the folder, not to an ending of the file name: cutting at the last dot of
    // the whole path would give "/data-data.csv".
    EXPECT_EQ(ProposedDataFileName("/data.d/two"), "/data.d/two-data.csv");
    EXPECT_EQ(ProposedDataFileName("Untitled"), "Untitled-data.csv");
}

}  // namespace
}  // namespace roz

namespace roz {
namespace {

// One of the UN's population tables of two locations, in five-year groups
// 0 … 75+ (the four regions' ages), for 1990: thousands, male and female.
std::string TwoLocationPopulation() {
    std::string text = "Location,LocID,Variant,Time,AgeGrp,AgeGrpStart,AgeGrpSpan,PopMale,PopFemale\n";
    for (const auto& [name, id] : {std::pair{"Utopia", 901}, std::pair{"Erewhon", 902}})
        for (int start = 0; start <= 75; start += 5) {
            // The last group has no upper end: it is written "75+" with a span of -1, where the
            // others read like "20-24" with a span of 5.
            const bool open = start == 75;
            // The men's number tells location and group apart: the id less 900, a point, then the
            // group's index. Erewhon's group 4 gets "2.4" and its group 12 "2.12"; the women have
            // 2.5 throughout.
            text += std::string(name) + "," + std::to_string(id) + ",Medium,1990," + std::to_string(start) +
                    (open ? "+" : "-" + std::to_string(start + 4)) + "," + std::to_string(start) + "," +
                    (open ? "-1" : "5") + "," + std::to_string(id - 900) + "." + std::to_string(start / 5) +
                    ",2.5\n";
        }
    return text;
}

TEST_F(DataCommandsTest, TheUnsTablesAskForTheLocationAndTheState) {
    const std::string path = folder / "wpp-population.csv";
    WriteText(path, TwoLocationPopulation());
    // The answers are used in the order they are queued, so the location must come before the
    // state. Both count from 0.
    prompts.ChooseListItem(1);  // Erewhon
    prompts.ChooseListItem(2);  // the third state
    Import(path);
    ASSERT_EQ(prompts.itemRequests.size(), 2u);
    EXPECT_EQ(prompts.itemRequests[0].Items, QStringList({"Utopia", "Erewhon"}));
    EXPECT_TRUE(prompts.itemRequests[0].Label.contains("2 locations"));
    EXPECT_EQ(prompts.itemRequests[1].Items.size(), 4);
    EXPECT_TRUE(prompts.messages.empty());
    const Scenario& s = window.Document().Data();
    const Dimensions d = s.Dims();
    for (int a = 0; a < d.A; ++a) {
        // The table is in thousands, hence the factor 1000. The index after the point has one
        // digit below group 10 and two from there on, so it is divided by 10 or by 100: group 4 is
        // 2.4, or 2400 men, and group 12 is 2.12, or 2120.
        EXPECT_DOUBLE_EQ(s.StartingPopulation[PopulationPosition(d, 0, 2, 0, a)],
                         1000 * (2 + (a < 10 ? a / 10.0 : a / 100.0)))
            << "males, group " << a;
        EXPECT_DOUBLE_EQ(s.StartingPopulation[PopulationPosition(d, 0, 2, 1, a)], 2500)
            << "females, group " << a;
    }
    EXPECT_TRUE(HintLine().contains("migration keeps its values")) << HintLine().toStdString();
    EXPECT_TRUE(window.Document().CanUndo());

    // Cancelled at the location: nothing changes, nothing is said.
    const Scenario before = window.Document().Data();
    // One answer is queued and no state follows, so cancelling at the location must end the import
    // without asking for the state. The values compared are those of the first import, which was
    // not undone.
    prompts.ChooseListItem(std::nullopt);
    Import(path);
    EXPECT_EQ(window.Document().Data().StartingPopulation, before.StartingPopulation);
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace roz
