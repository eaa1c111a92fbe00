// "Export &Indicators...": the save dialog, then the file written through a
// temporary file; an existing file that can only be rewritten in place (a
// link, a file in a folder the program may not write to) is rewritten only
// after a question, as with the other saves.

#include <QDir>
#include <QFileInfo>

#include "in_place_write.h"
#include "indicators_file.h"
#include "prompts.h"
#include "scenario_commands.h"

namespace roz {

namespace {

constexpr const char* kIndicatorsDialogTitle = "Export Indicators";
constexpr const char* kIndicatorsFilter = "CSV files (*.csv *.CSV);;All Files (*)";

}  // namespace

void ScenarioCommands::ExportIndicators(const IndicatorTable& table) {
    if (!HasScenario())
        return;
    FileDialogRequest request;
    request.Title = QLatin1String(kIndicatorsDialogTitle);
    request.Filter = QLatin1String(kIndicatorsFilter);
    request.DefaultSuffix = QStringLiteral("csv");
    QString proposed = QString::fromStdString(ProposedIndicatorsFileName(document_.Data().Header.FileName));
    if (QFileInfo(proposed).isRelative())
        proposed = QDir(ProposedFolder()).filePath(proposed);
    request.ProposedPath = proposed;
    request.ConfirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(host_.DialogParent(), request);
    if (!path || path->isEmpty())
        return;
    const std::string file = path->toStdString();
    const std::optional<FileResult> written = WriteAskingBeforeInPlace(
        host_.DialogParent(), QLatin1String(kIndicatorsDialogTitle), [&](InPlaceRewrite inPlace) {
            return roz::ExportIndicators(file, document_.Data(), table, nullptr, inPlace);
        });
    if (written && !written->Ok)
        ReportFailure(FileCommand::ExportIndicators, *written);
}

}  // namespace roz
