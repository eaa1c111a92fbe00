// The view controller's state machine, driven through a stage and a
// listener that record what the chart area and the window would do.

#include "view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace roz {
namespace {

// A view added after the program's four.
constexpr ViewKind kAdded = ViewKind(4);

// The chart area and the window's controls as the controller meets them:
// the views shown and drawn, and what its notices say of the buttons, the
// animation and printing.
class RecordingStage final : public ViewStage {
  public:
    // The kind is used as an index into visibleView, so the highest kind the array can take is 4,
    // which is kAdded.
    void SetViewVisible(ViewKind kind, bool visible) override { visibleView[int(kind)] = visible; }
    // Draws nothing but records each request, and for the pyramid also the year displayed at that
    // moment. The year is read through view, so Listen has to be called before the first redraw.
    void RedrawView(ViewKind kind) override {
        // Switches on the number because kAdded has no enumerator of its own; it ends up in the
        // default branch.
        switch (int(kind)) {
            case int(ViewKind::Pyramid):
                pyramidYears.push_back(view->DisplayedYear());
                break;
            case int(ViewKind::Totals):
                ++totalsDrawn;
                break;
            case int(ViewKind::Results):
                ++resultsFilled;
                break;
            case int(ViewKind::Indicators):
                ++indicatorsDrawn;
                break;
            default:
                addedDrawn.push_back(int(kind));
        }
    }
    // Follows the controller's notices.
    void Listen(ViewController& controller) {
        // The controller takes the stage in its constructor, so the stage can learn of the
        // controller only afterwards, here.
        view = &controller;
        controller.Subscribe([this](ViewChanges changes) {
            // The two arrays run in parallel: part b of the notice belongs to tag b. The tags are
            // read when the notice arrives, so a log entry such as "button3=PYRAMID" holds the new
            // target.
            const ViewPart buttons[] = {ViewPart::Button1, ViewPart::Button2, ViewPart::Button3};
            const ViewKind tags[] = {view->Button1Tag(), view->Button2Tag(), view->Button3Tag()};
            for (int b = 0; b < 3; ++b)
                if (changes.Has(buttons[b]))
                    log.push_back("button" + std::to_string(b + 1) + "=" + ViewKindTag(tags[b]));
            // The timer and print flags change only on a notice. A test that finds them right has
            // therefore checked that the notice was sent, not only that the controller's state is
            // correct.
            if (changes.Has(ViewPart::Animation))
                timer = view->AnimationRunning();
            if (changes.Has(ViewPart::Print))
                print = view->PrintEnabled();
        });
    }

    bool Visible(ViewKind v) const { return visibleView[int(v)]; }

    // Null until Listen is called.
    const ViewController* view = nullptr;
    // One entry for each button named in a notice, oldest first, so back() is the latest change.
    std::vector<std::string> log;
    bool visibleView[5] = {false, false, false, false, false};  // the four and one added
    bool print = false;
    bool timer = false;
    // One year for each drawing, in order, so both the number of redraws and the years can be
    // checked.
    std::vector<int> pyramidYears;
    int totalsDrawn = 0;
    int resultsFilled = 0;
    int indicatorsDrawn = 0;
    std::vector<int> addedDrawn;
};

class ViewControllerTest : public ::testing::Test {
  protected:
    // Listens before the scenario is attached, so that the notices of the activation are recorded
    // too. The years 1990 to 2025 in steps of 5 give 35 / 5 + 1 = 8 time points.
    void SetUp() override {
        header.StartYear = 1990;
        header.EndYear = 2025;
        header.AgeGroupSize = 5;
        display.Listen(view);
        // The controller keeps the address, so a test can change the header later and the
        // controller works with the new years.
        view.Attach(&header);
        view.ResetPresentation();
        view.ShowActivatedScenario();
    }
    // Clears what was counted during the setup. The log, addedDrawn, print and timer keep their
    // contents.
    void ClearCounts() {
        display.pyramidYears.clear();
        display.totalsDrawn = display.resultsFilled = display.indicatorsDrawn = 0;
    }
    // Only the view named is visible and the controller agrees.
    void ExpectView(ViewKind v) {
        EXPECT_EQ(view.CurrentView(), v);
        for (ViewKind k :
             {ViewKind::Pyramid, ViewKind::Totals, ViewKind::Results, ViewKind::Indicators, kAdded})
            EXPECT_EQ(display.Visible(k), k == v) << ViewKindTag(k);
    }

