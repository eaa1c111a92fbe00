/*
 * Carries out the commands that create, read, write and export the open scenario. New and Open
 * first settle unsaved work, then prepare a separate Scenario and hand it to the document in one
 * step, so a cancelled dialog or a failed read leaves the document as it was. Save and SaveAs
 * record in saveCancelled_ whether a file was written; the save questions read that flag straight
 * after the answer. Exports take another path: a row describes the file and how to write it, and
 * exports_ runs it.
 */
#include "scenario_commands.h"

#include <QDir>
#include <QFileInfo>

#include "in_place_write.h"
#include "prompts.h"
#include "results_export.h"
#include "scenario_file.h"
#include "wait_cursor.h"

namespace roz {

namespace {

QString TitleOf(FileCommand command) {
    // The empty result is enough because only the title is taken; an export or in-place question
    // thus carries the same title as the failure message of its command.
    return QString::fromStdString(FileFailureMessage(command, {}).Title);
}

constexpr const char* kSaveQuestionTitle = "Unsaved Changes";
constexpr const char* kSaveQuestionText = "Current ROZ Population Projection\rhas been changed! Save?";
constexpr const char* kCopyQuestionTitle = "New ROZ Projection";
constexpr const char* kCopyQuestionText =
    "Do you want to copy all parameters from the\rcurrent projection into the new one?";
constexpr const char* kOpenDialogTitle = "Open ROZ Projection";
constexpr const char* kSaveAsDialogTitle = "Save ROZ Scenario As...";
// Plain patterns that the dialog shows as they are and, when saving, takes
// the proposed extension from. Both cases match: files made on other systems
// are often called "*.ROZ".
constexpr const char* kOpenFilter = "ROZ Project Files (*.roz *.ROZ);;All Files (*)";
constexpr const char* kSaveAsFilter = "ROZ Project Files (*.roz *.ROZ);;All Files (*)";
constexpr const char* kResultsFilter = "CSV files (*.csv *.CSV);;All Files (*)";

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

QString ScenarioCaption(const std::string& fileName) {
    // Both values go in through one arg call, so a path that itself contains "%1" or "%2" is not
    // substituted a second time.
    return QStringLiteral("%1 [%2]").arg(QLatin1String(kProgramCaption), FromUtf8(fileName));
}

QString WindowTitle(const std::string& fileName) {
    // Qt shows the mark as an asterisk only while the window is flagged as modified and hides it
    // otherwise.
    return ScenarioCaption(fileName) + QStringLiteral("[*]");
}

QString ScenarioCommands::ProposedFolder() const {
    if (HasScenario()) {
        const QFileInfo current(FromUtf8(document_.Data().Header.FileName));
        // A bare name such as "noname.roz" is not absolute, and a folder may have been removed
        // since; both fall through to dialogFolder_, then to the current directory.
        if (current.isAbsolute() && current.dir().exists())
            return current.dir().path();
    }
    return dialogFolder_.isEmpty() ? QDir::currentPath() : dialogFolder_;
}

void ScenarioCommands::ReportFailure(FileCommand command, const FileResult& result) {
    const FileMessage message = FileFailureMessage(command, result);
    CurrentPrompts().Message(host_.DialogParent(), FromUtf8(message.Title), FromUtf8(message.Text),
                             PromptIcon::Exclamation, PromptButtons::Ok);
}

PromptAnswer ScenarioCommands::AskToSave() {
    // The file is named below the question; Cancel is the default, so that
    // a Return meant for a file dialog keeps everything as it is.
    const QString text =
        QStringLiteral("%1\r\r%2")
            .arg(QLatin1String(kSaveQuestionText), FromUtf8(document_.Data().Header.FileName));
    const PromptAnswer answer =
        CurrentPrompts().Message(host_.DialogParent(), kSaveQuestionTitle, text, PromptIcon::Exclamation,
                                 PromptButtons::SaveDiscardCancel);
    // The answer stays Save even when no file was written, so callers must check saveCancelled_ as
    // well before dropping anything.
    if (answer == PromptAnswer::Save)
        Save();
    return answer;
}

bool ScenarioCommands::AskSaveBeforeReplacing() {
    // An untitled scenario counts as unsaved too, so one just made by New brings up the question
    // even without an edit.
    if (!SaveQuestionDue())
        return true;
    const PromptAnswer answer = AskToSave();
    // The user asked to keep the changes: a save abandoned in its dialog,
    // or one that could not write the file (the writer has shown its
    // message), stops New and Open, so that nothing unsaved is replaced.
    return answer == PromptAnswer::Discard || (answer == PromptAnswer::Save && !saveCancelled_);
}

void ScenarioCommands::New() {
    if (!AskSaveBeforeReplacing())
        return;
    bool copy = false;
    // With no scenario open there is nothing to copy: the question is skipped and copy stays
    // false.
    if (HasScenario()) {
        const PromptAnswer answer =
            CurrentPrompts().Message(host_.DialogParent(), kCopyQuestionTitle, kCopyQuestionText,
                                     PromptIcon::Exclamation, PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return;
        copy = answer == PromptAnswer::Yes;
    }
    // The dialog works on a copy: cancelled, it leaves the document alone.
    Scenario fresh = document_.Data();
    if (!newDialog_(host_.DialogParent(), fresh, copy))
        return;
    // An empty name would make HasScenario() false for the scenario just made, so it gets the
    // untitled name before it is activated.
    if (fresh.Header.FileName.empty())
        fresh.Header.FileName = kUntitledFileName;
    WaitCursor wait;
    document_.Replace(std::move(fresh), true);
}

void ScenarioCommands::Open() {
    if (!AskSaveBeforeReplacing())
        return;
    FileDialogRequest request;
    request.Title = kOpenDialogTitle;
    request.Filter = kOpenFilter;
    request.DefaultSuffix = QStringLiteral("roz");
    request.ProposedPath = ProposedFolder();
    request.ConfirmOverwrite = false;
    const std::optional<QString> path = CurrentPrompts().OpenFile(host_.DialogParent(), request);
    if (!path)
        return;
    // The window is drawn again first, as the read that follows keeps the event loop from doing
    // it.
    host_.RepaintWindow();
    OpenPath(path->toStdString());
}

// Asks no save question itself: a caller that may have unsaved work settles it first, as Open
// does.
bool ScenarioCommands::OpenPath(const std::string& path) {
    FileResult read;
    Scenario scenario;
    {
        // The inner block ends the wait cursor before a failure message can wait for the user.
        WaitCursor wait;
        read = ReadScenarioFile(path, scenario, [this](std::string_view text) { host_.ShowProgress(text); });
        host_.ShowProgress({});
    }
    if (!read.Ok) {
        ReportFailure(FileCommand::OpenScenario, read);
        return false;
    }
    WaitCursor wait;
    // Reached only after a complete read, so a bad file never displaces the open scenario.
    document_.Replace(std::move(scenario), false);
    return true;
}

std::vector<std::pair<std::string, Scenario>> ScenarioCommands::ReadReferences() {
    FileDialogRequest request;
    request.Title = QStringLiteral("Compare With");
    request.Filter = kOpenFilter;
    request.DefaultSuffix = QStringLiteral("roz");
    request.ProposedPath = ProposedFolder();
    request.ConfirmOverwrite = false;
    const QStringList chosen = CurrentPrompts().OpenFiles(host_.DialogParent(), request);
    std::vector<std::pair<std::string, Scenario>> read;
    if (chosen.isEmpty())
        return read;
    host_.RepaintWindow();
    // Files are read one by one and fail one by one: of three chosen with the second unreadable,
    // one message appears and the first and third are returned in that order.
    for (const QString& file : chosen) {
        const std::string path = file.toStdString();
        // Declared inside the loop, so nothing of a failed read reaches the next file.
        Scenario scenario;
        FileResult result;
        {
            WaitCursor wait;
            result =
                ReadScenarioFile(path, scenario, [this](std::string_view text) { host_.ShowProgress(text); });
            host_.ShowProgress({});
        }
        if (!result.Ok)
            ReportFailure(FileCommand::OpenScenario, result);
        else
            read.emplace_back(path, std::move(scenario));
    }
    return read;
}
bool ScenarioCommands::WriteTo(const std::string& path) {
    const std::optional<FileResult> written = WriteAskingBeforeInPlace(
        host_.DialogParent(), TitleOf(FileCommand::SaveScenario),
        [&](InPlaceRewrite inPlace) { return WriteScenarioFile(path, document_.Data(), nullptr, inPlace); });
    // No result at all is not reported as a failure; the caller just learns that nothing was
    // written.
    if (!written)
        return false;
    if (!written->Ok)
        ReportFailure(FileCommand::SaveScenario, *written);
    return written->Ok;
}

void ScenarioCommands::Save() {
    // SaveAs sets saveCancelled_ on each of its paths, so nothing is left to do here after it.
    if (document_.Untitled()) {
        SaveAs();
        return;
    }
    // The document is marked saved only after a successful write; otherwise it still counts as
    // unsaved and the question comes again.
    if (WriteTo(document_.Data().Header.FileName)) {
        document_.MarkSaved();
        saveCancelled_ = false;
    } else {
        saveCancelled_ = true;
    }
}

void ScenarioCommands::SaveAs() {
    FileDialogRequest request;
    request.Title = kSaveAsDialogTitle;
    request.Filter = kSaveAsFilter;
    request.DefaultSuffix = QStringLiteral("roz");
    request.ProposedPath = ProposedFolder();
    request.ConfirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(host_.DialogParent(), request);
    // An empty path counts as a cancel. Setting the flag here is what stops a New, Open or close
    // that led to this dialog.
    if (!path || path->isEmpty()) {
        saveCancelled_ = true;
        return;
    }
    document_.SetFileName(path->toStdString());
    const bool ok = WriteTo(document_.Data().Header.FileName);
    if (ok) {
        // Clears the untitled state as well, so the next Save writes to this path without a
        // dialog.
        document_.MarkSaved();
        saveCancelled_ = false;
    } else {
        saveCancelled_ = true;
    }
}

ExportRow ResultsExport(const ScenarioDocument& document) {
    ExportRow row{ExportKind::Results, TitleOf(FileCommand::SaveResults), QLatin1String(kResultsFilter),
                  QStringLiteral("csv"), ProposedResultsFileName(document.Data().Header.FileName)};
    // The row holds a reference to the document, which must outlive it. Scenario and results are
    // read when the row is run, while the proposed name was fixed when it was built.
    row.Write = [&document](const std::string& path, const QString&, InPlaceRewrite inPlace, std::string&) {
        return ExportResults(path, document.Data(), document.Result(), nullptr, inPlace);
    };
    return row;
}

std::optional<std::string> ScenarioCommands::Export(const ExportRow& row) {
    if (!HasScenario())
        return std::nullopt;
    return exports_.Run(row, document_.Data().Header.FileName);
}

void ScenarioCommands::SaveResults() {
    Export(ResultsExport(document_));
}

bool ScenarioCommands::MayClose() {
    if (!SaveQuestionDue())
        return true;
    const PromptAnswer answer = AskToSave();
    // The same rule as for New and Open: choosing Save closes the window only if the file was
    // really written.
    return answer == PromptAnswer::Discard || (answer == PromptAnswer::Save && !saveCancelled_);
}

}  // namespace roz
