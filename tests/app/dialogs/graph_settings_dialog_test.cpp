// The graph settings dialog "Edit Graph" through its controls, and the
// "&Graph" command of the main window; the shared state and colour controls
// in both dialogs.
#include "graph_settings_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "chart_picture.h"
#include "dialogs.h"
#include "main_window.h"
#include "new_scenario_dialog.h"
#include "number_symbols.h"
#include "palette.h"
#include "scenario_builder.h"
#include "scripted_prompts.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::Child;
using test::TypeInto;

// Goes through the clipboard because paste() counts as user input: it respects the length limit
// and the validator and emits textEdited, which setText() does not. Selecting everything first
// makes the pasted text replace the old one; if the paste is refused, the old text stays.
void Paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    edit->paste();
}

class GraphSettingsDialogTest : public ::testing::Test {
  protected:
    // The decimal separator is shared by the whole program, so it is fixed here to keep number
    // texts independent of the locale and of earlier tests.
    void SetUp() override { SetDecimalSeparator('.'); }
    test::ScriptedPrompts prompts_;
    Scenario scenario_ = test::PositionCodedScenario();
    // Counts the calls of the callback with which the dialog reports an edit.
    int marks_ = 0;
};

TEST_F(GraphSettingsDialogTest, ControlsAndCaption) {
    // 9000 is the automatic extent. The scenario has a fixed one of 12000, so "12000" in the box
    // below shows that the fixed extent wins.
    GraphSettingsDialog dialog(nullptr, scenario_, 9000, [this] { ++marks_; });
    EXPECT_EQ(dialog.objectName(), "EditInfoForm");
    EXPECT_EQ(dialog.windowTitle(), "Edit Graph");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);  // resizable (resizable_dialogs_test)
    const struct {
        const char* box;
        const char* label;
        const char* text;
    } boxes[] = {
        {"Header1Text", "Large Header:", "Two regions"},      {"Header2Text", "Small Header:", "Base"},
        {"AxisText", "Axis Text:", "0-4;5-9;10-14;15+"},      {"ExtentText", "Extent:", "12000"},
        {"ColumnsText", "Number of Columns in Legend:", "0"},
    };
    for (const auto& b : boxes) {
        auto* edit = Child<QLineEdit>(dialog, b.box);
        EXPECT_EQ(edit->text(), b.text) << b.box;
        bool labelled = false;
        // A label belongs to a box through its buddy, which is also what makes a shortcut in the
        // label move the focus there. The text must match on that same label, so two swapped
        // captions would fail.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || (label->buddy() == edit && label->text() == b.label);
        EXPECT_TRUE(labelled) << b.box;
    }
    EXPECT_EQ(Child<QLineEdit>(dialog, "ColumnsText")->maxLength(), 2);
    EXPECT_EQ(Child<QLineEdit>(dialog, "StatesText")->maxLength(), 255);
    // Read as a property, so the test does not depend on the widget class of the frame.
    EXPECT_EQ(Child<QWidget>(dialog, "ZZFrame1")->property("title").toString(),
              "Colors and Contents of Multiple States:");
    auto* list = Child<QListWidget>(dialog, "StatesList");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "South");
    // Each list row carries its state's colour in the user role, next to the name that it shows.
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), MakeRgb(0, 0, 255));
    auto* scroller = Child<QScrollBar>(dialog, "ColorScroller");
    EXPECT_EQ(scroller->minimum(), 1);
    EXPECT_EQ(scroller->maximum(), 512);
    // With no state selected there is nothing to rename or recolour, so the name box, scroll bar
    // and swatch start disabled.
    EXPECT_FALSE(scroller->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "StatesText")->isEnabled());
    EXPECT_FALSE(Child<QFrame>(dialog, "EditColor")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(dialog, "InfoOk")->text(), "&Ok");
    EXPECT_EQ(Child<QPushButton>(dialog, "InfoCl")->text(), "&Cancel");
    EXPECT_EQ(dialog.Form().Tag(), 0);
    EXPECT_EQ(marks_, 0);

    // Selecting a state is no edit; typing its name is one.
    list->setCurrentRow(1);
    EXPECT_EQ(Child<QLineEdit>(dialog, "StatesText")->text(), "South");
    // The number box shows the position of the state's colour in the palette, the same scale from
    // 1 to 512 that the scroll bar uses.
    EXPECT_EQ(Child<QLineEdit>(dialog, "EditNumber")->text(),
              QString::number(PaletteIndex(MakeRgb(0, 0, 255))));
    EXPECT_EQ(marks_, 0);
    TypeInto(Child<QLineEdit>(dialog, "StatesText"), "");
    // An empty name is replaced by "?" in the list, so the row stays visible and can still be
    // picked.
    EXPECT_EQ(list->item(1)->text(), "?");
    // At least one, since a single replacement of the text may be reported as more than one edit.
    EXPECT_GE(marks_, 1);
}

