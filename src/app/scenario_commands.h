#pragma once
// The scenario commands of the File menu: New, Open, Save, Save As, the
// question asked before unsaved work is dropped and the close-down question.
// A read or created scenario replaces the document's (which projects it and
// tells its listeners); the window follows the document's notice. Every
// question and file dialog goes through CurrentPrompts().

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export_command.h"
#include "file_messages.h"
#include "indicator_table.h"
#include "new_scenario_runner.h"
#include "prompts.h"
#include "scenario_document.h"

class QWidget;

namespace roz {

inline constexpr const char* kProgramCaption = "ROZ Population Module";

// "ROZ Population Module [path]".
QString ScenarioCaption(const std::string& fileName);
// The window's title: the caption with Qt's mark of unsaved changes, "[*]",
// at its end.
QString WindowTitle(const std::string& fileName);

class ScenarioCommandsHost {
  public:
    virtual ~ScenarioCommandsHost() = default;
    virtual QWidget* DialogParent() = 0;
    virtual void RepaintWindow() = 0;
    // The status panel during a read; the empty text hides it.
    virtual void ShowProgress(std::string_view text) = 0;
    // A command's report for the hint line (the file an export wrote).
    virtual void ShowReport(const QString& /*text*/) {}
};

// The rows of the exports of the scenario's own data: the projection's
// results as a ";"-separated file ("Save &Results..."), and the indicator
// table as the tidy file roz-cli indicators writes ("Export In&dicators...").
ExportRow ResultsExport(const ScenarioDocument& document);
ExportRow IndicatorsExport(const ScenarioDocument& document, const IndicatorTable& table);

class ScenarioCommands {
  public:
    // The New dialog runs through runNewScenario (RunNewScenarioDialog in the
    // window; tests pass their own).
    ScenarioCommands(ScenarioDocument& document, ScenarioCommandsHost& host, NewScenarioRunner runNewScenario)
        : document_(document),
          host_(host),
          newDialog_(std::move(runNewScenario)),
          exports_([this] { return host_.DialogParent(); },
                   [this](const QString& text) { host_.ShowReport(text); }) {}

    // Replaces the New dialog: the seam through which tests answer it.
    void SetNewScenarioRunner(NewScenarioRunner runNewScenario) { newDialog_ = std::move(runNewScenario); }

    bool HasScenario() const { return document_.HasScenario(); }
    bool SaveQuestionDue() const { return document_.SaveQuestionDue(); }
    // The last save did not end with a written file: the user cancelled its
    // dialog or the file could not be written.
    bool SaveCancelled() const { return saveCancelled_; }

    void New();
    void Open();
    // Open without the dialog (the command line): the read and activation.
    bool OpenPath(const std::string& path);
    // "Compare &With...": the scenario files chosen in the open dialog (one
    // or several) and read, which do not become the document; a file that
    // cannot be read is told (the reader's message) and left out. Empty when
    // cancelled. Each with its path.
    std::vector<std::pair<std::string, Scenario>> ReadReferences();
    void Save();
    void SaveAs();
    // "Save &Results..." and "Export In&dicators...": their rows run by
    // the window's one export command.
    void SaveResults();
    void ExportIndicators(const IndicatorTable& table);
    // Runs an export row for the open scenario (nothing without one).
    std::optional<std::string> Export(const ExportRow& row);
    // The close-down question; true when the window may close.
    bool MayClose();

    // Folder proposed by the file dialogs (the working directory).
    void SetDialogFolder(const QString& folder) {
        dialogFolder_ = folder;
        exports_.SetWorkingFolder(folder);
    }

  private:
    // The save question of New, Open and Exit: the answer, after the save
    // when the user chose "&Save".
    PromptAnswer AskToSave();
    // The save question of New and Open; false when the user cancelled.
    bool AskSaveBeforeReplacing();
    void ReportFailure(FileCommand command, const FileResult& result);
    bool WriteTo(const std::string& path);
    QString ProposedFolder() const;

    ScenarioDocument& document_;
    ScenarioCommandsHost& host_;
    NewScenarioRunner newDialog_;
    ExportCommand exports_;
    QString dialogFolder_;
    bool saveCancelled_ = false;
};

}  // namespace roz
