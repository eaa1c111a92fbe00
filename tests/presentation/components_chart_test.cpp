/*
 * Tests the components-of-change chart by drawing it on a surface that records the drawing
 * operations, then measuring the recorded boxes, lines and texts. Sample supplies three periods
 * with values of both signs, and Bars and ZeroY pick the bars and the zero line out of the
 * recording by fill, colour and size. Y grows downwards, so a bar above zero has its Y2 at the
 * zero line. The later tests check the scale on its own and the way from a projected scenario
 * through the indicator table to the chart's data.
 */
#include "components_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "recording_surface.h"
#include "scenario_builder.h"
#include "scenario_projection.h"
#include "separator_guard.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

// Three periods of known components.
ComponentsChartData Sample() {
    // Net change is births − deaths + migration + transfers: 1000 − 400 + 200 − 50 = 750, then 900
    // − 500 − 300 + 60 = 160, then 800 − 700 + 100 + 0 = 200. Tests below use these sums and the
    // signs, so a number changed here needs changes there.
    ComponentsChartData data;
    data.StateName = "North";
    data.State = 2;
    data.HasStateColor = true;
    data.StateColor = MakeRgb(10, 20, 30);
    data.PeriodLabels = {"1990\u20131995", "1995\u20132000", "2000\u20132005"};
    data.Births = {1000, 900, 800};
    data.Deaths = {400, 500, 700};
    data.NetMigration = {200, -300, 100};
    data.NetTransfers = {-50, 60, 0};
    return data;
}

// The boxes filled in a component's colour, left to right.
std::vector<RecordedOp> Bars(const RecordingSurface& surface, Component component) {
    std::vector<RecordedOp> bars;
    // Matches a solid fill only (hatch 0); the width limit keeps small boxes of the same colour,
    // such as the legend's, out of the count.
    for (const RecordedOp& op : surface.OfKind(Kind::Box))
        if (op.Area == Fill{ComponentColor(component), 0} && op.X2 - op.X1 > 20)
            bars.push_back(op);
    return bars;
}

// The zero line: the black line across the frame of width 1.
double ZeroY(const RecordingSurface& surface) {
    // Only a strictly longer line replaces the one found, and −1 stays when there is no black
    // horizontal line of width 1; the first test asserts a positive result before it measures
    // against it.
    double longest = 0, y = -1;
    for (const RecordedOp& op : surface.OfKind(Kind::Line))
        if (op.Color == kBlack && op.LineWidth == 1 && op.Y1 == op.Y2 && op.X2 - op.X1 > longest) {
            longest = op.X2 - op.X1;
            y = op.Y1;
        }
    return y;
}

TEST(ComponentsChart, BirthsAboveZeroDeathsBelowTheOthersByTheirSign) {
    RecordingSurface surface(1200, 600);
    DrawComponentsChart(surface, Sample(), "Arial");
    const double zero = ZeroY(surface);
    ASSERT_GT(zero, 0);
    const auto births = Bars(surface, Component::Births);
    const auto deaths = Bars(surface, Component::Deaths);
    const auto migration = Bars(surface, Component::NetMigration);
    const auto transfers = Bars(surface, Component::NetTransfers);
    ASSERT_EQ(births.size(), 3u);
    ASSERT_EQ(deaths.size(), 3u);
    ASSERT_EQ(migration.size(), 3u);
    ASSERT_EQ(transfers.size(), 2u);  // none where they are 0
    // Edges are compared exactly: the bars of a stack must share one coordinate, with neither a
    // gap nor an overlap between them.
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(births[p].Y2, zero) << p;  // from zero up
        EXPECT_LT(births[p].Y1, zero);
        EXPECT_EQ(deaths[p].Y1, zero) << p;  // from zero down
        EXPECT_GT(deaths[p].Y2, zero);
    }
    // Period 0: migration (+200) on top of the births, transfers (−50) under the deaths.
    EXPECT_EQ(migration[0].Y2, births[0].Y1);
    EXPECT_EQ(transfers[0].Y1, deaths[0].Y2);
    // Period 1: migration (−300) under the deaths, transfers (+60) on the births.
    EXPECT_EQ(migration[1].Y1, deaths[1].Y2);
    EXPECT_EQ(transfers[1].Y2, births[1].Y1);
    // Heights in proportion: births 1000 against deaths 400.
    EXPECT_NEAR((births[0].Y2 - births[0].Y1) / (deaths[0].Y2 - deaths[0].Y1), 1000.0 / 400, 0.05);
}

