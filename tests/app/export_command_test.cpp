// The one export command: a new export is one row (its dialog's title,
// file types, proposed name and writer), and every row gets the same folder
// rule, the same failure message and the same report on the hint line.

#include "export_command.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>

#include "four_regions_window.h"
#include "run_program.h"

namespace roz {
namespace {

// A new kind of export, as a later one (a report, the life tables) is added:
// one row.
ExportRow NotesExport(std::string* written) {
    ExportRow row{ExportKind::Results, QStringLiteral("Export Notes"), QStringLiteral("Text (*.txt)"),
                  QStringLiteral("txt"), "/no/such/folder/four-regions-notes.txt"};
    row.Write = [written](const std::string& path, const QString&, InPlaceRewrite inPlace, std::string&) {
        *written = path;
        return WriteFileAtomically(path, "notes\n", nullptr, inPlace);
    };
    return row;
}

TEST(ExportCommand, OneRowIsANewExportWithTheFolderRuleAndTheReport) {
    test::ScriptedPrompts prompts;
    test::ScratchFolder folder;
    std::vector<QString> reports;
    ExportCommand exports([] { return nullptr; },
                          [&reports](const QString& text) { reports.push_back(text); });
    exports.SetWorkingFolder(QStringLiteral("/work-folder"));
    std::string written;
    const ExportRow row = NotesExport(&written);

    // The proposed name's folder does not exist, nor the scenario's: the
    // working folder.
    EXPECT_EQ(exports.ProposedPath(row, "noname.roz"), "/work-folder/four-regions-notes.txt");
    // The scenario file's folder when it exists.
    const std::string scenario = folder / "four-regions.roz";
    EXPECT_EQ(exports.ProposedPath(row, scenario).toStdString(), folder / "four-regions-notes.txt");

    const std::string chosen = folder / "chosen.txt";
    prompts.ChooseFile(QString::fromStdString(chosen));
    EXPECT_EQ(exports.Run(row, scenario), chosen);
    EXPECT_EQ(written, chosen);
    EXPECT_EQ(test::FileBytes(chosen), "notes\n");
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].Title, "Export Notes");
    EXPECT_EQ(prompts.saveRequests[0].Filter, "Text (*.txt)");
    EXPECT_EQ(prompts.saveRequests[0].DefaultSuffix, "txt");
    EXPECT_TRUE(prompts.saveRequests[0].ConfirmOverwrite);
    EXPECT_EQ(reports, std::vector<QString>{"Export Notes: chosen.txt written"});
    EXPECT_TRUE(prompts.messages.empty());

    // The session remembers the folder of the last export, for every kind.
    EXPECT_EQ(exports.ProposedPath(row, "noname.roz").toStdString(), folder / "four-regions-notes.txt");

    // A failed write: the row's title, the system's reason, no report.
    prompts.ChooseFile(QString::fromStdString(folder / "missing/x.txt"));
    EXPECT_FALSE(exports.Run(row, scenario));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Export Notes");
    EXPECT_EQ(prompts.messages[0].Text,
              "Cannot write to file!\rDisk may be full!\rNo such file or directory");
    EXPECT_EQ(reports.size(), 1u);
    // Cancelled: nothing written, nothing said.
    prompts.ChooseFile(std::nullopt);
    EXPECT_FALSE(exports.Run(row, scenario));
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.AllUsed());
}

class WindowExportTest : public test::FourRegionsWindowTest {};

TEST_F(WindowExportTest, EveryExportOfTheWindowReportsOnTheHintLine) {
    test::ScratchFolder folder;
    const std::string results = folder / "results.csv";
    prompts.ChooseFile(QString::fromStdString(results));
    Action("FileSaveResults")->trigger();
    EXPECT_FALSE(test::FileBytes(results).empty());
    QLabel* line = window.findChild<QLabel*>(QStringLiteral("InfoLabel"));
    EXPECT_EQ(line->text(), "Save ROZ Projection Results: results.csv written");
    // The next export proposes the same folder, under its own name.
    const std::string chart = folder / "chart.png";
    prompts.ChooseFile(QString::fromStdString(chart));
    Action("FileExportChart")->trigger();
    ASSERT_EQ(prompts.saveRequests.size(), 2u);
    EXPECT_EQ(prompts.saveRequests[1].ProposedPath.toStdString(), folder / "four-regions-pyramid-1990.png");
    EXPECT_EQ(line->text(), "Export Chart: chart.png written");
    EXPECT_TRUE(prompts.AllUsed());
}

}  // namespace
}  // namespace roz
