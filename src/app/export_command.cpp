/*
 * Carries out one export, from proposing a path to reporting the written file. Run puts the path
 * from ProposedPath into the dialog request, passes the user's choice to the row's writer through
 * WriteAskingBeforeInPlace, and shows a message when the result is not Ok. Calls are linked by
 * lastFolder_: a successful Run sets it, and later proposals prefer it while that folder exists.
 */
#include "export_command.h"

#include <QDir>
#include <QFileInfo>

#include "file_messages.h"
#include "in_place_write.h"
#include "prompts.h"

namespace roz {

QString ExportCommand::ProposedPath(const ExportRow& row, const std::string& scenarioFileName) const {
    const QFileInfo proposed(QString::fromStdString(row.ProposedName));
    // Only the file name of the proposal survives here: "/a/run.csv" with "/b" as last folder
    // gives "/b/run.csv".
    if (!lastFolder_.isEmpty() && QDir(lastFolder_).exists())
        return QDir(lastFolder_).filePath(proposed.fileName());
    if (proposed.isAbsolute() && proposed.dir().exists())
        return proposed.filePath();
    const QFileInfo scenario(QString::fromStdString(scenarioFileName));
    if (scenario.isAbsolute() && scenario.dir().exists())
        return scenario.dir().filePath(proposed.fileName());
    const QString folder = workingFolder_.isEmpty() ? QDir::currentPath() : workingFolder_;
    return QDir(folder).filePath(proposed.fileName());
}

std::optional<std::string> ExportCommand::Run(const ExportRow& row, const std::string& scenarioFileName) {
    QWidget* parent = parent_();
    FileDialogRequest request;
    request.Title = row.Title;
    request.Filter = row.Filter;
    request.DefaultSuffix = row.Suffix;
    request.ProposedPath = ProposedPath(row, scenarioFileName);
    request.ConfirmOverwrite = true;
    std::optional<ChosenFile> chosen;
    if (row.ChooseFileType) {
        chosen = CurrentPrompts().SaveFileOfType(parent, request);
    } else if (const std::optional<QString> path = CurrentPrompts().SaveFile(parent, request)) {
        chosen = ChosenFile{*path, {}};
    }
    if (!chosen || chosen->Path.isEmpty())
        return std::nullopt;
    const std::string path = chosen->Path.toStdString();
    std::string error;
    const std::optional<FileResult> written =
        WriteAskingBeforeInPlace(parent, row.Title, [&](InPlaceRewrite inPlace) {
            // The writer can run a second time with in-place rewriting allowed, so text left by
            // the refused attempt must not be shown for the second.
            error.clear();
            return row.Write(path, chosen->FileType, inPlace, error);
        });
    if (!written)
        return std::nullopt;
    if (!written->Ok) {
        const QString text = QString::fromStdString(
            error.empty() ? FileFailureMessage(FileCommand::SaveResults, *written).Text : error);
        CurrentPrompts().Message(parent, row.Title, text, PromptIcon::Exclamation, PromptButtons::Ok);
        return std::nullopt;
    }
    // Reached only after a successful write, so a cancelled or failed export leaves the next
    // proposal's folder unchanged.
    const QFileInfo file(chosen->Path);
    lastFolder_ = file.absolutePath();
    if (report_)
        report_(QStringLiteral("%1: %2 written").arg(row.Title, file.fileName()));
    return path;
}

}  // namespace roz
