/*
 * Drives the New dialog through its real controls and checks the scenario that comes out. Most
 * tests build the dialog directly, type into its boxes and look at the widgets or at the form
 * behind them, with messages and beeps caught by the scripted prompts. The last three go through
 * RunNewScenarioDialog, which blocks until the dialog is closed. They therefore queue a zero timer
 * first, and the dialog's event loop then runs it to type and press a button.
 */
#include "new_scenario_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "dialogs.h"
#include "number_symbols.h"
#include "palette.h"
#include "scenario_builder.h"
#include "scripted_prompts.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using Box = NewScenarioBox;

using test::Child;
using test::TypeInto;

// none_ is a default-constructed scenario, handed to the dialogs that do not copy. The prompts are
// in place before a test builds its dialog, so a refusal is recorded instead of waiting for a
// user.
class NewScenarioDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator('.'); }
    test::ScriptedPrompts prompts_;
    Scenario none_;
};

TEST_F(NewScenarioDialogTest, ControlsAndDesign) {
    NewScenarioDialog dialog(nullptr, none_, false);
    EXPECT_EQ(dialog.objectName(), "NewProjection");
    EXPECT_EQ(dialog.windowTitle(), "New Population Projection");
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // fixed size
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Child<QLineEdit>(dialog, "StartText")->text(), "1990");
    EXPECT_EQ(Child<QLineEdit>(dialog, "AxisText")->text().left(8), "0-4;5-9;");
    auto* ok = Child<QPushButton>(dialog, "NewOk");
    EXPECT_EQ(ok->text(), "&Ok");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(Child<QPushButton>(dialog, "NewCl")->text(), "&Cancel");
    auto* list = Child<QListWidget>(dialog, "StatesList");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text(), "State 4");
    auto* scroller = Child<QScrollBar>(dialog, "ColorScroller");
    EXPECT_EQ(scroller->minimum(), 1);
    EXPECT_EQ(scroller->maximum(), 512);
    // The name and colour controls act on the selected state, so they stay disabled until a row of
    // the list is chosen.
    EXPECT_FALSE(scroller->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "StatesText")->isEnabled());
    EXPECT_FALSE(Child<QFrame>(dialog, "EditColor")->isEnabled());
    EXPECT_NE(Child<QWidget>(dialog, "ZZFrame"), nullptr);
    EXPECT_NE(Child<QWidget>(dialog, "EditNumber"), nullptr);
}

TEST_F(NewScenarioDialogTest, LettersDisableOkAtOnce) {
    NewScenarioDialog dialog(nullptr, none_, false);
    auto* ok = Child<QPushButton>(dialog, "NewOk");
    auto* start = Child<QLineEdit>(dialog, "StartText");
    TypeInto(start, "19a");
    EXPECT_FALSE(ok->isEnabled());
    TypeInto(start, "1990");
    EXPECT_TRUE(ok->isEnabled());
    TypeInto(Child<QLineEdit>(dialog, "AgeNumberText"), "");
    EXPECT_FALSE(ok->isEnabled());
    // A valid entry in another box does not bring Ok back while the age number is still empty: the
    // whole form is judged after each change, not just the box typed in.
    TypeInto(Child<QLineEdit>(dialog, "EndText"), "2024");
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(NewScenarioDialogTest, ColourEditingThroughTheControls) {
    NewScenarioDialog dialog(nullptr, none_, false);
    auto* list = Child<QListWidget>(dialog, "StatesList");
    auto* scroller = Child<QScrollBar>(dialog, "ColorScroller");
    auto* statesText = Child<QLineEdit>(dialog, "StatesText");
    auto* number = Child<QLineEdit>(dialog, "EditNumber");
    list->setCurrentRow(0);
    EXPECT_TRUE(scroller->isEnabled());
    EXPECT_TRUE(statesText->isEnabled());
    EXPECT_EQ(statesText->text(), "State 1");
    // New states are white, which is the top position of the scroll bar, 512.
    EXPECT_EQ(scroller->value(), 512);
    EXPECT_EQ(number->text(), "512");
    // The second state is white too: the scroll bar stays where it is, and
    // the first movement afterwards must count.
    list->setCurrentRow(1);
    EXPECT_EQ(dialog.Form().EditedStateIndex(), 1);
    // The one movement has to reach three places: the number box shows 8, the form holds pure red,
    // and the colour frame is repainted.
    scroller->setValue(8);
    EXPECT_EQ(number->text(), "8");
    EXPECT_EQ(dialog.Form().EditColor(), MakeRgb(255, 0, 0));
    // The frame starts out disabled, and Qt paints a disabled widget from the Disabled colour
    // group, so that is the group in which the colour must be set.
    EXPECT_EQ(Child<QFrame>(dialog, "EditColor")->palette().color(QPalette::Disabled, QPalette::Window),
              QColor(255, 0, 0));
    // Typing a name changes the list item; the dialog's own filling of the box
    // on selection did not.
    TypeInto(statesText, "South");
    EXPECT_EQ(list->item(1)->text(), "South");
    TypeInto(statesText, "");
    // An emptied name appears in the list as "?", so the row never looks blank.
    EXPECT_EQ(list->item(1)->text(), "?");
    list->setCurrentRow(2);
    // The colour belongs to the list item, so it is still with the second state after the
    // selection has moved on, while the name box is refilled for the third.
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), MakeRgb(255, 0, 0));
    EXPECT_EQ(statesText->text(), "State 3");
}

