// The window's command table walked row by row: every command is in a menu,
// the standard keys are there where Qt has one, no key is bound twice, no
// mnemonic repeats within a menu, and each command is enabled exactly when
// its condition holds, through the states a session goes through.

#include "action_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <map>

#include "four_regions_window.h"
#include "story_edit.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::kData;
using test::kFourRegions;

// The letter after the one "&" of a text (lower case); none without one.
QChar Mnemonic(const QString& text) {
    // The loop stops one short of the end, so text[i + 1] exists: an "&" as the last character is
    // ignored, and an empty text never enters the loop.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        // "&&" is how Qt writes a literal ampersand. Both halves are stepped over; otherwise the
        // second half of "A&&B" would pair with the "B" and give "b", where the text has no
        // mnemonic.
        ++i;
    }
    // A null QChar, which the callers test with isNull() before they use the letter.
    return {};
}

// Holds is checked here on states built by hand, without a window. The window tests below compare
// the actions with Holds, so they rest on this table being right.
TEST(CommandCondition, HoldsByTheState) {
    CommandState none;
    CommandState open;
    open.Scenario = true;
    open.StateCount = 1;
    open.ChartShown = true;
    open.PyramidShown = true;
    // Starts as a copy of the one-state case, so Scenario stays true. The state count goes from 1
    // to 4 to cross the limit of SeveralStates, and the two view flags go back to false to show
    // that they do not follow from an open scenario.
    CommandState four = open;
    four.StateCount = 4;
    four.CanUndo = true;
    four.Comparing = true;
    four.BandsShown = true;
    four.ChartShown = false;
    four.PyramidShown = false;
    // The three bool columns are named after the three states above and hold what each condition
    // must give for them. CanRedo is set in none of the states, so its row is false throughout.
    const struct {
        CommandCondition condition;
        bool none, open, four;
    } cases[] = {
        {CommandCondition::Always, true, true, true},
        {CommandCondition::Scenario, false, true, true},
        {CommandCondition::SeveralStates, false, false, true},
        {CommandCondition::CanUndo, false, false, true},
        {CommandCondition::CanRedo, false, false, false},
        {CommandCondition::ChartShown, false, true, false},
        {CommandCondition::PyramidShown, false, true, false},
        {CommandCondition::Comparing, false, false, true},
        {CommandCondition::BandsShown, false, false, true},
    };
    // The condition is printed as its number, since a scoped enumeration has no stream output of
    // its own.
    for (const auto& c : cases) {
        EXPECT_EQ(Holds(c.condition, none), c.none) << int(c.condition);
        EXPECT_EQ(Holds(c.condition, open), c.open) << int(c.condition);
        EXPECT_EQ(Holds(c.condition, four), c.four) << int(c.condition);
    }
}

class ActionTableTest : public ::testing::Test {
  protected:
    void SetUp() override { window.StartUp(kData); }
    // Runs after a failed ASSERT too. Marking the document saved comes first, so that the window
    // closes without edits pending from the test.
    void TearDown() override {
        window.Document().MarkSaved();
        window.close();
    }
    // Finds the action by its object name, which is the Name of its row. The result is null for an
    // unknown name, and most callers use it unchecked; the menu test below asserts that each row
    // has its action.
    QAction* Action(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }
    // Every action and menu enabled exactly as its row says for the state.
    void ExpectEnabledByTheTable(const char* when) {
        SCOPED_TRACE(when);
        // Taken once, so that all rows and menus are judged against the same state of the window.
        const CommandState state = window.CurrentCommandState();
        for (const CommandRow& row : window.Actions().Rows())
            EXPECT_EQ(Action(row.Name)->isEnabled(), Holds(row.When, state)) << row.Name;
        // A menu has a condition of its own. Its menuAction is the entry in the menu bar, so
        // disabling that greys out the title itself.
        for (const MenuRow& menu : window.Actions().Menus())
            EXPECT_EQ(window.Actions().Menu(menu.Name)->menuAction()->isEnabled(), Holds(menu.When, state))
                << menu.Name;
    }
    // The names come in the order of the table's rows, so an expected list must be written in that
    // order.
    QStringList Enabled() {
        QStringList names;
        for (const CommandRow& row : window.Actions().Rows())
            if (Action(row.Name)->isEnabled())
                names << QLatin1String(row.Name);
        return names;
    }

    // Members are built in this order and destroyed in reverse: the separators and the scripted
    // answers are in place before the window exists and outlast it.
    test::SeparatorGuard guard{'.', ','};
    test::ScriptedPrompts prompts;
    MainWindow window;
};

