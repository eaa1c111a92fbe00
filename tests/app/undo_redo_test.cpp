// The document's history in the window: "&Undo <name>" and "&Redo <name>" at
// the top of the Edit menu with their shortcuts, the unsaved mark in the
// title, and the charts, the table and the state list following every step.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "chart_picture.h"
#include "four_regions_window.h"
#include "main_window.h"
#include "presentation_edit.h"
#include "scripted_prompts.h"
#include "separator_guard.h"
#include "story_edit.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::ShownTitle;

using test::kData;
using test::kFourRegions;

// Makes edits through a real editor dialog or straight on the document, takes them back and forth
// by menu action or key, and checks that the document, title, graph and state list agree after the
// steps. RaiseFertility is the usual edit, one step in the history; Keys presses a shortcut once
// the dialog has closed. What is to be compared is copied before the edit and compared exactly, so
// an undo has to restore the old values and not merely come close.
class UndoRedoTest : public test::FourRegionsWindowTest {
  protected:
    // The shortcuts need the window active.
    void SetUp() override {
        FourRegionsWindowTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be asked for here before the window is used.
        if (HasFatalFailure())
            return;
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    const QImage& GraphImage() {
        return window.findChild<ChartPicture*>(QStringLiteral("ROZPicture2"))->Image();
    }
    // Fertility raised by half in every period, confirmed with "&Ok".
    void RaiseFertility() {
        // Set as the last act of the callback, so it stays false when no dialog came up or the
        // callback left early at its ASSERT.
        bool seen = false;
        // Queued before the action is triggered, because trigger returns only after the modal
        // dialog has closed.
        QTimer::singleShot(0, [&seen] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QRadioButton*>(QStringLiteral("CopyAll"))->click();
            // The number is a percentage of the present rate: 150 turns 2.0 into 3.0. It has to be
            // entered before ChangesA applies it and ChangesOk closes the dialog.
            dialog->findChild<QLineEdit*>(QStringLiteral("ChangesText"))->setText(QStringLiteral("150"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ChangesA")), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ChangesOk")), Qt::LeftButton);
            seen = true;
        });
        Action("MenuFertility")->trigger();
        ASSERT_TRUE(seen);
    }
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        // The editor's window has closed: the main window is the active one
        // again, as it is for the user.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Keys go to the widget with the focus, as they would from a keyboard, and to the window
        // itself when no widget has it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key, modifiers);
    }
};

