// The File menu's New command with the real New dialog: the questions around
// it and the new scenario the document receives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs.h"
#include "number_symbols.h"
#include "scenario_builder.h"
#include "scenario_commands.h"
#include "scripted_prompts.h"

namespace roz {
namespace {

// The least that the commands need around them: no parent window for the dialogs, and repaint and
// progress calls that do nothing, since the tests read their results from the document and the
// prompts.
class FakeHost : public ScenarioCommandsHost {
  public:
    QWidget* DialogParent() override { return nullptr; }
    void RepaintWindow() override {}
    void ShowProgress(std::string_view) override {}
};

// Answers the New dialog: sets the number of states, then presses "&Ok".
void ConfirmNewDialogWithStates(const QString& states) {
    // Call this before the command: New blocks in the modal dialog, whose event loop fires the
    // timer. The text is captured by value because this function has returned by then.
    QTimer::singleShot(0, [states] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), "NewProjection");
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("StatesNumberText"));
        box->selectAll();
        QTest::keyClicks(box, states);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("NewOk")), Qt::LeftButton);
    });
}

// commands_ is declared last because it refers to document_ and host_, which must exist before it
// and outlive it. scenario_ is a reference into the document, so it shows the new data after each
// replacement.
class NewCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        // Only a replaced document counts as an activation, while the caption is renewed on every
        // notification.
        document_.Subscribe([this](DocumentChanges changes) {
            if (changes.Has(DocumentPart::Replaced))
                ++activations_;
            caption_ = ScenarioCaption(document_.Data().Header.FileName);
        });
    }
    // The current scenario the New command starts from.
    void Hold(Scenario scenario) {
        document_.Replace(std::move(scenario), false);
        // Reset after Replace, which has itself notified the subscriber, so that a test counts
        // only what the command does.
        activations_ = 0;
    }

    test::ScriptedPrompts prompts_;
    ScenarioDocument document_;
    const Scenario& scenario_ = document_.Data();
    int activations_ = 0;
    QString caption_;
    FakeHost host_;
    // The same scenario is passed as the source to copy from and as the target to fill.
    ScenarioCommands commands_{document_, host_, [](QWidget* parent, Scenario& scenario, bool copy) {
                                   return RunNewScenarioDialog(parent, &scenario, copy, scenario);
                               }};
};

TEST_F(NewCommandTest, NewWithoutScenarioAsksNothingAndExitAsksTheSaveQuestion) {
    ConfirmNewDialogWithStates("4");
    commands_.New();
    EXPECT_TRUE(prompts_.messages.empty());  // no save and no copy question
    EXPECT_EQ(activations_, 1);
    EXPECT_EQ(scenario_.Header.FileName, "noname.roz");
    EXPECT_EQ(caption_, "ROZ Population Module [noname.roz]");
    EXPECT_TRUE(document_.Untitled());
    EXPECT_EQ(scenario_.Header.StateCount, 4);
    // 8 * 4 * 2 * 16 makes 1024 values, the 4 being the number of states typed above. The u keeps
    // the comparison with size() unsigned.
    EXPECT_EQ(document_.Result().ProjectedPopulation.size(), 8u * 4 * 2 * 16);  // projected

    // Exit right after New: the save question, and Cancel keeps the window.
    prompts_.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(commands_.MayClose());
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].Title, "Unsaved Changes");
    EXPECT_EQ(prompts_.messages[0].Buttons, PromptButtons::SaveDiscardCancel);
}

TEST_F(NewCommandTest, CopyQuestionAndOneState) {
    Hold(test::PositionCodedScenario());
    prompts_.Answer(PromptAnswer::Yes);  // copy the parameters
    ConfirmNewDialogWithStates("1");
    commands_.New();
    // The held scenario has no unsaved changes, so the copy question is the only one.
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_EQ(prompts_.messages[0].Title, "New ROZ Projection");
    EXPECT_EQ(prompts_.messages[0].Text,
              "Do you want to copy all parameters from the\rcurrent projection into the new one?");
    EXPECT_EQ(scenario_.Header.StateCount, 1);
    // Going from two states to one keeps the first name and drops "South".
    EXPECT_EQ(scenario_.Header.StateNames, (std::vector<std::string>{"North"}));
    EXPECT_TRUE(document_.Untitled());
}

TEST_F(NewCommandTest, CancelledCopyQuestionKeepsTheScenario) {
    Hold(test::PositionCodedScenario());
    prompts_.Answer(PromptAnswer::Cancel);
    // No dialog answer is queued, because Cancel must end the command before the dialog opens. The
    // unchanged name and the zero count below show that the document was not replaced.
    commands_.New();
    EXPECT_EQ(scenario_.Header.FileName, "/data/two.roz");
    EXPECT_EQ(activations_, 0);
}

}  // namespace
}  // namespace roz
