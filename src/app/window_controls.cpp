/*
 * Builds the client area's widgets once, from design positions in twips, and later only changes
 * the view buttons' pictures. PrepareWindow comes first, since its font decides the text heights
 * measured during construction, and the widget it returns is the parent of the controls. The
 * constructor creates the widgets, sets icons and names, places the two frames and finally fits
 * the year line and list into the first frame. The struct keeps plain pointers; the widgets belong
 * to their Qt parents.
 */
#include "window_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <iterator>

#include "scenario_commands.h"
#include "tool_icons.h"
#include "twips.h"
#include "window_layout.h"

namespace roz {

namespace {

// Design positions of the controls in twips (left, top, width, height).
constexpr int kToolButtonSize = 450;
// Columns are 435 twips apart and buttons 450 wide, so neighbours overlap by 15 twips, one pixel
// at 96 dpi; the two rows do the same.
constexpr int kToolColumns[5] = {150, 585, 1020, 1455, 1890};
constexpr int kUpperRowTop = 120;
constexpr int kLowerRowTop = 555;
// The third view button stands below the other two.
constexpr int kThirdViewButtonTop = 1320;
constexpr int kFramePresent[4] = {156, 1896, 2160, 2172};
constexpr int kYearLineTop = 1485;
// Given in client coordinates like the frames, although the list is a child of the presentation
// frame; PlacePresentation subtracts the frame's position.
constexpr int kPresentList[4] = {192, 2280, 2100, 1752};
constexpr int kFrameParameters[4] = {156, 4128, 2160, 2412};
// Unlike the list's position, these tops already count from the top of the parameters frame.
constexpr int kParameterTops[5] = {336, 756, 1152, 1560, 1968};
constexpr int kParameterButton[2] = {1800, 324};
constexpr int kStatusWindow[2] = {3600, 600};

// The bitmap of each view, and its short name where the bitmap is missing,
// in the order of ViewKind.
constexpr const char* kViewBitmaps[] = {"pyramid.bmp", "lines.bmp", "results.bmp", "indicators.bmp"};
constexpr const char* kViewNames[] = {"Pyr", "Tot", "Tab", "Ind"};

// `r` is in client coordinates; a widget inside a frame passes the frame's position as `origin`,
// because Qt places a child relative to its parent.
void Place(QWidget* w, const int (&r)[4], double dpi, QPoint origin = {}) {
    const PixelRect p = TwipsRect(r[0], r[1], r[2], r[3], dpi);
    w->setGeometry(p.Left - origin.x(), p.Top - origin.y(), p.Width(), p.Height());
}

QToolButton* MakeToolButton(QWidget* client, const char* name, int left, int top, double dpi) {
    auto* button = new QToolButton(client);
    button->setObjectName(QLatin1String(name));
    const PixelRect r = TwipsRect(left, top, kToolButtonSize, kToolButtonSize, dpi);
    button->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    // Leaves four pixels around the icon: a button of 450 twips is 30 pixels at 96 dpi and gets an
    // icon of 22. The lower limit of 8 keeps the size positive at very low resolutions.
    button->setIconSize(QSize(std::max(8, r.Width() - 8), std::max(8, r.Height() - 8)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(false);
    // Without tracking, Qt reports mouse moves only while a button is pressed; the setting is not
    // inherited, so each widget that needs it sets it.
    button->setMouseTracking(true);
    button->setEnabled(false);
    button->hide();
    return button;
}

QPushButton* MakeParameterButton(QGroupBox* frame, const char* name, const char* caption, int top,
                                 double dpi) {
    auto* button = new QPushButton(QString::fromUtf8(caption), frame);
    button->setObjectName(QLatin1String(name));
    const int width = TwipsToPixels(kParameterButton[0], dpi);
    const int height = TwipsToPixels(kParameterButton[1], dpi);
    const int frameWidth = TwipsToPixels(kFrameParameters[2], dpi);
    // Centred across the frame: (2160 - 1800) / 2 leaves 180 twips on each side, 12 pixels at 96
    // dpi. The height grows beyond the design's 324 twips when the font needs more room.
    button->setGeometry((frameWidth - width) / 2, TwipsToPixels(top, dpi), width,
                        std::max(height, frame->fontMetrics().height() + 6));
    button->setEnabled(false);
    return button;
}

QLabel* MakeYearLabel(QGroupBox* frame, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, frame);
    label->setObjectName(QLatin1String(name));
    label->setMouseTracking(true);
    // Hidden by itself, so showing the frame does not bring the label up; it needs a show of its
    // own. The parameter buttons, in contrast, appear with their frame.
    label->hide();
    return label;
}

// The window's default font: "MS Sans Serif" 7.8 points bold, with the
// usual sans-serif faces of this system standing in for it.
QFont WindowFont() {
    // The substitutions hold for the whole application, not just this font, and are tried in the
    // order given when the named family is not installed.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(7.8);
    font.setBold(true);
    return font;
}

}  // namespace

QWidget* PrepareWindow(QMainWindow* window) {
    window->setObjectName("DOZOrarection");
    window->setWindowTitle(QLatin1String(kProgramCaption));
    window->setWindowIcon(WindowIcon());
    // Set before any control exists, so that the children inherit it and their font metrics are
    // right when they are measured.
    window->setFont(WindowFont());
    auto* client = new QWidget(window);
    client->setObjectName("DOZOrarectionClient");
    client->setMouseTracking(true);
    window->setCentralWidget(client);
    return client;
}

// Members are initialised in the order of their declaration in the struct, whatever the order
// here. Each frame must therefore stay declared before the labels, list or buttons that are
// created on it.
WindowControls::WindowControls(QWidget* client, double dpi)
    : OpenButton(MakeToolButton(client, "ButtonOpen", kToolColumns[0], kUpperRowTop, dpi)),
      SaveButton(MakeToolButton(client, "ButtonSave", kToolColumns[1], kUpperRowTop, dpi)),
      GraphButton(MakeToolButton(client, "ButtonGraph", kToolColumns[2], kUpperRowTop, dpi)),
      PrintButton(MakeToolButton(client, "ButtonPrint", kToolColumns[3], kUpperRowTop, dpi)),
      StepButton(MakeToolButton(client, "ButtonStep", kToolColumns[0], kLowerRowTop, dpi)),
      ShowButton(MakeToolButton(client, "ButtonShow", kToolColumns[1], kLowerRowTop, dpi)),
      BackButton(MakeToolButton(client, "ButtonBack", kToolColumns[2], kLowerRowTop, dpi)),
      StopButton(MakeToolButton(client, "ButtonStop", kToolColumns[3], kLowerRowTop, dpi)),
      ViewButtons{MakeToolButton(client, "ButtonE1", kToolColumns[4], kUpperRowTop, dpi),
                  MakeToolButton(client, "ButtonE2", kToolColumns[4], kLowerRowTop, dpi),
                  MakeToolButton(client, "ButtonE3", kToolColumns[4], kThirdViewButtonTop, dpi)},
      PresentationFrame(new QGroupBox(QStringLiteral("Presentation:"), client)),
      FromText(MakeYearLabel(PresentationFrame, "FromText", QStringLiteral("From"))),
      StartingYear(MakeYearLabel(PresentationFrame, "TextStarting")),
      ToText(MakeYearLabel(PresentationFrame, "ToText", QStringLiteral("to"))),
      EndingYear(MakeYearLabel(PresentationFrame, "TextEnding")),
      PresentList(new QListWidget(PresentationFrame)),
      ParametersFrame(new QGroupBox(QStringLiteral("Edit parameters:"), client)),
      StartingPopulationButton(MakeParameterButton(ParametersFrame, "EditInitial", "Starting &Population",
                                                   kParameterTops[0], dpi)),
      FertilityButton(
          MakeParameterButton(ParametersFrame, "EditFertility", "&Fertility", kParameterTops[1], dpi)),
      MortalityButton(
          MakeParameterButton(ParametersFrame, "EditMortality", "&Mortality", kParameterTops[2], dpi)),
      MigrationButton(
          MakeParameterButton(ParametersFrame, "EditMigration", "M&igration", kParameterTops[3], dpi)),
      TransitionsButton(
          MakeParameterButton(ParametersFrame, "EditTransit", "&Transitions", kParameterTops[4], dpi)),
      Logo(new QLabel(client)),
      StartPicture(new QLabel(client)),
      ProgressPanel(new QPushButton(client)) {
    const QStyle* st = client->style();
    // The tool buttons are created disabled; opening a file is the one command that makes sense
    // before a scenario is loaded.
    OpenButton->setEnabled(true);
    OpenButton->setIcon(ToolIcon(st, "document-open", QStyle::SP_DialogOpenButton));
    SaveButton->setIcon(ToolIcon(st, "document-save", QStyle::SP_DialogSaveButton));
    GraphButton->setIcon(GraphSettingsIcon());
    PrintButton->setIcon(PrinterIcon());
    StepButton->setIcon(ToolIcon(st, "media-skip-forward", QStyle::SP_MediaSkipForward));
    ShowButton->setIcon(ToolIcon(st, "media-playback-start", QStyle::SP_MediaPlay));
    BackButton->setIcon(ToolIcon(st, "media-skip-backward", QStyle::SP_MediaSkipBackward));
    StopButton->setIcon(ToolIcon(st, "media-playback-stop", QStyle::SP_MediaStop));

    PresentationFrame->setObjectName("ZZFramePresent");
    PresentationFrame->setMouseTracking(true);
    PresentationFrame->hide();
    PresentList->setObjectName("PresentList");
    PresentList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // As with the year labels, the list stays hidden when its frame is shown until it is shown
    // itself.
    PresentList->hide();

    ParametersFrame->setObjectName("ZZParameters");
    ParametersFrame->setMouseTracking(true);
    ParametersFrame->hide();
    // Alt+F and Alt+I belong to the "&File" and "&Information" menus; the
    // two buttons whose mnemonics repeat them keep their captions but leave
    // the keys to the menus (Qt would otherwise alternate between both).
    FertilityButton->setShortcut(QKeySequence());
    MigrationButton->setShortcut(QKeySequence());

    Logo->setObjectName("DIZEVLogo");
    StartPicture->setObjectName("StarterBitmap");
    StartPicture->setScaledContents(true);
    StartPicture->setMouseTracking(true);

    ProgressPanel->setObjectName("StatusWindow");
    // A push button would otherwise take the keyboard focus by click or Tab.
    ProgressPanel->setFocusPolicy(Qt::NoFocus);
    // Only the size is set here, 240 by 40 pixels at 96 dpi.
    ProgressPanel->resize(TwipsToPixels(kStatusWindow[0], dpi), TwipsToPixels(kStatusWindow[1], dpi));
    ProgressPanel->hide();

    Place(PresentationFrame, kFramePresent, dpi);
    Place(ParametersFrame, kFrameParameters, dpi);
    // Has to follow the placing of the frame, whose position, height and contents rectangle it
    // reads.
    PlacePresentation(dpi);
}

void WindowControls::PlacePresentation(double dpi) {
    const QPoint frameOrigin = PresentationFrame->pos();
    Place(PresentList, kPresentList, dpi, frameOrigin);
    // The year line "From … to …" stands inside the frame below its title,
    // just above the list; the list moves down (and shrinks) when the
    // frame's title leaves too little room above it.
    const int lineHeight = PresentationFrame->fontMetrics().height();
    // The design's line top of 1485 twips lies above the frame's own top of 1896, which gives a
    // negative offset; the top of the frame's contents then wins, and the line stays clear of the
    // title.
    const int top =
        std::max(TwipsToPixels(kYearLineTop, dpi) - frameOrigin.y(), PresentationFrame->contentsRect().top());
    int x = PresentList->x();
    for (QLabel* l : {FromText, StartingYear, ToText, EndingYear}) {
        // The two year labels are still empty at this point, so room for five digits is reserved;
        // the fixed words are measured by their own text.
        const int width = l->fontMetrics().horizontalAdvance(
                              l == StartingYear || l == EndingYear ? QStringLiteral("00000") : l->text()) +
                          4;
        l->setGeometry(x, top, width, lineHeight);
        x += width + 2;
    }
    // With contents starting at 18 and a line of 14 pixels, the list may not begin above 34; a
    // list designed to start at 26 moves down by 8 and, its bottom staying put, loses 8 pixels of
    // height.
    const int listTop = std::max(PresentList->y(), top + lineHeight + 2);
    // QRect's bottom is the last row inside the rectangle, hence the 1 added to the height below.
    // That height never falls under one text line, even in a very low frame.
    const int listBottom = std::min(PresentList->geometry().bottom(), PresentationFrame->height() - 4);
    PresentList->setGeometry(PresentList->x(), listTop, PresentList->width(),
                             std::max(lineHeight, listBottom - listTop + 1));
}

std::vector<QToolButton*> WindowControls::ToolButtons() const {
    // The upper row from left to right, then the lower row, then the third view button below them.
    return {OpenButton, SaveButton, GraphButton, PrintButton,    ViewButtons[0], StepButton,
            ShowButton, BackButton, StopButton,  ViewButtons[1], ViewButtons[2]};
}

std::vector<QWidget*> WindowControls::DesignControls() const {
    const std::vector<QToolButton*> buttons = ToolButtons();
    // The list, labels and parameter buttons are left out because they lie inside the two frames.
    std::vector<QWidget*> controls(buttons.begin(), buttons.end());
    controls.push_back(PresentationFrame);
    controls.push_back(ParametersFrame);
    return controls;
}

void WindowControls::SetViewButtonPicture(int button, ViewKind tag, const QString& folder, bool withPicture) {
    // Buttons count from 1; a number outside 1 to 3 is taken as the nearest, so 0 changes the
    // first and 4 the third.
    QToolButton* b = ViewButtons[std::clamp(button, 1, 3) - 1];
    if (!withPicture) {
        b->setIcon({});
        b->setText({});
        return;
    }
    const auto index = std::size_t(tag);
    // The folder and file name are simply joined, so `folder` must end with a separator. A view
    // beyond the table gives an empty path, hence a null picture, and ends up with the text
    // "View".
    const QPixmap picture(index < std::size(kViewBitmaps) ? folder + QLatin1String(kViewBitmaps[index])
                                                          : QString());
    if (!picture.isNull()) {
        b->setIcon(QIcon(picture));
        // An earlier call may have switched the button to text, so the style is set again; any old
        // text stays but is not drawn.
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        // A missing bitmap: the view's short name instead.
        b->setIcon({});
        b->setText(index < std::size(kViewNames) ? QLatin1String(kViewNames[index]) : QLatin1String("View"));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
}

}  // namespace roz
