#include "main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "chart_area.h"
#include "chart_printer.h"
#include "dialogs.h"
#include "number_text.h"
#include "projection_set_view.h"
#include "value_grid_dialog.h"

namespace roz {

namespace {

// The New dialog rewrites the scenario in place on "&Ok".
bool RunNewDialogInPlace(QWidget* dialogParent, Scenario& scenario, bool copyParameters) {
    return RunNewScenarioDialog(dialogParent, &scenario, copyParameters, scenario);
}

double ScreenDotsPerInch() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInch() : 96;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, NewScenarioRunner runNewScenario)
    : QMainWindow(parent),
      commands_(document_, *this, runNewScenario ? std::move(runNewScenario) : RunNewDialogInPlace),
      // "&Edit values" and a double click in the editors' curve area.
      runValueGrid_(RunValueGridDialog),
      dpi_(ScreenDotsPerInch()),
      client_(PrepareWindow(this)),
      controls_(client_, dpi_),
      actions_(this, menuBar(), MenuRows()),
      hintLine_(this),
      chartArea_(std::make_unique<ChartArea>(client_, dpi_)),
      view_(*chartArea_) {
    chartArea_->SetInputs([this] { return Inputs(); });
    view_.Subscribe([this](ViewChanges changes) { ViewChanged(changes); });
    // The fifth view, whose choice of indicator draws it again.
    setView_ = chartArea_->Add(std::make_unique<ProjectionSetView>(client_, [this] {
        if (view_.Active() && view_.CurrentView() == setView_)
            chartArea_->View(setView_).Redraw(Inputs());
    }));
    BuildActions();
    ConnectControls();
    document_.Subscribe([this](DocumentChanges changes) { DocumentChanged(changes); });
    // What of a reference could not be matched is told once; the whole
    // text stays in the hint line's tool tip when it is longer than the line.
    comparison_.SubscribeStatus(
        [this](const std::string& status) { hintLine_.ShowHint(QString::fromStdString(status)); });
    UpdateActions();
}

MainWindow::~MainWindow() = default;

StartChoice MainWindow::RunStartDialog() {
    if (!startDialog_)
        MakeStartDialog();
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

void MainWindow::OnFileNew() {
    commands_.New();
}
void MainWindow::OnFileOpen() {
    commands_.Open();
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

// ----- Activation and the document's notice -----

void MainWindow::Activate() {
    controls_.StartPicture->hide();
    // A scenario whose starting and ending years are equal never draws its
    // pyramid; the picture must not go on showing the scenario before it.
    chartArea_->ResetForNewScenario();
    view_.Attach(&document_.Data().Header);
    view_.StopAnimation();
    comparison_.ForgetShownStatus();

    const ScenarioHeader& h = document_.Data().Header;
    for (QLabel* l : {controls_.FromText, controls_.ToText, controls_.StartingYear, controls_.EndingYear})
        l->show();
    controls_.StartingYear->setText(QString::fromStdString(FormatInteger(h.StartYear)));
    controls_.EndingYear->setText(QString::fromStdString(FormatInteger(h.EndYear)));
    view_.ResetPresentation();

    // The list's own selection must not draw: the pyramid view comes first.
    FillPresentList();

    scale_ = PyramidScale{};
    scale_.AutomaticExtent = ComputeAutomaticExtent(document_.Data(), document_.Result());
    UpdateExtentLabel(scale_, h);
    view_.ShowActivatedScenario();
    controls_.StepButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::FillPresentList() {
    const ScenarioHeader& h = document_.Data().Header;
    QListWidget* list = controls_.PresentList;
    {
        const QSignalBlocker block(list);
        list->clear();
        list->addItem(QStringLiteral("All states"));
    }
    view_.ArmListBlocker();
    list->item(0)->setSelected(true);
    for (int s = 1; s <= h.StateCount; ++s)
        list->addItem(QString::fromStdString(StateName(h, s - 1)));
}

void MainWindow::DocumentChanged(DocumentChanges changes) {
    // The hint line's report of an import goes with the next change of the
    // document (an undo, another edit, another scenario); the notice of the
    // import itself comes before its report.
    hintLine_.ForgetReport();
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
        if (changes.Reprojected() || changes.Has(DocumentPart::Presentation))
            UpdateExtentLabel(scale_, document_.Data().Header);
        if (changes.Has(DocumentPart::Presentation))
            FillPresentList();
        if (changes.Reprojected() || changes.Has(DocumentPart::Presentation) || bandsCleared)
            view_.RedrawCharts();
        // Names and texts of the graph settings reach the table when the
        // results view is entered again; new results show at once.
        if (changes.Reprojected() && chartArea_->ResultsShown())
            chartArea_->RedrawView(ViewKind::Results);
    }
    ShowFileState();
    UpdateActions();
}

void MainWindow::ShowFileState() {
    if (!document_.HasScenario())
        return;
    setWindowTitle(WindowTitle(document_.Data().Header.FileName));
    // A scenario never saved ("noname.roz") is unsaved work too.
    setWindowModified(document_.SaveQuestionDue());
}

void MainWindow::RepaintWindow() {
    repaint();
}

void MainWindow::ShowProgress(std::string_view text) {
    QPushButton* panel = controls_.ProgressPanel;
    if (text.empty()) {
        panel->hide();
        return;
    }
    panel->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    panel->show();
    panel->raise();
    panel->repaint();
}

void MainWindow::ShowReport(const QString& text) {
    hintLine_.ShowReport(text);
}

// ----- The display: the selection and the view controller's notice -----

StateSelection MainWindow::Selection() const {
    const QListWidget* list = controls_.PresentList;
    StateSelection selection;
    const int count = list->count();
    selection.AllStates = count > 0 && list->item(0)->isSelected();
    selection.Selected.assign(std::size_t(std::max(0, count - 1)), false);
    for (int i = 1; i < count; ++i)
        selection.Selected[std::size_t(i - 1)] = list->item(i)->isSelected();
    return selection;
}

void MainWindow::ViewChanged(ViewChanges changes) {
    const ViewPart buttons[] = {ViewPart::Button1, ViewPart::Button2, ViewPart::Button3};
    const ViewKind tags[] = {view_.Button1Tag(), view_.Button2Tag(), view_.Button3Tag()};
    for (int b = 0; b < 3; ++b)
        if (changes.Has(buttons[b]))
            controls_.SetViewButtonPicture(b + 1, tags[b], workingDirectory_, true);
    if (changes.Has(ViewPart::Animation)) {
        if (view_.AnimationRunning())
            stepTimer_->start();
        else
            stepTimer_->stop();
    }
    UpdateActions();
}

}  // namespace roz
