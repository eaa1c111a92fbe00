#pragma once
// The data-table commands of the File menu. "Import Data..." reads a tidy
// inputs table into the open scenario as one step of its history, "Import
// Data", holding only the arrays the table named cells of; a refused table
// changes nothing and its reasons are shown, one a line. "Export Data..."
// writes the inputs table or the results table of the last projection,
// whichever file type the save dialog was left at, through the atomic file
// writer. Every dialog and message goes through CurrentPrompts().

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "export_command.h"
#include "scenario_document.h"

class QWidget;

namespace roz {

inline constexpr const char* kImportDataTitle = "Import Data";
inline constexpr const char* kImportDataFilter = "Data tables (*.csv *.tsv *.txt);;All Files (*)";
inline constexpr const char* kExportDataTitle = "Export Data";
inline constexpr const char* kInputDataType = "Input data (*.csv)";
inline constexpr const char* kResultsDataType = "Results data (*.csv)";

enum class DataTable { Inputs, Results };

// A table up to this size is imported on the window's thread under the wait
// cursor (well under a second's work); a larger one on a thread of its own,
// with a progress bar and "Cancel".
inline constexpr std::uint64_t kQuickImportBytes = std::uint64_t(16) << 20;

// The table a file type of the export's save dialog writes (by its name,
// with or without the patterns; the inputs for any other).
DataTable DataTableOfFileType(const QString& fileType);

// The scenario file's name without its extension, then "-data.csv":
// "/data/two.roz" gives "/data/two-data.csv".
std::string ProposedDataFileName(const std::string& scenarioFileName);

// The row of "E&xport Data...": the inputs table or the results table of
// the last projection, whichever file type the save dialog was left at.
ExportRow DataTableExport(const ScenarioDocument& document);

class DataCommands {
  public:
    explicit DataCommands(ScenarioDocument& document) : document_(document) {}

    // The open dialog, proposing `folder` (or that of the scenario file),
    // then ImportFile. Nothing without a scenario.
    std::optional<std::string> Import(QWidget* parent, const QString& folder);
    // Reads and imports the file: what came in ("1,344 values imported:
    // mortality 896, migration 448") when the table was accepted; nothing
    // when it could not be read or was refused, after the message, or was
    // cancelled. One of the UN's tables asks for its location when it
    // holds several, and for the state it fills when the scenario has
    // several (in the variant "Medium", the estimates for past years).
    std::optional<std::string> ImportFile(QWidget* parent, const std::string& path);
    // The size from which an import runs off the window's thread.
    void SetQuickImportBytes(std::uint64_t bytes) { quickImportBytes_ = bytes; }

    // The save dialog with both tables' file types and the write, as the
    // window's export command runs DataTableExport.
    void Export(QWidget* parent, const QString& folder);
    // Writes the table; false after the message when the file could not be
    // written.
    bool ExportFile(QWidget* parent, const std::string& path, DataTable table);

  private:
    QString ProposedFolder(const QString& folder) const;
    std::optional<std::string> ImportWpp(QWidget* parent, const std::string& path, const QString& name);

    ScenarioDocument& document_;
    std::uint64_t quickImportBytes_ = kQuickImportBytes;
};

}  // namespace roz
