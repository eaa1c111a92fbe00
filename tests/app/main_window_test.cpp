// The main window headless: enabled states, the views, the state list, the
// result table, hints, the clipboard and closing.

#include "main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "chart_picture.h"
#include "dialog_style.h"
#include "results_grid.h"
#include "scenario_file.h"
#include "scripted_prompts.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::ScriptedPrompts;
using test::ShownTitle;

// Checks a MainWindow from outside: handlers are called, buttons clicked and mouse events sent,
// and the result is read from child widgets found by object name and from the window's View,
// Document and Commands. The fixture starts the window on the data directory without a scenario;
// Open then queues a file name in the scripted prompts and runs the handler that asks for it.
// Tests of other ways to start, or of the start dialog, build their own prompts and window.
// Answers must be queued before the call that needs them.
const QString kData = QStringLiteral(ROZ_DATA_DIR "/");
const QString kExamples = kData + QStringLiteral("examples/");

// Object names as findChild looks them up. Both lists are walked before and after a scenario is
// opened, so a renamed button fails by name in those loops.
const char* const kToolButtons[] = {"ButtonOpen", "ButtonSave", "ButtonGraph", "ButtonPrint", "ButtonE1",
                                    "ButtonStep", "ButtonShow", "ButtonBack",  "ButtonStop",  "ButtonE2"};
