// Escape and the close box of the parameter editor, the value grid and the
// starting population grid: with changes they ask "Discard the changes?"
// (Cancel goes back to the window, Discard closes it); without changes they
// close as "Cancel" does.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "parameter_editor_dialog.h"
#include "population_grid_dialog.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "scripted_prompts.h"
#include "separator_guard.h"
#include "value_grid_dialog.h"

namespace roz {
namespace {

using test::ScriptedPrompts;

const Scenario& FourRegions() {
    // Read from disk on the first call and shared by later ones. The windows get a const
    // reference, so one test's edits cannot reach the next through it.
    static const Scenario scenario = [] {
        Scenario s;
        EXPECT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", s).Ok);
        return s;
    }();
    return scenario;
}

CurveForGrid FertilityCurve() {
    CurveForGrid c;
    c.Kind = ParameterKind::Fertility;
    c.Caption = "Fertility";
    // Values and AgeLabels run in parallel, one entry for each age group, and must keep the same
    // length.
    c.Values = {0.012, 0.1};
    c.AgeLabels = {"15-19", "20-24"};
    c.TargetText.assign(1, '1');  // (assign: GCC 12 warns falsely on = "1")
    c.AgeGroupSize = 5;
    return c;
}

// Each window with the change a user makes in it.
struct WindowCase {
    const char* name;
    // Builds a fresh window on each call, so no change is carried from one pass of the loops to
    // the next.
    std::function<std::unique_ptr<QDialog>()> make;
    std::function<void(QDialog&)> change;
};

// Types into the grid as a user would, with no Enter after the keys: the value has to count as a
// change without one. A failed ASSERT leaves this helper but not the calling test.
void Change(QDialog& dialog, const char* grid, const char* keys) {
    auto* view = dialog.findChild<QTableView*>(QLatin1String(grid));
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClicks(view, keys);
}

// The scenario is fetched inside the lambdas, so the file is read when a window is made and not
// while the program's static objects are set up. TheCancelButtonDiscardsWithoutAQuestion relies on
// the order of the entries.
const WindowCase kWindows[] = {
    {"parameter editor",
     [] { return std::make_unique<ParameterEditorDialog>(nullptr, FourRegions(), ParameterKind::Fertility); },
     [](QDialog& dialog) {
         dialog.findChild<QRadioButton*>(QStringLiteral("CopyAll"))->click();
         dialog.findChild<QLineEdit*>(QStringLiteral("ChangesText"))->setText(QStringLiteral("150"));
         QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ChangesA")), Qt::LeftButton);
     }},
    {"value grid", [] { return std::make_unique<ValueGridDialog>(FertilityCurve()); },
     [](QDialog& dialog) { Change(dialog, "ValGrid", "0.3"); }},
    {"population grid", [] { return std::make_unique<PopulationGridDialog>(FourRegions()); },
     [](QDialog& dialog) { Change(dialog, "PopGrid", "123"); }},
};

enum class Leave { Escape, CloseBox };

void LeaveBy(QDialog& dialog, Leave leave) {
    // The key goes to the dialog itself and not to the grid that has the focus.
    if (leave == Leave::Escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
}

class DiscardQuestionTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard{'.', ','};
    // Stands in for the message boxes and records them; it lasts for a whole test, across its
    // loops.
    ScriptedPrompts prompts;
};

TEST_F(DiscardQuestionTest, WithChangesCancelStaysAndDiscardCloses) {
    for (const WindowCase& w : kWindows) {
        for (Leave leave : {Leave::Escape, Leave::CloseBox}) {
            SCOPED_TRACE(w.name);
            SCOPED_TRACE(leave == Leave::Escape ? "Escape" : "close box");
            // The fixture outlives each pass, so the record is emptied for the counts below to
            // start from zero.
            prompts.messages.clear();
            std::unique_ptr<QDialog> dialog = w.make();
            dialog->show();
            w.change(*dialog);
            // Making the change must not ask anything itself, or the question counted below could
            // come from there.
            ASSERT_TRUE(prompts.messages.empty());

            // Queued before leaving, because the question is asked and answered inside LeaveBy.
            prompts.Answer(PromptAnswer::Cancel);
            LeaveBy(*dialog, leave);
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].Text, "Discard the changes?");
            EXPECT_EQ(prompts.messages[0].Title, dialog->windowTitle());
            EXPECT_EQ(prompts.messages[0].Buttons, PromptButtons::DiscardCancel);
            EXPECT_TRUE(dialog->isVisible());
            // QDialog::Rejected is 0 too, so it is the visibility that tells a window still open
            // from one that was closed.
            EXPECT_EQ(dialog->result(), 0);

            prompts.Answer(PromptAnswer::Discard);
            LeaveBy(*dialog, leave);
            // The first question is still in the record, so the second attempt brings the count to
            // two: Cancel does not silence the next question.
            EXPECT_EQ(prompts.messages.size(), 2u);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_TRUE(prompts.AllUsed());
        }
    }
}

TEST_F(DiscardQuestionTest, WithoutChangesTheyCloseWithoutAQuestion) {
    for (const WindowCase& w : kWindows) {
        for (Leave leave : {Leave::Escape, Leave::CloseBox}) {
            SCOPED_TRACE(w.name);
            std::unique_ptr<QDialog> dialog = w.make();
            dialog->show();
            LeaveBy(*dialog, leave);
            EXPECT_FALSE(dialog->isVisible());
            // No answer is queued and the record is not cleared, so a question in an earlier pass
            // would show up here as well.
            EXPECT_TRUE(prompts.messages.empty());
        }
    }
}

TEST_F(DiscardQuestionTest, TheCancelButtonDiscardsWithoutAQuestion) {
    // Matched by index with kWindows; a window added there needs its button's name at the same
    // place here.
    const char* cancel[] = {"ChangesCl", "ValCl", "PopCl"};
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        SCOPED_TRACE(kWindows[i].name);
        std::unique_ptr<QDialog> dialog = kWindows[i].make();
        dialog->show();
        kWindows[i].change(*dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(cancel[i])), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(prompts.messages.empty());
    }
}

}  // namespace
}  // namespace roz
