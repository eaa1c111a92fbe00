// The scenario commands with a recording host and a listener of the
// document: the questions, the flags, the caption and the notices.

#include "scenario_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../model/unprivileged.h"
#include "indicators_file.h"
#include "presentation_edit.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "scripted_prompts.h"
#include "story_edit.h"

namespace roz {
namespace {

using test::ScriptedPrompts;

// Drives the New, Open, Save and export commands without a window and checks what they ask, write
// and announce. Each test queues the answers and file names first, then runs a command, which
// takes them from the scripted prompts and works on the shared document. The document's notices go
// to a recording host, which notes their order and the state it finds at that moment. An answer
// must therefore be queued before the command that needs it. The tests of overwriting in place run
// their commands in a child process and get back a text, empty on success.
const std::string kExamples = std::string(ROZ_DATA_DIR) + "/examples/";

// Stands in for the window: it logs calls and notices in one list, so a test can compare their
// order. Listen must come before the first Notice, which reads through the stored pointer.
class RecordingHost final : public ScenarioCommandsHost {
  public:
    QWidget* DialogParent() override { return nullptr; }
    void RepaintWindow() override { log.push_back("repaint"); }
    void ShowProgress(std::string_view text) override {
        // Empty texts are left out, so a non-empty list proves that some progress was really
        // shown.
        if (!text.empty())
            progress.emplace_back(text);
    }

    // What a window does with the document's notice.
    void Listen(const ScenarioDocument& document) { documentSeen = &document; }
    void Notice(DocumentChanges changes) {
        // The state is sampled while the notice is being delivered. Read after the command, it
        // could not show whether the projection was already there when listeners were told.
        if (changes.Has(DocumentPart::Replaced)) {
            log.push_back("replaced");
            projectedAtReplace = !documentSeen->Result().PopulationTotals.empty();
            untitledAtReplace = documentSeen->Untitled();
            states = documentSeen->Data().Header.StateCount;
        }
        // Tested separately from the replacement, as one notice can carry both parts and a save
        // can change the file name alone.
        if (changes.Has(DocumentPart::FileState))
            caption = ScenarioCaption(documentSeen->Data().Header.FileName);
    }