    // The order of these three members matters: the view is built from the display and points to
    // the header, so both have to be there before it and outlast it.
    ScenarioHeader header;
    RecordingStage display;
    ViewController view{display};
};

TEST_F(ViewControllerTest, ActivationShowsThePyramidOfTheStartingYear) {
    ExpectView(ViewKind::Pyramid);
    EXPECT_EQ(view.DisplayedYear(), 1990);
    // Exactly one drawing: a second one for the same year would make the list longer and fail.
    EXPECT_EQ(display.pyramidYears, std::vector<int>{1990});
    EXPECT_EQ(display.totalsDrawn, 1);
    // The table is not filled in advance; that waits until it is first shown.
    EXPECT_EQ(display.resultsFilled, 0);
    EXPECT_TRUE(display.print);
    EXPECT_FALSE(view.AnimationRunning());
    EXPECT_EQ(view.Button1Tag(), ViewKind::Totals);
    EXPECT_EQ(view.Button2Tag(), ViewKind::Results);
}

TEST_F(ViewControllerTest, SteppingWrapsAtBothEnds) {
    view.SetDisplayedYear(2025);
    // The next year would be 2030, past the ending year, so the step goes round to 1990.
    view.ClickStep();
    EXPECT_EQ(view.DisplayedYear(), 1990);
    view.ClickStep();
    EXPECT_EQ(view.DisplayedYear(), 1995);
    view.SetDisplayedYear(1990);
    // The year before would be 1985, ahead of the starting year, so the step goes round to 2025.
    view.ClickBack();
    EXPECT_EQ(view.DisplayedYear(), 2025);
    view.ClickBack();
    EXPECT_EQ(view.DisplayedYear(), 2020);
}

TEST_F(ViewControllerTest, AnimationFromTheEndingYearRunsOnceAndStopsThere) {
    view.SetDisplayedYear(2025);
    ClearCounts();
    view.ClickShow();
    EXPECT_TRUE(view.AnimationRunning());
    EXPECT_TRUE(display.timer);
    int ticks = 0;
    // The limit of 100 ends the loop if the animation never stops by itself.
    while (view.AnimationRunning() && ticks < 100) {
        view.TimerTick();
        ++ticks;
    }
    // The first tick goes round from 2025 to 1990, and seven more reach 2025, where the animation
    // stops.
    EXPECT_EQ(ticks, 8);  // 1990, 1995, …, 2025
    // The first year drawn is 1990, so ClickShow starts the animation without redrawing 2025.
    EXPECT_EQ(display.pyramidYears.front(), 1990);
    EXPECT_EQ(display.pyramidYears.back(), 2025);
    EXPECT_EQ(view.DisplayedYear(), 2025);
    EXPECT_FALSE(display.timer);
}

TEST_F(ViewControllerTest, ShowTwiceStopsAndStopStops) {
    view.ClickShow();
    view.ClickShow();
    EXPECT_FALSE(view.AnimationRunning());
    EXPECT_FALSE(display.timer);
    // Started again, so that ClickStop has a running animation to stop.
    view.ClickShow();
    view.ClickStop();
    EXPECT_FALSE(view.AnimationRunning());
    EXPECT_FALSE(display.timer);
}

TEST_F(ViewControllerTest, ViewButtonTagTableAndPrint) {
    // What has to hold after one click: the view shown, the targets of the first two buttons, and
    // whether printing is possible.
    struct Row {
        ViewKind shown;
        ViewKind tag1;
        ViewKind tag2;
        bool print;
    };
    // PYRAMID → (E1) LINES → (E2) RESULTS → (E2) LINES → (E1) PYRAMID → (E2) RESULTS → (E1) PYRAMID
    const Row expected[] = {
        {ViewKind::Totals, ViewKind::Pyramid, ViewKind::Results, true},
        {ViewKind::Results, ViewKind::Pyramid, ViewKind::Totals, false},
        {ViewKind::Totals, ViewKind::Pyramid, ViewKind::Results, true},
        {ViewKind::Pyramid, ViewKind::Totals, ViewKind::Results, true},
        {ViewKind::Results, ViewKind::Pyramid, ViewKind::Totals, false},
        {ViewKind::Pyramid, ViewKind::Totals, ViewKind::Results, true},
    };
    // One click for each row of the table, under the same index. Every click starts from the view
    // the one before it left, so rows and clicks can only be changed together.
    void (ViewController::*clicks[])() = {
        &ViewController::ClickFirstViewButton,  &ViewController::ClickSecondViewButton,
        &ViewController::ClickSecondViewButton, &ViewController::ClickFirstViewButton,
        &ViewController::ClickSecondViewButton, &ViewController::ClickFirstViewButton};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Adds the row number to a failure, as the same checks run for each row.
        SCOPED_TRACE(i);
        (view.*clicks[i])();
        ExpectView(expected[i].shown);
        EXPECT_EQ(view.Button1Tag(), expected[i].tag1);
        EXPECT_EQ(view.Button2Tag(), expected[i].tag2);
        EXPECT_EQ(display.print, expected[i].print);
        EXPECT_EQ(view.PrintEnabled(), expected[i].print);
        // Once a scenario is active, button 1 leads to the pyramid exactly
        // when the pyramid is not shown.
        EXPECT_EQ(view.Button1Tag() == ViewKind::Pyramid, view.CurrentView() != ViewKind::Pyramid);
    }
}