TEST_F(NewScenarioDialogTest, RefusedOkBeepsAndFocusesTheBox) {
    NewScenarioDialog dialog(nullptr, none_, false);
    // Without show() the dialog would not count as visible, and the checks that a refusal keeps it
    // open would mean nothing.
    dialog.show();
    auto* ages = Child<QLineEdit>(dialog, "AgeNumberText");
    // 3 is a readable number, so Ok stays enabled and the range is judged only when it is pressed.
    // The limit is exclusive: 3 is refused.
    TypeInto(ages, "3");
    QTest::mouseClick(Child<QPushButton>(dialog, "NewOk"), Qt::LeftButton);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].Title, "New ROZ Projection");
    EXPECT_EQ(prompts_.messages[0].Text, "The number of agegroups should exceed 3!");
    EXPECT_EQ(prompts_.messages[0].Icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompts_.beeps, 1);
    // This is the dialog's own focus child, which Qt keeps even while the window is not active;
    // the application-wide focus needs an active window.
    EXPECT_EQ(dialog.focusWidget(), ages);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);

    auto* states = Child<QLineEdit>(dialog, "StatesNumberText");
    // The age number is put right first, so that the next refusal is about the states.
    TypeInto(ages, "16");
    TypeInto(states, "-2");
    QTest::mouseClick(Child<QPushButton>(dialog, "NewOk"), Qt::LeftButton);
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[1].Text, "The parameter 'Number of Multiple States' is not valid!");
    EXPECT_EQ(dialog.focusWidget(), states);
    // The refused text is left selected, so that the user's next key replaces it.
    EXPECT_EQ(states->selectedText(), "-2");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NewScenarioDialogTest, EditNumberPassesTheFocusOn) {
    NewScenarioDialog dialog(nullptr, none_, false);
    dialog.show();
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // test skips itself where the platform does not activate the dialog within a second.
    QApplication::setActiveWindow(&dialog);
    if (!QTest::qWaitForWindowActive(&dialog, 1000))
        GTEST_SKIP() << "no active window on this platform";
    // A row must be selected first: until then the scroll bar is disabled, and a disabled widget
    // cannot take the focus that the number box passes on.
    Child<QListWidget>(dialog, "StatesList")->setCurrentRow(0);
    Child<QLineEdit>(dialog, "EditNumber")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), Child<QScrollBar>(dialog, "ColorScroller"));
}

TEST_F(NewScenarioDialogTest, TheContinueCheckBoxOnlyWhenCopying) {
    NewScenarioDialog fresh(nullptr, none_, false);
    // findChild gives null for a missing widget, which is the expected result here.
    EXPECT_EQ(fresh.findChild<QCheckBox*>(QStringLiteral("ContinueRates")), nullptr);
    const Scenario current = test::PositionCodedScenario();
    NewScenarioDialog copy(nullptr, current, true);
    auto* box = copy.findChild<QCheckBox*>(QStringLiteral("ContinueRates"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Continue the last period's rates into added periods");
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    EXPECT_TRUE(copy.Form().ContinueLastPeriod());
}

TEST_F(NewScenarioDialogTest, RunNewScenarioDialogConfirmedAndCancelled) {
    const Scenario current = test::PositionCodedScenario();
    Scenario result = current;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* states = dialog->findChild<QLineEdit*>(QStringLiteral("StatesNumberText"));
        TypeInto(states, "3");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("NewOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(RunNewScenarioDialog(nullptr, &current, true, result));
    EXPECT_EQ(result.Header.StateCount, 3);
    // The current scenario has two states and three are asked for: the two names are carried over,
    // and the added state gets the default name "State 3" and the colour white.
    EXPECT_EQ(result.Header.StateNames, (std::vector<std::string>{"North", "South", "State 3"}));
    EXPECT_EQ(result.Header.StateColors[2], 0xFFFFFF);
    EXPECT_EQ(result.Header.FileName, "noname.roz");
    EXPECT_EQ(result.Header.StoryText, current.Header.StoryText);  // copy mode keeps the story

    Scenario untouched = current;
    // A second timer for the second dialog; the first fired once and is spent. Cancel returns
    // false and must leave the target as it was.
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("NewCl")), Qt::LeftButton);
    });
    EXPECT_FALSE(RunNewScenarioDialog(nullptr, &current, true, untouched));
    EXPECT_EQ(untouched.Header.FileName, current.Header.FileName);
    EXPECT_EQ(untouched.FertilityRates, current.FertilityRates);
}

TEST_F(NewScenarioDialogTest, RunNewScenarioDialogIntoTheCurrentScenarioItself) {
    Scenario scenario = test::PositionCodedScenario();
    // A copy, not a reference: the call below writes into the same scenario, and a reference would
    // compare the result with itself.
    const std::vector<double> fertility = scenario.FertilityRates;
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("NewOk")), Qt::LeftButton);
    });
    // Source and target are one object, as in the New command. The rates survive only if all that
    // is copied has been read before the target is overwritten.
    ASSERT_TRUE(RunNewScenarioDialog(nullptr, &scenario, true, scenario));
    EXPECT_EQ(scenario.FertilityRates, fertility);
    EXPECT_EQ(scenario.Header.FileName, "noname.roz");
}

TEST_F(NewScenarioDialogTest, WithoutScenarioNothingIsCopied) {
    Scenario result;
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EndText"))->text(), "2025");
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("NewOk")), Qt::LeftButton);
    });
    // Copying is asked for but there is no source. The null pointer decides, and the result has
    // the defaults: four states and the story "?".
    ASSERT_TRUE(RunNewScenarioDialog(nullptr, nullptr, true, result));
    EXPECT_EQ(result.Header.StateCount, 4);
    EXPECT_EQ(result.Header.StoryText, "?");
}

}  // namespace
}  // namespace roz