    const ScenarioDocument* documentSeen = nullptr;
    QString caption;
    std::vector<std::string> log;
    std::vector<std::string> progress;
    bool projectedAtReplace = false;
    bool untitledAtReplace = false;
    // State count at the last replacement; it tells the examples apart, 1 for one-state.roz and 4
    // for four-regions.roz.
    int states = 0;
};

class ScenarioCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The host needs its document before the subscription can bring it a notice.
        host.Listen(document);
        document.Subscribe([this](DocumentChanges changes) { host.Notice(changes); });
        ASSERT_TRUE(dir.isValid());
    }
    QString Temp(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // A New dialog that makes a one-state scenario from the example.
    void InstallNewDialog(bool confirm) {
        // Replaces the New dialog. The copy flag is recorded before the confirm check, so a
        // cancelled dialog also counts as reached, and on cancel the passed scenario is left
        // untouched.
        commands.SetNewScenarioRunner([this, confirm](QWidget*, Scenario& s, bool copy) {
            dialogCopyChoices.push_back(copy);
            if (!confirm)
                return false;
            Scenario fresh;
            EXPECT_TRUE(ReadScenarioFile(kExamples + "one-state.roz", fresh).Ok);
            // The reader leaves the example's path in a scenario it loads; with this name instead,
            // the document counts as untitled and a later Save has to ask for a file.
            fresh.Header.FileName = kUntitledFileName;
            s = fresh;
            return true;
        });
    }
    // Queues only the file. If the current scenario is changed or untitled, the answer to the save
    // question must be queued by the test beforehand.
    void OpenExample(const char* name) {
        prompts.ChooseFile(QString::fromStdString(kExamples + name));
        commands.Open();
    }

    ScriptedPrompts prompts;
    ScenarioDocument document;
    // Bound once and read after later commands, so it shows whatever scenario the document holds
    // at that time.
    const Scenario& scenario = document.Data();
    RecordingHost host;
    // Works on the document and host above, so it is declared after them and destroyed before
    // them.
    ScenarioCommands commands{document, host, {}};
    QTemporaryDir dir;
    std::vector<bool> dialogCopyChoices;
};

TEST_F(ScenarioCommandsTest, OpenReadsActivatesAndSetsTheCaption) {
    OpenExample("four-regions.roz");
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(prompts.openRequests.size(), 1u);
    EXPECT_EQ(prompts.openRequests[0].Title, "Open ROZ Projection");
    EXPECT_TRUE(prompts.openRequests[0].Filter.startsWith("ROZ Project Files (*.roz *.ROZ)"));
    EXPECT_EQ(host.caption,
              QString::fromStdString("ROZ Population Module [" + kExamples + "four-regions.roz]"));
    // The window repaints before the read; one notice after the projection.
    const std::vector<std::string> order = {"repaint", "replaced"};
    EXPECT_EQ(host.log, order);
    EXPECT_TRUE(host.projectedAtReplace);
    EXPECT_EQ(host.states, 4);
    EXPECT_FALSE(commands.SaveQuestionDue());
    EXPECT_FALSE(host.progress.empty());
    // No override cursor may remain after the command, or the application would keep showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ScenarioCommandsTest, FilterMatchesTheExtensionInAnyCase) {
    OpenExample("four-regions.roz");
    const QString filter = prompts.openRequests[0].Filter;
    // Takes the text between the first pair of brackets, here "*.roz *.ROZ", which is split at the
    // space into name filters below.
    const QString pattern = filter.section('(', 1, 1).section(')', 0, 0);
    for (const char* name : {"a.roz", "b.ROZ", "c.Roz", "d.txt", "e.roz.bak"}) {
        QFile f(Temp(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // QDir compares name filters without regard to case unless told otherwise, so c.Roz is found
    // as well; e.roz.bak is not, as the pattern must match the whole name.
    const QStringList matched = QDir(dir.path()).entryList(pattern.split(' '), QDir::Files, QDir::Name);
    EXPECT_EQ(matched, (QStringList{"a.roz", "b.ROZ", "c.Roz"}));
}

TEST_F(ScenarioCommandsTest, EveryOpenStartsANewHistory) {
    OpenExample("one-state.roz");
    EXPECT_EQ(host.states, 1);
    // The edit gives the document an undo step and makes the save question due, which the next
    // open has to get past.
    document.Apply(MakeStoryEdit("Edited"));
    ASSERT_TRUE(document.CanUndo());
    prompts.Answer(PromptAnswer::Discard);  // the save question
    OpenExample("four-regions.roz");
    EXPECT_EQ(host.states, 4);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Changed());
}

TEST_F(ScenarioCommandsTest, CancelledOpenChangesNothing) {
    OpenExample("four-regions.roz");
    host.log.clear();
    prompts.ChooseFile(std::nullopt);
    commands.Open();
    // Not even a repaint is logged: the window is repainted only once a file has been chosen.
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ScenarioCommandsTest, UnreadableFileShowsTheReadersMessageAndKeepsTheScenario) {
    OpenExample("four-regions.roz");
    const std::string before = scenario.Header.FileName;
    host.log.clear();
    const QString bad = Temp("bad.roz");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a scenario\r\n");
    f.close();
    prompts.ChooseFile(bad);
    prompts.Answer(PromptAnswer::Ok);
    commands.Open();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Open Projection");
    // Lines within a message are separated by carriage returns; the last one carries the reader's
    // own reason.
    EXPECT_EQ(
        prompts.messages[0].Text,
        "File not found or\rdataformat is not valid!\rline 1 does not name the file type (\"ROZ PROJECTION "
        "FILE\")");
    EXPECT_EQ(prompts.messages[0].Icon, PromptIcon::Exclamation);
    EXPECT_EQ(scenario.Header.FileName, before);
    // The repaint comes before the read and so is logged even for a bad file, but no replacement
    // follows it.
    EXPECT_EQ(host.log, std::vector<std::string>{"repaint"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ScenarioCommandsTest, SaveQuestionIsDueOnlyForChangedOrUntitled) {
    EXPECT_TRUE(commands.MayClose());  // no scenario
    OpenExample("four-regions.roz");
    EXPECT_TRUE(commands.MayClose());  // saved: nothing asked
    EXPECT_TRUE(prompts.messages.empty());
    document.MarkEdited();
    prompts.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(commands.MayClose());
    ASSERT_EQ(prompts.messages.size(), 1u);
    // Its own title (not the file dialog's), the question with the file
    // named below it, and "&Save", "&Discard" and "Cancel".
    EXPECT_EQ(prompts.messages[0].Title, "Unsaved Changes");
    EXPECT_EQ(prompts.messages[0].Text, "Current ROZ Population Projection\rhas been changed! Save?\r\r" +
                                            QString::fromStdString(scenario.Header.FileName));
    EXPECT_EQ(prompts.messages[0].Buttons, PromptButtons::SaveDiscardCancel);
    EXPECT_EQ(prompts.messages[0].Icon, PromptIcon::Exclamation);
    // The refused close left the document changed, so the question comes again; Discard then
    // permits closing without a save.
    prompts.Answer(PromptAnswer::Discard);
    EXPECT_TRUE(commands.MayClose());
}

TEST_F(ScenarioCommandsTest, NewWithoutAScenarioAsksNoCopyQuestion) {
    InstallNewDialog(true);
    commands.New();
    EXPECT_TRUE(prompts.messages.empty());
    // With nothing to copy from, the dialog is opened directly and told not to copy.
    EXPECT_EQ(dialogCopyChoices, std::vector<bool>{false});
    EXPECT_TRUE(document.Untitled());
    // A new scenario is untitled but not changed, so it is the missing name that makes the save
    // question due.
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(host.untitledAtReplace);
    EXPECT_EQ(host.states, 1);
    EXPECT_EQ(host.caption, "ROZ Population Module [noname.roz]");
}

TEST_F(ScenarioCommandsTest, NewAsksTheCopyQuestionOverAScenario) {
    OpenExample("four-regions.roz");
    InstallNewDialog(true);
    const struct {
        PromptAnswer answer;
        // One entry for each time the dialog is reached: Yes passes true, No passes false, and
        // Cancel stops before the dialog, leaving the list empty.
        std::vector<bool> choices;
    } cases[] = {{PromptAnswer::Yes, {true}}, {PromptAnswer::No, {false}}, {PromptAnswer::Cancel, {}}};
    for (const auto& c : cases) {
        document.MarkSaved();  // the previous New left an untitled scenario
        OpenExample("four-regions.roz");
        dialogCopyChoices.clear();
        // Cleared so that the count below covers only this round's copy question.
        prompts.messages.clear();
        prompts.Answer(c.answer);
        commands.New();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].Title, "New ROZ Projection");
        EXPECT_EQ(prompts.messages[0].Text,
                  "Do you want to copy all parameters from the\rcurrent projection into the new one?");
        EXPECT_EQ(dialogCopyChoices, c.choices);
    }
}

TEST_F(ScenarioCommandsTest, CancelledNewDialogLeavesTheScenario) {
    OpenExample("four-regions.roz");
    InstallNewDialog(false);
    host.log.clear();
    // No answers the copy question, so the command gets as far as the dialog, and it is the dialog
    // that cancels.
    prompts.Answer(PromptAnswer::No);
    commands.New();
    EXPECT_TRUE(host.log.empty());
    EXPECT_FALSE(document.Untitled());
    EXPECT_EQ(scenario.Header.StateCount, 4);
}

TEST_F(ScenarioCommandsTest, SaveOnAnUntitledScenarioLeadsToSaveAs) {
    InstallNewDialog(true);
    commands.New();
    ASSERT_TRUE(document.Untitled());
    // During Exit a cancelled Save As keeps the window open.
    prompts.Answer(PromptAnswer::Save);
    prompts.ChooseFile(std::nullopt);
    EXPECT_FALSE(commands.MayClose());
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].Title, "Save ROZ Scenario As...");
    EXPECT_EQ(prompts.saveRequests[0].DefaultSuffix, "roz");
    EXPECT_TRUE(prompts.saveRequests[0].ConfirmOverwrite);
    // Tells that the requested save did not happen, which is what keeps the window open.
    EXPECT_TRUE(commands.SaveCancelled());
    EXPECT_TRUE(document.Untitled());
    // During Open and New a cancelled Save As cancels the whole command: the
    // unsaved scenario stays as it was.
    const int states = scenario.Header.StateCount;
    // Each command gets just one answer and one cancelled file choice. If Open went on, it would
    // record an open request; if New went on, it would add a second copy choice.
    prompts.Answer(PromptAnswer::Save);
    prompts.ChooseFile(std::nullopt);
    commands.Open();
    prompts.Answer(PromptAnswer::Save);
    prompts.ChooseFile(std::nullopt);
    commands.New();
    EXPECT_TRUE(prompts.openRequests.empty());
    EXPECT_EQ(dialogCopyChoices.size(), 1u);  // only the first New reached the dialog
    EXPECT_EQ(scenario.Header.StateCount, states);
    EXPECT_TRUE(document.Untitled());
    EXPECT_TRUE(prompts.AllUsed());
}

TEST_F(ScenarioCommandsTest, SaveAsWritesAndSetsTheCaption) {
    InstallNewDialog(true);
    commands.New();
    const QString target = Temp("mine.roz");
    prompts.Answer(PromptAnswer::Save);
    prompts.ChooseFile(target);
    EXPECT_TRUE(commands.MayClose());
    // The caption follows from the document's file state notice; the command is not asked for it.
    EXPECT_EQ(host.caption, "ROZ Population Module [" + target + "]");
    EXPECT_FALSE(document.Untitled());
    EXPECT_FALSE(document.Changed());
    EXPECT_FALSE(commands.SaveCancelled());
    Scenario back;
    EXPECT_TRUE(ReadScenarioFile(target.toStdString(), back).Ok);
    EXPECT_EQ(back.Header.StateCount, 1);
    // A plain Save now writes to the same file without a dialog.
    document.MarkEdited();
    commands.Save();
    EXPECT_FALSE(document.Changed());
    // Still the one request from the Save As above, so the plain Save did not open a dialog.
    EXPECT_EQ(prompts.saveRequests.size(), 1u);
}

TEST_F(ScenarioCommandsTest, FailedSaveKeepsTheScenarioUnsavedAndTheWindowOpen) {
    OpenExample("four-regions.roz");
    document.MarkEdited();
    // The document has a name, so Save goes straight to this path and fails because the folder
    // does not exist.
    document.SetFileName(Temp("no-such-folder/x.roz").toStdString());
    prompts.Answer(PromptAnswer::Save);  // the save question
    prompts.Answer(PromptAnswer::Ok);    // the writer's message
    EXPECT_FALSE(commands.MayClose());
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].Title, "Save ROZ Population Projection");
    EXPECT_EQ(prompts.messages[1].Text,
              "Cannot write to file!\rDisk may be full!\rNo such file or directory");
    EXPECT_TRUE(document.Changed());
    // Set for a failed write as well as for a cancelled dialog; either way the scenario is not on
    // disk.
    EXPECT_TRUE(commands.SaveCancelled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A writable file in a write-protected folder can only be overwritten in
// place, which an interruption could damage: Save asks first; No keeps the
// old file and the scenario unsaved, Yes rewrites it. (As an ordinary user
// in a child process: root may write into any folder.)
TEST_F(ScenarioCommandsTest, OverwritingInPlaceAsksFirst) {
    OpenExample("four-regions.roz");
    const QString folder = Temp("protected");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + "/open.roz").toStdString();
    // The old file has to be created before the folder loses its write permission further down.
    ASSERT_TRUE(WriteFileAtomically(path, "old content").Ok);
    ::chmod(path.c_str(), 0666);
    // The file itself is writable for the child's user, and the temporary directory is opened for
    // passage, while the folder at 0555 lets no new file be created in it. That leaves rewriting
    // in place as the only way to save.
    test::GiveToUnprivileged(path);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    ::chmod(folder.toLocal8Bit().constData(), 0555);
    document.SetFileName(path);
    document.MarkEdited();
    const auto content = [&] {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    };
    // What the child changes in the prompts and the document stays in the child. It therefore
    // returns its finding as text, and the parent makes the one expectation.
    const std::string report = test::RunInChild([&]() -> std::string {
        prompts.Answer(PromptAnswer::No);
        commands.Save();
        if (prompts.messages.size() != 1)
            return "asked " + std::to_string(prompts.messages.size()) + " questions, not 1";
        const auto& question = prompts.messages[0];
        if (question.Title != "Save ROZ Population Projection" || question.Text != kInPlaceQuestion ||
            question.Buttons != PromptButtons::YesNo)
            return "the question: " + question.Title.toStdString() + ": " + question.Text.toStdString();
        // A No counts as a cancelled save: the content, the changed flag and the cancel flag are
        // checked together.
        if (content() != "old content" || !document.Changed() || !commands.SaveCancelled())
            return "No did not keep the old file and the unsaved scenario";
        // The earlier No is not remembered, so the second Save asks again and brings the total to
        // two messages.
        prompts.Answer(PromptAnswer::Yes);
        commands.Save();
        if (content() != ScenarioFileText(scenario) || document.Changed() || commands.SaveCancelled())
            return "Yes did not rewrite the file";
        return prompts.messages.size() == 2 ? "" : "a message after the rewrite";
    });
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    // The folder is writable again by now, so that the temporary directory can be removed with its
    // contents.
    EXPECT_EQ(report, "");
}