TEST_F(GraphSettingsDialogTest, RefusedOkBeepsAndSelectsTheBox) {
    const struct {
        const char* box;
        const char* text;
    } cases[] = {{"ColumnsText", "0"},
                 {"ColumnsText", "00"},
                 {"ColumnsText", "-1"},
                 {"ColumnsText", "x"},
                 {"ExtentText", "many"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        // A new dialog for each case keeps one refusal's text, focus and selection from leaking
        // into the next.
        GraphSettingsDialog dialog(nullptr, scenario_, 9000, [] {});
        // The dialog has to be shown for the visibility check below to mean anything: a refused
        // "&Ok" must leave it open.
        dialog.show();
        TypeInto(Child<QLineEdit>(dialog, "ColumnsText"), "2");  // the scenario's 0 would be refused first
        auto* box = Child<QLineEdit>(dialog, c.box);
        TypeInto(box, c.text);
        // prompts_ lives through all the cases, so the beep is counted as a difference.
        const int beeps = prompts_.beeps;
        QTest::mouseClick(Child<QPushButton>(dialog, "InfoOk"), Qt::LeftButton);
        EXPECT_EQ(prompts_.beeps, beeps + 1) << c.text;
        // The whole text of the refused box is selected and has the focus, so the next key typed
        // replaces it.
        EXPECT_EQ(box->selectedText(), c.text) << c.text;
        EXPECT_EQ(dialog.focusWidget(), box);
        EXPECT_TRUE(dialog.isVisible()) << c.text;
        EXPECT_EQ(dialog.Form().Tag(), 0);
    }
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(GraphSettingsDialogTest, RunConfirmedAndCancelled) {
    Scenario scenario = scenario_;
    // The dialog runs its own event loop and blocks the caller, so the work on it is queued
    // beforehand and runs once that loop starts. The click at the end closes the dialog; without
    // it the call below would not return.
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("Header1Text")), "Finland");
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("ColumnsText")), "3");
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("ExtentText")), "");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InfoCl")), Qt::LeftButton);
    });
    // A cancelled dialog hands back null, and the three texts typed into it do not reach the
    // scenario.
    EXPECT_EQ(RunGraphSettingsDialog(nullptr, scenario, 9000, [this] { ++marks_; }), nullptr);
    EXPECT_EQ(scenario.Header.LargeHeader, "Two regions");
    EXPECT_EQ(scenario.Header.PyramidExtent, 12000);
    EXPECT_GE(marks_, 3);  // the mark stays though the dialog was cancelled

    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("Header1Text")), "Finland");
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("ColumnsText")), "3");
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("ExtentText")), "");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InfoOk")), Qt::LeftButton);
    });
    // A confirmed dialog hands back an edit object instead of writing to the scenario. The caller
    // decides when to apply it, and the old header must still be there until then.
    std::unique_ptr<PresentationEdit> edit = RunGraphSettingsDialog(nullptr, scenario, 9000, [] {});
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(scenario.Header.LargeHeader, "Two regions");  // only read
    edit->Apply(scenario);
    EXPECT_EQ(scenario.Header.LargeHeader, "Finland");
    EXPECT_EQ(scenario.Header.LegendColumns, 3);
    EXPECT_EQ(scenario.Header.PyramidExtent, 0);  // automatic
}

