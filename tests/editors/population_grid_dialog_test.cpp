// The starting population grid from the main window, headless: the button
// and the menu item open it; typing or pasting and "Ok" reprojects and marks
// the scenario changed; "Ok" without typing and "Cancel" change nothing.

#include "population_grid_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "arrays_edit.h"
#include "main_window.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::ScriptedPrompts;

// Opens the starting population grid from a real MainWindow and checks what its buttons do to the
// document. SetUp loads an example scenario through a scripted file prompt. OpenAndDrive then
// queues a callback, opens the dialog and returns once the dialog has closed, so the callback does
// the typing and ends with a click on "PopOk" or "PopCl". Only afterwards do the tests look at the
// document's changed mark and its projected population.
const QString kData = QStringLiteral(ROZ_DATA_DIR "/");

class PopulationGridDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.StartUp(kData);
        // The answer has to be queued before OnFileOpen asks for a file. AllUsed then confirms
        // that the prompt really took it.
        prompts.ChooseFile(kData + "examples/four-regions.roz");
        window.OnFileOpen();
        ASSERT_TRUE(prompts.AllUsed());
        ASSERT_TRUE(window.Document().HasScenario());
    }
    void TearDown() override {
        // Clears the changed mark first, so the window closes with no unsaved edits, whatever the
        // test did.
        window.Document().MarkSaved();
        window.close();
    }

    // Opens the grid with the button and runs drive on it while it is shown.
    void OpenAndDrive(std::function<void(QDialog*, QTableView*)> drive, bool byMenu = false) {
        // Must be queued before the dialog opens: the click or trigger below blocks while the
        // dialog is shown, and the timer fires inside the dialog's own event loop. For the same
        // reason drive has to close the dialog, or OpenAndDrive does not return.
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->objectName(), "ChangeGrid");
            auto* grid = dialog->findChild<QTableView*>("PopGrid");
            ASSERT_NE(grid, nullptr);
            drive(dialog, grid);
        });
        if (byMenu)
            window.findChild<QAction*>("MenuPopulat")->trigger();
        else
            QTest::mouseClick(window.findChild<QPushButton*>("EditInitial"), Qt::LeftButton);
    }
    static void Click(QDialog* dialog, const char* name) {
        // Looks the button up by object name, not by its caption; the name must belong to a
        // QPushButton inside the dialog.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    // Refers to the document's current result. Tests that compare before and after copy it first,
    // since a reference could not keep the old numbers.
    const std::vector<double>& Population() { return window.Document().Result().ProjectedPopulation; }
    // Sets one cell of the starting population as an edit, then the
    // scenario counts as saved.
    void SetStartingCell(std::size_t position, double value) {
        // Works on a copy and hands the whole array over as one edit. With the scenario marked as
        // saved afterwards, Changed() reports only what the grid does later.
        std::vector<double> start = window.Document().Data().StartingPopulation;
        start[position] = value;
        ASSERT_TRUE(window.Document().Apply(MakeStartingPopulationEdit(std::move(start))));
        window.Document().MarkSaved();
    }
    Dimensions Dims() { return window.Document().Data().Dims(); }

    // Members are built in this order and destroyed in reverse, so separators and scripted prompts
    // are in place for the whole life of the window.
    test::SeparatorGuard guard{'.', ','};
    ScriptedPrompts prompts;
    MainWindow window;
};