const char* const kParameterButtons[] = {"EditInitial", "EditFertility", "EditMortality", "EditMigration",
                                         "EditTransit"};

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { window.StartUp(kData); }
    void TearDown() override {
        window.Document().MarkSaved();  // nothing asked when the window goes
        window.close();
    }

    QAction* Action(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }
    template <class W>
    W* Child(const char* name) {
        // A missing widget is reported with its name, but the null pointer is still returned.
        // Callers use the result at once, so the name has to exist.
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The name is queued first because OnFileOpen asks for it while it runs. AllUsed then proves
    // that the handler really asked.
    void Open(const QString& file) {
        prompts.ChooseFile(kExamples + file);
        window.OnFileOpen();
        ASSERT_TRUE(prompts.AllUsed());
    }
    // The event goes straight to the widget and the real pointer does not move. sendEvent returns
    // after delivery, so the hint line can be read on the next line.
    void MoveMouseOver(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QListWidget* List() { return Child<QListWidget>("PresentList"); }
    ChartPicture* Pyramid() { return Child<ChartPicture>("ROZPicture"); }
    ChartPicture* Graph() { return Child<ChartPicture>("ROZPicture2"); }
    ResultsGrid* Grid() { return Child<ResultsGrid>("ResultsGrid"); }

    // The prompts come before the window, so they are constructed first and outlive it; a question
    // asked while the window is closed still finds them.
    ScriptedPrompts prompts;
    MainWindow window;
};

TEST_F(MainWindowTest, MenusBeforeAScenario) {
    EXPECT_EQ(window.windowTitle(), "ROZ Population Module");
    // Each row gives an action's object name, its exact caption with the mnemonic mark, and
    // whether it can be used while no scenario is open.
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } items[] = {
        {"FileNew", "&New...", true},
        {"FileOpen", "&Open...", true},
        {"FileSave", "&Save Scenario", false},
        {"FileSaveAs", "Save Scenario &As...", false},
        {"FileSaveResults", "Save &Results...", false},
        {"FileExportChart", "Export &Chart...", false},
        {"FilePrint", "&Print", false},
        {"FileSetup", "Prin&ter Setup...", true},
        {"FileExit", "&Exit", true},
        {"EditGraph", "&Graph", false},
        {"EditStory", "&Story", true},
        {"MenuPopulat", "Starting &Population", false},
        {"MenuFertility", "&Fertility", false},
        {"MenuMortality", "&Mortality", false},
        {"MenuMigration", "M&igration", false},
        {"MenuTransit", "&Transitions", false},
        {"HelpFile", "&Help...", true},
        {"MenuCalc", "&Calculation Methods...", true},
        {"About", "&About...", true},
    };
    for (const auto& item : items) {
        QAction* a = Action(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), item.caption) << item.name;
        EXPECT_EQ(a->isEnabled(), item.enabled) << item.name;
    }
    EXPECT_EQ(Child<QMenu>("ZZFile")->title(), "&File");
    EXPECT_EQ(Child<QMenu>("ZZEditMenu")->title(), "&Edit");
    // A menu in the menu bar is switched on and off through its menuAction, so that is where the
    // state is read.
    EXPECT_FALSE(Child<QMenu>("ZZEditMenu")->menuAction()->isEnabled());
    EXPECT_EQ(Child<QMenu>("MenuInfo")->title(), "&Information");
    for (const char* b : kToolButtons) {
        QToolButton* button = Child<QToolButton>(b);
        EXPECT_TRUE(button->isVisible()) << b;
        // Without a scenario only ButtonOpen may be enabled; the comparison yields true for that
        // name and false for the other nine.
        EXPECT_EQ(button->isEnabled(), std::string(b) == "ButtonOpen") << b;
    }
    for (const char* b : kParameterButtons)
        EXPECT_FALSE(Child<QPushButton>(b)->isEnabled()) << b;
    // Captions keep their mnemonics; Alt+F and Alt+I are left to the menus.
    EXPECT_EQ(Child<QPushButton>("EditFertility")->text(), "&Fertility");
    // QPushButton makes a shortcut of the letter after the ampersand, so "&Fertility" would take
    // Alt+F from the File menu. The shortcut has to be empty although the caption still shows the
    // mark.
    EXPECT_TRUE(Child<QPushButton>("EditFertility")->shortcut().isEmpty());
    EXPECT_EQ(Child<QPushButton>("EditMigration")->text(), "M&igration");
    EXPECT_TRUE(Child<QPushButton>("EditMigration")->shortcut().isEmpty());
    EXPECT_EQ(Child<QPushButton>("EditMortality")->shortcut(), QKeySequence(QStringLiteral("Alt+M")));
    // A tag holds the view its button leads to, not the view on screen: with the pyramid as the
    // current view, the buttons offer the totals graph and the result table.
    EXPECT_EQ(window.View().Button1Tag(), ViewKind::Totals);
    EXPECT_EQ(window.View().Button2Tag(), ViewKind::Results);
    EXPECT_TRUE(Child<QLabel>("StarterBitmap")->isVisible());
    EXPECT_FALSE(Pyramid()->isVisible());
    EXPECT_FALSE(Graph()->isVisible());
    EXPECT_FALSE(Grid()->isVisible());
    // In milliseconds, so a running animation makes four steps a second.
    EXPECT_EQ(Child<QTimer>("StepTimer")->interval(), 250);
    EXPECT_FALSE(Child<QTimer>("StepTimer")->isActive());
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
    // A null override cursor means that no wait cursor was left on after the start.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, OpenEnablesTheCommandsAndShowsTheFirstPyramid) {
    Open("four-regions.roz");
    EXPECT_EQ(ShownTitle(window), "ROZ Population Module [" + kExamples + "four-regions.roz]");
    for (const char* name : {"FileSave", "FileSaveAs", "FileSaveResults", "FilePrint", "MenuFertility",
                             "MenuMortality", "MenuMigration", "MenuTransit"})
        EXPECT_TRUE(Action(name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QMenu>("ZZEditMenu")->menuAction()->isEnabled());
    for (const char* b : kToolButtons)
        EXPECT_TRUE(Child<QToolButton>(b)->isEnabled()) << b;
    for (const char* b : kParameterButtons)
        EXPECT_TRUE(Child<QPushButton>(b)->isEnabled()) << b;
    EXPECT_FALSE(Child<QLabel>("StarterBitmap")->isVisible());
    EXPECT_FALSE(Child<QPushButton>("StatusWindow")->isVisible());  // shown only while reading

    const ScenarioHeader& h = window.Document().Data().Header;
    // The first pyramid is that of the starting year, 1990 in this example.
    EXPECT_EQ(window.View().DisplayedYear(), h.StartYear);
    EXPECT_EQ(Child<QLabel>("TextStarting")->text(), "1990");
    EXPECT_EQ(Child<QLabel>("TextEnding")->text(), "2025");
    // Four states and the "All states" row in front of them make five rows. State rows therefore
    // begin at 1.
    ASSERT_EQ(List()->count(), 5);
    EXPECT_EQ(List()->item(0)->text(), "All states");
    EXPECT_TRUE(List()->item(0)->isSelected());
    EXPECT_EQ(List()->selectedItems().size(), 1);
    EXPECT_FALSE(window.View().ListChangeBlocked());
    EXPECT_TRUE(Pyramid()->isVisible());
    EXPECT_FALSE(Graph()->isVisible());
    EXPECT_FALSE(Grid()->isVisible());
    EXPECT_FALSE(Pyramid()->Image().isNull());
    // The graph is drawn although it is hidden, so switching to it finds a picture ready.
    EXPECT_FALSE(Graph()->Image().isNull());
    EXPECT_EQ(window.View().Button1Tag(), ViewKind::Totals);
    EXPECT_FALSE(Child<QToolButton>("ButtonE1")->icon().isNull());  // lines.bmp
    // The step button gets the focus, so the keyboard can step through the years straight after
    // opening.
    EXPECT_EQ(window.focusWidget(), Child<QToolButton>("ButtonStep"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, OneStateScenarioDisablesTransitions) {
    Open("one-state.roz");
    EXPECT_FALSE(Action("MenuTransit")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("EditTransit")->isEnabled());
    EXPECT_TRUE(Action("MenuFertility")->isEnabled());
    // Opening a scenario with several states in the same window must enable the commands again;
    // the disabled state belongs to the scenario, not to the window.
    Open("four-regions.roz");
    EXPECT_TRUE(Action("MenuTransit")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("EditTransit")->isEnabled());
}

TEST_F(MainWindowTest, StepButtonsAndAnimationThroughTheTimer) {
    Open("four-regions.roz");
    // The years form a ring: one step back from 1990 lands on 2025, and the step forward from
    // there returns to 1990.
    Child<QToolButton>("ButtonBack")->click();
    EXPECT_EQ(window.View().DisplayedYear(), 2025);
    Child<QToolButton>("ButtonStep")->click();
    EXPECT_EQ(window.View().DisplayedYear(), 1990);
    QTimer* timer = Child<QTimer>("StepTimer");
    Child<QToolButton>("ButtonShow")->click();
    EXPECT_TRUE(timer->isActive());
    int ticks = 0;
    // The ticks are run by hand, so the test does not wait for real time. The limit of 20 ends the
    // loop if the animation fails to stop its timer.
    while (timer->isActive() && ticks < 20) {
        window.View().TimerTick();  // what the timer's timeout runs
        ++ticks;
    }
    // From 1990 to 2025 are 35 years in periods of five, hence seven steps between eight time
    // points. The last tick also stops the timer.
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(window.View().DisplayedYear(), 2025);
    // From the results view the step button returns to the pyramid and steps.
    Child<QToolButton>("ButtonE2")->click();
    EXPECT_TRUE(Grid()->isVisible());
    // Printing is for the charts: it is disabled while the table is shown and comes back with the
    // pyramid below.
    EXPECT_FALSE(Action("FilePrint")->isEnabled());
    Child<QToolButton>("ButtonStep")->click();
    EXPECT_TRUE(Pyramid()->isVisible());
    EXPECT_FALSE(Grid()->isVisible());
    // The animation had stopped at 2025, so the same click that brings back the pyramid also steps
    // on to 1990.
    EXPECT_EQ(window.View().DisplayedYear(), 1990);
    EXPECT_TRUE(Action("FilePrint")->isEnabled());
}

TEST_F(MainWindowTest, StateListRedrawsBothChartsButNotTheTable) {
    Open("four-regions.roz");
    // The table has to be filled once before the counter below is connected; otherwise its first
    // filling could be taken for a refill caused by the list.
    Child<QToolButton>("ButtonE2")->click();  // fills the table
    Child<QToolButton>("ButtonE2")->click();  // to the graph
    const QImage pyramidBefore = Pyramid()->Image();
    const QImage graphBefore = Graph()->Image();
    int tableFills = 0;
    QObject::connect(Grid()->model(), &QAbstractItemModel::modelReset, [&tableFills] { ++tableFills; });
    // Two selection changes are made: "All states" is taken out first, then the row of one state
    // is added. The charts are compared only after both.
    List()->item(0)->setSelected(false);
    List()->item(2)->setSelected(true);
    EXPECT_NE(Pyramid()->Image(), pyramidBefore);
    EXPECT_NE(Graph()->Image(), graphBefore);
    EXPECT_EQ(tableFills, 0);
    const StateSelection selection = window.Selection();
    EXPECT_FALSE(selection.AllStates);
    // StateSelection uses the row numbers of the list: row 2 is IsSelected(2), while row 0 appears
    // as AllStates.
    EXPECT_TRUE(selection.IsSelected(2));
    EXPECT_FALSE(selection.IsSelected(1));
}

TEST_F(MainWindowTest, ResultTableOfTheExample) {
    Open("four-regions.roz");
    Child<QToolButton>("ButtonE2")->click();
    const ResultsTable& t = Grid()->Table();
    const Scenario& s = window.Document().Data();
    // Four states at eight time points with two rows for each give 64 data rows, and the heading
    // row makes 65. The model counts only the 64, because its headings come through headerData.
    EXPECT_EQ(t.RowCount(), 2 * 4 * 8 + 1);
    // Three label columns stand before the age groups. Their indexes are 0 to 2, with "Year" as
    // the last, and column 3 is the first age group.
    EXPECT_EQ(t.ColumnCount(), s.Header.AgeGroupCount + 3);
    EXPECT_EQ(Grid()->model()->rowCount(), 64);
    EXPECT_EQ(Grid()->model()->headerData(2, Qt::Horizontal).toString(), "Year");
    EXPECT_EQ(Grid()->model()->index(0, 2).data().toString(), "1990");
    EXPECT_EQ(Grid()->model()->index(63, 2).data().toString(), "2025");
    // Widths from twips at the screen's resolution; the label columns frozen.
    EXPECT_EQ(Grid()->columnWidth(0), TwipsToPixels(2800, Grid()->logicalDpiX()));
    QTableView* frozen = Grid()->FrozenView();
    EXPECT_TRUE(frozen->isVisible());
    // The frozen view shows the label columns and hides the rest, so the border lies between
    // columns 2 and 3.
    EXPECT_FALSE(frozen->isColumnHidden(2));
    EXPECT_TRUE(frozen->isColumnHidden(3));
    // Moving the current cell down a label column scrolls the rows with it.
    Grid()->setCurrentIndex(Grid()->model()->index(0, 0));
    // The target is in the last row but in a label column. The rows must scroll, and the frozen
    // view with them, while the horizontal position stays at 0 because the label columns are in
    // sight already.
    Grid()->scrollTo(Grid()->model()->index(63, 1));
    EXPECT_GT(Grid()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), Grid()->verticalScrollBar()->value());
    EXPECT_EQ(Grid()->horizontalScrollBar()->value(), 0);
    // A new scenario's table starts at the top left.
    Grid()->horizontalScrollBar()->setValue(Grid()->horizontalScrollBar()->maximum());
    // Makes sure that the table really is scrolled sideways; without this the check for 0 after
    // the next Open would prove nothing.
    ASSERT_GT(Grid()->horizontalScrollBar()->value(), 0);
    Open("four-regions.roz");
    Child<QToolButton>("ButtonE2")->click();
    EXPECT_EQ(Grid()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Grid()->horizontalScrollBar()->value(), 0);
}

TEST_F(MainWindowTest, HintsAndWhatEmptiesThem) {
    Open("four-regions.roz");
    QLabel* info = Child<QLabel>("InfoLabel");
    // Hints are set by mouse moves alone; no button is pressed here, so the view does not change.
    MoveMouseOver(Child<QToolButton>("ButtonStep"));
    EXPECT_EQ(info->text(), "Step one period forward");
    MoveMouseOver(List());  // the state list leaves it
    EXPECT_EQ(info->text(), "Step one period forward");
    MoveMouseOver(Child<QToolButton>("ButtonE1"));
    EXPECT_EQ(info->text(), "View total population graph");
    MoveMouseOver(Pyramid());
    EXPECT_EQ(info->text(), "");
    // The click switches to the totals graph. The hint of the same button must now name the way
    // back, since it describes where the button leads.
    Child<QToolButton>("ButtonE1")->click();
    MoveMouseOver(Child<QToolButton>("ButtonE1"));
    EXPECT_EQ(info->text(), "View population pyramids");
    MoveMouseOver(Child<QLabel>("TextEnding"));
    EXPECT_EQ(info->text(), "");
    MoveMouseOver(Child<QToolButton>("ButtonE2"));
    EXPECT_EQ(info->text(), "View result tables");
    MoveMouseOver(Graph());
    EXPECT_EQ(info->text(), "");
    // The table and its header clear the line; the parameter buttons leave it.
    Child<QToolButton>("ButtonE2")->click();
    // Item views and headers receive mouse moves on their viewports, so the events go there. Each
    // pass first puts a hint on the line, then shows that a parameter button keeps it and the
    // table part empties it.
    for (QWidget* clears : {Grid()->viewport(), Grid()->horizontalHeader()->viewport()}) {
        MoveMouseOver(Child<QToolButton>("ButtonOpen"));
        EXPECT_EQ(info->text(), "Open ROZ scenario");
        MoveMouseOver(Child<QPushButton>("EditFertility"));
        EXPECT_EQ(info->text(), "Open ROZ scenario");
        MoveMouseOver(clears);
        EXPECT_EQ(info->text(), "");
    }
}

TEST_F(MainWindowTest, DoubleClickPutsTheChartOnTheClipboard) {
    Open("four-regions.roz");
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Known text replaces whatever was on the clipboard, so an image found afterwards must come
    // from the double click.
    clipboard->setText(QStringLiteral("something else"));
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), Pyramid()->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Pyramid(), &click);
    const QImage copied = clipboard->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), Pyramid()->Image().size());
    // QImage treats different pixel formats as unequal, and the clipboard may hand back another
    // format. Converting both sides to one format leaves only the pixels to compare.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              Pyramid()->Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(MainWindowTest, ExitAfterOpenAsksNothing) {
    Open("four-regions.roz");
    // close() returns true only if the window accepted the close event. Opening a file is no edit,
    // so no answer had to be queued.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(prompts.messages.empty());
    // The arrays are released and nothing draws from them any more.
    EXPECT_TRUE(window.Document().Result().ProjectedPopulation.empty());
    EXPECT_FALSE(window.View().Active());
}

