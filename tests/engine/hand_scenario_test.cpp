// A two-state, two-period scenario small enough to follow by hand. The
// expected numbers below were worked out on paper from the method, not taken
// from the program.
//
// n = 5, A = 4, 1990–2000. North has no mortality (L_k = 5, survival ratio 1);
// South has m = 2/15 at every age, so q = 5m/(1 + 2.5m) = 1/2 in every group,
// L_k = 3.75·0.5^(k−1) and the survival ratio is 0.5. Fertility North
// (0, 0.08, 0.04, 0), South (0, 0.1, 0, 0); transitions North→South 0.1 and
// South→North 0.2 at every age and sex; net migration +10 North males of
// group 2 in period 1, −5 South female newborns in period 2. Start: North
// 100, 100, 100, 0 and South 200, 200, 0, 0 for both sexes.
//
// Period 1990–1995:
//   births North: (0.08·2.5)·100 + (0.12·2.5)·100 + (0.04·2.5)·100 = 60, 30 per sex;
//   births South: 0.025·1.75·2.5·200 + 0.05·1.75·2.5·200 = 65.625; per sex
//   32.8125 · (1 − (1 − 0.5)/2) = 24.609375;
//   North males group 2: 100·0.9 + 10 + 0.2·200 = 140, group 3: 90 + 40 = 130,
//   open: 90; females 130, 130, 90;
//   South group 2: 200·0.8·0.5 + 0.1·100·0.5 = 85, group 3: 85, open: 5;
//   newborns after transitions: North 30·0.9 + 0.2·24.609375 = 31.921875,
//   South 24.609375·0.8 + 0.1·30 = 22.6875.
// Period 1995–2000:
//   births North: 0.2·31.921875 + 0.3·130 + 0.1·130 = 58.384375, 29.1921875 per sex;
//   births South: 0.109375·22.6875 + 0.21875·85 = 21.0751953125, per sex
//   7.9031982421875, females less 5 emigrants: 2.9031982421875;
//   North males: 33.2671875, 126 + 17 = 143, open (117 + 17) + (81 + 1) = 216;
//   North females: 33.2671875, 134, 216;
//   South males: 9.075 + 1.59609375 = 10.67109375, 34 + 7 = 41, open 40.5 + 6.5 = 47;
//   South females: 10.67109375, 40.5, 47;
//   newborns: North males 26.27296875 + 1.5806396484375 = 27.8536083984375,
//   North females 26.27296875 + 0.5806396484375 = 26.8536083984375,
//   South males 6.32255859375 + 2.91921875 = 9.24177734375,
//   South females 2.32255859375 + 2.91921875 = 5.24177734375.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_fixture.h"
#include "indicators.h"
#include "results_export.h"
#include "scenario_projection.h"

namespace roz {
namespace {

Scenario HandScenario() {
    Scenario s = test::EmptyScenario(5, 4, 2, 2);
    s.Header.FileName = "/data/run1.roz";
    s.Header.StateNames = {"North", "South"};
    s.Header.AgeLabels = {"0-4", "5-9", "10-14", "15+"};
    const Dimensions d = s.Dims();
    const double north[] = {0, 0.08, 0.04, 0}, south[] = {0, 0.1, 0, 0};
    for (int p = 0; p < 2; ++p) {
        for (int a = 0; a < 4; ++a) {
            s.FertilityRates[FertilityPosition(d, 0, p, a)] = north[a];
            s.FertilityRates[FertilityPosition(d, 1, p, a)] = south[a];
            for (int x = 0; x < 2; ++x) {
                s.MortalityRates[MortalityPosition(d, 1, p, x, a)] = 2.0 / 15;
                s.TransitionRates[TransitionPosition(d, p, 0, 1, x, a)] = 0.1;
                s.TransitionRates[TransitionPosition(d, p, 1, 0, x, a)] = 0.2;
            }
        }
    }
    s.MigrationValues[MigrationPosition(d, 0, 0, 0, 1)] = 10;
    s.MigrationValues[MigrationPosition(d, 1, 1, 1, 0)] = -5;
    const double start[2][4] = {{100, 100, 100, 0}, {200, 200, 0, 0}};
    for (int st = 0; st < 2; ++st)
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < 4; ++a)
                s.StartingPopulation[PopulationPosition(d, 0, st, x, a)] = start[st][a];
    return s;
}

TEST(HandScenario, PopulationMatchesTheHandCalculation) {
    Scenario s = HandScenario();
    ProjectionResult result = ProjectScenario(s);
    const Dimensions d = s.Dims();
    // [t][state][sex][group]
    const double expected[3][2][2][4] = {
        {{{100, 100, 100, 0}, {100, 100, 100, 0}}, {{200, 200, 0, 0}, {200, 200, 0, 0}}},
        {{{31.921875, 140, 130, 90}, {31.921875, 130, 130, 90}},
         {{22.6875, 85, 85, 5}, {22.6875, 85, 85, 5}}},
        {{{27.8536083984375, 33.2671875, 143, 216}, {26.8536083984375, 33.2671875, 134, 216}},
         {{9.24177734375, 10.67109375, 41, 47}, {5.24177734375, 10.67109375, 40.5, 47}}},
    };
    ASSERT_EQ(result.ProjectedPopulation.size(), 3u * 2 * 2 * 4);
    for (int t = 0; t < 3; ++t)
        for (int st = 0; st < 2; ++st)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < 4; ++a)
                    EXPECT_NEAR(result.ProjectedPopulation[PopulationPosition(d, t, st, x, a)],
                                expected[t][st][x][a], 1e-9)
                        << "t=" << t << " s=" << st << " x=" << x << " a=" << a;
}

