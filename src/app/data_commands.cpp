/*
 * Moves tables of values between files and the open scenario. An import is routed by IsWppFile: a
 * UN table is read whole and its location and state asked for, while other files go to
 * ImportDataFile, directly or through a DataImportJob, depending on size. Both routes finish
 * reading and checking before the single Apply at their end, so an earlier return leaves the
 * document untouched. An export turns the scenario or its last result into text and hands it to
 * WriteFileAtomically, through an ExportCommand row or from ExportFile.
 */
#include "data_commands.h"

#include <QDir>
#include <QFileInfo>

#include "atomic_file.h"
#include "data_import.h"
#include "data_import_edit.h"
#include "data_import_job.h"
#include "data_import_progress.h"
#include "data_tables.h"
#include "file_messages.h"
#include "in_place_write.h"
#include "number_text.h"
#include "prompts.h"
#include "wait_cursor.h"
#include "wpp_import.h"

namespace roz {

namespace {

constexpr const char* kWriteFailure = "Cannot write to file!\rDisk may be full!";

QString FromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

void Report(QWidget* parent, const char* title, const QString& text) {
    CurrentPrompts().Message(parent, QLatin1String(title), text, PromptIcon::Exclamation, PromptButtons::Ok);
}

// A table that could not be read, with the system's reason.
void ReportUnreadable(QWidget* parent, const QString& name, const FileResult& read) {
    QString message = QStringLiteral("%1 cannot be read.").arg(name);
    // The reason goes on a line of its own, and an empty one adds no blank line to the box.
    if (!read.Reason.empty())
        message += QLatin1Char('\r') + FromUtf8(read.Reason);
    Report(parent, kImportDataTitle, message);
}

// A refused table, its reasons in the box that scrolls.
void ReportRefused(QWidget* parent, const QString& name, const DataImport& import) {
    CurrentPrompts().LongMessage(parent, QLatin1String(kImportDataTitle),
                                 QStringLiteral("%1 was not imported: nothing has changed.").arg(name),
                                 FromUtf8(RefusalText(import)), PromptIcon::Exclamation);
}

}  // namespace

// The short name is the part before " (", so "Results data (*.csv)" and "Results data" both select
// the results. Only the short form is compared after trimming.
DataTable DataTableOfFileType(const QString& fileType) {
    const QString results = QLatin1String(kResultsDataType);
    const QString resultsName = results.left(results.indexOf(QStringLiteral(" (")));
    return fileType == results || fileType.trimmed() == resultsName ? DataTable::Results : DataTable::Inputs;
}

// A dot counts as the start of an extension only after the first character of the name itself.
// "/data.v1/two" therefore gives "/data.v1/two-data.csv", and "/data/.roz" keeps its whole name
// and gives "/data/.roz-data.csv".
std::string ProposedDataFileName(const std::string& scenarioFileName) {
    const std::size_t slash = scenarioFileName.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = scenarioFileName.rfind('.');
    const bool extension = dot != std::string::npos && dot > nameStart;
    return (extension ? scenarioFileName.substr(0, dot) : scenarioFileName) + "-data.csv";
}

// The scenario's own folder wins when its file name is absolute and the folder still exists; then
// comes the folder passed in, and the current directory when that is empty.
QString DataCommands::ProposedFolder(const QString& folder) const {
    const QFileInfo current(FromUtf8(document_.Data().Header.FileName));
    if (current.isAbsolute() && current.dir().exists())
        return current.dir().path();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

std::optional<std::string> DataCommands::Import(QWidget* parent, const QString& folder) {
    if (!document_.HasScenario())
        return std::nullopt;
    FileDialogRequest request;
    request.Title = QLatin1String(kImportDataTitle);
    request.Filter = QLatin1String(kImportDataFilter);
    request.DefaultSuffix = QStringLiteral("csv");
    request.ProposedPath = ProposedFolder(folder);
    // The file is only read, so there is nothing to overwrite and nothing to confirm.
    request.ConfirmOverwrite = false;
    const std::optional<QString> path = CurrentPrompts().OpenFile(parent, request);
    if (!path || path->isEmpty())
        return std::nullopt;
    return ImportFile(parent, path->toStdString());
}

std::optional<std::string> DataCommands::ImportFile(QWidget* parent, const std::string& path) {
    if (!document_.HasScenario())
        return std::nullopt;
    // The reasons name the file as the user knows it, without its folder.
    const QString name = QFileInfo(FromUtf8(path)).fileName();
    // This test comes before the size test, so a UN table is read on the calling thread whatever
    // its size.
    if (IsWppFile(path))
        return ImportWpp(parent, path, name);
    DataFileImport file;
    // The limit itself still counts as quick. QFileInfo gives size 0 for a missing file, so that
    // case comes here too and is reported from the read result below.
    if (QFileInfo(FromUtf8(path)).size() <= qint64(quickImportBytes_)) {
        WaitCursor wait;
        file = ImportDataFile(document_.Data(), path, name.toStdString());
    } else {
        // The job works on its own copy of the scenario. Leaving this block destroys it, which
        // cancels and joins its thread, so no reader is left running after a cancel.
        DataImportJob job(document_.Data(), path, name.toStdString());
        std::optional<DataFileImport> finished = WaitWithProgress(parent, job, name);
        if (!finished)
            return std::nullopt;  // cancelled: nothing has changed
        file = std::move(*finished);
    }
    const FileResult& read = file.Read;
    DataImport& import = file.Import;
    // A failed read is reported before the import is looked at, so the user sees the file's error
    // rather than complaints about a table that was never read.
    if (!read.Ok) {
        ReportUnreadable(parent, name, read);
        return std::nullopt;
    }
    if (!import.Ok()) {
        ReportRefused(parent, name, import);
        return std::nullopt;
    }
    // The text has to be made first, because the edit below takes the import's contents by move.
    const std::string imported = ImportedValuesText(import);
    WaitCursor wait;
    // A table of the values the scenario already holds is no step.
    document_.Apply(MakeDataImportEdit(std::move(import)));
    return imported;
}

std::optional<std::string> DataCommands::ImportWpp(QWidget* parent, const std::string& path,
                                                   const QString& name) {
    std::string text;
    {
        // The wait cursor is confined to this block so that it is gone before the questions that
        // follow.
        WaitCursor wait;
        const FileResult read = ReadDataFile(path, text);
        if (!read.Ok) {
            ReportUnreadable(parent, name, read);
            return std::nullopt;
        }
    }
    WppLocationPick pick;
    const std::vector<std::string> locations = WppLocationNames(text);
    // With one location or none there is no question, and pick.Location stays as it was
    // constructed.
    if (locations.size() > 1) {
        QStringList items;
        for (const std::string& location : locations)
            items << FromUtf8(location);
        const std::optional<int> chosen = CurrentPrompts().ChooseItem(
            parent, QLatin1String(kImportDataTitle),
            QStringLiteral("%1 holds the UN's tables of %2 locations. The location to import:")
                .arg(name)
                .arg(locations.size()),
            items);
        if (!chosen)
            return std::nullopt;
        // The items were added in the order of locations, so the chosen index serves for both
        // lists.
        pick.Location = locations[std::size_t(*chosen)];
    }
    const Scenario& scenario = document_.Data();
    int state = 0;
    // A scenario with a single state asks nothing and uses index 0.
    if (scenario.Dims().S > 1) {
        QStringList states;
        for (int s = 0; s < scenario.Dims().S; ++s)
            states << FromUtf8(StateName(scenario.Header, s));
        const std::optional<int> chosen = CurrentPrompts().ChooseItem(
            parent, QLatin1String(kImportDataTitle), QStringLiteral("The state the table fills:"), states);
        if (!chosen)
            return std::nullopt;
        state = *chosen;
    }
    // The pick names the state by its number counted from 1, so index 0 becomes "1".
    pick.State = FormatInteger(state + 1);
    WppRequest request;
    request.Picks.push_back(pick);
    WaitCursor wait;
    DataImport import = ImportWppTable(scenario, text, name.toStdString(), request);
    if (!import.Ok()) {
        ReportRefused(parent, name, import);
        return std::nullopt;
    }
    // As in ImportFile, the summary is taken before the import is moved away.
    const std::string imported = WppImportedText(import);
    document_.Apply(MakeDataImportEdit(std::move(import)));
    return imported;
}

ExportRow DataTableExport(const ScenarioDocument& document) {
    ExportRow row{
        ExportKind::Data, QLatin1String(kExportDataTitle),
        QStringLiteral("%1;;%2").arg(QLatin1String(kInputDataType), QLatin1String(kResultsDataType)),
        QStringLiteral("csv"), ProposedDataFileName(document.Data().Header.FileName)};
    row.ChooseFileType = true;
    // The lambda holds the document by reference, so the document must outlive the row. The
    // table's text is built when Write runs, from the values held at that moment.
    row.Write = [&document](const std::string& path, const QString& fileType, InPlaceRewrite inPlace,
                            std::string&) {
        const Scenario& scenario = document.Data();
        return WriteFileAtomically(path,
                                   DataTableOfFileType(fileType) == DataTable::Results
                                       ? ResultsTableText(scenario, document.Result())
                                       : InputsTableText(scenario),
                                   nullptr, inPlace);
    };
    return row;
}

void DataCommands::Export(QWidget* parent, const QString& folder) {
    if (!document_.HasScenario())
        return;
    ExportCommand exports([parent] { return parent; });
    exports.SetWorkingFolder(folder);
    exports.Run(DataTableExport(document_), document_.Data().Header.FileName);
}

bool DataCommands::ExportFile(QWidget* parent, const std::string& path, DataTable table) {
    if (!document_.HasScenario())
        return false;
    // An empty optional means no write result, and false is returned without a message; a failed
    // write gets the message with the system's reason.
    const std::optional<FileResult> written =
        WriteAskingBeforeInPlace(parent, QLatin1String(kExportDataTitle), [&](InPlaceRewrite inPlace) {
            const Scenario& scenario = document_.Data();
            return WriteFileAtomically(path,
                                       table == DataTable::Results
                                           ? ResultsTableText(scenario, document_.Result())
                                           : InputsTableText(scenario),
                                       nullptr, inPlace);
        });
    if (!written)
        return false;
    if (!written->Ok) {
        QString message = QLatin1String(kWriteFailure);
        if (!written->Reason.empty())
            message += QLatin1Char('\r') + FromUtf8(written->Reason);
        Report(parent, kExportDataTitle, message);
    }
    return written->Ok;
}

}  // namespace roz
