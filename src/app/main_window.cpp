#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "chart_files.h"
#include "chart_picture.h"
#include "dialogs.h"
#include "hints.h"
#include "list_items.h"
#include "number_symbols.h"
#include "number_text.h"
#include "painter_surface.h"
#include "printer_font.h"
#include "pyramid_chart.h"
#include "results_grid.h"
#include "settings_file.h"
#include "start_picture.h"
#include "tool_icons.h"
#include "totals_chart.h"
#include "wait_cursor.h"

namespace roz {

namespace {

// Design positions of the controls in twips (left, top, width, height).
constexpr int kToolButtonSize = 450;
constexpr int kToolColumns[5] = {150, 585, 1020, 1455, 1890};
constexpr int kUpperRowTop = 120;
constexpr int kLowerRowTop = 555;
constexpr int kInfoLabel[4] = {150, 1020, 2235, 255};
constexpr int kFramePresent[4] = {156, 1896, 2160, 2172};
constexpr int kYearLineTop = 1485;
constexpr int kPresentList[4] = {192, 2280, 2100, 1752};
constexpr int kFrameParameters[4] = {156, 4128, 2160, 2412};
constexpr int kParameterTops[5] = {336, 756, 1152, 1560, 1968};
constexpr int kParameterButton[2] = {1800, 324};
constexpr int kStatusWindow[2] = {3600, 600};

constexpr int kStepInterval = 250;  // ms

const char* ViewBitmap(ViewKind kind) {
    switch (kind) {
        case ViewKind::Pyramid:
            return "pyramid.bmp";
        case ViewKind::Lines:
            return "lines.bmp";
        case ViewKind::Results:
            return "results.bmp";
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
    }
    return "";
}

QIcon ToolIcon(const QStyle* style, const char* themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QLatin1String(themeName), style->standardIcon(fallback));
}

// The window's default font: "MS Sans Serif" 7.8 points bold, with the
// usual sans-serif faces of this system standing in for it.
QFont WindowFont() {
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(7.8);
    font.setBold(true);
    return font;
}

}  // namespace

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
    setObjectName("DOZOrarection");
    setWindowTitle(QLatin1String(kProgramCaption));
    setWindowIcon(WindowIcon());
    setFont(WindowFont());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        dpi_ = s->logicalDotsPerInch();
    client_ = new QWidget(this);
    client_->setObjectName("DOZOrarectionClient");
    client_->setMouseTracking(true);
    setCentralWidget(client_);
    BuildMenus();
    BuildControls();
    PlaceDesignControls();
    InstallHintFilters();
    document_.Subscribe([this](DocumentChange change) { DocumentChanged(change); });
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
    fileSaveResults_ =
        item(fileMenu_, "FileSaveResults", "Save &Results...", &MainWindow::OnFileSaveResults, false);
    fileMenu_->addSeparator();
    filePrint_ = item(fileMenu_, "FilePrint", "&Print", &MainWindow::OnFilePrint, false);
    fileSetup_ = item(fileMenu_, "FileSetup", "Prin&ter Setup...", &MainWindow::OnFileSetup, true);
    fileMenu_->addSeparator();
    fileExit_ = item(fileMenu_, "FileExit", "&Exit", &MainWindow::OnFileExit, true);

    editMenu_ = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName("ZZEditMenu");
    editMenu_->menuAction()->setEnabled(false);
    editGraph_ = item(editMenu_, "EditGraph", "&Graph", &MainWindow::OnEditGraph, true);
    editStory_ = item(editMenu_, "EditStory", "&Story", &MainWindow::OnEditStory, true);
    editMenu_->addSeparator();
    menuPopulat_ = item(editMenu_, "MenuPopulat", "Starting &Population", &MainWindow::OnEditInitial, true);
    menuFertility_ = item(editMenu_, "MenuFertility", "&Fertility", &MainWindow::OnEditFertility, false);
    menuMortality_ = item(editMenu_, "MenuMortality", "&Mortality", &MainWindow::OnEditMortality, false);
    menuMigration_ = item(editMenu_, "MenuMigration", "M&igration", &MainWindow::OnEditMigration, false);
    menuTransit_ = item(editMenu_, "MenuTransit", "&Transitions", &MainWindow::OnEditTransit, false);

    infoMenu_ = menuBar()->addMenu(QStringLiteral("&Information"));
    infoMenu_->setObjectName("MenuInfo");
    helpFile_ = item(infoMenu_, "HelpFile", "&Help...", &MainWindow::OnHelpFile, true);
    infoMenu_->addSeparator();
    menuCalc_ = item(infoMenu_, "MenuCalc", "&Calculation Methods...", &MainWindow::OnMenuCalc, true);
    infoMenu_->addSeparator();
    about_ = item(infoMenu_, "About", "&About...", &MainWindow::OnAbout, true);
}

