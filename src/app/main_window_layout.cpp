// The main window's start-up and the wiring of its controls: the chart
// area, the start picture, the start dialog and the logo fitted to the
// screen from the settings file; the state list, the view buttons, the
// hints and the animation's timer connected to the view.

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "chart_area.h"
#include "chart_picture.h"
#include "hint_filter.h"
#include "main_window.h"
#include "number_symbols.h"
#include "results_grid.h"
#include "settings_file.h"
#include "start_picture.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Four ticks a second once the timer runs; ConnectControls sets the interval but does not start
// the timer.
constexpr int kStepInterval = 250;  // ms

}  // namespace

// The chart area, its grid and client_ must exist before this runs, because the hint list below
// takes their widgets. The lambdas reach view_ through this, and passing this as the context
// object ends the connections with the window.
void MainWindow::ConnectControls() {
    WindowControls& c = controls_;
    connect(c.PrintButton, &QToolButton::clicked, this, &MainWindow::OnFilePrint);
    connect(c.ViewButtons[0], &QToolButton::clicked, this, [this] { view_.ClickFirstViewButton(); });
    connect(c.ViewButtons[1], &QToolButton::clicked, this, [this] { view_.ClickSecondViewButton(); });
    connect(c.ViewButtons[2], &QToolButton::clicked, this, [this] { view_.ClickThirdViewButton(); });
    connect(c.PresentList, &QListWidget::itemSelectionChanged, this,
            [this] { view_.ListSelectionChanged(); });

    auto* hints = new HintFilter(hintLine_, view_, this);
    for (QToolButton* button : c.ToolButtons())
        hints->Watch(button);
    ResultsGrid* grid = chartArea_->Grid();
    // Mouse events of a scrolling view arrive at its viewport, not at the view itself, so the
    // grid, its frozen view and both horizontal headers are watched through their viewports.
    // Watching the grid alone would miss the pointer over its cells.
    for (QWidget* w : std::initializer_list<QWidget*>{
             client_, chartArea_->PyramidPicture(), chartArea_->TotalsPicture(), grid->viewport(),
             grid->FrozenView()->viewport(), grid->horizontalHeader()->viewport(),
             grid->FrozenView()->horizontalHeader()->viewport(), c.StartPicture, c.StartingYear, c.EndingYear,
             c.PresentationFrame, c.ParametersFrame})
        hints->Watch(w);

    stepTimer_ = new QTimer(this);
    stepTimer_->setObjectName("StepTimer");
    stepTimer_->setInterval(kStepInterval);
    connect(stepTimer_, &QTimer::timeout, this, [this] { view_.TimerTick(); });
}

// ----- Start-up -----

