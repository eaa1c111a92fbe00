/*
 * Runs the file commands on the one open document: each asks its questions through CurrentPrompts,
 * reads or writes a file, and changes the document only once the step before has succeeded or been
 * confirmed. New, Open and closing first settle unsaved changes, which leads through Save and
 * possibly SaveAs. These two report back through saveCancelled_, which they set on every path, so
 * it is meaningful right after a call. Reads go into a local scenario, and scenario writes share
 * WriteTo.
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

// Takes the title from the failure message of an empty result, so that the in-place question and a
// later failure message carry the same title.
QString TitleOf(FileCommand command) {
    return QString::fromStdString(FileFailureMessage(command, {}).Title);
}

constexpr const char* kSaveQuestionTitle = "Open ROZ Projection";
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
constexpr const char* kResultsDialogTitle = "Save ROZ Projection Results";
constexpr const char* kResultsFilter = "CSV files (*.csv *.CSV);;All Files (*)";

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

QString ScenarioCaption(const std::string& fileName) {
    // Both values go in with one arg call, so a file name that itself contains "%1" or "%2" is not
    // expanded again.
    return QStringLiteral("%1 [%2]").arg(QLatin1String(kProgramCaption), FromUtf8(fileName));
}

// Qt shows "[*]" in a window title as the modified marker, or as nothing while the window is
// unmodified. ScenarioCaption leaves it out, for places where Qt would not replace it.
QString WindowTitle(const std::string& fileName) {
    return ScenarioCaption(fileName) + QStringLiteral("[*]");
}

// The open scenario's own folder comes first, provided its name is absolute and the folder still
// exists; then dialogFolder_, then the process's current directory.
QString ScenarioCommands::ProposedFolder() const {
    if (HasScenario()) {
        const QFileInfo current(FromUtf8(document_.Data().Header.FileName));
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

// True means that the caller may replace the document. That covers nothing to save, a completed
// save, and the answer No, which gives up the changes.
bool ScenarioCommands::AskSaveBeforeReplacing() {
    if (!SaveQuestionDue())
        return true;
    const PromptAnswer answer =
        CurrentPrompts().Message(host_.DialogParent(), kSaveQuestionTitle, kSaveQuestionText,
                                 PromptIcon::Exclamation, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel)
        return false;
    if (answer == PromptAnswer::Yes) {
        // Save returns nothing; its outcome is read from saveCancelled_, which covers a failed
        // write as well as a cancelled dialog.
        Save();
        // The user asked to keep the changes: a save abandoned in its dialog,
        // or one that could not write the file (the writer has shown its
        // message), stops New and Open, so that nothing unsaved is replaced.
        if (saveCancelled_)
            return false;
    }
    return true;
}

// Each question can still stop the command: the save question, then the copy question (only with a
// scenario open), then the dialog. The document is replaced after the last of them.
void ScenarioCommands::New() {
    if (!AskSaveBeforeReplacing())
        return;
    bool copy = false;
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
    // A name is filled in when the dialog left none, so that the new document does not start with
    // an empty one.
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
    // Reading runs on this thread and holds up normal repainting, so the window is redrawn before
    // it starts.
    host_.RepaintWindow();
    OpenPath(path->toStdString());
}

// Does not ask about unsaved changes; Open does that before calling. The file is read into a local
// scenario, so a failed read reports its message, returns false and leaves the current document in
// place.
bool ScenarioCommands::OpenPath(const std::string& path) {
    FileResult read;
    Scenario scenario;
    {
        // The inner scope takes the wait cursor away before ReportFailure can put up its message
        // box.
        WaitCursor wait;
        read = ReadScenarioFile(path, scenario, [this](std::string_view text) { host_.ShowProgress(text); });
        host_.ShowProgress({});
    }
    if (!read.Ok) {
        ReportFailure(FileCommand::OpenScenario, read);
        return false;
    }
    WaitCursor wait;
    document_.Replace(std::move(scenario), false);
    return true;
}

// Reads a second scenario without touching the document, so no save question is needed. The path
// is filled in as soon as a file is chosen, even if reading it then fails; callers should use it
// only when a scenario comes back.
std::optional<Scenario> ScenarioCommands::ReadReference(std::string& path) {
    FileDialogRequest request;
    request.Title = QStringLiteral("Compare With");
    request.Filter = kOpenFilter;
    request.DefaultSuffix = QStringLiteral("roz");
    request.ProposedPath = ProposedFolder();
    request.ConfirmOverwrite = false;
    const std::optional<QString> chosen = CurrentPrompts().OpenFile(host_.DialogParent(), request);
    if (!chosen)
        return std::nullopt;
    host_.RepaintWindow();
    path = chosen->toStdString();
    Scenario scenario;
    FileResult read;
    {
        WaitCursor wait;
        read = ReadScenarioFile(path, scenario, [this](std::string_view text) { host_.ShowProgress(text); });
        host_.ShowProgress({});
    }
    if (!read.Ok) {
        ReportFailure(FileCommand::OpenScenario, read);
        return std::nullopt;
    }
    return scenario;
}
// True only when the file was written. An empty result returns false without a message, while a
// failed write is reported here, so callers need not report it again. Marking the document as
// saved is left to Save and SaveAs.
bool ScenarioCommands::WriteTo(const std::string& path) {
    const std::optional<FileResult> written = WriteAskingBeforeInPlace(
        host_.DialogParent(), TitleOf(FileCommand::SaveScenario),
        [&](InPlaceRewrite inPlace) { return WriteScenarioFile(path, document_.Data(), nullptr, inPlace); });
    if (!written)
        return false;
    if (!written->Ok)
        ReportFailure(FileCommand::SaveScenario, *written);
    return written->Ok;
}

void ScenarioCommands::Save() {
    // An untitled document has no file of its own yet, so SaveAs asks for one and sets
    // saveCancelled_ in place of the code below.
    if (document_.Untitled()) {
        SaveAs();
        return;
    }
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
    // Counts as not saved, which makes a pending New, Open or close stop as well.
    if (!path || path->isEmpty()) {
        saveCancelled_ = true;
        return;
    }
    // Set before writing, because WriteTo is given the path as read back from the document.
    document_.SetFileName(path->toStdString());
    const bool ok = WriteTo(document_.Data().Header.FileName);
    if (ok) {
        document_.MarkSaved();
        saveCancelled_ = false;
    } else {
        saveCancelled_ = true;
    }
}

// Exports the computed result rather than the scenario, so neither the saved state nor
// saveCancelled_ changes, whatever the outcome.
void ScenarioCommands::SaveResults() {
    if (!HasScenario())
        return;
    FileDialogRequest request;
    request.Title = kResultsDialogTitle;
    request.Filter = kResultsFilter;
    request.DefaultSuffix = QStringLiteral("csv");
    QString proposed = FromUtf8(ProposedResultsFileName(document_.Data().Header.FileName));
    // A bare file name would otherwise be resolved against the process's current directory instead
    // of the folder that the other dialogs propose.
    if (QFileInfo(proposed).isRelative())
        proposed = QDir(ProposedFolder()).filePath(proposed);
    request.ProposedPath = proposed;
    request.ConfirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(host_.DialogParent(), request);
    if (!path || path->isEmpty())
        return;
    const std::optional<FileResult> written = WriteAskingBeforeInPlace(
        host_.DialogParent(), TitleOf(FileCommand::SaveResults), [&](InPlaceRewrite inPlace) {
            return ExportResults(path->toStdString(), document_.Data(), document_.Result(), nullptr, inPlace);
        });
    if (written && !written->Ok)
        ReportFailure(FileCommand::SaveResults, *written);
}

// Stricter than AskSaveBeforeReplacing about unexpected answers: only No, or Yes followed by a
// completed save, lets the window close. Anything else keeps it open.
bool ScenarioCommands::MayClose() {
    if (!SaveQuestionDue())
        return true;
    const PromptAnswer answer =
        CurrentPrompts().Message(host_.DialogParent(), kSaveQuestionTitle, kSaveQuestionText,
                                 PromptIcon::Exclamation, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::No)
        return true;
    if (answer != PromptAnswer::Yes)
        return false;
    Save();
    return !saveCancelled_;
}

}  // namespace roz
