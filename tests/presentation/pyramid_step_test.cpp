/*
 * Moves the year shown by the population pyramid from one time point to the next and works out the
 * extent of its horizontal scale. StepPyramidYear changes the year in place and reports whether to
 * draw and whether an animation ends there, so a caller can run it in a loop. The extent tests go
 * from the automatic value, through its label, to the extent that is used for drawing.
 */
#include "pyramid_step.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "pyramid_extent.h"
#include "scenario.h"
#include "separator_guard.h"

namespace roz {
namespace {

ScenarioHeader Years(int start, int end, int n) {
    ScenarioHeader h;
    h.StartYear = static_cast<int16_t>(start);
    h.EndYear = static_cast<int16_t>(end);
    h.AgeGroupSize = static_cast<int16_t>(n);
    return h;
}

TEST(StepPyramidYear, StepsWrapAndStopAtTheEnd) {
    using D = PyramidDirection;
    struct Case {
        int start, end, n, current;
        D direction;
        int expectedYear;
        bool draw, stop;
    };
    // The stop flag goes with landing on EndYear, whatever the direction: stepping back from 1990
    // wraps to 2025 and stops, and so does standing still on 2025. Wrapping forward to 1990 does
    // not stop.
    const Case cases[] = {
        {1990, 2025, 5, 2025, D::Forward, 1990, true, false},
        {1990, 2025, 5, 1990, D::Forward, 1995, true, false},
        {1990, 2025, 5, 2020, D::Forward, 2025, true, true},
        {1990, 2025, 5, 1990, D::Back, 2025, true, true},
        {1990, 2025, 5, 1995, D::Back, 1990, true, false},
        {1990, 2025, 5, 2000, D::None, 2000, true, false},
        {1990, 2025, 5, 2025, D::None, 2025, true, true},
        {1990, 1990, 5, 1990, D::Forward, 1990, false, false},  // a single year: no step, no drawing
        // A file whose span is not a multiple of the period: the last step stops at EndYear.
        {1990, 2022, 5, 2020, D::Forward, 2022, true, true},
        {1990, 2022, 5, 2022, D::Forward, 1990, true, false},
        {1990, 2022, 5, 2022, D::Back, 2020, true, false},
        {1990, 2025, 5, 2003, D::Forward, 2005, true, false},  // a year between two points goes to the next
        {1990, 2025, 5, 2003, D::Back, 2000, true, false},
    };
    for (const Case& c : cases) {
        const ScenarioHeader h = Years(c.start, c.end, c.n);
        int16_t year = static_cast<int16_t>(c.current);
        const PyramidStepResult r = StepPyramidYear(h, year, c.direction);
        EXPECT_EQ(year, c.expectedYear) << c.start << "-" << c.end << " from " << c.current;
        EXPECT_EQ(r.Draw, c.draw) << c.current;
        EXPECT_EQ(r.StopAnimation, c.stop) << c.current;
    }
}

TEST(StepPyramidYear, AnimationFromTheEndRunsThroughAllYearsAndStops) {
    const ScenarioHeader h = Years(1990, 2025, 5);
    int16_t year = 2025;
    std::vector<int> shown;
    // The limit of 20 ticks ends the test if no stop is reported; eight steps are expected, the
    // first of them wrapping from 2025 to 1990.
    for (int tick = 0; tick < 20; ++tick) {
        const PyramidStepResult r = StepPyramidYear(h, year, PyramidDirection::Forward);
        // Recorded before the stop is looked at, because the step that reports it has also moved
        // to a year to be shown, 2025.
        shown.push_back(year);
        if (r.StopAnimation)
            break;
    }
    EXPECT_EQ(shown, (std::vector<int>{1990, 1995, 2000, 2005, 2010, 2015, 2020, 2025}));
}

// The last argument is the number of time points, (2025 − 1990) / 5 + 1 = 8, so results lie in 0 …
// 7. The year 2030 would be point 8 and is held at 7.
TEST(TimePointOfYear, RoundedAndHeldInRange) {
    const ScenarioHeader h = Years(1990, 2025, 5);
    EXPECT_EQ(TimePointOfYear(h, 1990, 8), 0);
    EXPECT_EQ(TimePointOfYear(h, 2005, 8), 3);
    EXPECT_EQ(TimePointOfYear(h, 2002, 8), 2);  // 2.4
    EXPECT_EQ(TimePointOfYear(h, 2030, 8), 7);  // beyond the end
    EXPECT_EQ(TimePointOfYear(h, 1900, 8), 0);
}

TEST(PyramidExtent, AutomaticExtentOfTheLargestCellSummedOverStates) {
    struct Case {
        double largest, expected;
    };
    // 120000 is already round and still goes up to 130000, while zero stays zero.
    for (const Case c : {Case{123456, 130000}, Case{120000, 130000}, Case{99999, 100000}, Case{0, 0}}) {
        // Two states share the largest cell (time point 1, females, age group 2); other cells are smaller.
        const test::ChartScenario sc =
            test::MakeScenario(2, 3, 5, 1990, 2000, [&](int t, int s, int x, int a) {
                // Split 0.25 to 0.75, so that just the sum over both states reaches the largest
                // value. Taking the bigger state alone would give 92592 instead of 123456.
                if (t == 1 && x == 1 && a == 1)
                    return s == 0 ? c.largest * 0.25 : c.largest * 0.75;
                return c.largest / 10;
            });
        EXPECT_DOUBLE_EQ(ComputeAutomaticExtent(sc, sc.Result), c.expected) << c.largest;
    }
}

TEST(PyramidExtent, Labels) {
    test::SeparatorGuard guard('.', ',');
    EXPECT_EQ(ExtentLabelText(2500000), "2.5 Mln");
    EXPECT_EQ(ExtentLabelText(1000000), "1.0 Mln");
    EXPECT_EQ(ExtentLabelText(999999), "999,999");
    EXPECT_EQ(ExtentLabelText(130000), "130,000");
    PyramidScale scale{130000, ""};
    ScenarioHeader h;
    UpdateExtentLabel(scale, h);
    EXPECT_EQ(scale.ExtentLabel, "130,000");
    // An extent set in the header takes the place of the automatic 130000 in the label.
    h.PyramidExtent = 2500000;
    UpdateExtentLabel(scale, h);
    EXPECT_EQ(scale.ExtentLabel, "2.5 Mln");
}

TEST(PyramidExtent, EffectiveExtent) {
    // A header extent of 0 means automatic, and if that is 0 too the result is 1, which keeps the
    // scale divisible. With false as last argument the extent is rounded: 999.6 becomes 1000, and
    // 0.4 would round to 0 but is held at 1.
    EXPECT_DOUBLE_EQ(EffectiveExtent(0, 130000, true), 130000);
    EXPECT_DOUBLE_EQ(EffectiveExtent(5000, 130000, true), 5000);
    EXPECT_DOUBLE_EQ(EffectiveExtent(0, 0, true), 1);
    EXPECT_DOUBLE_EQ(EffectiveExtent(999.6, 0, true), 999.6);
    EXPECT_DOUBLE_EQ(EffectiveExtent(999.6, 0, false), 1000);
    EXPECT_DOUBLE_EQ(EffectiveExtent(0.4, 0, false), 1);
}

}  // namespace
}  // namespace roz
