// The main window's layout: the controls at their design positions in twips,
// turned into pixels at the screen's logical resolution, and the start-up
// that fits the chart area, the start picture, the start dialog and the logo
// to the screen from the settings file.

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "chart_area.h"
#include "chart_picture.h"
#include "command_buttons.h"
#include "hint_filter.h"
#include "main_window.h"
#include "number_symbols.h"
#include "printer_font.h"
#include "results_grid.h"
#include "settings_file.h"
#include "start_picture.h"
#include "tool_icons.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Design positions of the controls in twips (left, top, width, height).
constexpr int kToolButtonSize = 450;
// Twips are 1/1440 inch, so 15 of them make a pixel at 96 dpi. The columns are 435 apart and a
// button is 450 wide: at 96 dpi that is 29 pixels of pitch for 30 pixels of button, and neighbours
// share one pixel of border.
constexpr int kToolColumns[5] = {150, 585, 1020, 1455, 1890};
constexpr int kUpperRowTop = 120;
// The same 435 twips of pitch as between the columns, so the two rows also share their border.
constexpr int kLowerRowTop = 555;
constexpr int kInfoLabel[4] = {150, 1020, 2235, 255};
constexpr int kFramePresent[4] = {156, 1896, 2160, 2172};
constexpr int kYearLineTop = 1485;
// Given in client coordinates like the frames, although the list is a child of the presentation
// frame; PlaceDesignControls subtracts the frame's position.
constexpr int kPresentList[4] = {192, 2280, 2100, 1752};
constexpr int kFrameParameters[4] = {156, 4128, 2160, 2412};
// Unlike the list's position, these tops are measured from the top of the parameters frame, since
// MakeParameterButton uses them directly as child coordinates.
constexpr int kParameterTops[5] = {336, 756, 1152, 1560, 1968};
constexpr int kParameterButton[2] = {1800, 324};
constexpr int kStatusWindow[2] = {3600, 600};

constexpr int kStepInterval = 250;  // ms

// The desktop's icon theme is asked first; the style's built-in icon is used when the theme has
// none of that name.
QIcon ToolIcon(const QStyle* style, const char* themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(themeName), style->standardIcon(fallback));
}

// The names are looked up in the working directory by SetViewButtonPicture. A new view kind needs
// a case here and in ViewButtonText, or its button ends up with neither picture nor text.
const char* ViewBitmap(ViewKind kind) {
    switch (kind) {
        case ViewKind::Pyramid:
            return "pyramid.bmp";
        case ViewKind::Lines:
            return "lines.bmp";
        case ViewKind::Results:
            return "results.bmp";
        case ViewKind::Indicators:
            return "indicators.bmp";
    }
    return "";
}

const char* ViewButtonText(ViewKind kind) {
    switch (kind) {
        case ViewKind::Pyramid:
            return "Pyr";
        case ViewKind::Lines:
            return "Tot";
        case ViewKind::Results:
            return "Tab";
        case ViewKind::Indicators:
            return "Ind";
    }
    return "";
}

// The window's default font: "MS Sans Serif" 7.8 points bold, with the
// usual sans-serif faces of this system standing in for it.
QFont WindowFont() {
    // Substitutions are registered for the whole application, not for this one font object, and
    // are tried in the order listed when the family itself is not installed.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(7.8);
    font.setBold(true);
    return font;
}

}  // namespace

// Has to run before BuildControls: it creates the client widget that the controls get as parent
// and reads the resolution used to convert their twips. The font set here also decides the text
// heights measured later.
void MainWindow::BuildWindow() {
    setObjectName("DOZOrarection");
    setWindowTitle(QLatin1String(kProgramCaption));
    setWindowIcon(WindowIcon());
    setFont(WindowFont());
    // Without a primary screen dpi_ keeps the value it had before.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        dpi_ = s->logicalDotsPerInch();
    client_ = new QWidget(this);
    client_->setObjectName("DOZOrarectionClient");
    // With tracking on, mouse moves arrive even while no button is pressed; the other widgets that
    // switch it on need it for the same reason.
    client_->setMouseTracking(true);
    setCentralWidget(client_);
}

