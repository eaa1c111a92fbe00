/*
 * Collects the widths and run settings for random paths around a scenario, checks them and carries
 * out the run while the dialog stays open. Pressing Run passes the box texts through
 * UncertaintyForm, then fits the mortality history if one is chosen, then starts the run.
 * Zero-delay timers call Tick to advance it piece by piece, so the event loop gets its turn
 * between steps. A non-null run_ marks a run in progress, and OnRun, Tick and reject all decide by
 * it. A finished run closes the dialog with its result; a cancelled or refused one returns it to
 * data entry.
 */
#include "uncertainty_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dialog_style.h"
#include "history_fits.h"
#include "number_text.h"
#include "prompts.h"
#include "scenario.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Ties a box to its object name and its caption; the "&" in a caption marks the shortcut key.
struct BoxDesign {
    UncertaintyBox Box;
    const char* Name;
    const char* Caption;
};

// The order here is the order of the rows on screen. Widgets are stored by the enum's value, not
// by the position in this table, so rows can be moved without disturbing the lookups in boxes_.
constexpr BoxDesign kBoxes[kUncertaintyBoxCount] = {
    {UncertaintyBox::TfrWidth, "TfrWidthText", "&TFR width (children per woman):"},
    {UncertaintyBox::E0Width, "E0WidthText", "Female &e0 width (years):"},
    {UncertaintyBox::MigrationWidth, "MigrationWidthText", "Net &migration width (share):"},
    {UncertaintyBox::StateCorrelation, "CorrelationText", "&Correlation between states (0 to 1):"},
    {UncertaintyBox::Runs, "RunsText", "&Number of runs:"},
    {UncertaintyBox::Seed, "SeedText", "&Seed:"},
};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