TEST_F(ViewControllerTest, ResultsAreFilledOnEveryEntryOnly) {
    ClearCounts();
    view.ClickSecondViewButton();
    view.ClickFirstViewButton();
    view.ClickSecondViewButton();
    // The way is table, pyramid, table: two entries, and leaving the table in between fills
    // nothing.
    EXPECT_EQ(display.resultsFilled, 2);
}

TEST_F(ViewControllerTest, LeavingThePyramidStopsTheAnimation) {
    for (auto click : {&ViewController::ClickFirstViewButton, &ViewController::ClickSecondViewButton}) {
        // Comes back to the pyramid wherever the last round ended. From the pyramid the first
        // click goes to the graph and the second returns; from the graph one click is enough.
        view.ClickFirstViewButton();
        if (view.CurrentView() != ViewKind::Pyramid)
            view.ClickFirstViewButton();
        ASSERT_EQ(view.CurrentView(), ViewKind::Pyramid);
        view.ClickShow();
        (view.*click)();
        EXPECT_FALSE(view.AnimationRunning());
    }
}

TEST_F(ViewControllerTest, StepFromTheResultsViewSwitchesToThePyramidAndSteps) {
    view.SetDisplayedYear(2000);
    view.ClickSecondViewButton();
    // Cleared after the table is shown, so that only the drawings of the step are counted.
    ClearCounts();
    view.ClickStep();
    ExpectView(ViewKind::Pyramid);
    EXPECT_EQ(view.DisplayedYear(), 2005);
    // One drawing only: the change to the pyramid must not show 2000 first and then 2005.
    EXPECT_EQ(display.pyramidYears, std::vector<int>{2005});
    EXPECT_TRUE(display.print);
}

TEST_F(ViewControllerTest, BackAndShowFromTheGraphSwitchToThePyramid) {
    view.SetDisplayedYear(2000);
    view.ClickFirstViewButton();
    view.ClickBack();
    ExpectView(ViewKind::Pyramid);
    EXPECT_EQ(view.DisplayedYear(), 1995);
    // The first button leads from the pyramid to the graph, so ClickShow again starts from another
    // view.
    view.ClickFirstViewButton();
    view.ClickShow();
    ExpectView(ViewKind::Pyramid);
    EXPECT_TRUE(view.AnimationRunning());
}

TEST_F(ViewControllerTest, ListGuardSkipsTheProgramsOwnSelectionOnce) {
    ClearCounts();
    // The guard holds for one notice: the next ListSelectionChanged uses it up and draws nothing,
    // and the one after that counts as the user's.
    view.ArmListBlocker();
    EXPECT_TRUE(view.ListChangeBlocked());
    view.ListSelectionChanged();
    EXPECT_FALSE(view.ListChangeBlocked());
    EXPECT_TRUE(display.pyramidYears.empty());
    EXPECT_EQ(display.totalsDrawn, 0);
    // A user's click redraws both charts, without a step and without the table.
    view.SetDisplayedYear(2010);
    view.ClickSecondViewButton();
    ClearCounts();
    view.ListSelectionChanged();
    // The table is the view shown here, yet both hidden charts are redrawn, so they are up to date
    // when the user returns to them.
    EXPECT_EQ(display.pyramidYears, std::vector<int>{2010});
    EXPECT_EQ(display.totalsDrawn, 1);
    EXPECT_EQ(display.resultsFilled, 0);
}

