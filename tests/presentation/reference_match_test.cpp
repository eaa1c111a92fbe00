/*
 * Checks how a second scenario is laid over the current one in the pyramid and the totals graph.
 * Small scenarios with coded populations go through MatchReference, which returns an overlay and a
 * status text; the overlay's two parts are optional, and the status says why a part is missing or
 * limited. The later tests drive ReferenceComparison, which keeps the set of references, matches
 * the first of them and passes a status on to its subscriber once until told to forget it. The
 * last test pins the label a reference gets from its header or file name.
 */
#include "reference_match.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "reference_comparison.h"
#include "scenario_builder.h"

namespace roz {
namespace {

// Population (t, s, x, a) coded so that every sum names its cells.
double Coded(int t, int s, int x, int a) {
    // The + 1 keeps the first time point and first state from adding nothing, so a missing or
    // wrong one changes the sum. Coded(1, 0, 1, 3) is 2000 + 100 + 10 + 3 = 2113; the next state
    // gives 2213.
    return 1000.0 * (t + 1) + 100.0 * (s + 1) + 10.0 * x + a;
}

// Steps of 5 years from 1990 to 2010 give time points 0 to 4, so 1995 is time point 1 and 2000 is
// time point 2. The distinct names matter because states are paired by name.
test::ChartScenario ThreeStates() {
    test::ChartScenario sc = test::MakeScenario(3, 4, 5, 1990, 2010, Coded);
    sc.Header.StateNames = {"North", "South", "East"};
    return sc;
}

TEST(ReferenceMatch, SameShapeDrawsEverythingAndSaysNothing) {
    const test::ChartScenario current = ThreeStates();
    // Doubled values show that the overlay is filled from the reference: for x = 0, a = 0 in 2000
    // it must hold 2 · (3100 + 3200 + 3300) = 19200, where the current scenario would give 9600.
    const test::ChartScenario reference = test::MakeScenario(
        3, 4, 5, 1990, 2010, [](int t, int s, int x, int a) { return 2 * Coded(t, s, x, a); });
    const ReferenceMatch match =
        MatchReference(current, StateSelection::All(), 2000, reference, reference.Result, "high");
    EXPECT_EQ(match.Status, "");
    EXPECT_EQ(match.Overlay.Label, "high");
    ASSERT_TRUE(match.Overlay.Pyramid);
    // 2000 is time point 2; "All states" sums the reference's three states.
    for (int x = 0; x < 2; ++x)
        for (int a = 0; a < 4; ++a)
            EXPECT_DOUBLE_EQ(match.Overlay.Pyramid->Population[x][a],
                             2 * (Coded(2, 0, x, a) + Coded(2, 1, x, a) + Coded(2, 2, x, a)));
    ASSERT_TRUE(match.Overlay.Totals);
    EXPECT_EQ(match.Overlay.Totals->Years, (std::vector<int>{1990, 1995, 2000, 2005, 2010}));
    EXPECT_DOUBLE_EQ(match.Overlay.Totals->Totals[1], reference.Result.PopulationTotals[1]);
}

TEST(ReferenceMatch, SelectedStatesByNameAndThoseTheReferenceLacks) {
    const test::ChartScenario current = ThreeStates();
    test::ChartScenario reference = test::MakeScenario(2, 4, 5, 1990, 2010, Coded);
    // With the order swapped, pairing by position would fail: North is state 1 of the current
    // scenario but index 1, the second, here.
    reference.Header.StateNames = {"South", "North"};  // another order, no East
    struct Case {
        std::vector<int> selected;
        std::vector<int> referenceStates;  // summed, from 0
        std::string status;
    };
    // Selections count from 1 in the current scenario, the expected indices from 0 in the
    // reference. For {2, 3} only South is found, so the expected cell is 2113 alone, and the
    // status names East.
    const Case cases[] = {
        {{1}, {1}, ""},
        {{1, 2}, {1, 0}, ""},
        {{3}, {}, "the reference has no state \"East\": left out of the pyramid"},
        {{2, 3}, {0}, "the reference has no state \"East\": left out of the pyramid"},
    };
    for (const Case& c : cases) {
        const ReferenceMatch match =
            MatchReference(current, StateSelection::Of(c.selected), 1995, reference, reference.Result, "r");
        EXPECT_EQ(match.Status, c.status);
        // With no selected state left there is no pyramid at all, rather than one of zeros; the
        // optional is empty and must not be read below.
        if (c.referenceStates.empty()) {
            EXPECT_FALSE(match.Overlay.Pyramid);
            continue;
        }
        ASSERT_TRUE(match.Overlay.Pyramid);
        double expected = 0;
        for (int s : c.referenceStates)
            expected += Coded(1, s, 1, 3);
        EXPECT_DOUBLE_EQ(match.Overlay.Pyramid->Population[1][3], expected);
    }
    test::ChartScenario none = ThreeStates();
    none.Header.StateNames = {"A", "B", "C"};
    // Several missing states share one text, in the plural and in the order of the selection.
    EXPECT_EQ(MatchReference(current, StateSelection::Of({1, 3}), 1995, none, none.Result, "r").Status,
              "the reference has no states \"North\", \"East\": left out of the pyramid");
}

TEST(ReferenceMatch, OtherAgeGroupsOrYearsAreLeftOutWithOneText) {
    const test::ChartScenario current = ThreeStates();  // 1990–2010, n = 5, four groups
    struct Case {
        int A, n, start, end;
        int year;
        bool pyramid, totals;
        std::string status;
    };
    // The pyramid needs equal age groups and the drawn year among the reference's time points; the
    // graph needs more than one common year, so 2010 alone is too few. The two rows from 2000 to
    // 2030 expect the same text for 2000 and 1995, although only 2000 has a pyramid: the status
    // doesn't change with the year drawn. The reference from 1980 covers every current year, so
    // only the graph is mentioned.
    const Case cases[] = {
        {5, 5, 1990, 2010, 2000, false, true, "the reference has other age groups: not drawn in the pyramid"},
        // Four groups of another size are other age groups too (and other years).
        // Four groups of another size are other age groups too; its time
        // points 1990, 2000 and 2010 span the whole graph.
        {4, 10, 1990, 2010, 2000, false, true,
         "the reference has other age groups: not drawn in the pyramid"},
        {4, 5, 2000, 2030, 2000, true, true,
         "the reference has other years: drawn in the pyramid only in the years both have; the reference has "
         "other years: drawn in the totals graph where they overlap"},
        {4, 5, 2000, 2030, 1995, false, true,
         "the reference has other years: drawn in the pyramid only in the years both have; the reference has "
         "other years: drawn in the totals graph where they overlap"},
        {4, 5, 2010, 2030, 2010, true, false,
         "the reference has other years: drawn in the pyramid only in the years both have; the reference has "
         "too few years in common: not drawn in the totals graph"},
        {4, 5, 1980, 2030, 2010, true, true,
         "the reference has other years: drawn in the totals graph where they overlap"},
    };
    for (const Case& c : cases) {
        const test::ChartScenario reference = test::MakeScenario(3, c.A, c.n, c.start, c.end, Coded);
        const ReferenceMatch match =
            MatchReference(current, StateSelection::All(), c.year, reference, reference.Result, "r");
        EXPECT_EQ(match.Status, c.status) << c.A << " " << c.n << " " << c.start << " " << c.year;
        EXPECT_EQ(match.Overlay.Pyramid.has_value(), c.pyramid) << c.start << " " << c.year;
        EXPECT_EQ(match.Overlay.Totals.has_value(), c.totals) << c.start;
        if (match.Overlay.Totals) {
            // Years outside the current range are cut off: of 1980 to 2030 only 1990 to 2010 may
            // remain.
            for (int y : match.Overlay.Totals->Years)
                EXPECT_TRUE(y >= 1990 && y <= 2010) << y;
        }
    }
}

TEST(ReferenceMatch, AnUnprojectedReferenceDrawsNothing) {
    // The header and starting data still fit, so only the emptied results can keep both parts from
    // being drawn.
    test::ChartScenario reference = ThreeStates();
    reference.Result.ProjectedPopulation.clear();
    reference.Result.PopulationTotals.clear();
    const ReferenceMatch match =
        MatchReference(ThreeStates(), StateSelection::All(), 2000, reference, reference.Result, "r");
    EXPECT_FALSE(match.Overlay.Pyramid);
    EXPECT_FALSE(match.Overlay.Totals);
    EXPECT_NE(match.Status, "");
}

TEST(ReferenceComparison, ProjectsTheReferenceAndTellsEachMismatchOnce) {
    ReferenceComparison comparison;
    const Scenario current = test::TwoStateScenario();
    // Without a reference the result is a null pointer, not an empty overlay, so callers have to
    // test it before use.
    EXPECT_EQ(comparison.Match(current, StateSelection::All(), 1995), nullptr);
    EXPECT_EQ(comparison.ReferenceIndicators(), nullptr);

    Scenario other = test::TwoStateScenario();
    // An empty header makes the label fall back to the file name, which the next check relies on.
    other.Header.SmallHeader = "";
    comparison.AddReference(other, "other.roz");
    ASSERT_TRUE(comparison.Comparing());
    EXPECT_EQ(comparison.Reference()->Label(), "other.roz");
    // Projected: the population of its last time point is there.
    const Dimensions d = comparison.Reference()->Data().Dims();
    EXPECT_EQ(comparison.Reference()->Result().ProjectedPopulation.size(), d.PopulationCells());
    ASSERT_NE(comparison.ReferenceIndicators(), nullptr);
    EXPECT_NE(
        comparison.ReferenceIndicators()->Find(Indicator::Population, kWholePopulation, IndicatorSex::All),
        nullptr);

    std::vector<std::string> told;
    // Subscribed before the first match against a reference, so that a text told for the fitting
    // one would be caught too.
    comparison.SubscribeStatus([&told](const std::string& status) { told.push_back(status); });
    const ReferenceOverlay* overlay = comparison.Match(current, StateSelection::All(), 1995);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Pyramid);
    EXPECT_TRUE(told.empty());