TEST(ComponentsChart, NetChangeIsALineThroughThePeriods) {
    RecordingSurface surface(1200, 600);
    const ComponentsChartData data = Sample();
    DrawComponentsChart(surface, data, "Arial");
    const double zero = ZeroY(surface);
    const auto births = Bars(surface, Component::Births);
    // Pixels per person, taken from the first births bar, turn a net change into an expected
    // height: 750 persons lie three quarters of that bar's height above zero.
    const double perPerson = (births[0].Y2 - births[0].Y1) / 1000;
    std::vector<RecordedOp> segments;
    for (const RecordedOp& op : surface.OfKind(Kind::Line))
        if (op.LineWidth == 2 && op.X2 - op.X1 > 50)
            segments.push_back(op);
    // Three periods give three points and so two segments; the Y2 of a segment is the value of the
    // later period.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(data.NetChange(0), 750);
    EXPECT_NEAR(segments[0].Y1, zero - 750 * perPerson, 1.0);
    EXPECT_NEAR(segments[0].Y2, zero - 160 * perPerson, 1.0);
    EXPECT_NEAR(segments[1].Y2, zero - 200 * perPerson, 1.0);
    // The line starts at the middle of the first period's bar, not at its edge.
    EXPECT_EQ(segments[0].X1, (births[0].X1 + births[0].X2) / 2);
}

TEST(ComponentsChart, PrintedPagesOutlineInBlackAndMonochromeHatches) {
    RecordingSurface colour(3300, 2300, false, false);
    DrawComponentsChart(colour, Sample(), "Arial");
    for (const Component c : kComponents)
        for (const RecordedOp& op : Bars(colour, c))
            EXPECT_EQ(op.Color, kBlack);

    // The same page with the last flag set for monochrome: solid fills in the components' colours
    // must give way to black hatches.
    RecordingSurface mono(3300, 2300, false, true);
    DrawComponentsChart(mono, Sample(), "Arial");
    for (const Component c : kComponents) {
        EXPECT_TRUE(Bars(mono, c).empty()) << ComponentName(c);
        // Adding up comparisons counts the matches. Net transfers are the smallest case: two bars,
        // as the 0 of the last period draws none, and the legend make 3.
        int hatched = 0;
        for (const RecordedOp& op : mono.OfKind(Kind::Box))
            hatched += op.Area == Fill{kBlack, ComponentHatch(c)};
        EXPECT_GE(hatched, 3) << ComponentName(c);  // two or three bars and the legend
    }
    // The state's box: its hatch pattern (state 3: 4) instead of its colour.
    for (const RecordedOp& op : mono.OfKind(Kind::Box))
        EXPECT_NE(op.Area, (Fill{MakeRgb(10, 20, 30), 0}));
    // The state and net migration share pattern 4 here, so their boxes cannot be told apart by
    // fill and are counted together, 5 in all.
    int stateHatches = 0;
    for (const RecordedOp& op : mono.OfKind(Kind::Box))
        stateHatches += op.Area == Fill{kBlack, 4};
    EXPECT_EQ(stateHatches, 1 + 3 + 1);  // and net migration: three bars, the legend box

    std::vector<int> hatches;
    for (const Component c : kComponents)
        hatches.push_back(ComponentHatch(c));
    // std::unique drops only equal neighbours, so the hatches are sorted first; it returns the end
    // only when no two components share a pattern.
    std::sort(hatches.begin(), hatches.end());
    EXPECT_EQ(std::unique(hatches.begin(), hatches.end()), hatches.end());
}

TEST(ComponentsChart, TitleNamesTheStateBesideItsColour) {
    RecordingSurface surface(1200, 600);
    DrawComponentsChart(surface, Sample(), "Arial");
    EXPECT_NE(surface.FindText("Components of change: North"), nullptr);
    int stateBoxes = 0;
    for (const RecordedOp& op : surface.OfKind(Kind::Box))
        stateBoxes += op.Area == Fill{MakeRgb(10, 20, 30), 0};
    EXPECT_EQ(stateBoxes, 1);
    for (const char* name : {"Births", "Deaths", "Net migration", "Net transfers", "Net change"})
        EXPECT_NE(surface.FindText(name), nullptr) << name;

    ComponentsChartData all = Sample();
    all.StateName = "All states";
    // The copy still holds the sample's StateColor; only the flag says that there is no colour to
    // show.
    all.HasStateColor = false;
    surface.Reset();
    DrawComponentsChart(surface, all, "Arial");
    EXPECT_NE(surface.FindText("Components of change: All states"), nullptr);
}

TEST(ComponentsChart, ValueLabelsAreGroupedAsTheLocaleGroups) {
    // Must come before the drawing, because the labels are formatted while the chart is drawn.
    test::SeparatorGuard finnish(',', "\u202F");
    ComponentsChartData data = Sample();
    for (double& v : data.Births)
        v *= 1000;
    RecordingSurface surface(1200, 600);
    DrawComponentsChart(surface, data, "Arial");
    // Births of up to 1,000,000 with 200 of migration on top, and 450 below zero, give steps of
    // 500,000, so 1,000,000 and 0 are both whole steps and carry labels.
    const ComponentsScale scale = ComputeComponentsScale(data);
    EXPECT_EQ(scale.Step, 500000);
    EXPECT_NE(surface.FindText("1\u202F000\u202F000"), nullptr);
    EXPECT_NE(surface.FindText("0"), nullptr);
}

