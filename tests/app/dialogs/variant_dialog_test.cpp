// The variant dialog headless: its boxes follow the check boxes, the note
// and the small header follow the choices until the note is typed, a box
// without a number beeps, a refused variant is said through the prompts and
// the dialog stays; from the main window "Make Variant" is one step of the
// history, whose undo gives back the scenario before it exactly.
#include "variant_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "example_dialog_test.h"
#include "main_window.h"
#include "scripted_prompts.h"
#include "separator_guard.h"
#include "widget_helpers.h"

namespace roz {
namespace {

using test::Child;

// The fixture supplies the scenario sc_, the recorded prompts_ and Press, which the tests below
// use.
class VariantDialogTest : public test::ExampleDialogTest {};

TEST_F(VariantDialogTest, TheBoxesAndTheNoteFollowTheChoices) {
    VariantDialog dialog(nullptr, sc_);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "VariantDlg");
    EXPECT_EQ(dialog.windowTitle(), "Make Variant");
    auto* ok = Child<QPushButton>(dialog, "VariantOk");
    auto* shift = Child<QLineEdit>(dialog, "ShiftText");
    auto* note = Child<QLineEdit>(dialog, "NoteText");
    auto* header = Child<QLabel>(dialog, "HeaderText");
    EXPECT_FALSE(ok->isEnabled());
    // With no choice made there is nothing to type a number for, so all four boxes are off, and
    // "&Ok" with them.
    for (const char* box : {"ShiftText", "PhaseInText", "YearsText", "FactorText"})
        EXPECT_FALSE(Child<QLineEdit>(dialog, box)->isEnabled()) << box;
    EXPECT_EQ(header->text(), QString::fromStdString(sc_.Header.SmallHeader));

    // A choice opens only its own boxes: the shift and its phase-in list, but not the years of the
    // mortality shift.
    Child<QCheckBox>(dialog, "FertilityShift")->click();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(shift->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>(dialog, "PhaseInText")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "YearsText")->isEnabled());
    // The phase-in values come first and the shift last: 0.25, 0.4, then 0.5 for the rest. Typing
    // 0.75 as the shift therefore changes only the last number.
    EXPECT_EQ(note->text(), "high fertility (+0.25, +0.4, then +0.5)");
    test::TypeInto(shift, QStringLiteral("0.75"));
    EXPECT_EQ(note->text(), "high fertility (+0.25, +0.4, then +0.75)");
    EXPECT_TRUE(header->text().endsWith(QStringLiteral(" - high fertility (+0.25, +0.4, then +0.75)")));

    // Typed, the note stays the user's.
    test::TypeInto(note, QStringLiteral("High"));
    // Another choice would normally add to the note, as migration does in the main window test
    // below.
    Child<QCheckBox>(dialog, "MigrationFactor")->click();
    EXPECT_EQ(note->text(), "High");
    EXPECT_TRUE(header->text().endsWith(QStringLiteral(" - High")));
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(VariantDialogTest, ABoxWithoutANumberBeepsAndARefusalIsSaid) {
    VariantDialog dialog(nullptr, sc_);
    dialog.show();
    Child<QCheckBox>(dialog, "FertilityShift")->click();
    auto* shift = Child<QLineEdit>(dialog, "ShiftText");
    test::TypeInto(shift, QStringLiteral("half"));
    Press(dialog, "VariantOk");
    // Text that is no number gives a beep and no message. The box is focused and its text
    // selected, ready to be typed over.
    EXPECT_EQ(prompts_.beeps, 1);
    EXPECT_TRUE(prompts_.messages.empty());
    // The dialog is asked for its own focus widget, which is known even when no window is active.
    EXPECT_EQ(dialog.focusWidget(), shift);
    EXPECT_EQ(shift->selectedText(), "half");
    EXPECT_TRUE(dialog.isVisible());

    // A TFR below 0 cannot be reached: the message names the schedule.
    test::TypeInto(shift, QStringLiteral("-10"));
    // The phase-in list is emptied so that -10 counts from the first period. With 0.25 and 0.4 in
    // front of it, the first periods would not be the ones refused.
    test::TypeInto(Child<QLineEdit>(dialog, "PhaseInText"), QString());
    Press(dialog, "VariantOk");
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].Title, "Fertility");
    EXPECT_EQ(prompts_.messages[0].Icon, PromptIcon::Exclamation);
    EXPECT_TRUE(prompts_.messages[0].Text.endsWith(QStringLiteral("\rCapital, 1990 - 1995")))
        << prompts_.messages[0].Text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // A refused variant leaves no edit behind that could be applied by mistake.
    EXPECT_FALSE(dialog.Form().TakeEdit());

    // Mended: accepted, with the edit of the variant.
    test::TypeInto(shift, QStringLiteral("-0.5"));
    Press(dialog, "VariantOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Form().TakeEdit());
    // Still the one message from the refusal: the accepted press added none.
    EXPECT_EQ(prompts_.messages.size(), 1u);
}

class VariantFromMainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { window_.StartUp(QStringLiteral(ROZ_DATA_DIR "/")); }
    void TearDown() override {
        // The document is marked as saved first, so that close() finds no unsaved changes.
        window_.Document().MarkSaved();
        window_.close();
    }
    QAction* Variant() { return window_.findChild<QAction*>(QStringLiteral("EditVariant")); }

    // The guard and the prompts are declared before the window, so they are in place when it is
    // built and outlive it when it is destroyed.
    test::SeparatorGuard guard_{'.', ','};
    test::ScriptedPrompts prompts_;
    MainWindow window_;
};

TEST_F(VariantFromMainWindowTest, MakeVariantIsOneStepAndItsUndoGivesTheScenarioBack) {
    ASSERT_NE(Variant(), nullptr);
    EXPECT_EQ(Variant()->text(), "Make &Variant...");
    // Without an open scenario there is nothing to make a variant of.
    EXPECT_FALSE(Variant()->isEnabled());
    ASSERT_TRUE(window_.Commands().OpenPath(ROZ_DATA_DIR "/examples/four-regions.roz"));
    ASSERT_TRUE(Variant()->isEnabled());
    // Copies and not references, because the document's own data is about to change.
    const Scenario before = window_.Document().Data();
    const ProjectionResult beforeResult = window_.Document().Result();

    // Cancelled: nothing changes.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // Something is chosen before the cancel, so there is a real change to throw away.
        Child<QCheckBox>(*dialog, "MigrationFactor")->click();
        QTest::mouseClick(Child<QPushButton>(*dialog, "VariantCancel"), Qt::LeftButton);
    });
    // trigger() returns only when the dialog has closed. That is why the timer that works the
    // dialog is set before it.
    Variant()->trigger();
    EXPECT_FALSE(window_.Document().Changed());
    EXPECT_FALSE(window_.Document().CanUndo());

    // The UN high variant with zero migration.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "VariantDlg");
        // Proves that the dialog did open. If it had not, the lambda's own assertion would end
        // only the lambda.
        seen = true;
        Child<QCheckBox>(*dialog, "FertilityShift")->click();
        Child<QCheckBox>(*dialog, "MigrationFactor")->click();
        QTest::mouseClick(Child<QPushButton>(*dialog, "VariantOk"), Qt::LeftButton);
    });
    Variant()->trigger();
    ASSERT_TRUE(seen);
    const Scenario& after = window_.Document().Data();
    EXPECT_EQ(window_.Document().UndoName(), "Variant");
    EXPECT_EQ(after.Header.SmallHeader,
              before.Header.SmallHeader + " - high fertility (+0.25, +0.4, then +0.5), zero migration");
    // The factor box opens with 0, so ticking the choice alone multiplies every migration value by
    // 0.
    for (const double g : after.MigrationValues)
        EXPECT_EQ(g, 0);
    // Fertility was chosen and changed, mortality was not chosen and must be the same array as
    // before.
    EXPECT_NE(after.FertilityRates, before.FertilityRates);
    EXPECT_EQ(after.MortalityRates, before.MortalityRates);
    // The projection is computed again with the variant, not only its input replaced.
    EXPECT_NE(window_.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_TRUE(window_.Document().Changed());
    // The scenario as it was is the charts' reference now.
    const ReferenceScenario* reference = window_.Comparison().Reference();
    ASSERT_NE(reference, nullptr);
    // Comparing the text of the scenario files covers everything a file holds, not just the arrays
    // checked one by one.
    EXPECT_EQ(ScenarioFileText(reference->Data()), ScenarioFileText(before));

    // One undo: the scenario before the variant, exactly, results included.
    window_.findChild<QAction*>(QStringLiteral("EditUndo"))->trigger();
    const Scenario& undone = window_.Document().Data();
    // Compared with the copy made before the variant. The results must come back as well, so that
    // the charts and the data agree.
    EXPECT_EQ(ScenarioFileText(undone), ScenarioFileText(before));
    EXPECT_EQ(undone.Header.SmallHeader, before.Header.SmallHeader);
    EXPECT_EQ(undone.FertilityRates, before.FertilityRates);
    EXPECT_EQ(undone.MigrationValues, before.MigrationValues);
    EXPECT_EQ(window_.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_EQ(window_.Document().Result().LifeExpectancy, beforeResult.LifeExpectancy);
    // The undo leads back to the scenario as it was opened, so there is nothing to save.
    EXPECT_FALSE(window_.Document().Changed());
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(VariantFromMainWindowTest, WithoutTheComparisonTheChartsHaveNoReference) {
    ASSERT_TRUE(window_.Commands().OpenPath(ROZ_DATA_DIR "/examples/four-regions.roz"));
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QCheckBox* compare = Child<QCheckBox>(*dialog, "CompareBefore");
        EXPECT_TRUE(compare->isChecked());
        // The box is ticked when the dialog opens, so this click turns the comparison off.
        compare->click();
        Child<QCheckBox>(*dialog, "MigrationFactor")->click();
        QTest::mouseClick(Child<QPushButton>(*dialog, "VariantOk"), Qt::LeftButton);
    });
    Variant()->trigger();
    EXPECT_EQ(window_.Document().UndoName(), "Variant");
    // The variant is made as before, but the scenario it came from is not kept as a reference.
    EXPECT_EQ(window_.Comparison().Reference(), nullptr);
}

}  // namespace
}  // namespace roz