TEST_F(MainWindowTest, ExitAfterAnEditFreeNewAsksOnce) {
    // Stands in for the New dialog: it fills the scenario it is given and returns true as if the
    // user had confirmed. On a failed read it returns false and leaves the scenario untouched.
    window.Commands().SetNewScenarioRunner([](QWidget*, Scenario& s, bool) {
        Scenario fresh;
        if (!ReadScenarioFile((kExamples + "four-regions.roz").toStdString(), fresh).Ok)
            return false;
        // The reserved name makes the document untitled. With the example's own file name it would
        // count as a saved scenario.
        fresh.Header.FileName = kUntitledFileName;
        s = fresh;
        return true;
    });
    window.OnFileNew();
    // Never saved: the title marks it as unsaved work.
    EXPECT_EQ(ShownTitle(window), "ROZ Population Module [noname.roz]*");
    EXPECT_TRUE(window.Document().Untitled());
    // Cancel keeps the window open with its work, so the second close has to ask again; Discard
    // then lets it go. That makes one question for each attempt, two in all.
    prompts.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(window.close());
    prompts.Answer(PromptAnswer::Discard);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST_F(MainWindowTest, SaveAsFromTheMenuShowsTheNewPathInTheCaption) {
    Open("four-regions.roz");
    QTemporaryDir dir;
    const QString target = dir.filePath("copy.roz");
    prompts.ChooseFile(target);
    // Triggered through the action and not by calling the handler, so the connection of the menu
    // item is checked too.
    Action("FileSaveAs")->trigger();
    EXPECT_EQ(ShownTitle(window), "ROZ Population Module [" + target + "]");
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(window.Document().Changed());
    // The tool button runs "&Save Scenario": no dialog for a titled scenario.
    window.Document().MarkEdited();
    Child<QToolButton>("ButtonSave")->click();
    EXPECT_FALSE(window.Document().Changed());
    // The single request is the one from Save As. Saving from the tool button cleared the changed
    // mark without asking for a name.
    EXPECT_EQ(prompts.saveRequests.size(), 1u);
}

TEST_F(MainWindowTest, CommandLineFileThatCannotBeReadLeavesNoScenario) {
    // Queued beforehand because the error message is shown inside OpenPath. The path is passed in
    // directly, so no file dialog is involved.
    prompts.Answer(PromptAnswer::Ok);
    EXPECT_FALSE(window.Commands().OpenPath((kExamples + "no-such-file.roz").toStdString()));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Open Projection");
    EXPECT_FALSE(Action("FileSave")->isEnabled());
    EXPECT_FALSE(window.View().Active());
    EXPECT_EQ(window.windowTitle(), "ROZ Population Module");
}

// With a file on the command line the start-up makes neither the start
// dialog nor the start picture; a file that cannot be read brings the picture
// after all, and the start dialog is made when it is asked for.
TEST(MainWindowElsewhere, AGivenScenarioSkipsTheStartDialogAndPicture) {
    ScriptedPrompts prompts;
    MainWindow window;
    window.StartUp(kData, MainWindow::StartUpFor::GivenScenario);
    // The dialog is created on demand in this mode, so no child of that type may exist yet. The
    // same search inside the timer below must find one.
    EXPECT_EQ(window.findChild<StartDialog*>(), nullptr);
    QLabel* picture = window.findChild<QLabel*>("StarterBitmap");
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_FALSE(picture->size().isEmpty());  // placed all the same

    prompts.Answer(PromptAnswer::Ok);
    EXPECT_FALSE(window.Commands().OpenPath((kExamples + "no-such-file.roz").toStdString()));
    // OpenPath does not bring the picture by itself; after a failed read the caller has to ask for
    // it.
    window.ShowStartPicture();
    EXPECT_TRUE(picture->isVisible());
    // The picture fills its label exactly, which works because the label got its size at start-up
    // even though it had no pixmap.
    EXPECT_EQ(picture->pixmap().size(), picture->size());

    // RunStartDialog does not return while the dialog is open, so the click is scheduled first.
    // The zero timer fires in the dialog's event loop, when the dialog exists and can be found.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = window.findChild<StartDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->CancelButton()->click();
    });
    EXPECT_EQ(window.RunStartDialog(), StartChoice::None);
    window.close();
}