TEST_F(PopulationGridDialogTest, LayoutOfTheGrid) {
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        EXPECT_EQ(dialog->windowTitle(), "Starting Population");
        EXPECT_EQ(grid->model()->rowCount(), 8);      // four states, two sexes
        EXPECT_EQ(grid->model()->columnCount(), 19);  // 16 age groups after State, Sex, Year
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "State");
        EXPECT_EQ(grid->model()->headerData(3, Qt::Horizontal).toString(), "0-4");
        // The model's rows leave out the headings, and each state has its males first: row 2 *
        // state + sex, so row 1 is the first state's females.
        EXPECT_EQ(grid->model()->index(1, 1).data().toString(), "Females");
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 3));
        // The label columns cannot become current.
        QTest::keyClick(grid, Qt::Key_Left);
        EXPECT_EQ(grid->currentIndex().column(), 3);
        // Far to the right the label columns stay in view, over the values.
        QTest::keyClick(grid, Qt::Key_End);
        EXPECT_EQ(grid->currentIndex().column(), 18);
        auto* frozen = dialog->findChild<QTableView*>("PopGridFrozen");
        ASSERT_NE(frozen, nullptr);
        // The frozen view repeats the label columns and does not follow the horizontal scrolling
        // of the grid.
        EXPECT_EQ(frozen->horizontalScrollBar()->value(), 0);
        EXPECT_GT(grid->horizontalScrollBar()->value(), 0);
        // Exactly as wide as the three label columns; any wider and it would hide values.
        EXPECT_EQ(frozen->width(), grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2));
        Click(dialog, "PopCl");
    });
}

// The window can be resized and maximised; the grid fills it and the
// buttons keep the bottom right corner.
TEST_F(PopulationGridDialogTest, TheWindowResizesWithTheGrid) {
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
        // A dialog of fixed size has equal minimum and maximum sizes.
        EXPECT_LT(dialog->minimumWidth(), dialog->maximumWidth());
        EXPECT_LT(dialog->minimumHeight(), dialog->maximumHeight());
        // At 15 twips to the pixel, 8136 / 15 = 542.4 and 3108 / 15 = 207.2, cut to whole pixels.
        EXPECT_EQ(dialog->size(), QSize(542, 207));  // the designed 8136 × 3108 twips
        dialog->resize(900, 500);
        // Lets pending layout events run before the geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(grid->width(), 900);
        auto* ok = dialog->findChild<QPushButton*>("PopOk");
        // The strip below the grid takes less than two button heights.
        EXPECT_GT(grid->height(), 500 - 2 * ok->height());
        // QRect::right() is the last column inside the rectangle, so the window's own is 899, and
        // a margin of 6 leaves 893.
        EXPECT_EQ(ok->geometry().right(), 900 - 1 - 6);
        EXPECT_GT(ok->y(), grid->geometry().bottom());
        Click(dialog, "PopCl");
    });
}

TEST_F(PopulationGridDialogTest, TypingAndOkReprojects) {
    const Dimensions d = Dims();
    // Period 1, first state, males, age group 1: the cell that the people typed into group 0 grow
    // into.
    const double nextBefore = Population()[PopulationPosition(d, 1, 0, 0, 1)];
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        // No cell is chosen first: the grid opens on its first value cell, and the first digit
        // replaces the old number.
        QTest::keyClicks(grid, "123");
        Click(dialog, "PopOk");
    });
    EXPECT_TRUE(window.Document().Changed());
    EXPECT_EQ(Population()[PopulationPosition(d, 0, 0, 0, 0)], 123);
    // The age group 0-4 of 1990 survives into 5-9 of 1995.
    EXPECT_NE(Population()[PopulationPosition(d, 1, 0, 0, 1)], nextBefore);
}

TEST_F(PopulationGridDialogTest, OkWithoutTypingChangesNothing) {
    // A starting population with a fraction: shown as 101, kept as 100.3.
    SetStartingCell(PopulationPosition(Dims(), 0, 1, 1, 2), 100.3);
    const std::vector<double> before = Population();
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        // Row 3 is 2 * 1 + 1, the second state's females; column 5 is the third age group after
        // three label columns. 100.3 is rounded up for display.
        EXPECT_EQ(grid->model()->index(3, 5).data().toString(), "101");
        // Moving about and pressing Return are not edits, so "Ok" has nothing to store.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
        Click(dialog, "PopOk");
    });
    EXPECT_FALSE(window.Document().Changed());
    // Compares exactly: had the shown 101 been stored, the projection would differ.
    EXPECT_EQ(Population(), before);
}

