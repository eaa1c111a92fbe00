#include "main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "chart_area.h"
#include "chart_printer.h"
#include "dialogs.h"
#include "number_text.h"
#include "parameter_editor_dialog.h"
#include "population_grid_dialog.h"
#include "prompts.h"
#include "settings_file.h"
#include "tool_icons.h"
#include "value_grid_dialog.h"
#include "wait_cursor.h"

namespace roz {

namespace {
// The New dialog rewrites the scenario in place on "&Ok".
bool RunNewDialogInPlace(QWidget* dialogParent, Scenario& scenario, bool copyParameters) {
    return RunNewScenarioDialog(dialogParent, &scenario, copyParameters, scenario);
}
}  // namespace

MainWindow::MainWindow(QWidget* parent, NewScenarioRunner runNewScenario)
    : QMainWindow(parent),
      view_(*this),
      commands_(document_, *this, runNewScenario ? std::move(runNewScenario) : RunNewDialogInPlace) {
    BuildWindow();
    BuildMenus();
    BuildControls();
    PlaceDesignControls();
    InstallHintFilters();
    BuildIndicatorsCommands();
    document_.Subscribe([this](DocumentChanges changes) { DocumentChanged(changes); });
    document_.Subscribe([this](DocumentChanges) { ForgetImportReport(); });
    // "&Edit values" and a double click in the editors' curve area.
    runValueGrid_ = RunValueGridDialog;
}

MainWindow::~MainWindow() = default;

// ----- Construction -----

void MainWindow::BuildMenus() {
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (MainWindow::*handler)(),
                       bool enabled) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName("ZZFile");
    fileNew_ = item(fileMenu_, "FileNew", "&New...", &MainWindow::OnFileNew, true);
    fileOpen_ = item(fileMenu_, "FileOpen", "&Open...", &MainWindow::OnFileOpen, true);
    fileMenu_->addSeparator();
    fileSave_ = item(fileMenu_, "FileSave", "&Save Scenario", &MainWindow::OnFileSave, false);
    fileSaveAs_ = item(fileMenu_, "FileSaveAs", "Save Scenario &As...", &MainWindow::OnFileSaveAs, false);
    fileMenu_->addSeparator();
    fileImportData_ =
        item(fileMenu_, "FileImportData", "&Import Data...", &MainWindow::OnFileImportData, false);
    fileExportData_ =
        item(fileMenu_, "FileExportData", "E&xport Data...", &MainWindow::OnFileExportData, false);
    fileMenu_->addSeparator();
    fileSaveResults_ =
        item(fileMenu_, "FileSaveResults", "Save &Results...", &MainWindow::OnFileSaveResults, false);
    fileExportChart_ =
        item(fileMenu_, "FileExportChart", "Export &Chart...", &MainWindow::OnFileExportChart, false);
    fileExportUncertainty_ = item(fileMenu_, "FileExportUncertainty", "Export &Uncertainty...",
                                  &MainWindow::OnFileExportUncertainty, false);
    fileMenu_->addSeparator();
    fileCompareWith_ =
        item(fileMenu_, "FileCompareWith", "Compare &With...", &MainWindow::OnFileCompareWith, true);
    fileStopComparing_ =
        item(fileMenu_, "FileStopComparing", "Stop &Comparing", &MainWindow::OnFileStopComparing, false);
    fileMenu_->addSeparator();
    filePrint_ = item(fileMenu_, "FilePrint", "&Print", &MainWindow::OnFilePrint, false);
    fileSetup_ = item(fileMenu_, "FileSetup", "Prin&ter Setup...", &MainWindow::OnFileSetup, true);
    fileMenu_->addSeparator();
    fileExit_ = item(fileMenu_, "FileExit", "&Exit", &MainWindow::OnFileExit, true);

    editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName("ZZEditMenu");
    editMenu_->menuAction()->setEnabled(false);
    editUndo_ = item(editMenu_, "EditUndo", "&Undo", &MainWindow::OnEditUndo, false);
    editUndo_->setShortcut(QKeySequence::Undo);
    editRedo_ = item(editMenu_, "EditRedo", "&Redo", &MainWindow::OnEditRedo, false);
    editRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The shortcuts work while the menu is closed, also before it is enabled.
    addAction(editUndo_);
    addAction(editRedo_);
    editMenu_->addSeparator();
    // Graph and Starting Population wait for a scenario, as their buttons do.
    editGraph_ = item(editMenu_, "EditGraph", "&Graph", &MainWindow::OnEditGraph, false);
    editStory_ = item(editMenu_, "EditStory", "&Story", &MainWindow::OnEditStory, true);
    editMenu_->addSeparator();
    menuPopulat_ = item(editMenu_, "MenuPopulat", "Starting &Population", &MainWindow::OnEditInitial, false);
    menuFertility_ = item(editMenu_, "MenuFertility", "&Fertility", &MainWindow::OnEditFertility, false);
    menuMortality_ = item(editMenu_, "MenuMortality", "&Mortality", &MainWindow::OnEditMortality, false);
    menuMigration_ = item(editMenu_, "MenuMigration", "M&igration", &MainWindow::OnEditMigration, false);
    menuTransit_ = item(editMenu_, "MenuTransit", "&Transitions", &MainWindow::OnEditTransit, false);
    editMenu_->addSeparator();
    editVariant_ = item(editMenu_, "EditVariant", "Make &Variant...", &MainWindow::OnEditVariant, false);
    editUncertainty_ =
        item(editMenu_, "EditUncertainty", "&Uncertainty...", &MainWindow::OnEditUncertainty, false);

    infoMenu_ = menuBar()->addMenu(QStringLiteral("&Information"));
    infoMenu_->setObjectName("MenuInfo");
    helpFile_ = item(infoMenu_, "HelpFile", "&Help...", &MainWindow::OnHelpFile, true);
    infoMenu_->addSeparator();
    menuCalc_ = item(infoMenu_, "MenuCalc", "&Calculation Methods...", &MainWindow::OnMenuCalc, true);
    infoMenu_->addSeparator();
    about_ = item(infoMenu_, "About", "&About...", &MainWindow::OnAbout, true);
}

StartChoice MainWindow::RunStartDialog() {
    if (!startDialog_)
        startDialog_ = new StartDialog(this);
    startDialog_->exec();
    const StartChoice choice = startDialog_->Choice();
    startDialog_->deleteLater();
    startDialog_ = nullptr;
    return choice;
}

void MainWindow::RunStartChoice(StartChoice choice) {
    if (choice == StartChoice::Open)
        OnFileOpen();
    if (choice == StartChoice::New)
        OnFileNew();
}

// ----- File menu -----

void MainWindow::OnFileNew() {
    commands_.New();
}
void MainWindow::OnFileOpen() {
    commands_.Open();
}
void MainWindow::OnFileSave() {
    commands_.Save();
}
void MainWindow::OnFileSaveAs() {
    commands_.SaveAs();
}
void MainWindow::OnFileExit() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!commands_.MayClose()) {
        event->ignore();
        return;
    }
    // The window goes: the scenario's arrays are released, and nothing may
    // draw from them any more.
    view_.StopAnimation();
    view_.Attach(nullptr);
    document_.Clear();
    event->accept();
}

void MainWindow::OnFileSaveResults() {
    commands_.SaveResults();
}

// ----- The graph settings -----

void MainWindow::OnEditUndo() {
    WaitCursor wait;
    document_.Undo();
}

void MainWindow::OnEditRedo() {
    WaitCursor wait;
    document_.Redo();
}

void MainWindow::ApplyEdit(std::unique_ptr<DocumentEdit> edit) {
    if (!edit)
        return;
    WaitCursor wait;
    // A confirmed editor counts as an edit even when it changed no value
    // (an "&Ok" right away, a cell typed and restored): the scenario is
    // marked changed without a step.
    if (!document_.Apply(std::move(edit)))
        document_.MarkChanged();
}

void MainWindow::OnEditGraph() {
    if (!view_.Active())
        return;
    // An edit in the dialog counts even when the dialog is then cancelled,
    // or confirmed with the settings as they were: the scenario is marked
    // changed without a step. A confirmed change is a step of its own; "&Ok"
    // on an untouched dialog changes nothing (not even the spelling the
    // dialog would give the texts).
    bool edited = false;
    std::unique_ptr<PresentationEdit> edit =
        RunGraphSettingsDialog(this, document_.Data(), scale_.AutomaticExtent, [&edited] { edited = true; });
    RepaintWindow();
    if (!edited)
        return;
    if (!(edit && document_.Apply(std::move(edit))))
        document_.MarkChanged();
}

// ----- The parameter editors -----