TEST_F(ViewControllerTest, SingleTimePointNeitherStepsNorDraws) {
    // With equal years there is one time point and nowhere to step to.
    header.StartYear = header.EndYear = 2000;
    view.SetDisplayedYear(2000);
    ClearCounts();
    view.ClickStep();
    view.ClickBack();
    // Asked for directly as well: with one time point the pyramid is skipped even then, while the
    // graph is still requested.
    view.RedrawCharts();
    EXPECT_EQ(view.DisplayedYear(), 2000);
    EXPECT_TRUE(display.pyramidYears.empty());
    EXPECT_EQ(display.totalsDrawn, 1);  // the graph routine itself draws nothing then
}

// From every view the three buttons name the other three views, and
// clicking a button shows the view it named.
TEST_F(ViewControllerTest, EveryViewsButtonsLeadToTheOtherThree) {
    const ViewKind all[] = {ViewKind::Pyramid, ViewKind::Totals, ViewKind::Results, ViewKind::Indicators};
    for (ViewKind from : all) {
        for (int button = 1; button <= 3; ++button) {
            // The click at the end of each round changes the view, so every round sets its
            // starting view again.
            view.ShowView(from);
            ExpectView(from);
            const ViewKind tags[] = {view.Button1Tag(), view.Button2Tag(), view.Button3Tag()};
            // Each of the other three views has to be named exactly once and the one shown not at
            // all, so two buttons can never share a target.
            for (ViewKind v : all)
                EXPECT_EQ(std::count(std::begin(tags), std::end(tags), v), v == from ? 0 : 1)
                    << ViewKindTag(from) << " " << ViewKindTag(v);
            // Taken before the click, as the click gives the buttons new targets.
            const ViewKind target = tags[button - 1];
            if (button == 1)
                view.ClickFirstViewButton();
            else if (button == 2)
                view.ClickSecondViewButton();
            else
                view.ClickThirdViewButton();
            ExpectView(target);
            // The result table is the one view of the four that cannot be printed.
            EXPECT_EQ(view.PrintEnabled(), target != ViewKind::Results) << ViewKindTag(target);
            EXPECT_EQ(display.print, view.PrintEnabled());
        }
    }
}

TEST_F(ViewControllerTest, IndicatorsStopTheAnimationAndGoBackWhereTheyCameFrom) {
    view.ClickSecondViewButton();  // the table
    view.ClickShow();              // back to the pyramid, animating
    EXPECT_TRUE(view.AnimationRunning());
    // Clears the drawings made so far, so that the single drawing of the indicators below belongs
    // to the third button.
    ClearCounts();
    view.ClickThirdViewButton();
    ExpectView(ViewKind::Indicators);
    EXPECT_FALSE(view.AnimationRunning());
    EXPECT_FALSE(display.timer);
    EXPECT_EQ(display.indicatorsDrawn, 1);
    EXPECT_EQ(view.Button3Tag(), ViewKind::Pyramid);
    // The latest log entry is the third button's, so the new way back was announced and not only
    // stored.
    EXPECT_EQ(display.log.back(), "button3=PYRAMID");
    view.ClickThirdViewButton();
    ExpectView(ViewKind::Pyramid);
    EXPECT_EQ(display.log.back(), "button3=INDICATORS");

    // From the table and back: the table is filled again on the way back.
    view.ShowView(ViewKind::Results);
    view.ShowView(ViewKind::Indicators);
    ExpectView(ViewKind::Indicators);
    EXPECT_TRUE(display.print);
    ClearCounts();
    view.ClickThirdViewButton();
    ExpectView(ViewKind::Results);
    // Counted from the clearing just before the click, so this is the filling on return and not
    // the one from the first visit.
    EXPECT_EQ(display.resultsFilled, 1);
    EXPECT_FALSE(display.print);
}