TEST_F(PopulationGridDialogTest, CancelAfterTypingChangesNothing) {
    const std::vector<double> before = Population();
    // Opens the grid by the menu item, so that both ways in are covered.
    OpenAndDrive(
        [](QDialog* dialog, QTableView* grid) {
            QTest::keyClicks(grid, "77");
            Click(dialog, "PopCl");
        },
        true);
    EXPECT_FALSE(window.Document().Changed());
    EXPECT_EQ(Population(), before);
}

// The grid has the keyboard focus on its first value cell when it opens:
// what is typed at once goes there.
TEST_F(PopulationGridDialogTest, TypingRightAwayGoesIntoTheFirstCell) {
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        // There is no focus widget until the window is active, so the test waits before asking for
        // it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, grid);
        // Without a focus widget the keys go to the dialog, so a failed check above does not end
        // in a null pointer.
        QTest::keyClicks(focus ? focus : dialog, "42");
        EXPECT_EQ(grid->model()->index(0, 3).data().toString(), "42");
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 3));
        Click(dialog, "PopOk");
    });
    EXPECT_EQ(Population()[PopulationPosition(Dims(), 0, 0, 0, 0)], 42);
}

TEST_F(PopulationGridDialogTest, EscapeCountsAsAnEditAndKeepsTheValue) {
    SetStartingCell(PopulationPosition(Dims(), 0, 0, 0, 0), 100.3);
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        QTest::keyClicks(grid, "5");
        QTest::keyClick(grid, Qt::Key_Escape);
        // The first Escape only takes back the typing in the cell; it must not reach the dialog
        // and close it.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(grid->currentIndex().data().toString(), "101");
        Click(dialog, "PopOk");
    });
    // The document counts as changed although the number is the old one. The cell keeps its exact
    // 100.3, not the 101 on display.
    EXPECT_TRUE(window.Document().Changed());
    EXPECT_EQ(Population()[PopulationPosition(Dims(), 0, 0, 0, 0)], 100.3);
}

TEST_F(PopulationGridDialogTest, PasteAndOkReprojects) {
    const Dimensions d = Dims();
    QApplication::clipboard()->setText("1000\t2000\n3000\t4000\n");
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        grid->setCurrentIndex(grid->model()->index(2, 4));  // Coast males, 5-9
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        // The block starts at row 2, column 4, so its second row and column land in row 3, column
        // 5: Coast females, 10-14.
        EXPECT_EQ(grid->model()->index(3, 5).data().toString(), "4000");
        Click(dialog, "PopOk");
    });
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(window.Document().Changed());
    EXPECT_EQ(Population()[PopulationPosition(d, 0, 1, 0, 1)], 1000);
    EXPECT_EQ(Population()[PopulationPosition(d, 0, 1, 1, 2)], 4000);
    // Adds up the Coast males one period later, to see that the projection after the paste still
    // holds people.
    double total = 0;
    for (int a = 0; a < d.A; ++a)
        total += Population()[PopulationPosition(d, 1, 1, 0, a)];
    EXPECT_GT(total, 0);
}

TEST_F(PopulationGridDialogTest, CopyOfTheWholeGridPastesBackUnchanged) {
    const std::vector<double> before = Population();
    OpenAndDrive([](QDialog* dialog, QTableView* grid) {
        // With nothing selected, copying takes the whole grid with its headings.
        grid->clearSelection();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.startsWith("State\tSex\tYear\t0-4\t5-9\t"));
        // One line of headings and eight rows, each ended by a line break.
        EXPECT_EQ(copied.count('\n'), 9);
        // The current cell is still the first value cell. The copied headings and labels are not
        // taken for numbers, and each text equals the one already there, so no cell counts as
        // edited.
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        Click(dialog, "PopOk");
    });
    EXPECT_FALSE(window.Document().Changed());
    EXPECT_EQ(Population(), before);
}

}  // namespace
}  // namespace roz