TEST(MainWindowElsewhere, MissingInstallationFilesNeverStopTheProgram) {
    ScriptedPrompts prompts;
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    MainWindow window;
    // The directory exists but holds no files, so settings and bitmaps are missing at once. The
    // scenario comes from the real examples directory by its full path.
    window.StartUp(empty.path());
    // A slash is added to the given directory, so file names can be appended to it directly.
    EXPECT_EQ(window.WorkingDirectory(), empty.path() + "/");
    prompts.ChooseFile(kExamples + "four-regions.roz");
    window.OnFileOpen();
    // No settings: the chart area has no size; no bitmaps: the view buttons
    // name their views.
    QToolButton* e1 = window.findChild<QToolButton*>("ButtonE1");
    EXPECT_TRUE(e1->icon().isNull());
    EXPECT_EQ(e1->text(), "Tot");
    EXPECT_EQ(window.findChild<QLabel*>("DIZEVLogo")->text(), "DIZEV");
    // The scenario is read and shown at its first year even though the chart area has no size to
    // draw in.
    EXPECT_EQ(window.View().DisplayedYear(), 1990);
    window.close();
}

TEST_F(MainWindowTest, TheThreeViewsShareTheChartArea) {
    const QRect chart = Pyramid()->geometry();
    EXPECT_GT(chart.width(), 0);
    EXPECT_GT(chart.height(), 0);
    // One rectangle is shared by all three widgets, so changing the view only shows one and hides
    // the others.
    EXPECT_EQ(Graph()->geometry(), chart);
    EXPECT_EQ(Grid()->geometry(), chart);
    const QWidget* frame = Child<QWidget>("ZZFramePresent");
    // The chart area begins to the right of the frame and must not overlap it.
    EXPECT_GE(chart.left(), frame->x() + frame->width());
    EXPECT_GE(chart.top(), Child<QToolButton>("ButtonOpen")->y());
    // Tool buttons of 450 twips: 30 pixels at 96 dots per inch.
    EXPECT_EQ(Child<QToolButton>("ButtonStep")->width(), TwipsToPixels(450, window.logicalDpiX()));
}