// The shared state and colour controls and the one-line boxes, in both dialogs.
TEST_F(GraphSettingsDialogTest, ArrowKeysMoveTheColourScrollBarTheWayTheyPoint) {
    // The new scenario dialog gets an empty scenario, while the graph dialog shows an existing
    // one; the shared controls must behave alike in both.
    const Scenario none;
    NewScenarioDialog newDialog(nullptr, none, false);
    GraphSettingsDialog graphDialog(nullptr, scenario_, 9000, [] {});
    // The casts give the list one element type, since the two dialogs are of different classes.
    for (QDialog* dialog : {static_cast<QDialog*>(&newDialog), static_cast<QDialog*>(&graphDialog)}) {
        // Selecting a state enables the colour controls; a disabled scroll bar would ignore the
        // keys.
        Child<QListWidget>(*dialog, "StatesList")->setCurrentRow(0);
        auto* scroller = Child<QScrollBar>(*dialog, "ColorScroller");
        auto* number = Child<QLineEdit>(*dialog, "EditNumber");
        // From 100, Right gives 101, two times Left gives 99, and Page Down adds a page of 8 for
        // 107. Home and End go to the ends of the palette, 1 and 512.
        scroller->setValue(100);
        QTest::keyClick(scroller, Qt::Key_Right);
        EXPECT_EQ(scroller->value(), 101) << dialog->objectName().toStdString();
        EXPECT_EQ(number->text(), "101");
        QTest::keyClick(scroller, Qt::Key_Left);
        QTest::keyClick(scroller, Qt::Key_Left);
        EXPECT_EQ(scroller->value(), 99);
        QTest::keyClick(scroller, Qt::Key_PageDown);
        EXPECT_EQ(scroller->value(), 107);
        QTest::keyClick(scroller, Qt::Key_Home);
        EXPECT_EQ(scroller->value(), 1);
        QTest::keyClick(scroller, Qt::Key_End);
        EXPECT_EQ(scroller->value(), 512);
        // The last palette colour is white. The swatch is read in the Disabled group because that
        // is the one Qt paints with while the frame is disabled.
        EXPECT_EQ(Child<QFrame>(*dialog, "EditColor")->palette().color(QPalette::Disabled, QPalette::Window),
                  QColor(255, 255, 255));
    }
    EXPECT_EQ(newDialog.Form().EditColor(), kWhite);
}

TEST_F(GraphSettingsDialogTest, PastedLineBreaksBecomeSpacesAndHeadersRefuseSemicolons) {
    const Scenario none;
    NewScenarioDialog newDialog(nullptr, none, false);
    GraphSettingsDialog graphDialog(nullptr, scenario_, 9000, [] {});
    for (QDialog* dialog : {static_cast<QDialog*>(&newDialog), static_cast<QDialog*>(&graphDialog)}) {
        const std::string name = dialog->objectName().toStdString();
        auto* header = Child<QLineEdit>(*dialog, "Header1Text");
        // "\r\n" counts as one break and becomes one space, not two.
        Paste(header, QStringLiteral("Four\r\nregions\nof Finland"));
        EXPECT_EQ(header->text(), "Four regions of Finland") << name;
        // Typing loses the semicolon alone and keeps the letters around it, whereas a paste that
        // contains one is refused whole, as the next step shows.
        TypeInto(header, QStringLiteral("Low;er"));
        EXPECT_EQ(header->text(), "Lower") << name;
        Paste(header, QStringLiteral("A;B"));  // refused: the box keeps its text
        EXPECT_EQ(header->text(), "Lower") << name;
        auto* axis = Child<QLineEdit>(*dialog, "AxisText");
        // In the axis text semicolons separate the age labels, so they must stay; only the break
        // turns into a space, which leaves "5-9 10+" as one label.
        Paste(axis, QStringLiteral("0-4;5-9\n10+"));
        EXPECT_EQ(axis->text(), "0-4;5-9 10+") << name;
        // The name box edits the selected row of the list, so a state has to be selected before
        // the paste.
        Child<QListWidget>(*dialog, "StatesList")->setCurrentRow(0);
        auto* stateName = Child<QLineEdit>(*dialog, "StatesText");
        Paste(stateName, QStringLiteral("Upper\nNorth"));
        EXPECT_EQ(Child<QListWidget>(*dialog, "StatesList")->item(0)->text(), "Upper North") << name;
        // The length limit cuts a paste that is too long instead of refusing it: 300 letters leave
        // 255.
        Paste(stateName, QString(300, QLatin1Char('n')));
        EXPECT_EQ(Child<QListWidget>(*dialog, "StatesList")->item(0)->text().size(), 255) << name;
    }
    // The presenters hold what the boxes show.
    EXPECT_EQ(newDialog.Form().Text(NewScenarioBox::Header1Text), "Lower");
    EXPECT_EQ(newDialog.Form().Text(NewScenarioBox::AxisText), "0-4;5-9 10+");
    EXPECT_EQ(graphDialog.Form().Text(GraphSettingsBox::Header1Text), "Lower");
}

// ----- The "&Graph" command of the main window -----