TEST(HandScenario, LifeExpectancyTotalsAndIndicators) {
    Scenario s = HandScenario();
    ProjectionResult result = ProjectScenario(s);
    const Dimensions d = s.Dims();
    // North: 19·5 + 5/3. South: Σ 3.75·0.5^(k−1) for k = 1 … 19 plus a third
    // of the last, 7.5 − 2.5·2^−18.
    const double north = 95 + 5.0 / 3, south = 7.5 - 2.5 * std::pow(2.0, -18);
    for (int p = 0; p < 2; ++p)
        for (int x = 0; x < 2; ++x) {
            EXPECT_NEAR(StateLifeExpectancy(d, result.LifeExpectancy, 0, p, x), north, 1e-12);
            EXPECT_NEAR(StateLifeExpectancy(d, result.LifeExpectancy, 1, p, x), south, 1e-12);
        }
    // Totals at 1995: North males 391.921875, females 381.921875; South 197.6875 each.
    EXPECT_NEAR(result.PopulationTotals[MaleTotalPosition(d, 1, 0)], 391.921875, 1e-9);
    EXPECT_NEAR(result.PopulationTotals[FemaleTotalPosition(d, 1, 0)], 381.921875, 1e-9);
    EXPECT_NEAR(result.PopulationTotals[StateTotalPosition(d, 1, 1)], 395.375, 1e-9);
    EXPECT_NEAR(result.PopulationTotals[WholeTotalPosition(d, 1)], 1169.21875, 1e-9);
    // Life expectancy of all males in 1990–1995, weighted 300 : 400.
    EXPECT_NEAR(TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, 0, 0),
                (300 * north + 400 * south) / 700, 1e-9);
    // TFR 1990–1995: 5·(28/300 + 0.04); 1995–2000: 5·(18.9 + 5.2)/215.
    EXPECT_NEAR(TotalTFR(d, s.FertilityRates, result.ProjectedPopulation, 0), 5 * (28.0 / 300 + 0.04), 1e-12);
    EXPECT_NEAR(TotalTFR(d, s.FertilityRates, result.ProjectedPopulation, 1), 5 * 24.1 / 215, 1e-12);
    EXPECT_NEAR(StateTFR(d, s.FertilityRates, 0, 1), 0.6, 1e-12);
    EXPECT_NEAR(StateTFR(d, s.FertilityRates, 1, 1), 0.5, 1e-12);
    EXPECT_EQ(TotalNetMigration(d, s.MigrationValues, 0, 0), 10);
    EXPECT_EQ(TotalNetMigration(d, s.MigrationValues, 1, 1), -5);
    EXPECT_EQ(StateNetMigration(d, s.MigrationValues, 1, 1, 0), 0);
}

TEST(HandScenario, ResultsFileLines) {
    test::SeparatorGuard symbols('.', ',');
    Scenario s = HandScenario();
    ProjectionResult result = ProjectScenario(s);
    const std::string text = ResultsFileText(s, result);
    const std::string expected_start =
        "ROZ Population Projections Results (/data/run1.roz);2\r\n"
        "Population\r\n"
        "Year;State (male);0-4;5-9;10-14;15+;State (female);0-4;5-9;10-14;15+\r\n"
        "1990;North;100;100;100;0;North;100;100;100;0\r\n"
        "1990;South;200;200;0;0;South;200;200;0;0\r\n"
        "1995;North;32;140;130;90;North;32;130;130;90\r\n"
        "1995;South;23;85;85;5;South;23;85;85;5\r\n"
        "2000;North;28;33;143;216;North;27;33;134;216\r\n";
    EXPECT_EQ(text.substr(0, expected_start.size()), expected_start);
    const std::size_t tail = text.find("\r\nLife Expectancy\r\n");
    ASSERT_NE(tail, std::string::npos);
    EXPECT_EQ(text.substr(tail + 2),
              "Life Expectancy\r\n"
              "Year;Males;Females\r\n"
              "1990-1995;45.71;45.71\r\n"
              // 1995–2000: males (391.921875·290/3 + 197.6875·7.49999)/589.609375 = 66.770,
              // females (381.921875·290/3 + 197.6875·7.49999)/579.609375 = 66.255.
              "1995-2000;66.77;66.25\r\n"
              "Total Fertility Rate\r\n"
              "Year;TFR\r\n"
              "1990-1995;0.67\r\n"
              "1995-2000;0.56\r\n"
              "Net Migration\r\n"
              "Year;Males;Females\r\n"
              "1990-1995;10;0\r\n"
              "1995-2000;0;-5\r\n");
}

}  // namespace
}  // namespace roz
