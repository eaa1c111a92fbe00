#pragma once
// The main window MainWindow: the program's only top-level window and the
// owner of the one open scenario. It is a set of small parts, each with one
// job: the commands are rows of one ActionTable (main_window_actions.cpp),
// enabled together by UpdateActions; the scenario commands live in
// ScenarioCommands, the data-table commands in DataCommands, every export in
// ExportCommand; the display logic in ViewController; the views (ChartView:
// pyramid, totals, result table, indicators) in ChartArea, fed one
// ChartInputs per redraw; the controls in WindowControls; the status bar in
// HintLine, fed by HintFilter. The window follows the document's notice.

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>

#include "action_table.h"
#include "chart_files.h"
#include "chart_settings.h"
#include "chart_view.h"
#include "curve_for_grid.h"
#include "data_commands.h"
#include "hint_line.h"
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
#include "window_controls.h"
#include "window_layout.h"

class QMenu;
class QTimer;

namespace roz {

class ChartArea;
class ChartPrinter;

// The row of "Export &Uncertainty...": the bands' quantiles as roz-cli
// simulate writes them.
ExportRow UncertaintyExport(const ScenarioDocument& document, const UncertaintyResult& result);

class MainWindow : public QMainWindow, private ScenarioCommandsHost {
    Q_OBJECT
  public:
    // runNewScenario shows the New dialog; tests may pass their own.
    explicit MainWindow(QWidget* parent = nullptr, NewScenarioRunner runNewScenario = {});
    ~MainWindow() override;

    // What the start-up leads to: the start dialog over the start picture,
    // or a scenario given on the command line (neither is made then).
    enum class StartUpFor { Choice, GivenScenario };
    // The start-up up to the start dialog: working directory, settings,
    // layout fitted to the screen, the window shown. The directory is the
    // current one unless given.
    void StartUp(const std::optional<QString>& workingDirectory = std::nullopt,
                 StartUpFor leadsTo = StartUpFor::Choice);
    // The start picture in the chart area, drawn to its size (by StartUp
    // for the choice; after a given scenario that could not be read).
    void ShowStartPicture();
    // The start dialog, shown modally; its choice is then run.
    StartChoice RunStartDialog();
    void RunStartChoice(StartChoice choice);

    ScenarioDocument& Document() { return document_; }
    UncertaintyDisplay& Uncertainty() { return uncertainty_; }
    ScenarioCommands& Commands() { return commands_; }
    ViewController& View() { return view_; }
    const ActionTable& Actions() const { return actions_; }
    const QString& WorkingDirectory() const { return workingDirectory_; }
    // The chart settings, the printer font chosen over the installed fonts
    // (which only printing, exports and the indicators use: chosen at the
    // first of them, not at start).
    const ChartSettings& Settings();
    // The pyramid's automatic extent and extent label (graph settings,
    // printing), computed anew whenever the document's results change.
    const PyramidScale& Scale() const { return scale_; }
    // The indicators of the document's projection, computed anew whenever
    // its results change.
    const IndicatorTable& Indicators() const { return indicators_; }
    StateSelection Selection() const;
    // What the enabling of the commands reads now.
    CommandState CurrentCommandState() const;
    // The value grid that the parameter editors open for typing a curve's
    // values (RunValueGridDialog; tests may put their own); without one,
    // "&Edit values" does nothing.
    void SetValueGridRunner(ValueGridRunner runner) { runValueGrid_ = std::move(runner); }
    // The one printer of the run (made at its first use).
    ChartPrinter& Printer();
    // Any scenario (a file read, or one in memory such as the scenario
    // before a variant) joins the references, named by `label` when it has
    // no small header; the charts are drawn again with it. RemoveReference
    // takes reference i (0 the first) out of the set.
    void AddReference(Scenario scenario, const std::string& label);
    void RemoveReference(int i);
    const ReferenceComparison& Comparison() const { return comparison_; }
    // A view of the chart area added after the program's four, with its
    // item (name and text) in the View menu; its kind.
    ViewKind AddView(std::unique_ptr<ChartView> view, const char* name, const char* text);
    // A view of the chart area by its kind; the projection set's kind.
    ChartView& ViewOf(ViewKind kind) const;
    ViewKind SetViewKind() const { return setView_; }