UncertaintyDialog::UncertaintyDialog(QWidget* parent, const Scenario& scenario,
                                     const SimulationSettings& settings)
    : QDialog(parent), scenario_(scenario), settings_(settings) {
    setObjectName(QStringLiteral("UncertaintyDlg"));
    setWindowTitle(QLatin1String(kUncertaintyTitle));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(
        QStringLiteral("Random paths around the scenario. Each width is where the upper end of the 80 % "
                       "interval lies in the last period, above the scenario's own value; 0 turns the "
                       "component off."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* form = new QFormLayout;
    // A temporary form turns the settings into the texts first shown; OnRun makes another to read
    // them back.
    const UncertaintyForm texts(settings);
    for (const BoxDesign& design : kBoxes) {
        auto* box = new QLineEdit(FromUtf8(texts.Text(design.Box)), this);
        box->setObjectName(QLatin1String(design.Name));
        auto* label = new QLabel(QString::fromUtf8(design.Caption), this);
        // The buddy makes the caption's shortcut key move the focus to the box.
        label->setBuddy(box);
        form->addRow(label, box);
        boxes_[std::size_t(design.Box)] = box;
    }
    mortality_ = new QComboBox(this);
    mortality_->setObjectName(QStringLiteral("MortalityList"));
    mortality_->addItems(
        {QStringLiteral("the female e0 width above"), QStringLiteral("from the history (Lee–Carter)...")});
    auto* mortalityLabel = new QLabel(QStringLiteral("M&ortality:"), this);
    mortalityLabel->setBuddy(mortality_);
    form->addRow(mortalityLabel, mortality_);
    historyText_ = new QLabel(this);
    historyText_->setObjectName(QStringLiteral("MortalityHistoryText"));
    historyText_->setWordWrap(true);
    form->addRow(QString(), historyText_);
    // The dialog's own choice of file; it reaches settings_ only when FitHistory runs.
    historyFile_ = settings.MortalityHistoryFile;
    if (!historyFile_.empty()) {
        mortality_->setCurrentIndex(1);
        historyText_->setText(FromUtf8(historyFile_));
        boxes_[std::size_t(UncertaintyBox::E0Width)]->setEnabled(false);
    }
    // Connected after the list has been set from the settings; otherwise opening the dialog with a
    // stored history would bring up the file dialog at once.
    connect(mortality_, &QComboBox::currentIndexChanged, this, &UncertaintyDialog::MortalityChosen);
    layout->addLayout(form);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("RunProgress"));
    progress_->setRange(0, 100);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("RunProgressText"));
    layout->addWidget(progress_);
    layout->addWidget(progressText_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    runButton_ = new QPushButton(QStringLiteral("&Run"), this);
    runButton_->setObjectName(QStringLiteral("RunButton"));
    runButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(runButton_);
    buttons->addWidget(cancelButton_);
    layout->addLayout(buttons);
    connect(runButton_, &QPushButton::clicked, this, &UncertaintyDialog::OnRun);
    connect(cancelButton_, &QPushButton::clicked, this, &UncertaintyDialog::reject);
    ShowRunning(false);
    setMinimumWidth(420);
}

UncertaintyDialog::~UncertaintyDialog() = default;

// Entry 1 asks for a history file and entry 0 drops the one chosen. Nothing is read here: a file
// that cannot be used is noticed only in FitHistory, when Run is pressed.
void UncertaintyDialog::MortalityChosen(int index) {
    if (index == 1) {
        FileDialogRequest request;
        request.Title = QStringLiteral("Open Mortality History");
        request.Filter = QStringLiteral("Data tables (*.csv *.CSV *.txt);;All Files (*)");
        request.ProposedPath = FromUtf8(historyFile_);
        const auto chosen = CurrentPrompts().OpenFile(this, request);
        if (!chosen) {
            // Putting the list back is the program's change, not the user's; the blocker keeps it
            // from calling this handler again.
            const QSignalBlocker quiet(mortality_);
            mortality_->setCurrentIndex(historyFile_.empty() ? 0 : 1);
            return;
        }
        historyFile_ = chosen->toStdString();
    } else {
        historyFile_.clear();
    }
    historyText_->setText(FromUtf8(historyFile_));
    // The e0 width can be typed only while no history supplies the mortality.
    boxes_[std::size_t(UncertaintyBox::E0Width)]->setEnabled(historyFile_.empty());
}

// Each step runs only if the one before left no problem: read the file, fit the series, match them
// to the scenario's states, build the paths. Returns true with no paths when no file is chosen,
// and false after showing the reason when a step fails.
bool UncertaintyDialog::FitHistory() {
    settings_.MortalityHistoryFile = historyFile_;
    // Paths from an earlier press of Run must not survive a change of file or a failed fit.
    settings_.HistoryMortality.reset();
    if (historyFile_.empty())
        return true;
    std::string problem;
    MortalityHistoryRead read;
    std::vector<LeeCarterSeries> fits;
    std::vector<ForecastSeries> series;
    problem = LoadHistoryFile(historyFile_, read);
    if (problem.empty())
        problem = FitHistorySeries(read.History, {}, historyFile_, fits);
    if (problem.empty())
        problem = ForecastSeriesOf(scenario_, read.History, std::move(fits), -1, historyFile_, series);
    if (problem.empty())
        settings_.HistoryMortality = MortalityPaths::Create(scenario_, read.History, std::move(series),
                                                            LeeCarterJumpOff::Observed, problem);
    // Tests the product of the chain, so a failure at any step, including the last, ends up here.
    if (!settings_.HistoryMortality) {
        CurrentPrompts().LongMessage(this, QLatin1String(kUncertaintyTitle),
                                     QStringLiteral("The mortality history cannot be used:"),
                                     FromUtf8(problem), PromptIcon::Exclamation);
        return false;
    }
    return true;
}

// Switches between data entry and a run in progress. The Cancel button is left alone, so it can
// still be pressed to stop the run.
void UncertaintyDialog::ShowRunning(bool running) {
    for (QLineEdit* box : boxes_)
        box->setEnabled(!running);
    mortality_->setEnabled(!running);
    // The loop above has just enabled every box, so the e0 width must be closed again if a history
    // is in use.
    if (!running)
        boxes_[std::size_t(UncertaintyBox::E0Width)]->setEnabled(historyFile_.empty());
    runButton_->setEnabled(!running);
    progress_->setVisible(running);
    progressText_->setVisible(running);
    if (running) {
        progress_->setValue(0);
        progressText_->clear();
    }
}

void UncertaintyDialog::OnRun() {
    // A run already under way is not replaced by a second one.
    if (run_)
        return;
    UncertaintyForm form(settings_);
    for (const BoxDesign& design : kBoxes)
        form.SetText(design.Box, boxes_[std::size_t(design.Box)]->text().toStdString());
    const UncertaintyCheck check = form.Check();
    if (!check.Settings) {
        CurrentPrompts().Message(this, QLatin1String(kUncertaintyTitle), FromUtf8(check.Message),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
        // The check names the box at fault; its text is selected so that typing replaces it.
        QLineEdit* box = boxes_[std::size_t(check.FocusBox)];
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return;
    }
    // Must come before FitHistory, which writes the history's file and paths into settings_;
    // assigned afterwards, the checked settings would overwrite them.
    settings_ = *check.Settings;
    {
        WaitCursor wait;
        if (!FitHistory())
            return;
    }
    std::string problem;
    std::vector<std::string> notes;
    {
        // The inner block ends the wait cursor before the messages below appear.
        WaitCursor wait;
        run_ = UncertaintyRun::Start(scenario_, settings_, problem, notes);
    }
    if (!run_) {
        CurrentPrompts().Message(this, QLatin1String(kUncertaintyTitle), FromUtf8(problem),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
        return;
    }
    if (!notes.empty()) {
        std::string text;
        // Notes are joined by carriage returns with none in front: "a" and "b" give "a\rb".
        for (const std::string& note : notes)
            text += (text.empty() ? "" : "\r") + note;
        CurrentPrompts().Message(this, QLatin1String(kUncertaintyTitle), FromUtf8(text),
                                 PromptIcon::Information, PromptButtons::Ok);
    }
    ShowRunning(true);
    // The first step is queued only after the notes have been shown, and it runs from the event
    // loop, not from inside this click.
    QTimer::singleShot(0, this, &UncertaintyDialog::Tick);
}

// Does one step, shows the progress and queues the next call only while the run is still going, so
// no tick is pending once the run has ended.
void UncertaintyDialog::Tick() {
    if (!run_)
        return;
    run_->Step();
    progress_->setValue(run_->Percent());
    progressText_->setText(FromUtf8(FormatNumber(double(run_->Done()), "###,###,##0") + " of " +
                                    FormatNumber(double(run_->Total()), "###,###,##0") + " paths"));
    switch (run_->Status()) {
        case UncertaintyRun::State::Running:
            QTimer::singleShot(0, this, &UncertaintyDialog::Tick);
            return;
        case UncertaintyRun::State::Finished:
            // The result has to be taken out before the reset destroys the run.
            result_ = run_->TakeResult();
            run_.reset();
            accept();
            return;
        case UncertaintyRun::State::Cancelled:
            run_.reset();
            ShowRunning(false);
            return;
        case UncertaintyRun::State::Refused: {
            // Copied, because the run that holds the text is destroyed on the next line, before
            // the message is shown.
            const std::string problem = run_->Problem();
            run_.reset();
            ShowRunning(false);
            CurrentPrompts().Message(this, QLatin1String(kUncertaintyTitle), FromUtf8(problem),
                                     PromptIcon::Exclamation, PromptButtons::Ok);
            return;
        }
    }
}

// The Cancel button and Escape both come here. The first press during a run returns the dialog to
// data entry through Tick; pressed again with no run left, it closes the dialog.
void UncertaintyDialog::reject() {
    // During a run: its end, not the dialog's; the next tick sees it.
    if (run_) {
        run_->Cancel();
        return;
    }
    QDialog::reject();
}

std::shared_ptr<const UncertaintyResult> RunUncertaintyDialog(QWidget* parent, const Scenario& scenario,
                                                              SimulationSettings& settings) {
    UncertaintyDialog dialog(parent, scenario, settings);
    CentreWindow(&dialog);
    const int answer = dialog.exec();
    // Copied back whatever the answer, so entries that passed the check on Run are kept for the
    // caller even if the dialog is then cancelled. The result is handed over only after a finished
    // run.
    settings = dialog.Settings();
    return answer == QDialog::Accepted ? dialog.Result() : nullptr;
}

}  // namespace roz
