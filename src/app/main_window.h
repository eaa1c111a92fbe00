#pragma once
// The main window MainWindow: the program's only top-level window and the
// owner of the one open scenario. It carries the menus, the ten tool buttons,
// the presentation controls (years, state list), the parameter buttons, the
// hint line and the chart area in which the pyramid, the total population
// graph and the result table take turns.
//
// The window only wires menus and buttons to commands: the scenario commands
// live in ScenarioCommands, the display logic in ViewController, the charts
// and the table in ChartArea, the hint line in HintFilter. The controls are
// built and placed in main_window_layout.cpp.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "chart_files.h"
#include "chart_settings.h"
#include "curve_for_grid.h"
#include "data_commands.h"
#include "indicator_table.h"
#include "new_scenario_runner.h"
#include "parameter_kind.h"
#include "pyramid_extent.h"
#include "reference_comparison.h"
#include "scenario_commands.h"
#include "scenario_document.h"
#include "start_dialog.h"
#include "state_selection.h"
#include "uncertainty_display.h"
#include "view_controller.h"
#include "window_layout.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace roz {

class ChartArea;
class ChartPrinter;
class HintFilter;

class MainWindow : public QMainWindow, private ViewDisplay, private ScenarioCommandsHost {
    Q_OBJECT
  public:
    // runNewScenario shows the New dialog; tests may pass their own.
    explicit MainWindow(QWidget* parent = nullptr, NewScenarioRunner runNewScenario = {});
    ~MainWindow() override;

    // The start-up up to the start dialog: working directory, settings,
    // layout fitted to the screen, the window shown. The directory is the
    // current one unless given.
    void StartUp(const std::optional<QString>& workingDirectory = std::nullopt);
    // The start dialog, shown modally; its choice is then run.
    StartChoice RunStartDialog();
    void RunStartChoice(StartChoice choice);

    ScenarioDocument& Document() { return document_; }
    UncertaintyDisplay& Uncertainty() { return uncertainty_; }
    ScenarioCommands& Commands() { return commands_; }
    ViewController& View() { return view_; }
    const QString& WorkingDirectory() const { return workingDirectory_; }
    const ChartSettings& Settings() const { return settings_; }
    // The pyramid's automatic extent and extent label (graph settings,
    // printing), computed anew whenever the document's results change.
    const PyramidScale& Scale() const { return scale_; }
    // The indicators of the document's projection, computed anew whenever
    // its results change.
    const IndicatorTable& Indicators() const { return indicators_; }
    StateSelection Selection() const;
    // The value grid that the parameter editors open for typing a curve's
    // values (RunValueGridDialog; tests may put their own); without one,
    // "&Edit values" does nothing.
    void SetValueGridRunner(ValueGridRunner runner) { runValueGrid_ = std::move(runner); }
    // The one printer of the run (made at its first use).
    ChartPrinter& Printer();