TEST(MainWindowElsewhere, WorkingDirectoryIsTheCurrentOne) {
    ScriptedPrompts prompts;
    const QString before = QDir::currentPath();
    // StartUp without an argument takes the current directory, so it is changed before the call.
    ASSERT_TRUE(QDir::setCurrent(kData));
    MainWindow window;
    window.StartUp();
    // The current directory belongs to the whole process. It is put back before any check, so a
    // failure cannot leave it changed for later tests.
    QDir::setCurrent(before);
    // Canonical paths resolve links and relative parts, so two spellings of the same directory
    // compare equal.
    EXPECT_EQ(QDir(window.WorkingDirectory()).canonicalPath(), QDir(kData).canonicalPath());
    EXPECT_TRUE(window.WorkingDirectory().endsWith('/'));
    EXPECT_FALSE(window.Settings().SettingsPath.empty());
    window.close();
}

TEST(StartDialog, ButtonsAndTexts) {
    const struct {
        const char* button;
        StartChoice choice;
    } cases[] = {
        {"StartOpen", StartChoice::Open}, {"StartNew", StartChoice::New}, {"StartCancel", StartChoice::None}};
    for (const auto& c : cases) {
        // A new dialog for each case, so a choice made in one pass cannot be mistaken for that of
        // the next.
        StartDialog form;
        EXPECT_EQ(form.windowTitle(), "ROZ Population Module");
        EXPECT_EQ(form.findChild<QLabel*>("StartLabel")->text(),
                  "Please load an existing *.roz scenario file\n\nor make a new *.roz scenario file!");
        // Scheduled before exec(), which blocks until the dialog closes. The timer fires inside
        // its event loop and clicks the button there.
        QTimer::singleShot(0, &form, [&] { form.findChild<QPushButton*>(c.button)->click(); });
        form.exec();
        EXPECT_EQ(form.Choice(), c.choice) << c.button;
    }
    StartDialog form;
    EXPECT_EQ(form.OpenButton()->text(), "&Open Scenario");
    EXPECT_EQ(form.NewButton()->text(), "&New Scenario");
    EXPECT_EQ(form.CancelButton()->text(), "&Cancel");
}