// Export Indicators follows the same rule: a file that can only be
// rewritten in place is rewritten only after a Yes; a failed write names
// the command and the reason.
TEST_F(ScenarioCommandsTest, ExportingIndicatorsInPlaceAsksFirst) {
    OpenExample("four-regions.roz");
    ProjectionComponents components;
    // The projection runs on a copy, which leaves the document's scenario alone and later serves
    // to work out the expected file text.
    Scenario projected = scenario;
    ProjectionResult projectedResult = ProjectScenario(projected, &components);
    const IndicatorTable table = ComputeIndicatorTable(projected, projectedResult, components);

    prompts.ChooseFile(Temp("no-such-folder/x.csv"));
    commands.ExportIndicators(table);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Export Indicators");
    EXPECT_TRUE(prompts.messages[0].Text.startsWith("Cannot write to file!"))
        << prompts.messages[0].Text.toStdString();
    // The child starts with the messages collected so far, so the failed export's message must go
    // before it counts its questions.
    prompts.messages.clear();

    const QString folder = Temp("protected-indicators");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + "/indicators.csv").toStdString();
    ASSERT_TRUE(WriteFileAtomically(path, "old content").Ok);
    ::chmod(path.c_str(), 0666);
    test::GiveToUnprivileged(path);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    ::chmod(folder.toLocal8Bit().constData(), 0555);
    const auto content = [&] {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    };
    const std::string report = test::RunInChild([&]() -> std::string {
        prompts.ChooseFile(QString::fromStdString(path));
        prompts.Answer(PromptAnswer::No);
        commands.ExportIndicators(table);
        if (prompts.messages.size() != 1)
            return "asked " + std::to_string(prompts.messages.size()) + " questions, not 1";
        const auto& question = prompts.messages[0];
        if (question.Title != "Export Indicators" || question.Text != kInPlaceQuestion ||
            question.Buttons != PromptButtons::YesNo)
            return "the question: " + question.Title.toStdString() + ": " + question.Text.toStdString();
        if (content() != "old content")
            return "No did not keep the old file";
        // Unlike Save, every export asks for its file, so the path is queued again before the
        // second answer.
        prompts.ChooseFile(QString::fromStdString(path));
        prompts.Answer(PromptAnswer::Yes);
        commands.ExportIndicators(table);
        if (content() != IndicatorsFileText(projected, table))
            return "Yes did not rewrite the file";
        return prompts.messages.size() == 2 ? "" : "a message after the rewrite";
    });
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    EXPECT_EQ(report, "");
}

