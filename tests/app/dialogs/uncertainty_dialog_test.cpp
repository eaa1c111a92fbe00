// The uncertainty run, as a protocol and in its dialog: chunks until the
// run is finished, a cancel that leaves nothing, refusals through Prompts,
// and the scenario never touched.

#include "uncertainty_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "scenario_file.h"
#include "scripted_prompts.h"
#include "separator_guard.h"
#include "simulation_csv.h"
#include "widget_helpers.h"

namespace roz {
namespace {

// Drives the uncertainty simulation of the four-region example in two ways: directly, by calling
// Step until the status leaves Running, and through the dialog, where the run goes on in the event
// loop. The direct tests follow a run to each of its ends (finished, cancelled, refused) and take
// its result; the dialog tests watch boxes, buttons and messages. Both start from a freshly read
// scenario and settings with a fixed seed. Where a test calls exec, its clicks must be queued on a
// timer beforehand, because exec returns only when the dialog closes.
Scenario FourRegions() {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", scenario).Ok);
    return scenario;
}

SimulationSettings Runs(long long runs) {
    SimulationSettings settings;
    settings.Runs = runs;
    // The same seed at each call: the run in chunks and the run in one piece can give the same
    // bands only if they draw the same numbers.
    settings.Seed = 5;
    return settings;
}

TEST(UncertaintyRun, StepsUntilFinishedGiveTheBandsOfTheWholeRun) {
    const Scenario scenario = FourRegions();
    // A copy to compare with at the end, to show that the run works without changing the caller's
    // scenario.
    const Scenario before = scenario;
    std::string problem;
    std::vector<std::string> notes;
    auto run = UncertaintyRun::Start(scenario, Runs(700), problem, notes, 2);
    ASSERT_TRUE(run) << problem;
    EXPECT_EQ(run->Total(), 700);
    EXPECT_EQ(run->Percent(), 0);
    EXPECT_EQ(run->TakeResult(), nullptr);  // not before the end
    int steps = 0;
    long long done = 0;
    while (run->Status() == UncertaintyRun::State::Running) {
        run->Step();
        EXPECT_GT(run->Done(), done);  // every chunk counts
        done = run->Done();
        // Keeps a run that stands still from looping for ever. With at least one path done in each
        // step, 700 paths need at most 700 steps, well below the limit.
        ASSERT_LT(++steps, 1000);
    }
    EXPECT_EQ(run->Status(), UncertaintyRun::State::Finished);
    EXPECT_EQ(run->Done(), 700);
    EXPECT_EQ(run->Percent(), 100);
    const auto result = run->TakeResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(run->TakeResult(), nullptr);  // once
    run->Step();                            // and nothing after
    // The chunks make the same run as one piece.
    auto whole = PathSimulation::Create(scenario, Runs(700), problem);
    ASSERT_TRUE(whole && RunPaths(*whole, {}));
    // Compared as the text of the quantile file, which covers the keys, the ages and all the bands
    // at once.
    EXPECT_EQ(result->QuantileFile(),
              QuantileFileText(PathKeyTexts(whole->Layout(), scenario.Header), whole->Bands().All(),
                               PathAgeTexts(whole->Layout(), scenario.Header)));
    EXPECT_EQ(scenario.FertilityRates, before.FertilityRates);
    EXPECT_EQ(scenario.StartingPopulation, before.StartingPopulation);
}

TEST(UncertaintyRun, ACancelEndsTheRunWithNothing) {
    const Scenario scenario = FourRegions();
    std::string problem;
    std::vector<std::string> notes;
    auto run = UncertaintyRun::Start(scenario, Runs(100000), problem, notes);
    ASSERT_TRUE(run) << problem;
    run->Step();
    // One step must do some of the paths but not all, or the cancel below would not meet a run in
    // progress.
    const long long done = run->Done();
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 100000);
    run->Cancel();
    // A step after the cancel must compute nothing: Done stays at the count noted before it.
    run->Step();
    EXPECT_EQ(run->Status(), UncertaintyRun::State::Cancelled);
    EXPECT_EQ(run->Done(), done);
    EXPECT_EQ(run->TakeResult(), nullptr);
}

// A migration width that takes the paths beyond what the bands are computed
// from ends the run with the reason and the width that fits, and no bands.
TEST(UncertaintyRun, AWidthBeyondTheRangeOfTheBandsIsRefused) {
    const Scenario scenario = FourRegions();
    SimulationSettings settings = Runs(200);
    // Start accepts this width; the refusal comes while stepping. The reason is therefore read
    // from run->Problem() and not from the string given to Start.
    settings.Widths.Migration = 1e60;
    std::string problem;
    std::vector<std::string> notes;
    auto run = UncertaintyRun::Start(scenario, settings, problem, notes, 2);
    ASSERT_TRUE(run) << problem;
    for (int steps = 0; run->Status() == UncertaintyRun::State::Running && steps < 100; ++steps)
        run->Step();
    EXPECT_EQ(run->Status(), UncertaintyRun::State::Refused);
    // The expected text stops before the figure, so the test does not depend on the exact width
    // that fits.
    EXPECT_NE(run->Problem().find("the migration width is too large; the largest that fits is about "),
              std::string::npos)
        << run->Problem();
    EXPECT_EQ(run->TakeResult(), nullptr);
    run->Step();  // nothing more
    EXPECT_EQ(run->Status(), UncertaintyRun::State::Refused);
}

TEST(UncertaintyRun, RefusalsSayWhy) {
    const Scenario scenario = FourRegions();
    std::string problem;
    std::vector<std::string> notes;
    EXPECT_FALSE(UncertaintyRun::Start(scenario, Runs(kMaxPathRuns), problem, notes));
    EXPECT_NE(problem.find("runs fit this scenario"), std::string::npos) << problem;
    SimulationSettings unreachable = Runs(10);
    unreachable.Widths.LifeExpectancy = 500;
    // Emptied first, so that the check below cannot pass on the message of the refusal before.
    problem.clear();
    EXPECT_FALSE(UncertaintyRun::Start(scenario, unreachable, problem, notes));
    EXPECT_FALSE(problem.empty());
}

// Scripted prompts collect the messages in a list instead of waiting for a person, and the guard
// fixes the separators so that typed values such as "0.8" read the same under any locale.
struct UncertaintyDialogTest : ::testing::Test {
    test::ScriptedPrompts prompts;
    Scenario scenario = FourRegions();
    test::SeparatorGuard guard{'.', ','};
};

// Clicks "&Run" once the dialog's event loop runs; `then` follows.
void RunFromTheLoop(UncertaintyDialog& dialog, std::function<void()> then = {}) {
    // The dialog is the timer's context, so the call is dropped if the dialog goes first. `then`
    // is captured by copy because this function has returned by the time the loop runs.
    QTimer::singleShot(0, &dialog, [&dialog, then] {
        dialog.RunButton()->click();
        if (then)
            then();
    });
}

TEST_F(UncertaintyDialogTest, RunShowsProgressAndClosesWithTheBands) {
    SimulationSettings settings = Runs(400);
    UncertaintyDialog dialog(nullptr, scenario, settings);
    EXPECT_EQ(dialog.Box(UncertaintyBox::Runs)->text(), "400");
    // Asks whether the bar would show if the dialog did. The dialog is not open yet, so plain
    // isVisible would be false in any case.
    EXPECT_FALSE(dialog.Progress()->isVisibleTo(&dialog));
    test::TypeInto(dialog.Box(UncertaintyBox::TfrWidth), "0.8");
    bool progressShown = false;
    RunFromTheLoop(dialog, [&] {
        // Read straight after the click returns: the run must have started by then but not
        // finished, with the button and the boxes locked.
        progressShown = dialog.Progress()->isVisibleTo(&dialog) && dialog.Running() &&
                        !dialog.RunButton()->isEnabled() && !dialog.Box(UncertaintyBox::Seed)->isEnabled();
    });
    // Nothing here closes the dialog; it accepts by itself when the run is finished.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(progressShown);
    ASSERT_TRUE(dialog.Result());
    EXPECT_EQ(dialog.Result()->Runs(), 400);
    EXPECT_EQ(dialog.Settings().Widths.Tfr, 0.8);
    EXPECT_EQ(dialog.Progress()->value(), 100);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(UncertaintyDialogTest, CancelDuringTheRunStopsItAndKeepsTheDialogOpen) {
    UncertaintyDialog dialog(nullptr, scenario, Runs(200000));
    bool stoppedAndOpen = false;
    RunFromTheLoop(dialog, [&] {
        // After the first chunk: Cancel ends the run, not the dialog.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.CancelButton()->click();
            // The pause lets the event loop deal with the cancel before the state is read.
            QTimer::singleShot(20, &dialog, [&] {
                stoppedAndOpen = !dialog.Running() && dialog.isVisible() && dialog.RunButton()->isEnabled() &&
                                 !dialog.Progress()->isVisibleTo(&dialog);
                dialog.CancelButton()->click();  // now it closes
            });
        });
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(stoppedAndOpen);
    EXPECT_EQ(dialog.Result(), nullptr);
}

TEST_F(UncertaintyDialogTest, AWrongBoxOrARefusedRunIsAMessageAndNoRun) {
    UncertaintyDialog dialog(nullptr, scenario, Runs(100));
    // Shown without exec: both refusals come within the click itself, so no event loop is needed.
    dialog.show();
    test::TypeInto(dialog.Box(UncertaintyBox::StateCorrelation), "1.5");
    dialog.RunButton()->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Uncertainty");
    EXPECT_EQ(prompts.messages[0].Text, "The correlation between states must be a number from 0 to 1.");
    EXPECT_FALSE(dialog.Running());
    // Without an active window no widget has the focus at all, and that passes too.
    EXPECT_TRUE(dialog.Box(UncertaintyBox::StateCorrelation)->hasFocus() ||
                QApplication::focusWidget() == nullptr);
    EXPECT_EQ(dialog.Box(UncertaintyBox::StateCorrelation)->selectedText(), "1.5");

    // 1 is the upper end of the allowed range, so this box now passes. The number of runs is a
    // valid entry as well, and it is the start of the run that refuses it.
    test::TypeInto(dialog.Box(UncertaintyBox::StateCorrelation), "1");
    test::TypeInto(dialog.Box(UncertaintyBox::Runs), "1000000");
    dialog.RunButton()->click();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(prompts.messages[1].Text.contains("runs fit this scenario"))
        << prompts.messages[1].Text.toStdString();
    EXPECT_FALSE(dialog.Running());
    EXPECT_TRUE(dialog.RunButton()->isEnabled());
    // The checked settings are kept for the next opening even so.
    EXPECT_EQ(dialog.Settings().Runs, 1000000);
}

TEST_F(UncertaintyDialogTest, RunUncertaintyDialogKeepsTheSettingsOfTheSession) {
    SimulationSettings session = Runs(300);
    // RunUncertaintyDialog makes its own dialog and hands out no pointer, so the timer looks for
    // it among the top-level windows once its loop runs.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<UncertaintyDialog*>(w); dialog && dialog->isVisible()) {
                test::TypeInto(dialog->Box(UncertaintyBox::Seed), "42");
                dialog->RunButton()->click();
            }
    });
    const auto result = RunUncertaintyDialog(nullptr, scenario, session);
    ASSERT_TRUE(result);
    // The caller's settings are updated in place, here from seed 5 to 42, which is how the next
    // opening gets them.
    EXPECT_EQ(session.Seed, 42u);
    EXPECT_EQ(result->Settings().Seed, 42u);
}

}  // namespace
}  // namespace roz