    const Scenario fewer = test::EmptyScenario(5, 3, 2, 2, 1990);
    // A second reference joins the set; the first is still the one drawn.
    comparison.AddReference(fewer, "fewer.roz");
    ASSERT_EQ(comparison.Count(), 2);
    EXPECT_EQ(comparison.References()[1]->Label(), "fewer.roz");
    comparison.Match(current, StateSelection::All(), 1995);
    EXPECT_TRUE(told.empty());
    // Without the first, the second is drawn and its mismatch told.
    comparison.RemoveReference(0);
    // Removing index 0 moves the second reference to the front, and the front one is what Match
    // uses.
    EXPECT_EQ(comparison.Reference()->Label(), "fewer.roz");
    comparison.Match(current, StateSelection::All(), 1995);
    const std::string status = "the reference has other age groups: not drawn in the pyramid";
    EXPECT_EQ(told, std::vector<std::string>{status});
    // Every further drawing, an animation's included, says nothing more ...
    comparison.Match(current, StateSelection::All(), 2000);
    EXPECT_EQ(told.size(), 1u);
    // ... until another scenario is opened against it.
    comparison.ForgetShownStatus();
    comparison.Match(current, StateSelection::All(), 2000);
    // The same text arrives a second time only because the remembered one was dropped; the year
    // alone, 1995 or 2000, did not bring it back.
    EXPECT_EQ(told, (std::vector<std::string>{status, status}));

    comparison.StopComparing();
    EXPECT_FALSE(comparison.Comparing());
    EXPECT_EQ(comparison.Match(current, StateSelection::All(), 1995), nullptr);
}

TEST(ReferenceLabel, SmallHeaderElseFileNameOnOneLine) {
    Scenario sc;
    sc.Header.SmallHeader = "  Medium -\nhigh fertility ";
    // Blanks at both ends go, and the line break inside becomes one space, so the label fits on a
    // single line.
    EXPECT_EQ(ReferenceLabel(sc, "b.roz"), "Medium - high fertility");
    // A header of blanks alone counts as empty.
    sc.Header.SmallHeader = " ";
    EXPECT_EQ(ReferenceLabel(sc, "b.roz"), "b.roz");
    sc.Header.SmallHeader = "\tLow\r\n";
    EXPECT_EQ(ReferenceLabel(sc, "b.roz"), "Low");
    sc.Header.SmallHeader = "";
    EXPECT_EQ(ReferenceLabel(sc, ""), "");
}

}  // namespace
}  // namespace roz