TEST_F(ScenarioCommandsTest, AFailedWriteOnTheSaveQuestionStopsOpenAndNew) {
    OpenExample("four-regions.roz");
    ScenarioPresentation edited = PresentationOf(scenario);
    edited.LargeHeader = "edited";
    // A real edit is used here, so the header text can prove below that neither command replaced
    // the scenario.
    ASSERT_TRUE(document.Apply(MakePresentationEdit(edited)));
    document.SetFileName(Temp("no-such-folder/x.roz").toStdString());
    InstallNewDialog(true);
    // First Open, then New. The failed save leaves the document changed, so the second round meets
    // the same question and takes another pair of answers.
    for (int command = 0; command < 2; ++command) {
        prompts.messages.clear();
        prompts.Answer(PromptAnswer::Save);  // the save question
        prompts.Answer(PromptAnswer::Ok);    // the writer's message
        if (command == 0)
            commands.Open();
        else
            commands.New();
        EXPECT_EQ(prompts.messages.size(), 2u);
        // The single request is the one from opening the example at the start.
        EXPECT_TRUE(prompts.openRequests.size() == 1u) << "no open dialog after the failed save";
        EXPECT_TRUE(dialogCopyChoices.empty()) << "no New dialog after the failed save";
        EXPECT_EQ(scenario.Header.LargeHeader, "edited");
        EXPECT_TRUE(document.Changed());
        EXPECT_TRUE(commands.SaveCancelled());
    }
    EXPECT_TRUE(prompts.AllUsed());
}