// Returns a button that is placed but hidden and disabled. StartUp shows it; enabling it is left
// to the caller or to the command it is tied to.
QToolButton* MainWindow::MakeToolButton(const char* name, int left, int top) {
    auto* button = new QToolButton(client_);
    button->setObjectName(QLatin1String(name));
    const PixelRect r = TwipsRect(left, top, kToolButtonSize, kToolButtonSize, dpi_);
    button->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    // The icon leaves four pixels free on each side, so a 30 pixel button gets a 22 pixel icon.
    // The lower bound of 8 keeps the size positive at very low resolutions.
    button->setIconSize(QSize(std::max(8, r.Width() - 8), std::max(8, r.Height() - 8)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(false);
    button->setMouseTracking(true);
    button->setEnabled(false);
    button->hide();
    return button;
}

// Centres the button across the parameters frame, which must exist already as its parent. At 96
// dpi the frame is 144 pixels wide and the button 120, which puts its left edge at (144 - 120) / 2
// = 12.
QPushButton* MainWindow::MakeParameterButton(const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, frameParameters_);
    button->setObjectName(QLatin1String(name));
    const int width = TwipsToPixels(kParameterButton[0], dpi_);
    const int height = TwipsToPixels(kParameterButton[1], dpi_);
    const int frameWidth = TwipsToPixels(kFrameParameters[2], dpi_);
    // The design height is only a minimum: a font taller than the design allowed for makes the
    // button grow to the text height plus 6 pixels.
    button->setGeometry((frameWidth - width) / 2, TwipsToPixels(top, dpi_), width,
                        std::max(height, fontMetrics().height() + 6));
    button->setEnabled(false);
    return button;
}

// Creates the controls and ties them to their commands. The menu actions passed to ShareCommand
// and FollowCommand are used here, so the menus have to be built first. Most positions are left to
// PlaceDesignControls, and the widgets hidden here stay so until StartUp shows them.
void MainWindow::BuildControls() {
    const QStyle* st = style();
    buttonOpen_ = MakeToolButton("ButtonOpen", kToolColumns[0], kUpperRowTop);
    buttonSave_ = MakeToolButton("ButtonSave", kToolColumns[1], kUpperRowTop);
    buttonGraph_ = MakeToolButton("ButtonGraph", kToolColumns[2], kUpperRowTop);
    buttonPrint_ = MakeToolButton("ButtonPrint", kToolColumns[3], kUpperRowTop);
    firstViewButton_ = MakeToolButton("ButtonE1", kToolColumns[4], kUpperRowTop);
    buttonStep_ = MakeToolButton("ButtonStep", kToolColumns[0], kLowerRowTop);
    buttonShow_ = MakeToolButton("ButtonShow", kToolColumns[1], kLowerRowTop);
    buttonBack_ = MakeToolButton("ButtonBack", kToolColumns[2], kLowerRowTop);
    buttonStop_ = MakeToolButton("ButtonStop", kToolColumns[3], kLowerRowTop);
    secondViewButton_ = MakeToolButton("ButtonE2", kToolColumns[4], kLowerRowTop);
    // Open is made usable at once, while the other tool buttons start from the disabled state
    // MakeToolButton gave them. The view buttons get no icon here, as theirs changes with the view
    // and is set by SetViewButtonPicture.
    buttonOpen_->setEnabled(true);
    buttonOpen_->setIcon(ToolIcon(st, "document-open", QStyle::SP_DialogOpenButton));
    buttonSave_->setIcon(ToolIcon(st, "document-save", QStyle::SP_DialogSaveButton));
    buttonGraph_->setIcon(GraphSettingsIcon());
    buttonPrint_->setIcon(PrinterIcon());
    buttonStep_->setIcon(ToolIcon(st, "media-skip-forward", QStyle::SP_MediaSkipForward));
    buttonShow_->setIcon(ToolIcon(st, "media-playback-start", QStyle::SP_MediaPlay));
    buttonBack_->setIcon(ToolIcon(st, "media-skip-backward", QStyle::SP_MediaSkipBackward));
    buttonStop_->setIcon(ToolIcon(st, "media-playback-stop", QStyle::SP_MediaStop));

    // Open, Save and Graph are their menu items' actions. "&Print" is not:
    // from the result table its menu item is disabled while the button
    // still shows the print dialog.
    ShareCommand(buttonOpen_, fileOpen_);
    ShareCommand(buttonSave_, fileSave_);
    ShareCommand(buttonGraph_, editGraph_);
    connect(buttonPrint_, &QToolButton::clicked, this, &MainWindow::OnFilePrint);
    // The view and playback buttons hold no logic of their own; their clicks go straight to view_,
    // which keeps the state they act on.
    connect(firstViewButton_, &QToolButton::clicked, this, [this] { view_.ClickFirstViewButton(); });
    connect(secondViewButton_, &QToolButton::clicked, this, [this] { view_.ClickSecondViewButton(); });
    connect(buttonStep_, &QToolButton::clicked, this, [this] { view_.ClickStep(); });
    connect(buttonBack_, &QToolButton::clicked, this, [this] { view_.ClickBack(); });
    connect(buttonShow_, &QToolButton::clicked, this, [this] { view_.ClickShow(); });
    connect(buttonStop_, &QToolButton::clicked, this, [this] { view_.ClickStop(); });

    infoLabel_ = new QLabel(client_);
    infoLabel_->setObjectName("InfoLabel");
    infoLabel_->setAttribute(Qt::WA_TranslucentBackground);
    infoLabel_->hide();

    framePresent_ = new QGroupBox(QStringLiteral("Presentation:"), client_);
    framePresent_->setObjectName("ZZFramePresent");
    framePresent_->setMouseTracking(true);
    framePresent_->hide();
    fromText_ = new QLabel(QStringLiteral("From"), framePresent_);
    fromText_->setObjectName("FromText");
    textStarting_ = new QLabel(framePresent_);
    textStarting_->setObjectName("TextStarting");
    toText_ = new QLabel(QStringLiteral("to"), framePresent_);
    toText_->setObjectName("ToText");
    textEnding_ = new QLabel(framePresent_);
    textEnding_->setObjectName("TextEnding");
    for (QLabel* l : {fromText_, textStarting_, toText_, textEnding_}) {
        l->setMouseTracking(true);
        l->hide();
    }
    presentList_ = new QListWidget(framePresent_);
    presentList_->setObjectName("PresentList");
    // Extended selection lets several rows be marked with Shift and Ctrl, so a handler of the
    // change signal has to cope with more than one selected row.
    presentList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    presentList_->hide();
    connect(presentList_, &QListWidget::itemSelectionChanged, this, [this] { view_.ListSelectionChanged(); });

    frameParameters_ = new QGroupBox(QStringLiteral("Edit parameters:"), client_);
    frameParameters_->setObjectName("ZZParameters");
    frameParameters_->setMouseTracking(true);
    frameParameters_->hide();
    editInitial_ =
        MakeParameterButton("EditInitial", QStringLiteral("Starting &Population"), kParameterTops[0]);
    editFertility_ = MakeParameterButton("EditFertility", QStringLiteral("&Fertility"), kParameterTops[1]);
    editMortality_ = MakeParameterButton("EditMortality", QStringLiteral("&Mortality"), kParameterTops[2]);
    editMigration_ = MakeParameterButton("EditMigration", QStringLiteral("M&igration"), kParameterTops[3]);
    editTransit_ = MakeParameterButton("EditTransit", QStringLiteral("&Transitions"), kParameterTops[4]);
    // Alt+F and Alt+I belong to the "&File" and "&Information" menus; the
    // two buttons whose mnemonics repeat them keep their captions but leave
    // the keys to the menus (Qt would otherwise alternate between both).
    editFertility_->setShortcut(QKeySequence());
    editMigration_->setShortcut(QKeySequence());
    FollowCommand(editInitial_, menuPopulat_);
    FollowCommand(editFertility_, menuFertility_);
    FollowCommand(editMortality_, menuMortality_);
    FollowCommand(editMigration_, menuMigration_);
    FollowCommand(editTransit_, menuTransit_);

    dizevLogo_ = new QLabel(client_);
    dizevLogo_->setObjectName("DIZEVLogo");
    startPicture_ = new QLabel(client_);
    startPicture_->setObjectName("StarterBitmap");
    // The pixmap is stretched to the label, so a later change of the label's size still fills it.
    startPicture_->setScaledContents(true);
    startPicture_->setMouseTracking(true);

    chartArea_ = std::make_unique<ChartArea>(client_, dpi_);

    progressPanel_ = new QPushButton(client_);
    progressPanel_->setObjectName("StatusWindow");
    // The panel is a push button used for display; without a focus policy neither a click nor the
    // Tab key moves the keyboard focus to it.
    progressPanel_->setFocusPolicy(Qt::NoFocus);
    // Only the size is settled here. StartUp moves the panel to the middle once the screen's size
    // is known.
    progressPanel_->resize(TwipsToPixels(kStatusWindow[0], dpi_), TwipsToPixels(kStatusWindow[1], dpi_));
    progressPanel_->hide();

    stepTimer_ = new QTimer(this);
    stepTimer_->setObjectName("StepTimer");
    // The timer is configured but not started here; while it runs, each timeout advances through
    // view_.TimerTick, four times a second.
    stepTimer_->setInterval(kStepInterval);
    connect(stepTimer_, &QTimer::timeout, this, [this] { view_.TimerTick(); });
}

// Applies the design rectangles and then corrects the inside of the presentation frame for the
// real font. It can only run after BuildControls, and StartUp relies on the frame positions it
// sets.
void MainWindow::PlaceDesignControls() {
    auto place = [this](QWidget* w, const int(&r)[4], QPoint origin = {}) {
        const PixelRect p = TwipsRect(r[0], r[1], r[2], r[3], dpi_);
        // `origin` turns client coordinates into those of a parent frame. At 96 dpi the list's top
        // of 2280 twips is pixel 152, and with the frame at about 126 the list lands 26 pixels
        // below the frame's top.
        w->setGeometry(p.Left - origin.x(), p.Top - origin.y(), p.Width(), p.Height());
    };
    place(infoLabel_, kInfoLabel);
    place(framePresent_, kFramePresent);
    place(frameParameters_, kFrameParameters);
    // The state list and the year line lie inside the presentation frame.
    const QPoint frameOrigin = framePresent_->pos();
    place(presentList_, kPresentList, frameOrigin);
    // The year line "From … to …" stands inside the frame below its title,
    // just above the list; the list moves down (and shrinks) when the
    // frame's title leaves too little room above it.
    const int lineHeight = fontMetrics().height();
    // The frame's content top is the lower limit, which keeps the line clear of the title. At 96
    // dpi 1485 twips are pixel 99, above the frame's top at about 126, so the difference is
    // negative and the content top is taken.
    const int top =
        std::max(TwipsToPixels(kYearLineTop, dpi_) - frameOrigin.y(), framePresent_->contentsRect().top());
    int x = presentList_->x();
    for (QLabel* l : {fromText_, textStarting_, toText_, textEnding_}) {
        const int width = l->fontMetrics().horizontalAdvance(
                              l == textStarting_ || l == textEnding_ ? QStringLiteral("00000") : l->text()) +
                          4;
        l->setGeometry(x, top, width, lineHeight);
        x += width + 2;
    }
    const int listTop = std::max(presentList_->y(), top + lineHeight + 2);
    // QRect's bottom() is the last row inside the rectangle, hence the + 1 in the height below:
    // rows 40 to 142 make 103 pixels. The limit keeps the list 4 pixels off the frame's lower
    // edge.
    const int listBottom = std::min(presentList_->geometry().bottom(), framePresent_->height() - 4);
    // At least one text line stays visible, even if the moved top leaves no room above the bottom.
    presentList_->setGeometry(presentList_->x(), listTop, presentList_->width(),
                              std::max(lineHeight, listBottom - listTop + 1));
}

// Needs the controls and the chart area to exist. The third view button is not in the list because
// BuildIndicatorsCommands registers it itself, which in turn requires hints_ to be set by then.
void MainWindow::InstallHintFilters() {
    hints_ = new HintFilter(infoLabel_, view_, this);
    // Item views and headers receive their mouse events on the viewport, so the viewports are
    // watched rather than the views. The frozen part of the grid is a view of its own with its own
    // header.
    ResultsGrid* grid = chartArea_->Grid();
    for (QWidget* w : std::initializer_list<QWidget*>{buttonOpen_,
                                                      buttonSave_,
                                                      buttonGraph_,
                                                      buttonPrint_,
                                                      firstViewButton_,
                                                      buttonStep_,
                                                      buttonShow_,
                                                      buttonBack_,
                                                      buttonStop_,
                                                      secondViewButton_,
                                                      client_,
                                                      chartArea_->PyramidPicture(),
                                                      chartArea_->TotalsPicture(),
                                                      grid->viewport(),
                                                      grid->FrozenView()->viewport(),
                                                      grid->horizontalHeader()->viewport(),
                                                      grid->FrozenView()->horizontalHeader()->viewport(),
                                                      startPicture_,
                                                      textStarting_,
                                                      textEnding_,
                                                      framePresent_,
                                                      frameParameters_}) {
        hints_->Watch(w);
    }
}

// Without a picture the button is left blank but stays in place. With one, the bitmap is read from
// the working directory on every call, so workingDirectory_ must be set and end in a slash.
void MainWindow::SetViewButtonPicture(QToolButton* button, ViewKind tag, bool withPicture) {
    if (!withPicture) {
        button->setIcon({});
        button->setText({});
        return;
    }
    const QPixmap picture(workingDirectory_ + QLatin1String(ViewBitmap(tag)));
    // A null pixmap covers an unreadable file as well as a missing one. The button style is set in
    // both branches because an earlier call may have left the other one.
    if (!picture.isNull()) {
        button->setIcon(QIcon(picture));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        // A missing bitmap: the view's short name instead.
        button->setIcon({});
        button->setText(QLatin1String(ViewButtonText(tag)));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
}

// ----- Start-up -----

void MainWindow::StartUp(const std::optional<QString>& workingDirectory) {
    // Held in an optional so that the wait cursor can be ended by hand before the start dialog is
    // made, not only at the end of the method.
    std::optional<WaitCursor> wait(std::in_place);
    // The decimal separator and digit grouping of the user's locale.
    InitNumberSymbolsFromLocale();
    // The working directory is where the settings, bitmaps and texts are
    // looked up: the current directory at start, not the program's own.
    workingDirectory_ = workingDirectory ? *workingDirectory : QDir::currentPath();
    // File names are simply appended to this path below and in SetViewButtonPicture, so it must
    // end in a slash. The check avoids a double one, for instance when the root is the current
    // directory.
    if (!workingDirectory_.endsWith(QLatin1Char('/')))
        workingDirectory_ += QLatin1Char('/');
    commands_.SetDialogFolder(workingDirectory_);
    const std::string settingsPath = SettingsPathIn(workingDirectory_.toStdString());
    const SettingsFile settings = SettingsFile::Load(settingsPath);

    PositionSetting p = ReadPositionSetting(settings, "PyramidWindowPosition");

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a size of 1024 by 768 is assumed, so the placing below still has numbers to
    // work with.
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    screen_.Width = screenRect.width();
    screen_.Height = screenRect.height();
    // Caption and menu bar heights come from the style and the size hint, so they do not depend on
    // the window having been laid out yet.
    screen_.Caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    screen_.MenuBar = menuBar()->sizeHint().height();
    const int usable = screen_.UsableHeight();

    if (CompactResultsGrid(screen_.Width))
        chartArea_->Grid()->SetCompact(true);
    const bool showLogo = ShowsMakerLogo(screen_.Width);
    if (!showLogo)
        dizevLogo_->hide();

    // At 96 dpi the panel is 240 pixels wide, so on a 1920 pixel screen its left edge is 960 - 120
    // = 840.
    progressPanel_->move(screen_.Width / 2 - progressPanel_->width() / 2,
                         usable / 2 - progressPanel_->height() / 2);

    // Uses the placed frame and the Open button as they stand, so PlaceDesignControls must have
    // run before.
    const PixelRect chart =
        ChartAreaRect(p, screen_, framePresent_->x() + framePresent_->width(), buttonOpen_->y());
    chartArea_->SetGeometry(QRect(chart.Left, chart.Top, chart.Width(), chart.Height()));
    // Read after SetGeometry, since the start picture, the legend layout, the start dialog and the
    // logo are all worked out from this size.
    const int innerWidth = chartArea_->InnerSize().width();
    const int innerHeight = chartArea_->InnerSize().height();

    p = ReadPositionSetting(settings, "ROZLogoWindowPosition");
    const PixelRect start = StartPictureRect(p, innerWidth, innerHeight);
    startPicture_->setGeometry(start.Left, start.Top, start.Width(), start.Height());
    // The picture is made at exactly the label's size, so no scaling takes place at first.
    startPicture_->setPixmap(QPixmap::fromImage(StartPicture(start.Width(), start.Height())));
    startPicture_->show();

    // Opened maximised: without a window manager the window takes the
    // screen's available area itself.
    if (screen)
        setGeometry(screen->availableGeometry());
    showMaximized();

    for (QWidget* w : std::initializer_list<QWidget*>{
             buttonOpen_, buttonSave_, buttonGraph_, buttonPrint_, firstViewButton_, buttonStep_, buttonShow_,
             buttonBack_, buttonStop_, secondViewButton_, fromText_, toText_, textStarting_, textEnding_,
             framePresent_, frameParameters_, presentList_, infoLabel_, thirdViewButton_})
        w->show();
    // The view buttons begin blank, each with the view kind it stands for at the start.
    SetViewButtonPicture(firstViewButton_, ViewKind::Lines, false);
    SetViewButtonPicture(secondViewButton_, ViewKind::Results, false);
    SetViewButtonPicture(thirdViewButton_, ViewKind::Indicators, false);
    update();

    // Printer font, EmptyColor and the legend layout of the chart picture.
    settings_ = ReadChartSettings(settingsPath, InstalledFontFamilies(), innerWidth, innerHeight);
    wait.reset();

    p = ReadPositionSetting(settings, "StarterWindowPosition");
    startDialog_ = new StartDialog(this);
    const WindowPoint starter = PlaceByChartArea(p, innerWidth, innerHeight);
    // The dialog must have its final size before frameGeometry() is read, or the check against the
    // screen's edges would use the wrong extent.
    startDialog_->adjustSize();
    const QRect available = screen ? screen->availableGeometry() : screenRect;
    // The point is relative to the screen, so the screen's own origin is added: on a primary
    // screen starting at x = 1920, an X of 200 becomes 2120. The result is then kept within the
    // available area, which leaves out task bars.
    const PixelRect startAt = KeepInside(
        PixelRect::OfSize(screenRect.left() + starter.X, screenRect.top() + starter.Y,
                          startDialog_->frameGeometry().width(), startDialog_->frameGeometry().height()),
        PixelRect::OfSize(available.left(), available.top(), available.width(), available.height()));
    startDialog_->move(startAt.Left, startAt.Top);

    const QPixmap logo(workingDirectory_ + QStringLiteral("Dizev.bmp"));
    if (!logo.isNull()) {
        dizevLogo_->setPixmap(logo);
        dizevLogo_->resize(logo.size());
    } else {
        // No logo file: a plain caption in its place.
        dizevLogo_->setText(QStringLiteral("DIZEV"));
        dizevLogo_->adjustSize();
    }
    p = ReadPositionSetting(settings, "DIZEVWindowPosition");
    const WindowPoint logoAt = PlaceByChartArea(p, innerWidth, innerHeight);
    // Rectangles the logo has to be placed against, in client coordinates. The list and the year
    // labels are left out: they lie inside the presentation frame and their positions are relative
    // to it.
    std::vector<PixelRect> controls;
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             buttonOpen_, buttonSave_, buttonGraph_, buttonPrint_, firstViewButton_, buttonStep_, buttonShow_,
             buttonBack_, buttonStop_, secondViewButton_, thirdViewButton_, infoLabel_, framePresent_,
             frameParameters_})
        controls.push_back(PixelRect::OfSize(w->x(), w->y(), w->width(), w->height()));
    const QRect client = client_->rect();
    // The logo's size must be final by now, which is why pixmap or caption were set first. The
    // spot below the parameters frame is passed as a rectangle without size, as only its position
    // counts. The client may not have reached its maximised size yet, so the screen's measures
    // serve as the lower limit for the area.
    const PixelRect logoRect =
        PlaceLogo(PixelRect::OfSize(logoAt.X, logoAt.Y, dizevLogo_->width(), dizevLogo_->height()), controls,
                  PixelRect::OfSize(framePresent_->x(), frameParameters_->geometry().bottom() + 12, 0, 0),
                  PixelRect::OfSize(0, 0, std::max(client.width(), screen_.Width),
                                    std::max(client.height(), screen_.UsableHeight())));
    dizevLogo_->move(logoRect.Left, logoRect.Top);
    // The logo is prepared even where it is not shown, and its visibility is settled last from the
    // screen width.
    dizevLogo_->setVisible(showLogo);
    dizevLogo_->raise();
}

}  // namespace roz
