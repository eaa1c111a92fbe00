/*
 * Forecasts mortality from a history file that the user opens, and hands the result back as a
 * document edit. The form owns the history, the choices, the fits and the backtest; the widgets
 * only mirror it. OpenHistory and ChoicesChanged alter the form and then call ShowForm, which
 * refills the widgets and redraws the charts. "&Ok" has the form build the edit, which stays in
 * the dialog until RunMortalityForecastDialog takes it after exec returns.
 */
#include "mortality_forecast_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "chart_picture.h"
#include "dialog_style.h"
#include "lee_carter_charts.h"
#include "painter_surface.h"
#include "prompts.h"
#include "wait_cursor.h"

namespace roz {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Makes a year box that stays disabled, with a wide placeholder range, until ShowForm enables it
// and narrows the range to the years of the loaded history.
QSpinBox* YearBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(1, 9999);
    box->setEnabled(false);
    return box;
}

}  // namespace

// Builds the widgets from top to bottom and connects them once all exist. ShowForm comes last
// because it touches nearly all of them, the charts included. With no history loaded yet it leaves
// the year boxes disabled.
MortalityForecastDialog::MortalityForecastDialog(QWidget* parent, const Scenario& scenario)
    : QDialog(parent), form_(scenario) {
    setObjectName(QStringLiteral("ForecastMortalityDlg"));
    setWindowTitle(QLatin1String(kForecastMortalityTitle));
    MakeResizableDialog(this);
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(
        QStringLiteral(
            "Mortality from the past (Lee–Carter): ln m(x,t) = a(x) + b(x)·k(t), fitted on observed "
            "death rates by year, age and sex; k(t) is forecast as a random walk with drift."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto* fileRow = new QHBoxLayout;
    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("HistoryText"));
    path_->setReadOnly(true);
    path_->setPlaceholderText(QStringLiteral("year,age,sex,value — or sex,year,agegroup,haz"));
    auto* open = new QPushButton(QStringLiteral("&Open History..."), this);
    open->setObjectName(QStringLiteral("OpenHistoryButton"));
    fileRow->addWidget(path_, 1);
    fileRow->addWidget(open);
    layout->addLayout(fileRow);

    auto* choices = new QFormLayout;
    auto* window = new QHBoxLayout;
    from_ = YearBox(this, "FromYearText");
    to_ = YearBox(this, "ToYearText");
    window->addWidget(from_);
    window->addWidget(new QLabel(QStringLiteral("to"), this));
    window->addWidget(to_);
    window->addStretch();
    auto* windowLabel = new QLabel(QStringLiteral("&Fit the years:"), this);
    windowLabel->setBuddy(from_);
    choices->addRow(windowLabel, window);
    adjust_ = new QComboBox(this);
    adjust_->setObjectName(QStringLiteral("AdjustList"));
    adjust_->addItems(
        {QStringLiteral("none (the singular vectors' k)"), QStringLiteral("to each year's observed e0")});
    auto* adjustLabel = new QLabel(QStringLiteral("&Adjust k:"), this);
    adjustLabel->setBuddy(adjust_);
    choices->addRow(adjustLabel, adjust_);
    jumpOff_ = new QComboBox(this);
    jumpOff_->setObjectName(QStringLiteral("JumpOffList"));
    jumpOff_->addItems(
        {QStringLiteral("the observed rates of the last year"), QStringLiteral("the fitted rates")});
    auto* jumpLabel = new QLabel(QStringLiteral("&Jump-off:"), this);
    jumpLabel->setBuddy(jumpOff_);
    choices->addRow(jumpLabel, jumpOff_);
    state_ = new QComboBox(this);
    state_->setObjectName(QStringLiteral("TargetStateList"));
    // Each entry carries its state index as data, and -1 stands for matching by name. The rows are
    // therefore one ahead of the states: state 2 sits in row 3, and the code reads the data, not
    // the row.
    state_->addItem(QStringLiteral("the states of the history's names (else the first)"), -1);
    for (int s = 0; s < scenario.Dims().S; ++s)
        state_->addItem(FromUtf8(StateName(scenario.Header, s)), s);
    auto* stateLabel = new QLabel(QStringLiteral("Into &state:"), this);
    stateLabel->setBuddy(state_);
    choices->addRow(stateLabel, state_);
    layout->addLayout(choices);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("FitSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);
    auto* chartRow = new QHBoxLayout;
    // DrawCharts pairs these pictures by position with its list of three chart kinds, so an
    // additional picture needs a kind there too.
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        charts_[i] = new ChartPicture(this);
        charts_[i]->setObjectName(QStringLiteral("LeeCarterPicture%1").arg(i + 1));
        charts_[i]->setMinimumSize(220, 170);
        chartRow->addWidget(charts_[i], 1);
    }
    layout->addLayout(chartRow, 1);

    auto* backtestRow = new QHBoxLayout;
    backtestRow->addWidget(new QLabel(QStringLiteral("Check the years"), this));
    checkFrom_ = YearBox(this, "CheckFromText");
    checkTo_ = YearBox(this, "CheckToText");
    backtestRow->addWidget(checkFrom_);
    backtestRow->addWidget(new QLabel(QStringLiteral("to"), this));
    backtestRow->addWidget(checkTo_);
    backtest_ = new QPushButton(QStringLiteral("&Backtest"), this);
    backtest_->setObjectName(QStringLiteral("BacktestButton"));
    backtest_->setEnabled(false);
    backtestRow->addWidget(backtest_);
    backtestRow->addStretch();
    layout->addLayout(backtestRow);
    backtestText_ = new QLabel(this);
    backtestText_->setObjectName(QStringLiteral("BacktestText"));
    backtestText_->setWordWrap(true);
    backtestText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(backtestText_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    ok_->setObjectName(QStringLiteral("ForecastOk"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("ForecastCl"));
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(open, &QPushButton::clicked, this, &MortalityForecastDialog::ChooseFile);
    // editingFinished comes on Enter or when the focus leaves, not at every digit. Typing 1985
    // thus leads to one new fit and not to one for each partial year.
    for (QSpinBox* box : {from_, to_})
        connect(box, &QSpinBox::editingFinished, this, &MortalityForecastDialog::ChoicesChanged);
    for (QComboBox* list : {adjust_, jumpOff_, state_})
        connect(list, &QComboBox::currentIndexChanged, this, &MortalityForecastDialog::ChoicesChanged);
    connect(backtest_, &QPushButton::clicked, this, &MortalityForecastDialog::RunBacktest);
    connect(ok_, &QPushButton::clicked, this, &MortalityForecastDialog::PressOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(OpeningSize(QSize(860, 560), QRect(0, 0, 1366, 768)));
    ShowForm();
}

void MortalityForecastDialog::ChooseFile() {
    FileDialogRequest request;
    request.Title = QStringLiteral("Open Mortality History");
    request.Filter = QStringLiteral("Data tables (*.csv *.CSV *.txt);;All Files (*)");
    request.ProposedPath = path_->text();
    if (const auto chosen = CurrentPrompts().OpenFile(this, request))
        OpenHistory(*chosen);
}

void MortalityForecastDialog::OpenHistory(const QString& path) {
    std::string problem;
    {
        // The inner block destroys the wait cursor object before a message box can open.
        WaitCursor wait;
        problem = form_.LoadHistory(path.toStdString());
    }
    // Having a history is not enough, since one opened earlier may still be loaded. The form must
    // also name the path just chosen, or the problem text is shown and the widgets stay as they
    // were.
    if (!form_.HasHistory() || form_.HistoryPath() != path.toStdString()) {
        CurrentPrompts().LongMessage(this, QLatin1String(kForecastMortalityTitle),
                                     QStringLiteral("The history cannot be read:"), FromUtf8(problem),
                                     PromptIcon::Exclamation);
        return;
    }
    ShowForm();
}

// Collects the widgets' values and lets the form fit again. While ShowForm fills the lists, their
// index signals arrive here too; showing_ turns them away, as the widgets then hold a mixture of
// old and new values.
void MortalityForecastDialog::ChoicesChanged() {
    if (showing_ || !form_.HasHistory())
        return;
    MortalityForecastChoices choices;
    choices.From = from_->value();
    choices.To = to_->value();
    // The rows here and in the next line follow the order in which the constructor added the
    // items; reordering those texts would silently swap the choices.
    choices.Adjust = adjust_->currentIndex() == 1 ? LeeCarterAdjust::LifeExpectancy : LeeCarterAdjust::None;
    choices.JumpOff = jumpOff_->currentIndex() == 1 ? LeeCarterJumpOff::Fitted : LeeCarterJumpOff::Observed;
    choices.TargetState = state_->currentData().toInt();
    // Leaving a year box without changing it also emits editingFinished. Equal choices end here,
    // which saves a new fit and keeps the backtest text on display.
    if (choices == form_.Choices())
        return;
    {
        WaitCursor wait;
        form_.Choose(choices);
    }
    // The text described the fit under the former choices and no longer belongs to the new one.
    backtestText_->clear();
    ShowForm();
}

// Copies the form's state into the widgets, with showing_ set so that the signals this causes do
// not count as user choices. The flag is cleared before the charts are drawn, since no choice
// widget changes after that.
void MortalityForecastDialog::ShowForm() {
    showing_ = true;
    const bool loaded = form_.HasHistory();
    path_->setText(FromUtf8(form_.HistoryPath()));
    const MortalityHistory& h = form_.History();
    // The ranges must be set before the values, because a spin box clamps what it is given: one
    // still limited to 1990–2010 would turn a first year of 1950 into 1990.
    for (QSpinBox* box : {from_, to_, checkFrom_, checkTo_}) {
        box->setEnabled(loaded);
        if (loaded)
            box->setRange(h.FirstYear, h.LastYear);
    }
    if (loaded) {
        const MortalityForecastChoices& c = form_.Choices();
        // A year of 0 in the choices means none was set, and the box shows that end of the
        // history: with data for 1950–2020, From 0 appears as 1950 and To 0 as 2020.
        from_->setValue(c.From ? c.From : h.FirstYear);
        to_->setValue(c.To ? c.To : h.LastYear);
        adjust_->setCurrentIndex(c.Adjust == LeeCarterAdjust::LifeExpectancy ? 1 : 0);
        jumpOff_->setCurrentIndex(c.JumpOff == LeeCarterJumpOff::Fitted ? 1 : 0);
        // findData gives -1 for a state that is not in the list; the maximum turns that into row
        // 0, the entry for matching by name.
        state_->setCurrentIndex(std::max(0, state_->findData(c.TargetState)));
        // The checked years follow the fit's last year.
        if (shownTo_ != to_->value()) {
            // With a fit up to 2000 and data up to 2020, the check years become 2001 to 2020. With
            // a fit up to 2020, the minimum keeps the start at 2020. Remembering the year shown
            // means that a refresh for another choice, such as the jump-off, does not reset check
            // years the user typed.
            shownTo_ = to_->value();
            checkFrom_->setValue(std::min(h.LastYear, to_->value() + 1));
            checkTo_->setValue(h.LastYear);
        }
    }
    // One label serves both cases: the fit's summary when "&Ok" is offered, else the reason why it
    // is not.
    summary_->setText(FromUtf8(form_.OkOffered() ? form_.Summary() : form_.Problem()));
    // A backtest needs observed years after the fitted ones, so a fit that reaches the last year
    // of the history leaves the button disabled.
    backtest_->setEnabled(form_.OkOffered() && to_->value() < h.LastYear);
    ok_->setEnabled(form_.OkOffered());
    showing_ = false;
    DrawCharts();
}

// Draws each chart anew at its picture's present size. Without a usable fit the pictures are
// cleared, so that charts of an earlier fit do not remain beside a problem text.
void MortalityForecastDialog::DrawCharts() {
    const LeeCarterChartKind kinds[] = {LeeCarterChartKind::LevelA, LeeCarterChartKind::ShapeB,
                                        LeeCarterChartKind::IndexK};
    const ChartFont font{"DejaVu Sans", 8, false};
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        if (!form_.OkOffered()) {
            charts_[i]->Clear();
            continue;
        }
        QImage& image = charts_[i]->BeginDrawing();
        {
            // The painter has to finish with the image before EndDrawing is called; the inner
            // block destroys the surface and then the painter in time.
            QPainter painter(&image);
            PainterSurface surface(painter, image.width(), image.height(), true, false);
            DrawSmallChart(surface,
                           LeeCarterChart(kinds[i], form_.History(), form_.Fits(), form_.ForecastTo()), font);
        }
        charts_[i]->EndDrawing();
    }
}

// The charts are drawn for a given pixel size, so a new window size needs a new drawing. The base
// class handles the event first.
void MortalityForecastDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    DrawCharts();
}

void MortalityForecastDialog::RunBacktest() {
    std::string text;
    {
        WaitCursor wait;
        // The count of 1000 is repeated in words in the text below; the two have to change
        // together.
        text = form_.Backtest(checkFrom_->value(), checkTo_->value(), 1000, 1);
    }
    backtestText_->setText(FromUtf8("Backtest with 1,000 paths: " + text));
}

// Builds the edit before closing. When the form returns none, its reason is shown and the dialog
// stays open, so an accepted dialog always holds an edit.
void MortalityForecastDialog::PressOk() {
    std::string problem;
    edit_ = form_.MakeEdit(problem);
    if (!edit_) {
        CurrentPrompts().Message(this, QLatin1String(kForecastMortalityTitle), FromUtf8(problem),
                                 PromptIcon::Exclamation, PromptButtons::Ok);
        return;
    }
    accept();
}

std::unique_ptr<DocumentEdit> RunMortalityForecastDialog(QWidget* parent, const Scenario& scenario) {
    MortalityForecastDialog dialog(parent, scenario);
    CentreWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The edit moves to the caller here, before the dialog on the stack is destroyed.
    return dialog.TakeEdit();
}

}  // namespace roz