void MainWindow::OnEditFertility() {
    EditParameters(ParameterKind::Fertility);
}
void MainWindow::OnEditMortality() {
    EditParameters(ParameterKind::Mortality);
}
void MainWindow::OnEditMigration() {
    EditParameters(ParameterKind::Migration);
}
void MainWindow::OnEditTransit() {
    EditParameters(ParameterKind::Transit);
}

void MainWindow::EditParameters(ParameterKind kind) {
    if (!document_.HasScenario())
        return;
    // Transitions need two states (the command is disabled with one).
    if (kind == ParameterKind::Transit && document_.Data().Header.StateCount < 2)
        return;
    ApplyEdit(RunParameterEditor(this, document_.Data(), kind, runValueGrid_));
}

// A variant is one step of the history: its undo gives back the scenario
// before it.
void MainWindow::OnEditVariant() {
    if (!document_.HasScenario())
        return;
    Scenario before = document_.Data();
    VariantResult variant = RunVariantDialog(this, document_.Data());
    if (!variant.Edit)
        return;
    ApplyEdit(std::move(variant.Edit));
    // The scenario as it was, read only, over the variant's charts.
    if (variant.CompareWithBefore)
        SetReference(std::move(before), "the scenario before the variant");
}

// ----- Edit and Information menus: the small dialogs -----
// (the New dialog is plugged in with SetNewScenarioRunner in the constructor)

void MainWindow::OnEditStory() {
    ApplyEdit(RunStoryDialog(this, document_.Data().Header.StoryText));
}
// The starting population grid changes only the cells typed into or pasted
// over; the document reprojects after a confirmed edit.
void MainWindow::OnEditInitial() {
    if (!document_.HasScenario())
        return;
    ApplyEdit(RunStartingPopulationDialog(this, document_.Data()));
}
void MainWindow::OnHelpFile() {
    // "Helpfile" is read at every use, so a changed settings file counts at once.
    const std::string helpFile =
        ReadSetting(kSettingsSection, "Helpfile", SettingsPathIn(workingDirectory_.toStdString()));
    OpenHelpFile(this, workingDirectory_, QString::fromStdString(helpFile));
}
void MainWindow::OnMenuCalc() {
    ShowCalculationMethods(this, workingDirectory_);
}
void MainWindow::OnAbout() {
    ShowAboutDialog(this, progressPanel_->palette().color(QPalette::Button));  // a push button's face
}

// ----- Activation and the document's notice -----

void MainWindow::Activate() {
    startPicture_->hide();
    // A scenario whose starting and ending years are equal never draws its
    // pyramid; the picture must not go on showing the scenario before it.
    chartArea_->ResetForNewScenario();
    view_.Attach(&document_.Data().Header);
    view_.StopAnimation();
    comparison_.ForgetShownStatus();
    editMenu_->menuAction()->setEnabled(true);
    // The commands with a button enable it with them.
    for (QAction* a : {fileSave_, fileSaveAs_, fileSaveResults_, editGraph_, menuPopulat_, menuFertility_,
                       menuMortality_, menuMigration_, menuTransit_, editVariant_, editUncertainty_})
        a->setEnabled(true);
    fileImportData_->setEnabled(true);
    fileExportData_->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{buttonPrint_, firstViewButton_, secondViewButton_, thirdViewButton_,
                                         buttonStep_, buttonShow_, buttonBack_, buttonStop_})
        w->setEnabled(true);
    viewMenu_->menuAction()->setEnabled(true);
    fileExportIndicators_->setEnabled(true);

    const ScenarioHeader& h = document_.Data().Header;
    for (QLabel* l : {fromText_, toText_, textStarting_, textEnding_})
        l->show();
    textStarting_->setText(QString::fromStdString(FormatInteger(h.StartYear)));
    textEnding_->setText(QString::fromStdString(FormatInteger(h.EndYear)));
    view_.ResetPresentation();

    // The list's own selection must not draw: the pyramid view comes first.
    FillPresentList();

    scale_ = PyramidScale{};
    scale_.AutomaticExtent = ComputeAutomaticExtent(document_.Data(), document_.Result());
    view_.ShowActivatedScenario();
    // Transitions need two states.
    menuTransit_->setEnabled(h.StateCount != 1);
}

void MainWindow::FillPresentList() {
    const ScenarioHeader& h = document_.Data().Header;
    {
        const QSignalBlocker block(presentList_);
        presentList_->clear();
        presentList_->addItem(QStringLiteral("All states"));
    }
    view_.ArmListBlocker();
    presentList_->item(0)->setSelected(true);
    for (int s = 1; s <= h.StateCount; ++s)
        presentList_->addItem(QString::fromStdString(StateName(h, s - 1)));
}