QToolButton* MainWindow::MakeToolButton(const char* name, int left, int top) {
    auto* button = new QToolButton(client_);
    button->setObjectName(QLatin1String(name));
    const WindowRect r = TwipsRect(left, top, kToolButtonSize, kToolButtonSize, dpi_);
    button->setGeometry(r.left, r.top, r.width, r.height);
    button->setIconSize(QSize(std::max(8, r.width - 8), std::max(8, r.height - 8)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(false);
    button->setMouseTracking(true);
    button->setEnabled(false);
    button->hide();
    return button;
}

QPushButton* MainWindow::MakeParameterButton(const char* name, const QString& caption, int top) {
    auto* button = new QPushButton(caption, frameParameters_);
    button->setObjectName(QLatin1String(name));
    const int width = TwipsToPixels(kParameterButton[0], dpi_);
    const int height = TwipsToPixels(kParameterButton[1], dpi_);
    const int frameWidth = TwipsToPixels(kFrameParameters[2], dpi_);
    button->setGeometry((frameWidth - width) / 2, TwipsToPixels(top, dpi_), width,
                        std::max(height, fontMetrics().height() + 6));
    button->setEnabled(false);
    return button;
}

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
    buttonOpen_->setEnabled(true);
    buttonOpen_->setIcon(ToolIcon(st, "document-open", QStyle::SP_DialogOpenButton));
    buttonSave_->setIcon(ToolIcon(st, "document-save", QStyle::SP_DialogSaveButton));
    buttonGraph_->setIcon(GraphSettingsIcon());
    buttonPrint_->setIcon(PrinterIcon());
    buttonStep_->setIcon(ToolIcon(st, "media-skip-forward", QStyle::SP_MediaSkipForward));
    buttonShow_->setIcon(ToolIcon(st, "media-playback-start", QStyle::SP_MediaPlay));
    buttonBack_->setIcon(ToolIcon(st, "media-skip-backward", QStyle::SP_MediaSkipBackward));
    buttonStop_->setIcon(ToolIcon(st, "media-playback-stop", QStyle::SP_MediaStop));
    firstViewButton_->setProperty("tag", QStringLiteral("LINES"));
    secondViewButton_->setProperty("tag", QStringLiteral("RESULTS"));

    connect(buttonOpen_, &QToolButton::clicked, this, &MainWindow::OnFileOpen);
    connect(buttonSave_, &QToolButton::clicked, this, &MainWindow::OnFileSave);
    connect(buttonGraph_, &QToolButton::clicked, this, &MainWindow::OnEditGraph);
    connect(buttonPrint_, &QToolButton::clicked, this, &MainWindow::OnFilePrint);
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
    connect(editInitial_, &QPushButton::clicked, this, &MainWindow::OnEditInitial);
    connect(editFertility_, &QPushButton::clicked, this, &MainWindow::OnEditFertility);
    connect(editMortality_, &QPushButton::clicked, this, &MainWindow::OnEditMortality);
    connect(editMigration_, &QPushButton::clicked, this, &MainWindow::OnEditMigration);
    connect(editTransit_, &QPushButton::clicked, this, &MainWindow::OnEditTransit);

    dizevLogo_ = new QLabel(client_);
    dizevLogo_->setObjectName("DIZEVLogo");
    startPicture_ = new QLabel(client_);
    startPicture_->setObjectName("StarterBitmap");
    startPicture_->setScaledContents(true);
    startPicture_->setMouseTracking(true);

    pyramidPicture_ = new ChartPicture(client_);
    pyramidPicture_->setObjectName("ROZPicture");
    pyramidPicture_->hide();
    totalsPicture_ = new ChartPicture(client_);
    totalsPicture_->setObjectName("ROZPicture2");
    totalsPicture_->hide();
    resultsGrid_ = new ResultsGrid(client_);
    resultsGrid_->setObjectName("ResultsGrid");
    resultsGrid_->SetDotsPerInch(dpi_);
    resultsGrid_->SetCompact(false);
    resultsGrid_->hide();

    progressPanel_ = new QPushButton(client_);
    progressPanel_->setObjectName("StatusWindow");
    progressPanel_->setFocusPolicy(Qt::NoFocus);
    progressPanel_->resize(TwipsToPixels(kStatusWindow[0], dpi_), TwipsToPixels(kStatusWindow[1], dpi_));
    progressPanel_->hide();

    stepTimer_ = new QTimer(this);
    stepTimer_->setObjectName("StepTimer");
    stepTimer_->setInterval(kStepInterval);
    connect(stepTimer_, &QTimer::timeout, this, [this] { view_.TimerTick(); });
}

void MainWindow::PlaceDesignControls() {
    auto place = [this](QWidget* w, const int(&r)[4], QPoint origin = {}) {
        const WindowRect p = TwipsRect(r[0], r[1], r[2], r[3], dpi_);
        w->setGeometry(p.left - origin.x(), p.top - origin.y(), p.width, p.height);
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
    const int listBottom = std::min(presentList_->geometry().bottom(), framePresent_->height() - 4);
    presentList_->setGeometry(presentList_->x(), listTop, presentList_->width(),
                              std::max(lineHeight, listBottom - listTop + 1));
}

void MainWindow::InstallHintFilters() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{buttonOpen_,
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
                                         pyramidPicture_,
                                         totalsPicture_,
                                         resultsGrid_->viewport(),
                                         resultsGrid_->FrozenView()->viewport(),
                                         resultsGrid_->horizontalHeader()->viewport(),
                                         resultsGrid_->FrozenView()->horizontalHeader()->viewport(),
                                         startPicture_,
                                         textStarting_,
                                         textEnding_,
                                         framePresent_,
                                         frameParameters_}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ----- Start-up -----

void MainWindow::StartUp(const std::optional<QString>& workingDirectory) {
    std::optional<WaitCursor> wait(std::in_place);
    // The decimal separator and digit grouping of the user's locale.
    InitNumberSymbolsFromLocale();
    // The working directory is where the settings, bitmaps and texts are
    // looked up: the current directory at start, not the program's own.
    workingDirectory_ = workingDirectory ? *workingDirectory : QDir::currentPath();
    if (!workingDirectory_.endsWith(QLatin1Char('/')))
        workingDirectory_ += QLatin1Char('/');
    commands_.SetDialogFolder(workingDirectory_);
    const std::string settingsPath = SettingsPathIn(workingDirectory_.toStdString());
    const SettingsFile settings = SettingsFile::Load(settingsPath);

    PositionSetting p = ReadPositionSetting(settings, "PyramidWindowPosition");

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    screen_.width = screenRect.width();
    screen_.height = screenRect.height();
    screen_.caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    screen_.menuBar = menuBar()->sizeHint().height();
    const int usable = screen_.UsableHeight();

    if (CompactResultsGrid(screen_.width))
        resultsGrid_->SetCompact(true);
    const bool showLogo = ShowsMakerLogo(screen_.width);
    if (!showLogo)
        dizevLogo_->hide();

    progressPanel_->move(screen_.width / 2 - progressPanel_->width() / 2,
                         usable / 2 - progressPanel_->height() / 2);

    const WindowRect chart =
        ChartAreaRect(p, screen_, framePresent_->x() + framePresent_->width(), buttonOpen_->y());
    pyramidPicture_->setGeometry(chart.left, chart.top, chart.width, chart.height);
    const int innerWidth = pyramidPicture_->contentsRect().width();
    const int innerHeight = pyramidPicture_->contentsRect().height();

    p = ReadPositionSetting(settings, "ROZLogoWindowPosition");
    const WindowRect start = StartPictureRect(p, innerWidth, innerHeight);
    startPicture_->setGeometry(start.left, start.top, start.width, start.height);
    startPicture_->setPixmap(QPixmap::fromImage(StartPicture(start.width, start.height)));
    startPicture_->show();

    // Opened maximised: without a window manager the window takes the
    // screen's available area itself.
    if (screen)
        setGeometry(screen->availableGeometry());
    showMaximized();

    totalsPicture_->setGeometry(pyramidPicture_->geometry());
    resultsGrid_->setGeometry(pyramidPicture_->geometry());

    for (QWidget* w : std::initializer_list<QWidget*>{
             buttonOpen_, buttonSave_, buttonGraph_, buttonPrint_, firstViewButton_, buttonStep_, buttonShow_,
             buttonBack_, buttonStop_, secondViewButton_, fromText_, toText_, textStarting_, textEnding_,
             framePresent_, frameParameters_, presentList_, infoLabel_})
        w->show();
    SetViewButtonPicture(firstViewButton_, ViewKind::Lines, false);
    SetViewButtonPicture(secondViewButton_, ViewKind::Results, false);
    update();

    // Printer font, EmptyColor and the legend layout of the chart picture.
    settings_ = ReadChartSettings(settingsPath, InstalledFontFamilies(), innerWidth, innerHeight);
    wait.reset();

    p = ReadPositionSetting(settings, "StarterWindowPosition");
    startDialog_ = new StartDialog(this);
    const WindowPoint starter = PlaceByChartArea(p, innerWidth, innerHeight);
    startDialog_->move(screenRect.left() + starter.x, screenRect.top() + starter.y);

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
    dizevLogo_->move(logoAt.x, logoAt.y);
    dizevLogo_->setVisible(showLogo);
    dizevLogo_->raise();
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

// Printing and the parameter editors come with their own windows; the
// commands exist with their captions and enabled states.
void MainWindow::OnFilePrint() {}
void MainWindow::OnFileSetup() {}
void MainWindow::OnEditGraph() {}
void MainWindow::OnEditInitial() {}
void MainWindow::OnEditFertility() {}
void MainWindow::OnEditMortality() {}
void MainWindow::OnEditMigration() {}
void MainWindow::OnEditTransit() {}

// ----- Edit and Information menus: the small dialogs -----
// (the New dialog is plugged in with SetNewScenarioRunner in the constructor)

void MainWindow::OnEditStory() {
    if (RunStoryDialog(this, document_.Data().Header.StoryText))
        document_.MarkChanged();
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
    ShowAboutBox(this, progressPanel_->palette().color(QPalette::Button));  // a push button's face
}

// ----- Activation (Recalculate's window steps) -----

void MainWindow::PrepareActivation() {
    startPicture_->hide();
    // A scenario whose starting and ending years are equal never draws its
    // pyramid; the picture must not go on showing the scenario before it.
    pyramidPicture_->Clear();
    view_.Attach(&document_.Data().Header);
    view_.StopAnimation();
    editMenu_->menuAction()->setEnabled(true);
    for (QAction* a : {fileSave_, fileSaveAs_, fileSaveResults_, menuFertility_, menuMortality_,
                       menuMigration_, menuTransit_})
        a->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{editInitial_, editFertility_, editMortality_,
                                                      editMigration_, editTransit_, buttonPrint_, buttonSave_,
                                                      buttonGraph_, firstViewButton_, secondViewButton_,
                                                      buttonStep_, buttonShow_, buttonBack_, buttonStop_})
        w->setEnabled(true);

    const ScenarioHeader& h = document_.Data().Header;
    for (QLabel* l : {fromText_, toText_, textStarting_, textEnding_})
        l->show();
    textStarting_->setText(QString::fromStdString(FormatInteger(h.StartYear)));
    textEnding_->setText(QString::fromStdString(FormatInteger(h.EndYear)));
    view_.ResetPresentation();

    // The list is refilled with "All states" selected; the program's own
    // selection must not draw (the projection has not run yet).
    {
        const QSignalBlocker block(presentList_);
        presentList_->clear();
        presentList_->addItem(QStringLiteral("All states"));
    }
    view_.ArmListBlocker();
    presentList_->item(0)->setSelected(true);
    for (int s = 1; s <= h.StateCount; ++s)
        presentList_->addItem(QString::fromStdString(ListItemText(h.StateNamesText, s)));
}

void MainWindow::PresentActivation() {
    view_.ShowActivatedScenario();
}

void MainWindow::SetTransitionsEnabled(bool enabled) {
    editTransit_->setEnabled(enabled);
    menuTransit_->setEnabled(enabled);
}

void MainWindow::DocumentChanged(DocumentChange change) {
    // Activation draws through its own sequence (PresentActivation).
    if (change == DocumentChange::Replaced || !view_.Active())
        return;
    view_.RedrawCharts();
    if (resultsGrid_->isVisible())
        FillResults();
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

void MainWindow::SetViewButtonPicture(QToolButton* button, ViewKind tag, bool withPicture) {
    button->setProperty("tag", QLatin1String(ViewKindTag(tag)));
    if (!withPicture) {
        button->setIcon({});
        button->setText({});
        return;
    }
    const QPixmap picture(workingDirectory_ + QLatin1String(ViewBitmap(tag)));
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

void MainWindow::SetViewButton(int button, ViewKind tag) {
    SetViewButtonPicture(button == 1 ? firstViewButton_ : secondViewButton_, tag, true);
}

void MainWindow::SetViewVisible(ViewKind view, bool visible) {
    QWidget* w = view == ViewKind::Pyramid ? static_cast<QWidget*>(pyramidPicture_)
                 : view == ViewKind::Lines ? static_cast<QWidget*>(totalsPicture_)
                                           : static_cast<QWidget*>(resultsGrid_);
    w->setVisible(visible);
}

void MainWindow::SetPrintEnabled(bool enabled) {
    filePrint_->setEnabled(enabled);
}

void MainWindow::SetAnimationRunning(bool running) {
    if (running)
        stepTimer_->start();
    else
        stepTimer_->stop();
}

void MainWindow::DrawPyramidChart() {
    WaitCursor wait;
    const StateSelection selection = Selection();
    QImage& image = pyramidPicture_->BeginDrawing();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        roz::DrawPyramidChart(surface, document_.Data(), selection, view_.DisplayedYear(), document_.Scale(),
                              settings_);
    }
    pyramidPicture_->EndDrawing();
}

void MainWindow::DrawTotalsChart() {
    WaitCursor wait;
    const StateSelection selection = Selection();
    QImage& image = totalsPicture_->BeginDrawing();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, image.width(), image.height(), true, false);
        roz::DrawTotalsChart(surface, document_.Data(), selection, settings_);
    }
    totalsPicture_->EndDrawing();
}

void MainWindow::FillResults() {
    resultsGrid_->FillResultsGrid(document_.Data());
}

void MainWindow::UpdateExtentLabel() {
    roz::UpdateExtentLabel(document_.Scale(), document_.Data().Header);
}

void MainWindow::FocusStepButton() {
    buttonStep_->setFocus(Qt::OtherFocusReason);
}

// ----- Hints -----

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        const QString name = watched->objectName();
        if (qobject_cast<QToolButton*>(watched)) {
            const std::optional<std::string> hint =
                ToolButtonHint(name.toStdString(), view_.Button1Tag(), view_.Button2Tag());
            if (hint)
                infoLabel_->setText(QString::fromStdString(*hint));
        } else if (event->type() == QEvent::MouseMove) {
            // The background, the charts, the table, the start picture, the
            // year labels and the two frames clear the hint line. A move
            // that a child passed on to its parent (buttons, the list and
            // the plain labels do) is the child's, not the background's.
            auto* widget = static_cast<QWidget*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!widget->childAt(mouse->position().toPoint()))
                infoLabel_->clear();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace roz