    // ----- Command handlers (menus and buttons run these) -----
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileSaveResults();
    // The tidy data tables: an import as one undoable step, whose counts
    // the hint line then shows, and the export of the inputs or results.
    void OnFileImportData();
    void OnFileExportData();
    void OnFilePrint();
    void OnFileSetup();
    void OnFileExportChart();
    // The uncertainty bands' quantiles as roz-cli simulate writes them.
    void OnFileExportUncertainty();
    // "Compare &With...": a scenario file as the reference over the charts;
    // "Stop &Comparing" ends it (main_window_reference.cpp).
    void OnFileCompareWith();
    void OnFileStopComparing();
    // Any scenario (a file read, or one in memory such as the scenario
    // before a variant) as the reference, named by `label` when it has no
    // small header; the charts are drawn again with it.
    void SetReference(Scenario scenario, const std::string& label);
    const ReferenceComparison& Comparison() const { return comparison_; }
    void OnFileExportIndicators();
    void OnFileExit();
    // The document's history: "&Undo <name>" and "&Redo <name>".
    void OnEditUndo();
    void OnEditRedo();
    void OnEditGraph();
    void OnEditInitial();
    void OnEditFertility();
    void OnEditMortality();
    void OnEditMigration();
    void OnEditTransit();
    // The uncertainty dialog; a finished run's bands go on the charts.
    void OnEditUncertainty();
    // "Make &Variant...": the variant dialog's edit goes to the document.
    void OnEditVariant();
    // Small dialogs of the Edit and Information menus.
    void OnEditStory();
    void OnHelpFile();
    void OnMenuCalc();
    void OnAbout();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildWindow();
    void BuildMenus();
    void BuildControls();
    void PlaceDesignControls();
    QToolButton* MakeToolButton(const char* name, int left, int top);
    QPushButton* MakeParameterButton(const char* name, const QString& caption, int top);
    void SetViewButtonPicture(QToolButton* button, ViewKind tag, bool withPicture);
    void InstallHintFilters();
    // The indicators' commands: the third view button, the View menu and
    // "Export &Indicators..." (main_window_indicators.cpp).
    void BuildIndicatorsCommands();
    // The View menu's check follows the view shown.
    void CheckCurrentView();
    // Opens the parameter editor of one kind; on "&Ok" its edit goes to the
    // document, which reprojects, and the window follows the notice.
    void EditParameters(ParameterKind kind);
    // An edit of a dialog or editor, applied by the document (a busy
    // pointer while it reprojects); one that changes nothing only marks the
    // scenario changed.
    void ApplyEdit(std::unique_ptr<DocumentEdit> edit);

    // ViewDisplay
    void SetViewButton(int button, ViewKind tag) override;
    void SetViewVisible(ViewKind view, bool visible) override;
    void SetPrintEnabled(bool enabled) override;
    void SetAnimationRunning(bool running) override;
    void DrawPyramidChart() override;
    void DrawTotalsChart() override;
    void FillResults() override;
    void UpdateExtentLabel() override;
    void FocusStepButton() override;
    void DrawIndicators() override;

    // ScenarioCommandsHost
    QWidget* DialogParent() override { return this; }
    void RepaintWindow() override;
    void ShowProgress(std::string_view text) override;

    // A new or opened scenario becomes the window's: the start picture goes,
    // the animation stops, the commands are enabled, the presentation (years,
    // CurrentYear, state list) is reset, then the pyramid view, the first
    // pyramid, the graph and "&Print" follow.
    void Activate();
    // The caption with its mark of unsaved changes and the undo and redo
    // commands with the names of their steps.
    void ShowFileState();

    // PresentList anew: "All states" selected (the program's own selection,
    // which draws nothing), then the scenario's state names.
    void FillPresentList();
    // The paper drawing of the visible chart; empty in the results view.
    ChartDrawing PageDrawing();
    // The screen drawing of the visible chart on a picture of width × height.
    ChartDrawing ScreenDrawing(int width, int height);
    // The components chart of the indicators view, on paper and on screen.
    ChartDrawing IndicatorsPageDrawing() const;

    // The reference's overlay for the charts as they are now (the state
    // list's selection, the year shown), and its mismatch on the hint line
    // once; nullptr when not comparing.
    // A copy of the matched reference for a drawing that outlives this
    // moment (a printed page, an exported file); empty without one.
    std::shared_ptr<const ReferenceOverlay> KeptReference();
    const ReferenceOverlay* MatchReference();

    // The document's notice: activation for a new scenario; the state list
    // after a presentation change; both charts (and the table when it is
    // shown and the results changed); the caption and the undo commands.
    void DocumentChanged(DocumentChanges changes);
    // The bands of a run on the charts (redrawn) and in the status line, or
    // (nullptr) off them, the caller redrawing the charts.
    void ShowUncertainty(std::shared_ptr<const UncertaintyResult> result);
    // The hint line's report of an import goes with the next change of the
    // document (an undo, another edit, another scenario).
    void ForgetImportReport();

