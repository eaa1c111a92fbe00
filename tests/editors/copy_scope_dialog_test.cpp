// The copy sentence's scope in the editor's window, headless: the options
// "all states" ("all pairs") and "both sexes", "a" on every schedule in one
// step, and refused changes shown through the prompts with the offending
// value's place.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "example_dialog_test.h"
#include "parameter_editor_dialog.h"
#include "scripted_prompts.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::Child;

// The base class supplies the example scenario sc_, the recording prompts_ and Press, so no real
// message box opens.
class CopyScopeDialogTest : public test::ExampleDialogTest {};

TEST_F(CopyScopeDialogTest, TheScopeOptionsOfEveryKind) {
    const struct {
        ParameterKind kind;
        const char* all;
        bool sex;
    } kinds[] = {{ParameterKind::Fertility, "all states", false},
                 {ParameterKind::Mortality, "all states", true},
                 {ParameterKind::Migration, "all states", true},
                 {ParameterKind::Transitions, "all pairs", true}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(ParameterCaption(k.kind));
        ParameterEditorDialog dialog(nullptr, sc_, k.kind);
        // Qt reports a child as visible only while its window is shown, so without this the
        // isVisible checks below would fail or pass for the wrong reason.
        dialog.show();
        auto* all = Child<QRadioButton>(dialog, "IntoAll");
        auto* both = Child<QRadioButton>(dialog, "CBoth");
        EXPECT_EQ(all->text(), k.all);
        EXPECT_TRUE(all->isVisible());
        EXPECT_FALSE(all->isChecked());
        EXPECT_EQ(both->text(), "both sexes");
        // A kind without a sex, here fertility, hides the choice instead of disabling it.
        EXPECT_EQ(both->isVisible(), k.sex);
        all->click();
        EXPECT_EQ(dialog.Edits().TargetStates(), CopyTargetStates::All);
        // The list of states is usable only while "IntoSelected" is chosen; the three clicks check
        // it off, on, and the target that goes with each.
        EXPECT_FALSE(Child<QWidget>(dialog, "SelectedStates")->isEnabled());
        Child<QRadioButton>(dialog, "IntoSelected")->click();
        EXPECT_EQ(dialog.Edits().TargetStates(), CopyTargetStates::Selected);
        EXPECT_TRUE(Child<QWidget>(dialog, "SelectedStates")->isEnabled());
        Child<QRadioButton>(dialog, "IntoState")->click();
        EXPECT_EQ(dialog.Edits().TargetStates(), CopyTargetStates::Current);
        if (!k.sex)
            continue;
        // "both sexes" stays when the shown sex changes; a single target
        // sex follows it.
        both->click();
        EXPECT_EQ(dialog.Edits().TargetSex(), ParameterEdits::kBothSexes);
        Child<QRadioButton>(dialog, "Females")->click();
        EXPECT_TRUE(both->isChecked());
        EXPECT_EQ(dialog.Edits().TargetSex(), ParameterEdits::kBothSexes);
        // Females are shown at this point, so the target is set to males against them. The click
        // on Males and back to Females makes the shown sex really change, since clicking Females
        // alone would change nothing, and the target must end on females.
        Child<QRadioButton>(dialog, "CMale")->click();
        Child<QRadioButton>(dialog, "Males")->click();
        Child<QRadioButton>(dialog, "Females")->click();
        EXPECT_TRUE(Child<QRadioButton>(dialog, "CFemale")->isChecked());
    }
    // Choosing a scope only sets options, so it may never prompt.
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(CopyScopeDialogTest, AllStatesBothSexesMinusTenPercentInOneStep) {
    ParameterEditorDialog dialog(nullptr, sc_, ParameterKind::Mortality);
    dialog.show();
    // "a" works with the CopyAll choice and "b" with CopyCurrent, so the choice is made before the
    // button is pressed.
    Child<QRadioButton>(dialog, "CopyAll")->click();
    Child<QRadioButton>(dialog, "IntoAll")->click();
    Child<QRadioButton>(dialog, "CBoth")->click();
    test::TypeInto(Child<QLineEdit>(dialog, "ChangesText"), QStringLiteral("-10"));
    Press(dialog, "ChangesA");
    // The empty scope {} stands for every schedule, so the expected array has each rate cut by a
    // tenth from its own value: 0.02 becomes 0.018. The shown state and sex play no part.
    EXPECT_EQ(dialog.Edits().WorkingValues(),
              ChangeByPercentage(sc_.Dims(), ParameterKind::Mortality, sc_.MortalityRates, {}, -10).Values);
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_EQ(prompts_.beeps, 0);
    // After a change that was accepted, the focus moves on to this button; after a refused one it
    // stays in the text field, as the next test checks.
    EXPECT_EQ(dialog.focusWidget(), Child<QPushButton>(dialog, "EValues"));
    // One "&Undo" takes the whole change back.
    auto* undo = Child<QPushButton>(dialog, "EditUndo");
    ASSERT_TRUE(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(dialog.Edits().WorkingValues(), sc_.MortalityRates);
    // There is a single snapshot, and using it up disables the button again.
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(CopyScopeDialogTest, ARefusedChangeIsSaidThroughThePrompts) {
    ParameterEditorDialog dialog(nullptr, sc_, ParameterKind::Mortality);
    dialog.show();
    Child<QRadioButton>(dialog, "CopyAll")->click();
    Child<QRadioButton>(dialog, "IntoAll")->click();
    auto* changes = Child<QLineEdit>(dialog, "ChangesText");
    // A million percent more multiplies a rate by 10,001, so even 0.001 would become about 10, far
    // above what the mortality grid accepts.
    test::TypeInto(changes, QStringLiteral("1000000"));
    Press(dialog, "ChangesA");
    // An assertion, because the next line indexes the first message and would read past the end if
    // none had been asked.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    // This refers into the list of messages, which may move its elements when it grows, so it is
    // read only before the second refusal below.
    const test::AskedMessage& said = prompts_.messages[0];
    EXPECT_EQ(said.Title, "Value");
    EXPECT_EQ(said.Icon, PromptIcon::Exclamation);
    EXPECT_EQ(said.Buttons, PromptButtons::Ok);
    // The first offending value: the first state's males of the first period.
    EXPECT_TRUE(said.Text.contains(QStringLiteral("\rCapital, males, 1990 - 1995, age group ")))
        << said.Text.toStdString();
    EXPECT_EQ(prompts_.beeps, 0);
    // A refusal is all or nothing: no schedule keeps a changed value, and no undo step is left
    // behind.
    EXPECT_EQ(dialog.Edits().WorkingValues(), sc_.MortalityRates);
    EXPECT_FALSE(Child<QPushButton>(dialog, "EditUndo")->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), changes);
    // The refused text is selected as well as focused, so the next typing replaces it.
    EXPECT_EQ(changes->selectedText(), "1000000");

    // "b" below −100 %: the same way, with the percentage's message.
    Child<QRadioButton>(dialog, "CopyCurrent")->click();
    auto* increases = Child<QLineEdit>(dialog, "IncreasesText");
    // Taking 150 % off would make the rates negative, so the percentage itself is refused and the
    // message names no state or age group.
    test::TypeInto(increases, QStringLiteral("-150"));
    Press(dialog, "ChangesB");
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[1].Text, "The percentage should not be smaller than -100!");
    EXPECT_EQ(dialog.focusWidget(), increases);
    EXPECT_EQ(dialog.Edits().WorkingValues(), sc_.MortalityRates);
    // A text that is no number is still only a beep.
    test::TypeInto(increases, QStringLiteral("many"));
    // The message count stays at two while the beep count goes from zero to one, which tells
    // unreadable text apart from a number that was read and refused.
    Press(dialog, "ChangesB");
    EXPECT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.beeps, 1);
}

}  // namespace
}  // namespace roz