TEST_F(ViewControllerTest, IndicatorsFollowRedrawsOnlyWhileShown) {
    ClearCounts();
    view.ListSelectionChanged();
    EXPECT_EQ(display.indicatorsDrawn, 0);
    view.ShowView(ViewKind::Indicators);
    ClearCounts();
    view.ListSelectionChanged();
    view.RedrawCharts();
    // One drawing for the changed selection and one for RedrawCharts; the graph is drawn along
    // with them both times, although it is hidden.
    EXPECT_EQ(display.indicatorsDrawn, 2);
    EXPECT_EQ(display.totalsDrawn, 2);
}

TEST_F(ViewControllerTest, StepAndShowFromTheIndicatorsGoToThePyramid) {
    view.ShowView(ViewKind::Totals);
    view.ShowView(ViewKind::Indicators);
    // The indicators were entered from the graph, but a step goes to the pyramid and not back to
    // where they came from.
    view.ClickStep();
    ExpectView(ViewKind::Pyramid);
    view.ShowView(ViewKind::Indicators);
    view.ClickShow();
    ExpectView(ViewKind::Pyramid);
    EXPECT_TRUE(view.AnimationRunning());
}

TEST_F(ViewControllerTest, ActivationLeavesTheIndicators) {
    view.ShowView(ViewKind::Indicators);
    // The same two calls in the same order as in SetUp, here with another view showing.
    view.ResetPresentation();
    view.ShowActivatedScenario();
    ExpectView(ViewKind::Pyramid);
    // The way back is forgotten as well: the third button offers the indicators again.
    EXPECT_EQ(view.Button3Tag(), ViewKind::Indicators);
}

// Built without the fixture, because that attaches a header and activates a scenario; here the
// controller has neither.
TEST(ViewControllerInactive, ButtonsDoNothingBeforeAScenario) {
    RecordingStage display;
    ViewController view(display);
    display.Listen(view);
    view.ClickFirstViewButton();
    view.ClickSecondViewButton();
    view.ClickThirdViewButton();
    view.ShowView(ViewKind::Indicators);
    view.ClickStep();
    view.ClickShow();
    view.TimerTick();
    // An empty log means that none of the calls changed a button, not even for a moment.
    EXPECT_TRUE(display.log.empty());
    EXPECT_TRUE(display.pyramidYears.empty());
    EXPECT_FALSE(view.AnimationRunning());
    // The buttons have their starting targets before any scenario, the same as with the pyramid
    // showing.
    EXPECT_EQ(view.Button1Tag(), ViewKind::Totals);
    EXPECT_EQ(view.Button2Tag(), ViewKind::Results);
}

// A view added later takes the indicators' place: entered from any view
// (the third button then leads back), redrawn with the charts while shown,
// swapped with the indicators without losing the way back, and left by the
// third button or a step of the year.
TEST_F(ViewControllerTest, AViewAddedLaterTakesTheIndicatorsPlace) {
    view.ClickSecondViewButton();  // the result table
    ClearCounts();
    view.ShowView(kAdded);
    ExpectView(kAdded);
    EXPECT_EQ(view.Button3Tag(), ViewKind::Results);
    // The number is that of kAdded. ClearCounts does not touch this list, so the redraw below adds
    // a second 4 to it.
    EXPECT_EQ(display.addedDrawn, std::vector<int>{4});
    EXPECT_TRUE(display.print);
    view.RedrawCharts();
    EXPECT_EQ(display.addedDrawn, (std::vector<int>{4, 4}));
    EXPECT_EQ(display.indicatorsDrawn, 0);

    view.ShowView(ViewKind::Indicators);
    ExpectView(ViewKind::Indicators);
    // The view just left was the added one, but the way back is still the table: changing between
    // these two views does not replace it.
    EXPECT_EQ(view.Button3Tag(), ViewKind::Results);
    view.ShowView(kAdded);
    ExpectView(kAdded);
    view.ClickThirdViewButton();
    ExpectView(ViewKind::Results);
    // Once back at the table, the third button names the indicators and not the added view it was
    // left from.
    EXPECT_EQ(view.Button3Tag(), ViewKind::Indicators);

    view.ShowView(kAdded);
    view.ClickStep();
    ExpectView(ViewKind::Pyramid);
    // A new scenario starts at the pyramid, the added view hidden.
    view.ShowView(kAdded);
    // Called without ResetPresentation this time: showing the scenario is enough to leave the
    // added view.
    view.ShowActivatedScenario();
    ExpectView(ViewKind::Pyramid);
}

}  // namespace
}  // namespace roz