class GraphCommandTest : public ::testing::Test {
  protected:
    // A failed assertion here stops the test before its body runs, so the tests can rely on an
    // open scenario with four regions.
    void SetUp() override {
        SetDecimalSeparator('.');
        window_.StartUp(QStringLiteral(ROZ_DATA_DIR "/"));
        ASSERT_TRUE(window_.Commands().OpenPath(std::string(ROZ_DATA_DIR) + "/examples/four-regions.roz"));
    }
    void TearDown() override {
        // Marked as saved first, so that closing the window finds no unsaved changes to ask about.
        window_.Document().MarkSaved();
        window_.close();
    }
    // Runs "&Graph" from the menu with answer working on the dialog.
    void RunGraph(const std::function<void(QWidget*)>& answer) {
        // Set inside the timer and checked after the command, so a command that opens no dialog
        // fails the test instead of passing without having called answer.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), "EditInfoForm");
            seen = true;
            answer(dialog);
        });
        QAction* action = window_.findChild<QAction*>(QStringLiteral("EditGraph"));
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_TRUE(seen);
    }
    QListWidget* List() { return window_.findChild<QListWidget*>(QStringLiteral("PresentList")); }
    QToolButton* Button(const char* name) { return window_.findChild<QToolButton*>(QLatin1String(name)); }

    test::ScriptedPrompts prompts_;
    MainWindow window_;
};

TEST_F(GraphCommandTest, ConfirmedRebuildsTheStateListAndRedrawsTheCharts) {
    // One state is selected before "All states" is cleared, so the list has a selection
    // throughout. This choice differs from the one expected after "&Ok", which shows that
    // rebuilding the list resets it.
    List()->item(2)->setSelected(true);
    List()->item(0)->setSelected(false);
    // A copy of the picture, so it keeps the old pixels when the chart is drawn again.
    const QImage pyramidBefore = window_.findChild<ChartPicture*>(QStringLiteral("ROZPicture"))->Image();
    RunGraph([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("StatesList"));
        list->setCurrentRow(0);
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("StatesText")), "Helsinki");
        // Position 57 is pure green, which the confirmed scenario must hold for state 0 below.
        dialog->findChild<QScrollBar*>(QStringLiteral("ColorScroller"))->setValue(57);
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("Header1Text")), "Finland");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InfoOk")), Qt::LeftButton);
    });
    const Scenario& s = window_.Document().Data();
    EXPECT_EQ(s.Header.LargeHeader, "Finland");
    EXPECT_EQ(StateName(s.Header, 0), "Helsinki");
    EXPECT_EQ(s.Header.StateColors[0], MakeRgb(0, 255, 0));
    EXPECT_TRUE(window_.Document().Changed());
    // Row 0 stands for all states together, so state i is found in row i + 1 and "Helsinki", state
    // 0, in row 1.
    ASSERT_EQ(List()->count(), 1 + s.Header.StateCount);
    EXPECT_EQ(List()->item(0)->text(), "All states");
    EXPECT_EQ(List()->item(1)->text(), "Helsinki");
    EXPECT_TRUE(List()->item(0)->isSelected());
    EXPECT_EQ(List()->selectedItems().size(), 1);
    EXPECT_NE(window_.findChild<ChartPicture*>(QStringLiteral("ROZPicture"))->Image(), pyramidBefore);
}

TEST_F(GraphCommandTest, UntouchedOkMarksNothingAndCancelAfterTypingMarks) {
    // Opening the dialog fills its boxes, and neither that nor an "&Ok" without edits may count as
    // a change.
    RunGraph([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InfoOk")), Qt::LeftButton);
    });
    EXPECT_FALSE(window_.Document().Changed());
    const std::string header = window_.Document().Data().Header.LargeHeader;
    RunGraph([](QWidget* dialog) {
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("Header2Text")), "Other");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InfoCl")), Qt::LeftButton);
    });
    // Typing marks the document at once and "&Cancel" does not take that back, so it counts as
    // changed although both headers are as before.
    EXPECT_TRUE(window_.Document().Changed());
    EXPECT_EQ(window_.Document().Data().Header.LargeHeader, header);
    EXPECT_NE(window_.Document().Data().Header.SmallHeader, "Other");
}

TEST_F(GraphCommandTest, ResultsTableKeepsItsNamesUntilTheViewIsEnteredAgain) {
    Button("ButtonE2")->click();  // the results view
    auto* grid = window_.findChild<QTableView*>(QStringLiteral("ResultsGrid"));
    ASSERT_NE(grid, nullptr);
    // Row 1 of the first column holds the name of the state that is renamed below.
    const QString before = grid->model()->index(1, 0).data().toString();
    RunGraph([](QWidget* dialog) {
        dialog->findChild<QListWidget*>(QStringLiteral("StatesList"))->setCurrentRow(0);
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("StatesText")), "Helsinki");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InfoOk")), Qt::LeftButton);
    });
    // The confirmed name is in the scenario by now, but the open table still shows the old one: it
    // takes its names when the view is entered.
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), before);
    // The button switches between the two views, so it takes two clicks to leave the results and
    // come back to them.
    Button("ButtonE2")->click();  // the graph
    Button("ButtonE2")->click();  // the results again
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "Helsinki");
}

}  // namespace
}  // namespace roz