TEST(ComponentsChart, ScaleHoldsEveryBarInWholeSteps) {
    struct Case {
        std::vector<double> births, deaths;
        double step, low, high;
    };
    // Low and High are the ends of the stacks rounded outwards to whole steps: 1000 up and 400
    // down at step 500 give −500 to 1000, and 12345 at step 5000 gives 15000. Data of nothing but
    // zeros still get a scale from 0 to 1, so its height is not zero.
    const Case cases[] = {
        {{1000}, {400}, 500, -500, 1000},
        {{0.3}, {0.1}, 0.1, -0.1, 0.3},
        {{0}, {0}, 1, 0, 1},
        {{12345}, {0}, 5000, 0, 15000},
    };
    for (const Case& c : cases) {
        ComponentsChartData data;
        data.Births = c.births;
        data.Deaths = c.deaths;
        // The other two series are zeros of the same length as the births, which leaves the scale
        // to births and deaths alone.
        data.NetMigration = data.NetTransfers = std::vector<double>(c.births.size(), 0.0);
        const ComponentsScale scale = ComputeComponentsScale(data);
        // Multiples of 0.1 are not exact in binary (3 · 0.1 is not quite 0.3), so the comparison
        // allows a few units in the last place.
        EXPECT_DOUBLE_EQ(scale.Step, c.step) << c.births[0];
        EXPECT_DOUBLE_EQ(scale.Low, c.low) << c.births[0];
        EXPECT_DOUBLE_EQ(scale.High, c.high) << c.births[0];
    }
}

TEST(ComponentsChart, ManyPeriodsLabelEveryFewthPeriod) {
    ComponentsChartData data;
    for (int p = 0; p < 60; ++p) {
        data.PeriodLabels.push_back(std::to_string(1990 + p) + "\u2013" + std::to_string(1991 + p));
        data.Births.push_back(100);
        data.Deaths.push_back(50);
        data.NetMigration.push_back(0);
        data.NetTransfers.push_back(0);
    }
    RecordingSurface surface(1200, 600);
    DrawComponentsChart(surface, data, "Arial");
    // The en dash marks a period label among the texts. On 1200 pixels 60 labels would have at
    // most 20 pixels each, so only some may be drawn, but more than three and the first among
    // them.
    int labels = 0;
    for (const RecordedOp& op : surface.OfKind(Kind::Text))
        labels += op.Text.find("\u2013") != std::string::npos;
    EXPECT_GT(labels, 3);
    EXPECT_LT(labels, 20);
    EXPECT_NE(surface.FindText("1990\u20131991"), nullptr);
}

TEST(ComponentsChart, DataComeFromTheIndicatorTable) {
    // Five-year groups, 16 of them, two states and two periods; the years start at 1990, which
    // makes the second period 1995–2000.
    Scenario s = test::EmptyScenario(5, 16, 2, 2);
    s.Header.StateColors = {MakeRgb(1, 2, 3), MakeRgb(4, 5, 6)};
    for (double& v : s.StartingPopulation)
        v = 100;
    for (double& v : s.FertilityRates)
        v = 0.05;
    for (double& v : s.MortalityRates)
        v = 0.01;
    ProjectionComponents components;
    // The projection fills the components that the indicator table is computed from, so it has to
    // run first.
    ProjectionResult result = ProjectScenario(s, &components);
    const IndicatorTable table = ComputeIndicatorTable(s, result, components);
    // States count from 0, so 1 is the second state, with the name State2 and the second colour.
    const ComponentsChartData north = ComponentsOfChange(s, table, 1);
    EXPECT_EQ(north.StateName, "State2");
    EXPECT_EQ(north.State, 1);
    EXPECT_TRUE(north.HasStateColor);
    EXPECT_EQ(north.StateColor, MakeRgb(4, 5, 6));
    ASSERT_EQ(north.PeriodCount(), 2);
    EXPECT_EQ(north.PeriodLabels[1], "1995\u20132000");
    EXPECT_EQ(north.Births[0], *table.Find(Indicator::Births, 1, IndicatorSex::All)->Values[0]);
    EXPECT_EQ(north.Deaths[1], *table.Find(Indicator::Deaths, 1, IndicatorSex::All)->Values[1]);
    const ComponentsChartData all = ComponentsOfChange(s, table, kWholePopulation);
    EXPECT_EQ(all.StateName, "All states");
    EXPECT_FALSE(all.HasStateColor);
    const auto& population = table.Find(Indicator::Population, kWholePopulation, IndicatorSex::All)->Values;
    // The four components of period 0 must account for the growth between time points 0 and 1; the
    // population has one value more than there are periods.
    EXPECT_NEAR(all.NetChange(0), *population[1] - *population[0], 1.0);  // the split's rounding
}

}  // namespace
}  // namespace roz