    ScenarioDocument document_;
    UncertaintyDisplay uncertainty_;
    PyramidScale scale_;
    IndicatorTable indicators_;
    ViewController view_;
    ScenarioCommands commands_;
    DataCommands dataCommands_{document_};
    QString importReport_;
    ValueGridRunner runValueGrid_;
    ChartSettings settings_;
    QString workingDirectory_;
    double dpi_ = 96;
    ScreenMetrics screen_;
    ReferenceComparison comparison_;
    int hintLineHeight_ = 0;  // the hint line's own height while a mismatch wraps below it

    QWidget* client_ = nullptr;
    // Menus and their items.
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* infoMenu_ = nullptr;
    QAction* fileNew_ = nullptr;
    QAction* fileOpen_ = nullptr;
    QAction* fileSave_ = nullptr;
    QAction* fileSaveAs_ = nullptr;
    QAction* fileSaveResults_ = nullptr;
    QAction* fileImportData_ = nullptr;
    QAction* fileExportData_ = nullptr;
    QAction* filePrint_ = nullptr;
    QAction* fileSetup_ = nullptr;
    QAction* fileExportChart_ = nullptr;
    QAction* fileExportUncertainty_ = nullptr;
    QAction* fileCompareWith_ = nullptr;
    QAction* fileStopComparing_ = nullptr;
    QAction* fileExportIndicators_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* viewActions_[4] = {};  // by ViewKind
    QAction* fileExit_ = nullptr;
    QAction* editUndo_ = nullptr;
    QAction* editRedo_ = nullptr;
    QAction* editGraph_ = nullptr;
    QAction* editStory_ = nullptr;
    QAction* editUncertainty_ = nullptr;
    QAction* menuPopulat_ = nullptr;
    QAction* menuFertility_ = nullptr;
    QAction* menuMortality_ = nullptr;
    QAction* menuMigration_ = nullptr;
    QAction* menuTransit_ = nullptr;
    QAction* editVariant_ = nullptr;
    QAction* helpFile_ = nullptr;
    QAction* menuCalc_ = nullptr;
    QAction* about_ = nullptr;
    // Tool buttons.
    QToolButton* buttonOpen_ = nullptr;
    QToolButton* buttonSave_ = nullptr;
    QToolButton* buttonGraph_ = nullptr;
    QToolButton* buttonPrint_ = nullptr;
    QToolButton* firstViewButton_ = nullptr;
    QToolButton* buttonStep_ = nullptr;
    QToolButton* buttonShow_ = nullptr;
    QToolButton* buttonBack_ = nullptr;
    QToolButton* buttonStop_ = nullptr;
    QToolButton* secondViewButton_ = nullptr;
    QToolButton* thirdViewButton_ = nullptr;
    // Presentation and parameter controls.
    QLabel* infoLabel_ = nullptr;
    QGroupBox* framePresent_ = nullptr;
    QLabel* fromText_ = nullptr;
    QLabel* textStarting_ = nullptr;
    QLabel* toText_ = nullptr;
    QLabel* textEnding_ = nullptr;
    QListWidget* presentList_ = nullptr;
    QGroupBox* frameParameters_ = nullptr;
    QPushButton* editInitial_ = nullptr;
    QPushButton* editFertility_ = nullptr;
    QPushButton* editMortality_ = nullptr;
    QPushButton* editMigration_ = nullptr;
    QPushButton* editTransit_ = nullptr;
    QLabel* dizevLogo_ = nullptr;
    QLabel* startPicture_ = nullptr;
    std::unique_ptr<ChartArea> chartArea_;
    HintFilter* hints_ = nullptr;
    QPushButton* progressPanel_ = nullptr;
    QTimer* stepTimer_ = nullptr;
    StartDialog* startDialog_ = nullptr;
    std::unique_ptr<ChartPrinter> printer_;
};

}  // namespace roz
