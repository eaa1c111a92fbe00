#include "scenario_commands.h"

#include <QDir>
#include <QFileInfo>

#include "prompts.h"
#include "results_export.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "wait_cursor.h"

namespace roz {

namespace {

constexpr const char* kSaveQuestionTitle = "Open ROZ Projection";
constexpr const char* kSaveQuestionText = "Current ROZ Population Projection\rhas been changed! Save?";
constexpr const char* kCopyQuestionTitle = "New ROZ Projection";
constexpr const char* kCopyQuestionText =
    "Do you want to copy all parameters from the\rcurrent projection into the new one?";
constexpr const char* kOpenDialogTitle = "Open ROZ Projection";
constexpr const char* kSaveAsDialogTitle = "Save ROZ Scenario As...";
// The extension is matched whatever its case: files made on other systems
// are often called "*.ROZ".
constexpr const char* kOpenFilter = "ROZ Project Files (*.[rR][oO][zZ]);;All Files (*)";
constexpr const char* kSaveAsFilter = "ROZ Project Files (*.[rR][oO][zZ]);;All Files (*)";
constexpr const char* kResultsDialogTitle = "Save ROZ Projection Results";
constexpr const char* kResultsFilter = "CSV (*.[cC][sS][vV]);;All Files (*)";

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

QString ScenarioCaption(const std::string& fileName) {
    return QStringLiteral("%1 [%2]").arg(QLatin1String(kProgramCaption), FromUtf8(fileName));
}

QString ScenarioCommands::ProposedFolder() const {
    if (HasScenario()) {
        const QFileInfo current(FromUtf8(scenario_.Header.FileName));
        if (current.isAbsolute() && current.dir().exists())
            return current.dir().path();
    }
    return dialogFolder_.isEmpty() ? QDir::currentPath() : dialogFolder_;
}

void ScenarioCommands::ReportFailure(FileCommand command, const FileResult& result) {
    const FileMessage message = FileFailureMessage(command, result);
    CurrentPrompts().Message(host_.DialogParent(), FromUtf8(message.title), FromUtf8(message.text),
                             PromptIcon::Exclamation, PromptButtons::Ok);
}

bool ScenarioCommands::AskSaveBeforeReplacing() {
    if (!SaveQuestionDue())
        return true;
    const PromptAnswer answer =
        CurrentPrompts().Message(host_.DialogParent(), kSaveQuestionTitle, kSaveQuestionText,
                                 PromptIcon::Exclamation, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel)
        return false;
    if (answer == PromptAnswer::Yes) {
        lastWriteFailed_ = false;
        Save();
        // A save the user abandoned in its dialog lets New and Open go on;
        // one that could not write the file stops them, so that the changes
        // the user asked to keep are not replaced unsaved (the writer has
        // shown its message).
        if (lastWriteFailed_)
            return false;
    }
    return true;
}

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
    if (!newDialog_)
        return;
    if (!newDialog_(host_.DialogParent(), scenario_, copy))
        return;
    if (scenario_.Header.FileName.empty())
        scenario_.Header.FileName = kUntitledFileName;
    Recalculate();
    // Set only now: Recalculate clears it.
    flags_.ScenarioUntitled = true;
    host_.SetTransitionsEnabled(scenario_.Header.StateCount != 1);
}

void ScenarioCommands::Open() {
    if (!AskSaveBeforeReplacing())
        return;
    FileDialogRequest request;
    request.title = kOpenDialogTitle;
    request.filter = kOpenFilter;
    request.defaultSuffix = QStringLiteral("roz");
    request.proposedPath = ProposedFolder();
    request.confirmOverwrite = false;
    const std::optional<QString> path = CurrentPrompts().OpenFile(host_.DialogParent(), request);
    if (!path)
        return;
    host_.RepaintWindow();
    OpenPath(path->toStdString());
}

bool ScenarioCommands::OpenPath(const std::string& path) {
    FileResult read;
    {
        WaitCursor wait;
        read = ReadScenarioFile(path, scenario_, [this](std::string_view text) { host_.ShowProgress(text); });
        host_.ShowProgress({});
    }
    if (!read.ok) {
        ReportFailure(FileCommand::OpenScenario, read);
        return false;
    }
    Recalculate();
    host_.SetTransitionsEnabled(scenario_.Header.StateCount != 1);
    return true;
}

bool ScenarioCommands::WriteTo(const std::string& path) {
    FileResult written;
    {
        WaitCursor wait;
        written = WriteScenarioFile(path, scenario_);
    }
    if (!written.ok)
        ReportFailure(FileCommand::SaveScenario, written);
    lastWriteFailed_ = !written.ok;
    return written.ok;
}

void ScenarioCommands::Save() {
    if (flags_.ScenarioUntitled) {
        SaveAs();
        return;
    }
    if (WriteTo(scenario_.Header.FileName)) {
        flags_.ScenarioUntitled = false;
        flags_.ScenarioChanged = false;
        flags_.SaveCancelled = false;
    } else {
        flags_.SaveCancelled = true;
    }
}

void ScenarioCommands::SaveAs() {
    FileDialogRequest request;
    request.title = kSaveAsDialogTitle;
    request.filter = kSaveAsFilter;
    request.defaultSuffix = QStringLiteral("roz");
    request.proposedPath = ProposedFolder();
    request.confirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(host_.DialogParent(), request);
    if (!path || path->isEmpty()) {
        flags_.SaveCancelled = true;
        return;
    }
    scenario_.Header.FileName = path->toStdString();
    const bool ok = WriteTo(scenario_.Header.FileName);
    host_.SetCaption(ScenarioCaption(scenario_.Header.FileName));
    if (ok) {
        flags_.ScenarioUntitled = false;
        flags_.ScenarioChanged = false;
        flags_.SaveCancelled = false;
    } else {
        flags_.SaveCancelled = true;
    }
}

void ScenarioCommands::SaveResults() {
    if (!HasScenario())
        return;
    FileDialogRequest request;
    request.title = kResultsDialogTitle;
    request.filter = kResultsFilter;
    request.defaultSuffix = QStringLiteral("csv");
    QString proposed = FromUtf8(ProposedResultsFileName(scenario_.Header.FileName));
    if (QFileInfo(proposed).isRelative())
        proposed = QDir(ProposedFolder()).filePath(proposed);
    request.proposedPath = proposed;
    request.confirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(host_.DialogParent(), request);
    if (!path || path->isEmpty())
        return;
    FileResult written;
    {
        WaitCursor wait;
        written = ExportResults(path->toStdString(), scenario_);
    }
    if (!written.ok)
        ReportFailure(FileCommand::SaveResults, written);
}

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
    return !flags_.SaveCancelled;
}

void ScenarioCommands::Recalculate() {
    WaitCursor wait;
    flags_.ScenarioUntitled = false;
    flags_.ScenarioChanged = false;
    host_.SetCaption(ScenarioCaption(scenario_.Header.FileName));
    host_.PrepareActivation();
    ProjectScenario(scenario_);
    host_.PresentActivation();
}

}  // namespace roz
