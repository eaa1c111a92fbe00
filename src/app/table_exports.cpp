/*
 * Describes the life table and event exports as rows for the export command. Building a row only
 * fixes its titles, filter and proposed name; the data is taken from the document when Write is
 * called. Each row refers to the document and must not outlive it.
 */
#include "table_exports.h"

#include "events_file.h"
#include "life_table_file.h"

namespace roz {

namespace {

constexpr const char* kTableFilter = "CSV files (*.csv *.CSV);;All Files (*)";

}  // namespace

ExportRow LifeTablesExport(const ScenarioDocument& document) {
    ExportRow row{ExportKind::LifeTables, QStringLiteral("Export Life Tables"), QLatin1String(kTableFilter),
                  QStringLiteral("csv"), ProposedLifeTablesFileName(document.Data().Header.FileName)};
    row.Write = [&document](const std::string& path, const QString&, InPlaceRewrite inPlace, std::string&) {
        return ExportLifeTables(path, document.Data(), nullptr, inPlace);
    };
    return row;
}

ExportRow EventsExport(const ScenarioDocument& document) {
    ExportRow row{ExportKind::Events, QStringLiteral("Export Events"), QLatin1String(kTableFilter),
                  QStringLiteral("csv"), ProposedEventsFileName(document.Data().Header.FileName)};
    row.Write = [&document](const std::string& path, const QString&, InPlaceRewrite inPlace, std::string&) {
        // The whole text is made in memory before the file is touched, from the scenario together
        // with the document's components.
        return WriteFileAtomically(path, EventsFileText(document.Data(), document.Components()), nullptr,
                                   inPlace);
    };
    return row;
}

}  // namespace roz