TEST_F(ActionTableTest, EveryCommandIsReachableFromAMenuWithItsOwnMnemonic) {
    // An empty table would let the loops below pass without checking anything.
    ASSERT_GE(window.Actions().Rows().size(), 30u);
    QSet<QChar> titles;
    for (QAction* item : window.menuBar()->actions()) {
        const QChar letter = Mnemonic(item->text());
        ASSERT_FALSE(letter.isNull()) << item->text().toStdString();
        EXPECT_FALSE(titles.contains(letter)) << item->text().toStdString();
        titles.insert(letter);
    }
    // One set of letters for each menu: "&Open" and "&Options" clash in the same menu but not in
    // two different ones.
    std::map<QString, QSet<QChar>> letters;
    for (const CommandRow& row : window.Actions().Rows()) {
        QMenu* menu = window.Actions().Menu(row.Menu);
        ASSERT_NE(menu, nullptr) << row.Name;
        QAction* action = Action(row.Name);
        ASSERT_NE(action, nullptr) << row.Name;
        EXPECT_TRUE(menu->actions().contains(action)) << row.Name;
        // The menu must hang directly in the menu bar, so a command whose menu is merely a submenu
        // would fail here.
        EXPECT_TRUE(window.menuBar()->actions().contains(menu->menuAction())) << row.Name;
        // Its keys work while the menus are closed.
        EXPECT_TRUE(window.actions().contains(action)) << row.Name;
        const QChar letter = Mnemonic(action->text());
        ASSERT_FALSE(letter.isNull()) << row.Name;
        QSet<QChar>& used = letters[QLatin1String(row.Menu)];
        EXPECT_FALSE(used.contains(letter))
            << row.Name << " repeats '" << QString(letter).toStdString() << "'";
        used.insert(letter);
        // The name is null for commands without a button. With one, the button must have the very
        // same QAction as its default, so that its enabled state and its effect cannot differ from
        // the menu item's.
        if (row.ToolButton) {
            auto* button = window.findChild<QToolButton*>(QLatin1String(row.ToolButton));
            ASSERT_NE(button, nullptr) << row.ToolButton;
            EXPECT_EQ(button->defaultAction(), action) << row.ToolButton;
        }
    }
}

TEST_F(ActionTableTest, StandardKeysWhereQtHasOneAndNoKeyTwice) {
    const std::pair<const char*, QKeySequence::StandardKey> standard[] = {
        {"FileNew", QKeySequence::New},     {"FileOpen", QKeySequence::Open},
        {"FileSave", QKeySequence::Save},   {"FileSaveAs", QKeySequence::SaveAs},
        {"FilePrint", QKeySequence::Print}, {"FileExit", QKeySequence::Quit},
        {"EditUndo", QKeySequence::Undo},   {"HelpFile", QKeySequence::HelpContents},
    };
    for (const auto& [name, key] : standard) {
        // (Some have no binding on some platforms: the named keys below.)
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        for (const QKeySequence& binding : bindings)
            EXPECT_TRUE(Action(name)->shortcuts().contains(binding))
                << name << " lacks " << binding.toString().toStdString();
    }
    // The keys a Linux desktop's users know by name.
    const std::pair<const char*, const char*> named[] = {
        {"FileNew", "Ctrl+N"},        {"FileOpen", "Ctrl+O"},
        {"FileSave", "Ctrl+S"},       {"FileSaveAs", "Ctrl+Shift+S"},
        {"FilePrint", "Ctrl+P"},      {"FileExit", "Ctrl+Q"},
        {"HelpFile", "F1"},           {"EditUndo", "Ctrl+Z"},
        {"EditRedo", "Ctrl+Shift+Z"}, {"EditRedo", "Ctrl+Y"},
        {"ViewNextYear", "Right"},    {"ViewNextYear", "PgDown"},
        {"ViewPreviousYear", "Left"}, {"ViewPreviousYear", "PgUp"},
        {"ViewIndicators", "Ctrl+4"},
    };
    ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));  // the year's keys while the pyramid is shown
    // Some commands stand here twice, EditRedo with two keys for instance, so the test asks
    // whether a key is among the shortcuts, not whether it is the sole one.
    for (const auto& [name, key] : named)
        EXPECT_TRUE(Action(name)->shortcuts().contains(QKeySequence(QLatin1String(key))))
            << name << " " << key;
    // Collected over all menus together: a key shared by two enabled actions of one window is
    // ambiguous to Qt, which then triggers neither.
    QSet<QKeySequence> bound;
    for (const CommandRow& row : window.Actions().Rows())
        for (const QKeySequence& key : Action(row.Name)->shortcuts()) {
            EXPECT_FALSE(bound.contains(key)) << row.Name << " " << key.toString().toStdString();
            bound.insert(key);
        }
}