TEST(StartDialog, CancelLeavesTheWindowWithoutAScenario) {
    ScriptedPrompts prompts;
    MainWindow window;
    window.StartUp(kData);
    // None opens nothing, and the window stays usable: New and Open are still enabled.
    window.RunStartChoice(StartChoice::None);
    EXPECT_TRUE(window.findChild<QAction*>("FileNew")->isEnabled());
    EXPECT_TRUE(window.findChild<QAction*>("FileOpen")->isEnabled());
    EXPECT_FALSE(window.View().Active());
    // "Open Scenario" runs the Open command (here cancelled in its dialog).
    prompts.ChooseFile(std::nullopt);
    window.RunStartChoice(StartChoice::Open);
    // The single request proves that the choice went through the normal Open command; None had
    // made no request before it.
    EXPECT_EQ(prompts.openRequests.size(), 1u);
    window.close();
}

TEST_F(MainWindowTest, ScenarioOfOneTimePointShowsNoPyramidOfTheScenarioBefore) {
    Open("four-regions.roz");
    ASSERT_FALSE(Pyramid()->Image().isNull());
    // The same states with the ending year equal to the starting year: one
    // time point, nothing to step and no pyramid drawn.
    Scenario single;
    ASSERT_TRUE(ReadScenarioFile((kExamples + "four-regions.roz").toStdString(), single).Ok);
    // The years are changed before Dims() is called, because the array sizes are worked out from
    // the header.
    single.Header.EndYear = single.Header.StartYear;
    const Dimensions d = single.Dims();
    // The projection arrays are laid out again for the shorter scenario and filled with zeros, so
    // that their lengths agree with the new header when the file is written.
    single.FertilityRates.assign(d.FertilityCells(), 0.0);
    single.MortalityRates.assign(d.MortalityCells(), 0.0);
    single.MigrationValues.assign(d.MigrationCells(), 0.0);
    single.TransitionRates.assign(d.TransitionCells(), 0.0);
    // Resized and not reassigned: the starting population keeps the values read from the example.
    single.StartingPopulation.resize(d.StartingPopulationCells());
    QTemporaryDir dir;
    const QString path = dir.filePath("single.roz");
    ASSERT_TRUE(WriteScenarioFile(path.toStdString(), single).Ok);
    prompts.ChooseFile(path);
    window.OnFileOpen();
    ASSERT_TRUE(prompts.AllUsed());
    // Confirms that the file was read back with equal years; otherwise the empty picture below
    // would have another cause.
    ASSERT_EQ(window.Document().Data().Header.EndYear, window.Document().Data().Header.StartYear);
    EXPECT_TRUE(Pyramid()->isVisible());
    // The picture holds no drawing of the scenario opened before.
    EXPECT_TRUE(Pyramid()->Image().isNull());
}

}  // namespace
}  // namespace roz
