#pragma once
// Every export of the window as one command with a row per kind: Save
// Results, Export Chart, Export Data, Export Indicators, Export Uncertainty,
// Export Life Tables, Export Events, Export Report.
// A row says what is written (the file dialog's title, file types, suffix
// and proposed name, and the writer); the command does the rest the same way
// for every kind: the save dialog with the proposed file in the one folder
// rule, the in-place question when only an in-place rewrite is left, the
// atomic write, the message of a failure and the report on the hint line.
//
// The folder rule: the folder of the last file exported in this session,
// else the scenario file's folder, else the working directory.

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "atomic_file.h"
#include "file_result.h"

class QWidget;

namespace roz {

enum class ExportKind { Results, Chart, Data, Indicators, Uncertainty, LifeTables, Events, Report };

struct ExportRow {
    ExportKind Kind;
    QString Title;   // of the dialog, the in-place question and the messages
    QString Filter;  // the dialog's file types
    QString Suffix;  // without the dot
    // The proposed file (a name, or a path in the scenario's folder).
    std::string ProposedName;
    // The dialog asks for the file type too (Export Data's two tables).
    bool ChooseFileType = false;
    // Writes the file of the chosen type; on failure `error` may hold the
    // message to show in place of the one of the result.
    std::function<FileResult(const std::string& path, const QString& fileType, InPlaceRewrite inPlace,
                             std::string& error)>
        Write = {};
};

class ExportCommand {
  public:
    // Messages and dialogs open over `parent`; the reports go to `report`
    // (nothing when empty).
    explicit ExportCommand(std::function<QWidget*()> parent, std::function<void(const QString&)> report = {})
        : parent_(std::move(parent)), report_(std::move(report)) {}

    // The last folders of the rule: the working directory and the scenario
    // file's folder.
    void SetWorkingFolder(const QString& folder) { workingFolder_ = folder; }

    // The dialog, the question, the write and the report; the written path,
    // or nothing when cancelled, answered No or failed (after the message).
    std::optional<std::string> Run(const ExportRow& row, const std::string& scenarioFileName);
    // The proposed path of a row by the folder rule.
    QString ProposedPath(const ExportRow& row, const std::string& scenarioFileName) const;

  private:
    std::function<QWidget*()> parent_;
    std::function<void(const QString&)> report_;
    QString workingFolder_;
    QString lastFolder_;  // of the last file written in this session
};

}  // namespace roz