TEST_F(ActionTableTest, EachCommandIsEnabledExactlyWhenItsConditionHolds) {
    ExpectEnabledByTheTable("before a scenario");
    // Spelled out by name because the check against the table cannot notice a wrong condition in
    // the table itself: the action and Holds would agree on the mistake.
    EXPECT_EQ(Enabled(), (QStringList{"FileNew", "FileOpen", "FileCompareWith", "FileSetup", "FileExit",
                                      "EditStory", "HelpFile", "MenuCalc", "About"}));

    ASSERT_TRUE(window.Commands().OpenPath(ROZ_DATA_DIR "/examples/one-state.roz"));
    ExpectEnabledByTheTable("one state");
    EXPECT_FALSE(Action("MenuTransit")->isEnabled());
    EXPECT_FALSE(Action("EditUndo")->isEnabled());

    window.Document().MarkSaved();
    ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));
    ExpectEnabledByTheTable("four regions");
    EXPECT_TRUE(Action("MenuTransit")->isEnabled());
    EXPECT_FALSE(Action("FileStopComparing")->isEnabled());
    EXPECT_FALSE(Action("FileExportUncertainty")->isEnabled());

    // The edit goes straight to the document, past the window's own commands, so the checks also
    // show that the actions follow a change made elsewhere.
    ASSERT_TRUE(window.Document().Apply(MakeStoryEdit("Edited")));
    ExpectEnabledByTheTable("after an edit");
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo " + QString::fromStdString(window.Document().UndoName()));
    Action("EditUndo")->trigger();
    ExpectEnabledByTheTable("after its undo");
    EXPECT_TRUE(Action("EditRedo")->isEnabled());
    EXPECT_FALSE(Action("EditUndo")->isEnabled());
    // The step's name goes from the text once there is nothing left to undo.
    EXPECT_EQ(Action("EditUndo")->text(), "&Undo");

    Action("ViewResults")->trigger();
    ExpectEnabledByTheTable("the result table");
    EXPECT_FALSE(Action("FilePrint")->isEnabled());
    EXPECT_FALSE(Action("FileExportChart")->isEnabled());
    // The arrows and pages belong to the table there.
    EXPECT_TRUE(Action("ViewNextYear")->shortcuts().isEmpty());
    EXPECT_TRUE(Action("ViewResults")->isChecked());

    Action("ViewIndicators")->trigger();
    ExpectEnabledByTheTable("the indicators");
    EXPECT_TRUE(Action("FilePrint")->isEnabled());

    // The scenario's own data serves as the reference: that one is set is enough to enable the
    // command, whether or not it differs.
    window.AddReference(window.Document().Data(), "itself");
    ExpectEnabledByTheTable("comparing");
    EXPECT_TRUE(Action("FileStopComparing")->isEnabled());
    Action("FileStopComparing")->trigger();
    ExpectEnabledByTheTable("no longer comparing");
}

TEST_F(ActionTableTest, TheYearsKeysStepThePyramidAndCtrlOOpens) {
    ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));
    window.activateWindow();
    // Window shortcuts work only in the active window, so the window is made active before keys
    // are sent to it.
    QApplication::setActiveWindow(&window);
    const int first = window.View().DisplayedYear();
    QTest::keyClick(&window, Qt::Key_Right);
    const int second = window.View().DisplayedYear();
    EXPECT_GT(second, first);
    // The four keys go first, second, a later year, then back to second and first. Left undoes
    // PgDown and PgUp undoes Right, so both keys of a direction must step by the same amount,
    // whatever its length.
    QTest::keyClick(&window, Qt::Key_PageDown);
    EXPECT_GT(window.View().DisplayedYear(), second);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(window.View().DisplayedYear(), second);
    QTest::keyClick(&window, Qt::Key_PageUp);
    EXPECT_EQ(window.View().DisplayedYear(), first);

    // The answer is queued before the key, since the dialog is asked for while the key is handled.
    // Cancelling is enough: the one recorded request proves that Ctrl+O reached the command.
    prompts.ChooseFile(std::nullopt);
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(prompts.openRequests.size(), 1u);
    EXPECT_TRUE(prompts.AllUsed());
}

}  // namespace
}  // namespace roz