TEST_F(UndoRedoTest, TheEditMenuBeginsWithUndoAndRedo) {
    const QList<QAction*> items = window.findChild<QMenu*>(QStringLiteral("ZZEditMenu"))->actions();
    // Stops here when the menu is too short, as the first three items are read by index.
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0], Action("EditUndo"));
    EXPECT_EQ(items[1], Action("EditRedo"));
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo");
    EXPECT_EQ(Action("EditRedo")->text(), "&Redo");
    EXPECT_FALSE(Action("EditUndo")->isEnabled());
    EXPECT_FALSE(Action("EditRedo")->isEnabled());
    EXPECT_EQ(Action("EditUndo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // The order of the list counts in the comparison: Qt treats the first shortcut as the primary
    // one, which the menu shows.
    EXPECT_EQ(Action("EditRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                   QKeySequence(QStringLiteral("Ctrl+Y"))}));
}

TEST_F(UndoRedoTest, AnEditorsOkIsOneStepThatTheKeysTakeBackAndBringAgain) {
    const Scenario before = window.Document().Data();
    const ProjectionResult beforeResult = window.Document().Result();
    const QString title = ShownTitle(window);
    EXPECT_FALSE(title.endsWith('*'));
    const QImage graphBefore = GraphImage().copy();

    RaiseFertility();
    EXPECT_EQ(ShownTitle(window), title + "*");
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo Fertility");
    EXPECT_TRUE(Action("EditUndo")->isEnabled());
    const QImage graphEdited = GraphImage().copy();
    EXPECT_NE(graphEdited, graphBefore);
    const std::vector<double> totalsEdited = window.Document().Result().PopulationTotals;

    Keys(Qt::Key_Z);
    EXPECT_EQ(window.Document().Data().FertilityRates, before.FertilityRates);
    EXPECT_EQ(window.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_EQ(GraphImage(), graphBefore);
    EXPECT_EQ(ShownTitle(window), title);  // back at the opened state
    // A single undo empties the history, so the whole visit to the editor was one step.
    EXPECT_FALSE(Action("EditUndo")->isEnabled());
    EXPECT_EQ(Action("EditRedo")->text(), "&Redo Fertility");

    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.Document().Result().PopulationTotals, totalsEdited);
    EXPECT_EQ(GraphImage(), graphEdited);
    EXPECT_EQ(ShownTitle(window), title + "*");

    // Undone once more, so that the second redo shortcut has a step to bring back.
    Keys(Qt::Key_Z);
    Keys(Qt::Key_Y);
    EXPECT_EQ(window.Document().Result().PopulationTotals, totalsEdited);
    EXPECT_FALSE(Action("EditRedo")->isEnabled());
}

TEST_F(UndoRedoTest, SavingMovesTheUnsavedMark) {
    RaiseFertility();
    QTemporaryDir dir;
    prompts.ChooseFile(dir.filePath(QStringLiteral("saved.roz")));
    Action("FileSaveAs")->trigger();
    EXPECT_FALSE(ShownTitle(window).endsWith('*'));
    // The file name stands in brackets and the unsaved mark comes after them, so a saved title
    // ends with the bracket.
    EXPECT_TRUE(ShownTitle(window).endsWith("saved.roz]"));
    Action("EditUndo")->trigger();
    EXPECT_TRUE(ShownTitle(window).endsWith("saved.roz]*"));  // the file has the raised fertility
    EXPECT_TRUE(window.Commands().SaveQuestionDue());
    Action("EditRedo")->trigger();
    // Redo returns to the state that was saved, not to the one first opened, and that is now the
    // unchanged one.
    EXPECT_FALSE(window.Document().Changed());
}

TEST_F(UndoRedoTest, GraphSettingsAndStoryStepsRedrawWithoutAProjection) {
    QListWidget* list = window.findChild<QListWidget*>(QStringLiteral("PresentList"));
    const std::vector<double> totals = window.Document().Result().PopulationTotals;
    // Starts from the present settings, so that the state names are the only difference in this
    // edit.
    ScenarioPresentation p = PresentationOf(window.Document().Data());
    p.StateNames = {"A", "B", "C", "D"};
    ASSERT_TRUE(window.Document().Apply(MakePresentationEdit(p)));
    ASSERT_TRUE(window.Document().Apply(MakeStoryEdit("Told")));
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo Story");
    // Row 1 is the first state, as row 0 stands for the whole population.
    EXPECT_EQ(list->item(1)->text(), "A");
    // Steps come off in reverse order: the story first, then the graph settings.
    Action("EditUndo")->trigger();
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo Graph Settings");
    Action("EditUndo")->trigger();
    EXPECT_NE(list->item(1)->text(), "A");  // the state list follows
    EXPECT_EQ(window.Document().Result().PopulationTotals, totals);
    EXPECT_FALSE(window.Document().Changed());
}

TEST_F(UndoRedoTest, OpeningStartsANewHistory) {
    RaiseFertility();
    // Both answers are queued ahead: the question about the unsaved edit comes up, and then the
    // file to open. AllUsed below shows that both were asked for.
    prompts.Answer(PromptAnswer::Discard);  // do not save
    prompts.ChooseFile(QString::fromStdString(kFourRegions));
    window.OnFileOpen();
    EXPECT_TRUE(prompts.AllUsed());
    EXPECT_FALSE(Action("EditUndo")->isEnabled());
    EXPECT_FALSE(ShownTitle(window).endsWith('*'));
}

}  // namespace
}  // namespace roz