TEST_F(ScenarioCommandsTest, FailedResultsExportShowsTheReason) {
    OpenExample("four-regions.roz");
    prompts.ChooseFile(Temp("no-such-folder/results.csv"));
    prompts.Answer(PromptAnswer::Ok);  // the writer's message
    commands.SaveResults();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Save ROZ Projection Results");
    EXPECT_EQ(prompts.messages[0].Text,
              "Cannot write to file!\rDisk may be full!\rNo such file or directory");
    EXPECT_EQ(prompts.messages[0].Icon, PromptIcon::Exclamation);
    EXPECT_TRUE(prompts.AllUsed());
}

TEST_F(ScenarioCommandsTest, SaveResultsProposesTheScenariosNameAndWrites) {
    OpenExample("four-regions.roz");
    const QString target = Temp("results.csv");
    prompts.ChooseFile(target);
    commands.SaveResults();
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].Title, "Save ROZ Projection Results");
    EXPECT_EQ(prompts.saveRequests[0].DefaultSuffix, "csv");
    // The proposal is the scenario's own path with its extension changed from roz to csv.
    EXPECT_TRUE(prompts.saveRequests[0].ProposedPath.endsWith("examples/four-regions.csv"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("ROZ Population Projections Results ("));
    // Cancelled: nothing is written and nothing asked.
    prompts.ChooseFile(std::nullopt);
    commands.SaveResults();
    EXPECT_TRUE(prompts.messages.empty());
    // Exporting results is not a save of the scenario and leaves its changed flag as it was.
    EXPECT_FALSE(document.Changed());
}

}  // namespace
}  // namespace roz