void MainWindow::StartUp(const std::optional<QString>& workingDirectory, StartUpFor leadsTo) {
    // Held in an optional so that the wait cursor can end part way through, before the start
    // dialog is made, and not only when the function returns.
    std::optional<WaitCursor> wait(std::in_place);
    // The decimal separator and digit grouping of the user's locale.
    InitNumberSymbolsFromLocale();
    // The working directory is where the settings, bitmaps and texts are
    // looked up: the current directory at start, not the program's own.
    workingDirectory_ = workingDirectory ? *workingDirectory : QDir::currentPath();
    // File names are appended to the directory by plain joining, so the slash has to be there:
    // "/data" becomes "/data/", and the logo is then looked up as "/data/Dizev.bmp".
    if (!workingDirectory_.endsWith(QLatin1Char('/')))
        workingDirectory_ += QLatin1Char('/');
    commands_.SetDialogFolder(workingDirectory_);
    const std::string settingsPath = SettingsPathIn(workingDirectory_.toStdString());
    const SettingsFile settings = SettingsFile::Load(settingsPath);

    // The one variable p serves three positions in turn: the chart area here, the start picture
    // and the logo further down. Each has to be used before the next read replaces it.
    PositionSetting p = ReadPositionSetting(settings, "PyramidWindowPosition");

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // All the measures of screen_ are filled in before UsableHeight and ChartAreaRect are asked,
    // since both work from them.
    screen_.Width = screenRect.width();
    screen_.Height = screenRect.height();
    screen_.Caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    screen_.MenuBar = menuBar()->sizeHint().height();
    // The chart area ends above the hint line.
    screen_.StatusBar = statusBar()->sizeHint().height();
    const int usable = screen_.UsableHeight();

    if (CompactResultsGrid(screen_.Width))
        chartArea_->Grid()->SetCompact(true);
    // Decided once from the screen width and applied again at the end, after the logo has its
    // picture, size and place.
    const bool showLogo = ShowsMakerLogo(screen_.Width);
    WindowControls& c = controls_;
    if (!showLogo)
        c.Logo->hide();

    // Centred by taking half the panel from half the space: a panel 300 wide on a screen 1024 wide
    // starts at 512 - 150 = 362.
    c.ProgressPanel->move(screen_.Width / 2 - c.ProgressPanel->width() / 2,
                          usable / 2 - c.ProgressPanel->height() / 2);

    const PixelRect chart =
        ChartAreaRect(p, screen_, c.PresentationFrame->x() + c.PresentationFrame->width(), c.OpenButton->y());
    chartArea_->SetGeometry(QRect(chart.Left, chart.Top, chart.Width(), chart.Height()));
    // Read only after SetGeometry, so that it is the new inner size. The start picture, the chart
    // settings and the logo are all placed or read with these two numbers.
    const int innerWidth = chartArea_->InnerSize().width();
    const int innerHeight = chartArea_->InnerSize().height();

    p = ReadPositionSetting(settings, "ROZLogoWindowPosition");
    const PixelRect start = StartPictureRect(p, innerWidth, innerHeight);
    c.StartPicture->setGeometry(start.Left, start.Top, start.Width(), start.Height());
    if (leadsTo == StartUpFor::Choice)
        ShowStartPicture();
    else
        c.StartPicture->hide();

    // Opened maximised: without a window manager the window takes the
    // screen's available area itself.
    if (screen)
        setGeometry(screen->availableGeometry());
    showMaximized();

    for (QWidget* w : c.DesignControls())
        w->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.FromText, c.ToText, c.StartingYear, c.EndingYear, c.PresentList})
        w->show();
    // Buttons are numbered from 1 in these calls, while the ViewButtons array counts from 0.
    c.SetViewButtonPicture(1, ViewKind::Totals, workingDirectory_, false);
    c.SetViewButtonPicture(2, ViewKind::Results, workingDirectory_, false);
    c.SetViewButtonPicture(3, ViewKind::Indicators, workingDirectory_, false);
    update();

    // EmptyColor and the legend layout of the chart picture; the printer
    // font is chosen when first needed (ChoosePrinterFont).
    settings_ = ReadChartSettings(settingsPath, innerWidth, innerHeight);
    // The wait cursor ends here, before the start dialog is made.
    wait.reset();

    if (leadsTo == StartUpFor::Choice)
        MakeStartDialog();

    const QPixmap logo(workingDirectory_ + QStringLiteral("Dizev.bmp"));
    if (!logo.isNull()) {
        c.Logo->setPixmap(logo);
        c.Logo->resize(logo.size());
    } else {
        // No logo file: a plain caption in its place.
        c.Logo->setText(QStringLiteral("DIZEV"));
        // The label must have its final size, from the picture or the caption, before PlaceLogo is
        // given its width and height.
        c.Logo->adjustSize();
    }
    p = ReadPositionSetting(settings, "DIZEVWindowPosition");
    const WindowPoint logoAt = PlaceByChartArea(p, innerWidth, innerHeight);
    // The rectangles of the design controls as they now stand, handed to PlaceLogo together with
    // the place wished for the logo.
    std::vector<PixelRect> controls;
    for (const QWidget* w : c.DesignControls())
        controls.push_back(PixelRect::OfSize(w->x(), w->y(), w->width(), w->height()));
    const QRect client = client_->rect();
    // The third rectangle has no size and marks just a point. QRect's bottom() is the last row
    // inside, so adding 12 leaves 11 rows free: a frame at y 100 and 50 high has its bottom at 149
    // and gives 161. The last takes the larger of client area and screen measures, because a
    // window just shown maximised may not have its full size yet.
    const PixelRect logoRect = PlaceLogo(
        PixelRect::OfSize(logoAt.X, logoAt.Y, c.Logo->width(), c.Logo->height()), controls,
        PixelRect::OfSize(c.PresentationFrame->x(), c.ParametersFrame->geometry().bottom() + 12, 0, 0),
        PixelRect::OfSize(0, 0, std::max(client.width(), screen_.Width),
                          std::max(client.height(), screen_.UsableHeight())));
    c.Logo->move(logoRect.Left, logoRect.Top);
    c.Logo->setVisible(showLogo);
    c.Logo->raise();
}

// The picture is drawn to the label's present size, so StartUp sets the label's geometry first.
void MainWindow::ShowStartPicture() {
    QLabel* picture = controls_.StartPicture;
    picture->setPixmap(QPixmap::fromImage(StartPicture(picture->width(), picture->height())));
    picture->show();
}

// Makes and places the dialog but does not run it. The working directory must be set and the chart
// area laid out before the call. The settings file is loaded afresh here, apart from the copy
// StartUp holds.
void MainWindow::MakeStartDialog() {
    const PositionSetting p = ReadPositionSetting(
        SettingsFile::Load(SettingsPathIn(workingDirectory_.toStdString())), "StarterWindowPosition");
    startDialog_ = new StartDialog(this);
    const QSize inner = chartArea_->InnerSize();
    const WindowPoint starter = PlaceByChartArea(p, inner.width(), inner.height());
    // Fits the dialog to its contents first, since the width and height taken below decide how far
    // it has to be moved to stay on the screen.
    startDialog_->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect available = screen ? screen->availableGeometry() : screenRect;
    // The dialog is a window of its own and moves in desktop coordinates, so the screen's origin
    // is added: on a screen starting at 1920, an X of 100 becomes 2020. The bounds are the
    // available area, which leaves out task bars and the like.
    const PixelRect startAt = KeepInside(
        PixelRect::OfSize(screenRect.left() + starter.X, screenRect.top() + starter.Y,
                          startDialog_->frameGeometry().width(), startDialog_->frameGeometry().height()),
        PixelRect::OfSize(available.left(), available.top(), available.width(), available.height()));
    startDialog_->move(startAt.Left, startAt.Top);
}

}  // namespace roz