void MainWindow::DocumentChanged(DocumentChanges changes) {
    // Bands no longer match a changed scenario: they go, and the charts
    // are drawn anew without them.
    const bool bandsCleared = uncertainty_.Shown();
    if (bandsCleared)
        ShowUncertainty(nullptr);
    // Once per projection: the indicators view and its export read this.
    if (changes.Reprojected() && document_.HasScenario())
        indicators_ = ComputeIndicatorTable(document_.Data(), document_.Result(), document_.Components());
    if (changes.Has(DocumentPart::Replaced)) {
        Activate();
    } else if (view_.Active()) {
        if (changes.Reprojected())
            scale_.AutomaticExtent = ComputeAutomaticExtent(document_.Data(), document_.Result());
        if (changes.Has(DocumentPart::Presentation))
            FillPresentList();
        if (changes.Reprojected() || changes.Has(DocumentPart::Presentation) || bandsCleared)
            view_.RedrawCharts();
        // Names and texts of the graph settings reach the table when the
        // results view is entered again; new results show at once.
        if (changes.Reprojected() && chartArea_->ResultsShown())
            FillResults();
    }
    ShowFileState();
}

void MainWindow::ShowFileState() {
    if (document_.HasScenario()) {
        setWindowTitle(WindowTitle(document_.Data().Header.FileName));
        setWindowModified(document_.Changed());
    }
    const auto show = [](QAction* action, const char* verb, const std::string& step) {
        action->setEnabled(!step.empty());
        action->setText(step.empty()
                            ? QString::fromLatin1(verb)
                            : QStringLiteral("%1 %2").arg(QLatin1String(verb), QString::fromStdString(step)));
    };
    show(editUndo_, "&Undo", document_.UndoName());
    show(editRedo_, "&Redo", document_.RedoName());
}

void MainWindow::RepaintWindow() {
    repaint();
}

void MainWindow::ShowProgress(std::string_view text) {
    if (text.empty()) {
        progressPanel_->hide();
        return;
    }
    progressPanel_->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    progressPanel_->show();
    progressPanel_->raise();
    progressPanel_->repaint();
}

// ----- The display (ViewDisplay) -----

StateSelection MainWindow::Selection() const {
    StateSelection selection;
    const int count = presentList_->count();
    selection.AllStates = count > 0 && presentList_->item(0)->isSelected();
    selection.Selected.assign(std::size_t(std::max(0, count - 1)), false);
    for (int i = 1; i < count; ++i)
        selection.Selected[std::size_t(i - 1)] = presentList_->item(i)->isSelected();
    return selection;
}

void MainWindow::SetViewButton(int button, ViewKind tag) {
    QToolButton* const buttons[] = {firstViewButton_, secondViewButton_, thirdViewButton_};
    SetViewButtonPicture(buttons[std::clamp(button, 1, 3) - 1], tag, true);
    CheckCurrentView();
}

void MainWindow::SetViewVisible(ViewKind view, bool visible) {
    chartArea_->ViewWidget(view)->setVisible(visible);
    CheckCurrentView();
}

void MainWindow::SetPrintEnabled(bool enabled) {
    filePrint_->setEnabled(enabled);
    fileExportChart_->setEnabled(enabled);
}

void MainWindow::SetAnimationRunning(bool running) {
    if (running)
        stepTimer_->start();
    else
        stepTimer_->stop();
}

void MainWindow::DrawPyramidChart() {
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    overlays.Reference = MatchReference();
    chartArea_->DrawPyramid(document_, scale_, selection, view_.DisplayedYear(), settings_, overlays);
}

void MainWindow::DrawTotalsChart() {
    const StateSelection selection = Selection();
    ChartOverlays overlays = uncertainty_.Overlays(selection);
    overlays.Reference = MatchReference();
    chartArea_->DrawTotals(document_, selection, settings_, overlays);
}

void MainWindow::FillResults() {
    chartArea_->FillResults(document_);
}

void MainWindow::UpdateExtentLabel() {
    roz::UpdateExtentLabel(scale_, document_.Data().Header);
}

void MainWindow::FocusStepButton() {
    buttonStep_->setFocus(Qt::OtherFocusReason);
}

}  // namespace roz