    // ----- Command handlers that the tests run as the menus do -----
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrint();
    void OnFileSetup();
    void OnFileExportChart();
    void OnFileExportIndicators();
    // "Compare &With...": scenario files added to the references over the
    // charts; "Stop Co&mparing" ends them all (main_window_reference.cpp).
    void OnFileCompareWith();
    void OnFileStopComparing();
    // "Export Report as &HTML or PDF...": the report of roz-cli report with
    // the references and the bands shown (main_window_report.cpp).
    void OnFileExportReport();
    void OnEditTransitions();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The menus of the menu bar and the command table with the tool buttons
    // that share its actions (main_window_actions.cpp).
    static std::vector<MenuRow> MenuRows();
    void BuildActions();
    // Enables every command, menu and button from CurrentCommandState.
    void UpdateActions();
    // The controls' signals, the hints and the animation's timer
    // (main_window_layout.cpp).
    void ConnectControls();
    // The start dialog, placed by the settings' "StarterWindowPosition".
    void MakeStartDialog();

    // The Edit menu's handlers (main_window_edits.cpp).
    void OnEditUndo();
    void OnEditRedo();
    void OnEditGraph();
    void OnEditStartingPopulation();
    void OnEditUncertainty();
    void OnEditVariant();
    void OnEditStory();
    void OnFileImportData();
    // The Information menu's dialogs.
    void OnHelpFile();
    void OnMenuCalc();
    void OnAbout();
    // Opens the parameter editor of one kind; on "&Ok" its edit goes to the
    // document, which reprojects, and the window follows the notice.
    void EditParameters(ParameterKind kind);
    // An edit of a dialog or editor, applied by the document (a busy
    // pointer while it reprojects); one that changes nothing only marks the
    // scenario as edited.
    void ApplyEdit(std::unique_ptr<DocumentEdit> edit);

    // The view controller's notice: the view buttons' pictures, the
    // animation's timer and the commands follow it.
    void ViewChanged(ViewChanges changes);

    // ScenarioCommandsHost
    QWidget* DialogParent() override { return this; }
    void RepaintWindow() override;
    void ShowProgress(std::string_view text) override;
    void ShowReport(const QString& text) override;

    // A new or opened scenario becomes the window's: the start picture goes,
    // the animation stops, the presentation (years, the displayed year,
    // state list) is reset, then the pyramid view, the first pyramid, the
    // graph and the commands follow.
    void Activate();
    // The caption with its mark of unsaved changes.
    void ShowFileState();
    // PresentList anew: "All states" selected (the program's own selection,
    // which draws nothing), then the scenario's state names.
    void FillPresentList();
    // What every view is drawn from now: the document, the selection, the
    // year, the reference and the bands.
    ChartInputs Inputs();
    // The printer font, chosen when first needed.
    void ChoosePrinterFont();
    // The paper drawing of the visible chart; empty in the results view.
    ChartDrawing PageDrawing();
    // The screen drawing of the visible chart on a picture of width × height.
    ChartDrawing ScreenDrawing(int width, int height);

    // File > "Re&ferences": its submenu, filled as it opens.
    void BuildReferencesMenu();
    // The references' submenu anew: one item per reference, removing it.
    void FillReferencesMenu(QMenu* menu);
    // After the set changed: the commands and the charts follow.
    void ReferencesChanged();
    // A copy of the matched reference for a drawing that outlives this
    // moment (a printed page, an exported file); empty without one.
    std::shared_ptr<const ReferenceOverlay> KeptReference();
    // The reference's overlay for the charts as they are now (the state
    // list's selection, the year shown); nullptr when not comparing.
    const ReferenceOverlay* MatchReference();

    // The document's notice: activation for a new scenario; the state list
    // after a presentation change; both charts (and the table when it is
    // shown and the results changed); the caption and the commands.
    void DocumentChanged(DocumentChanges changes);
    // The bands of a run on the charts (redrawn) and on the hint line, or
    // (nullptr) off them, the caller redrawing the charts.
    void ShowUncertainty(std::shared_ptr<const UncertaintyResult> result);

    ScenarioDocument document_;
    UncertaintyDisplay uncertainty_;
    PyramidScale scale_;
    IndicatorTable indicators_;
    ScenarioCommands commands_;
    DataCommands dataCommands_{document_};
    ValueGridRunner runValueGrid_;
    ChartSettings settings_;
    QString workingDirectory_;
    double dpi_ = 96;
    ScreenMetrics screen_;
    ReferenceComparison comparison_;
    QWidget* client_ = nullptr;
    WindowControls controls_;
    ActionTable actions_;
    HintLine hintLine_;
    std::unique_ptr<ChartArea> chartArea_;
    ViewController view_;
    QTimer* stepTimer_ = nullptr;
    StartDialog* startDialog_ = nullptr;
    std::unique_ptr<ChartPrinter> printer_;
    ViewKind setView_ = ViewKind::Indicators;  // the projection set's, made with the chart area
};

}  // namespace roz
