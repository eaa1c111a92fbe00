// The multistate cohort projection: ageing, the open group, births, net
// migration, transitions and the handling of its arrays.

#include "projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_fixture.h"
#include "results_export.h"
#include "scenario_projection.h"

namespace roz {
namespace {

using test::EmptyScenario;

// The starting population of state st, sex x, age group a.
double& Start(Scenario& s, int st, int x, int a) {
    return s.StartingPopulation[PopulationPosition(s.Dims(), 0, st, x, a)];
}

// The projected population at time point t.
double Population(const ProjectionResult& r, const Scenario& s, int t, int st, int x, int a) {
    return r.ProjectedPopulation[PopulationPosition(s.Dims(), t, st, x, a)];
}

// Zero fertility, mortality and migration, n = 5, A = 16: every cohort moves
// up one group per period. The open group 75+ of the start (1300) is split
// over 75 … 100 by the person-years 5, 5, 5, 5, 5/3: 300 four times and 100;
// the open group later gathers the groups 16 … 20, where group 20 receives a
// third of group 19 and nobody survives beyond it.
TEST(Projection, ZeroRatesMoveEveryCohortUpOneGroup) {
    Scenario s = EmptyScenario(5, 16, 1, 3);
    for (int x = 0; x < 2; ++x) {
        for (int a = 0; a < 15; ++a)
            Start(s, 0, x, a) = 100.0 * (a + 1);
        Start(s, 0, x, 15) = 1300;
    }
    ProjectionResult result = ProjectScenario(s);
    ASSERT_EQ(result.ProjectedPopulation.size(), s.Dims().PopulationCells());
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(Population(result, s, 0, 0, x, 15), 1300);
        for (int t = 1; t <= 3; ++t) {
            for (int a = 0; a < t; ++a)
                EXPECT_EQ(Population(result, s, t, 0, x, a), 0) << t << " " << a;
            for (int a = t; a < 15; ++a)
                EXPECT_EQ(Population(result, s, t, 0, x, a), 100.0 * (a + 1 - t)) << t << " " << a;
        }
        // t = 1: 1500 from group 15, 300 + 300 + 300 from 16 … 18, 300/3 from 19.
        EXPECT_DOUBLE_EQ(Population(result, s, 1, 0, x, 15), 1500 + 900 + 100);
        // t = 2: 1400 + 1500 + 300 + 300 + 300/3.
        EXPECT_DOUBLE_EQ(Population(result, s, 2, 0, x, 15), 1400 + 1500 + 300 + 300 + 100);
        // t = 3: 1300 + 1400 + 1500 + 300 + 300/3.
        EXPECT_DOUBLE_EQ(Population(result, s, 3, 0, x, 15), 1300 + 1400 + 1500 + 300 + 100);
    }
}

// The split of the open group is in whole persons: 1000·3/13 = 230.77 gives
// 231 in groups 16 … 19 and 1000/13 = 76.9 gives 77 in group 20, 1001 in all.
// Time point 0 keeps the unsplit 1000.
TEST(Projection, OpenGroupIsSplitInWholePersons) {
    Scenario s = EmptyScenario(5, 16, 1, 1);
    Start(s, 0, 0, 15) = 1000;
    ProjectionResult result = ProjectScenario(s);
    EXPECT_EQ(Population(result, s, 0, 0, 0, 15), 1000);
    EXPECT_DOUBLE_EQ(Population(result, s, 1, 0, 0, 15), 231 * 3 + 231.0 / 3);
}

// Shares of the split that fall exactly on half a person are rounded to
// even: 73.5 persons of 15+ (n = 5, A = 4) spread over the ages up to 100
// land on halves, and the open group of time point 1 holds 61 1/3 persons;
// rounding halves away from zero would give 76 2/3.
TEST(Projection, OpenGroupSplitRoundsHalvesToEven) {
    Scenario s = EmptyScenario(5, 4, 1, 1);
    Start(s, 0, 0, 3) = 73.5;
    ProjectionResult result = ProjectScenario(s);
    EXPECT_DOUBLE_EQ(Population(result, s, 1, 0, 0, 3), 61 + 1.0 / 3);
}

// Births of one state, computed by hand: zero mortality gives L = 5 and
// survival ratios of 1, so each woman of group i contributes
// (f_i + f_{i+1})/2 · (5/5 + 1) · 5/2 = (f_i + f_{i+1})·2.5 per year of rate;
// women 100, 200, 300 in groups 1 … 3 with rates 0, 0.1, 0.1, 0 give
// 25 + 100 + 75 = 200 births, 100 of each sex, all surviving (L2/L1 = 1).
TEST(Projection, BirthsOfOneStateByHand) {
    Scenario s = EmptyScenario(5, 4, 1, 1);
    const double women[] = {100, 200, 300, 400};
    for (int a = 0; a < 4; ++a)
        Start(s, 0, 1, a) = women[a];
    const double rates[] = {0, 0.1, 0.1, 0};
    for (int a = 0; a < 4; ++a)
        s.FertilityRates[FertilityPosition(s.Dims(), 0, 0, a)] = rates[a];
    ProjectionResult result = ProjectScenario(s);
    EXPECT_NEAR(Population(result, s, 1, 0, 0, 0), 100, 1e-9);
    EXPECT_NEAR(Population(result, s, 1, 0, 1, 0), 100, 1e-9);
}

TEST(Projection, NegativeStartingValuesEnterAsZero) {
    Scenario s = EmptyScenario(5, 4, 1, 2);
    Start(s, 0, 0, 1) = -50;
    Start(s, 0, 1, 1) = -0.0;
    Start(s, 0, 0, 3) = -7;  // the open group too
    Start(s, 0, 1, 2) = 40;
    ProjectionResult result = ProjectScenario(s);
    EXPECT_EQ(Population(result, s, 0, 0, 0, 1), 0);
    EXPECT_FALSE(std::signbit(Population(result, s, 0, 0, 1, 1)));
    EXPECT_EQ(Population(result, s, 0, 0, 0, 3), 0);
    EXPECT_EQ(Population(result, s, 1, 0, 0, 2), 0);  // the cohort of the negative cell
    EXPECT_EQ(Population(result, s, 1, 0, 0, 3), 0);
    EXPECT_EQ(Population(result, s, 1, 0, 1, 3), 40);
}

// A net emigration larger than the cohort leaves 0, not a negative count;
// immigrants arrive without survival in the group they then belong to.
TEST(Projection, NetMigrationIsBoundedBelowByZero) {
    Scenario s = EmptyScenario(5, 4, 1, 1);
    const Dimensions d = s.Dims();
    for (int a = 0; a < 4; ++a)
        Start(s, 0, 0, a) = 100;
    s.MigrationValues[MigrationPosition(d, 0, 0, 0, 0)] = -20;    // newborns: none to lose
    s.MigrationValues[MigrationPosition(d, 0, 0, 0, 1)] = -1000;  // far more than the cohort
    s.MigrationValues[MigrationPosition(d, 0, 0, 0, 2)] = 25.5;
    s.MigrationValues[MigrationPosition(d, 0, 0, 0, 3)] = -30;
    ProjectionResult result = ProjectScenario(s);
    EXPECT_EQ(Population(result, s, 1, 0, 0, 0), 0);
    EXPECT_EQ(Population(result, s, 1, 0, 0, 1), 0);
    EXPECT_DOUBLE_EQ(Population(result, s, 1, 0, 0, 2), 125.5);
    // Open group: 100 from group 3 less 30 emigrants, plus the extended groups:
    // the open 100 of the start split over groups 4 … 20 by person-years
    // 5, …, 5, 5/3 gives round(100/16.33) = 6 in groups 4 … 19 and 2 in group
    // 20; groups 5 … 19 at the end receive 6 each, group 20 a third of 6.
    EXPECT_DOUBLE_EQ(Population(result, s, 1, 0, 0, 3), 70 + 15 * 6 + 2);
}

// Transitions, zero mortality, three states with 100 males in group 1 each.
struct TransitionCase {
    const char* what;
    double rate01, rate02, rate10, rate20;  // origin → destination, all groups
    double expected[3];                     // males of group 2 at time point 1
};

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, MoveTheCohorts) {
    const TransitionCase& c = GetParam();
    Scenario s = EmptyScenario(5, 4, 3, 1);
    const Dimensions d = s.Dims();
    for (int st = 0; st < 3; ++st)
        Start(s, st, 0, 0) = 100;
    for (int a = 0; a < 4; ++a) {
        s.TransitionRates[TransitionPosition(d, 0, 0, 1, 0, a)] = c.rate01;
        s.TransitionRates[TransitionPosition(d, 0, 0, 2, 0, a)] = c.rate02;
        s.TransitionRates[TransitionPosition(d, 0, 1, 0, 0, a)] = c.rate10;
        s.TransitionRates[TransitionPosition(d, 0, 2, 0, 0, a)] = c.rate20;
    }
    ProjectionResult result = ProjectScenario(s);
    for (int st = 0; st < 3; ++st)
        EXPECT_NEAR(Population(result, s, 1, st, 0, 1), c.expected[st], 1e-9) << c.what << " " << st;
}

INSTANTIATE_TEST_SUITE_P(Rates, Transitions,
                         ::testing::Values(TransitionCase{"none", 0, 0, 0, 0, {100, 100, 100}},
                                           TransitionCase{"plain", 0.1, 0.2, 0.05, 0, {75, 105, 120}},
                                           // 0.7 + 0.6 > 1: the whole cohort leaves state 0, while the
                                           // receiving states take the in-rates unchanged.
                                           TransitionCase{
                                               "out-rates above one", 0.7, 0.6, 0, 0, {0, 170, 160}},
                                           // A negative out-rate moves nobody out of state 0, but as an
                                           // in-rate it reduces state 1.
                                           TransitionCase{"negative rate", -0.1, 0, 0, 0, {100, 90, 100}},
                                           // Large negative in-rates cannot make a group negative.
                                           TransitionCase{"negative below zero", -2, 0, 0, 0, {100, 0, 100}}),
                         [](const auto& paramInfo) {
                             std::string name = paramInfo.param.what;
                             for (char& ch : name)
                                 if (ch == ' ' || ch == '-')
                                     ch = '_';
                             return name;
                         });

// The newborns move between states only after every state has its births,
// from a copy of all of them: state 0 keeps 75 % of its own and receives 50 %
// of state 1's, state 1 keeps 50 % and receives 25 % of state 0's. No lower
// bound applies, so a negative in-rate may leave a negative newborn count.
TEST(Projection, NewbornsMoveAfterAllStates) {
    struct Case {
        double rate10;
        double expected0, expected1;
    };
    // Births: 100 women of group 2 with rate 0.1 and zero mortality give
    // (0.1 + 0)/2·2·2.5·100 + (0 + 0.1)/2·2·2.5·0 … = 25 per state, 12.5 per sex,
    // in state 1 twice that (200 women).
    for (const Case c : {Case{0.5, 12.5 * 0.75 + 0.5 * 25, 25 * 0.5 + 0.25 * 12.5},
                         Case{-2.0, 12.5 * 0.75 - 2.0 * 25, 25 * 1.0 + 0.25 * 12.5}}) {
        Scenario s = EmptyScenario(5, 4, 2, 1);
        const Dimensions d = s.Dims();
        Start(s, 0, 1, 1) = 100;
        Start(s, 1, 1, 1) = 200;
        for (int st = 0; st < 2; ++st)
            s.FertilityRates[FertilityPosition(d, st, 0, 1)] = 0.1;
        for (int x = 0; x < 2; ++x) {
            s.TransitionRates[TransitionPosition(d, 0, 0, 1, x, 0)] = 0.25;
            s.TransitionRates[TransitionPosition(d, 0, 1, 0, x, 0)] = c.rate10;
        }
        ProjectionResult result = ProjectScenario(s);
        for (int x = 0; x < 2; ++x) {
            EXPECT_NEAR(Population(result, s, 1, 0, x, 0), c.expected0, 1e-9) << c.rate10;
            EXPECT_NEAR(Population(result, s, 1, 1, x, 0), c.expected1, 1e-9) << c.rate10;
        }
    }
}

// A scenario with realistic rates for the array tests below.
Scenario BusyScenario() {
    Scenario s = EmptyScenario(5, 16, 3, 4);
    const Dimensions d = s.Dims();
    for (std::size_t i = 0; i < s.FertilityRates.size(); ++i) {
        const int a = int(i % 16);
        s.FertilityRates[i] = a >= 3 && a <= 9 ? 0.02 + 0.01 * (a % 3) : 0;
    }
    for (std::size_t i = 0; i < s.MortalityRates.size(); ++i)
        s.MortalityRates[i] = 0.0004 * std::exp(0.45 * double(i % 16));
    for (std::size_t i = 0; i < s.MigrationValues.size(); ++i)
        s.MigrationValues[i] = double(i % 11) - 4.0;
    for (std::size_t i = 0; i < s.TransitionRates.size(); ++i)
        s.TransitionRates[i] = 0.001 * double(i % 23);
    for (std::size_t i = 0; i < d.StartingPopulationCells(); ++i)
        s.StartingPopulation[i] = 1000 + 37.0 * double(i % 13);
    return s;
}

TEST(Projection, SeparateOutputLeavesTheInputUnchanged) {
    Scenario s = BusyScenario();
    const Dimensions d = s.Dims();
    const Scenario before = s;
    std::vector<double> out = {1, 2, 3};
    std::vector<double> e0(d.LifeExpectancyCells());
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, out, e0);
    EXPECT_EQ(s.StartingPopulation, before.StartingPopulation);
    EXPECT_EQ(s.FertilityRates, before.FertilityRates);
    EXPECT_EQ(s.TransitionRates, before.TransitionRates);
    ASSERT_EQ(out.size(), d.PopulationCells());

    // The scenario's projection gives the same result.
    const ProjectionResult result = ProjectScenario(s);
    EXPECT_EQ(result.ProjectedPopulation, out);
    EXPECT_EQ(result.LifeExpectancy, e0);
    // And a run that reads its own output in place reproduces it (time point
    // 0 is kept).
    std::vector<double> own = out;
    RunProjection(d, own, s.FertilityRates, s.MortalityRates, s.MigrationValues, s.TransitionRates, own, e0);
    EXPECT_EQ(own, out);
}

TEST(Projection, WorkspaceReuseGivesTheSameResult) {
    Scenario s = BusyScenario();
    const Dimensions d = s.Dims();
    ProjectionWorkspace workspace;
    std::vector<double> first, second, e0(d.LifeExpectancyCells());
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, first, e0, workspace);
    // A smaller run in between leaves the workspace with other sizes.
    Scenario small = EmptyScenario(1, 20, 1, 2);
    std::vector<double> other, otherE0(small.Dims().LifeExpectancyCells());
    RunProjection(small.Dims(), small.StartingPopulation, small.FertilityRates, small.MortalityRates,
                  small.MigrationValues, small.TransitionRates, other, otherE0, workspace);
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, second, e0, workspace);
    EXPECT_EQ(first, second);

    // The workspace keeps the life tables of unchanged mortality, and only of
    // unchanged mortality: an edit in place is noticed.
    s.FertilityRates[FertilityPosition(d, 1, 2, 5)] *= 1.5;
    s.MortalityRates[MortalityPosition(d, 2, 3, 1, 10)] *= 3;
    std::vector<double> fresh, freshE0(e0.size()), reused;
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, fresh, freshE0);
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, reused, e0, workspace);
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(e0, freshE0);
    s.FertilityRates[FertilityPosition(d, 0, 0, 6)] *= 0.5;
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, fresh, freshE0);
    RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                  s.TransitionRates, reused, e0, workspace);
    EXPECT_EQ(reused, fresh);
    EXPECT_EQ(e0, freshE0);
}

// A long run that keeps no life tables computes them a block of periods at a
// time; the blocks give bit for bit the tables, populations, births and
// deaths of a run that holds the tables of every period (a kept workspace).
TEST(Projection, LongRunsGiveTheSameResultByBlocksOfPeriods) {
    struct Shape {
        int n, A, S, P;
    };
    // Blocks of 40 periods and a last one of 10; of 136 and a last one of
    // 28; of four periods (the least) and one of three.
    for (const Shape shape : {Shape{1, 4, 2, 50}, Shape{5, 16, 3, 300}, Shape{1, 101, 40, 11}}) {
        Scenario s = EmptyScenario(shape.n, shape.A, shape.S, shape.P);
        const Dimensions d = s.Dims();
        for (std::size_t i = 0; i < s.FertilityRates.size(); ++i)
            s.FertilityRates[i] = 0.01 + 0.03 * double(i % 7) / 7;
        for (std::size_t i = 0; i < s.MortalityRates.size(); ++i)
            s.MortalityRates[i] =
                0.0003 * std::exp(0.4 * double(i % std::size_t(d.A)) * d.n / 5) * (1 + 0.1 * double(i % 5));
        for (std::size_t i = 0; i < s.MigrationValues.size(); ++i)
            s.MigrationValues[i] = double(i % 9) - 3.0;
        for (std::size_t i = 0; i < s.TransitionRates.size(); ++i)
            s.TransitionRates[i] = 0.02 / d.S * double(i % 5);
        for (std::size_t i = 0; i < d.StartingPopulationCells(); ++i)
            s.StartingPopulation[i] = 800 + 31.0 * double(i % 17);
        SCOPED_TRACE(testing::Message()
                     << "n = " << d.n << ", A = " << d.A << ", S = " << d.S << ", P = " << d.P);

        std::vector<double> blocked, whole, blockedE0(d.LifeExpectancyCells()), wholeE0(blockedE0.size());
        ProjectionWorkspace oneOff, kept;
        oneOff.KeepTables = false;
        ProjectionComponents blockedComponents, wholeComponents;
        RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                      s.TransitionRates, blocked, blockedE0, oneOff, &blockedComponents);
        RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                      s.TransitionRates, whole, wholeE0, kept, &wholeComponents);
        EXPECT_LT(oneOff.PersonYears.size(), kept.PersonYears.size());
        EXPECT_EQ(blocked, whole);
        EXPECT_EQ(blockedE0, wholeE0);
        EXPECT_EQ(blockedComponents.Births, wholeComponents.Births);
        EXPECT_EQ(blockedComponents.Deaths, wholeComponents.Deaths);
        std::vector<double> plain, plainE0(blockedE0.size());
        RunProjection(d, s.StartingPopulation, s.FertilityRates, s.MortalityRates, s.MigrationValues,
                      s.TransitionRates, plain, plainE0);
        EXPECT_EQ(plain, whole);
        EXPECT_EQ(plainE0, wholeE0);
    }
}

// One state reads no transition rates: an empty array is fine.
TEST(Projection, OneStateNeedsNoTransitions) {
    Scenario s = BusyScenario();
    Scenario one = EmptyScenario(5, 16, 1, 4);
    const Dimensions d = one.Dims();
    std::copy_n(s.FertilityRates.begin(), d.FertilityCells(), one.FertilityRates.begin());
    std::copy_n(s.MortalityRates.begin(), d.MortalityCells(), one.MortalityRates.begin());
    std::copy_n(s.StartingPopulation.begin(), d.StartingPopulationCells(), one.StartingPopulation.begin());
    ASSERT_TRUE(one.TransitionRates.empty());
    ProjectionResult oneResult = ProjectScenario(one);
    EXPECT_EQ(oneResult.ProjectedPopulation.size(), d.PopulationCells());
    EXPECT_TRUE(test::AllFinite(oneResult.ProjectedPopulation));
    EXPECT_GT(oneResult.ProjectedPopulation[PopulationPosition(d, 4, 0, 0, 0)], 0);
}

// Short input arrays are read as zeros instead of being overrun; a short
// life-expectancy array receives what fits.
TEST(Projection, ShortArraysAreReadAsZeros) {
    Scenario s = BusyScenario();
    const Dimensions d = s.Dims();
    std::vector<double> out, e0(5, -1.0);
    const std::vector<double> none;
    RunProjection(d, s.StartingPopulation, none, s.MortalityRates, none, none, out, e0);
    ASSERT_EQ(out.size(), d.PopulationCells());
    EXPECT_TRUE(test::AllFinite(out));
    for (const double v : e0)
        EXPECT_GT(v, 0);
    EXPECT_EQ(out[PopulationPosition(d, 1, 0, 0, 0)], 0);  // no fertility: no births
}

// The engine has no size limit of its own: S·S·P·2·A far beyond the file's
// 32768 cells projects as well.
TEST(Projection, RunsBeyondTheFileSizeLimit) {
    Scenario s = EmptyScenario(5, 21, 40, 10);
    const Dimensions d = s.Dims();
    ASSERT_GT(d.TransitionCells(), kMaxArrayCells);
    std::fill(s.StartingPopulation.begin(), s.StartingPopulation.end(), 50.0);
    std::fill(s.MortalityRates.begin(), s.MortalityRates.end(), 0.01);
    std::fill(s.TransitionRates.begin(), s.TransitionRates.end(), 0.001);
    ProjectionResult result = ProjectScenario(s);
    EXPECT_EQ(result.ProjectedPopulation.size(), d.PopulationCells());
    EXPECT_TRUE(test::AllFinite(result.ProjectedPopulation));
}

// Finite input never gives NaN or infinity, even with a mortality schedule
// whose written extension overflows (one-year groups, a tiny rate in A−1).
TEST(Projection, ExtremeMortalityKeepsEveryResultFinite) {
    Scenario s = EmptyScenario(1, 96, 2, 5);
    const Dimensions d = s.Dims();
    for (std::size_t i = 0; i < s.MortalityRates.size(); ++i)
        s.MortalityRates[i] = 0.0002 * std::exp(0.08 * double(i % 96));
    for (int st = 0; st < 2; ++st)
        for (int p = 0; p < 5; ++p)
            for (int x = 0; x < 2; ++x)
                s.MortalityRates[MortalityPosition(d, st, p, x, 94)] = 1e-12;
    for (std::size_t i = 0; i < s.FertilityRates.size(); ++i)
        s.FertilityRates[i] = (i % 96) >= 15 && (i % 96) < 50 ? 0.05 : 0;
    std::fill(s.StartingPopulation.begin(), s.StartingPopulation.end(), 1000.0);
    std::fill(s.TransitionRates.begin(), s.TransitionRates.end(), 0.01);
    ProjectionResult result = ProjectScenario(s);
    EXPECT_TRUE(test::AllFinite(result.ProjectedPopulation));
    EXPECT_TRUE(test::AllFinite(result.LifeExpectancy));
    EXPECT_TRUE(test::AllFinite(result.PopulationTotals));
}

}  // namespace
}  // namespace roz

namespace roz {
namespace {

// A file whose ending year equals its starting year has no periods: the
// projection keeps the cleaned starting population, the totals have one
// time point and the results file has no indicator lines.
TEST(Projection, NoPeriodsKeepsTheStartingPopulation) {
    Scenario s = test::EmptyScenario(5, 4, 2, 0);
    const Dimensions d = s.Dims();
    ASSERT_EQ(d.P, 0);
    for (std::size_t i = 0; i < s.StartingPopulation.size(); ++i)
        s.StartingPopulation[i] = double(i) - 3;
    ProjectionResult result = ProjectScenario(s);
    ASSERT_EQ(result.ProjectedPopulation.size(), d.StartingPopulationCells());
    EXPECT_EQ(result.ProjectedPopulation[0], 0);
    EXPECT_EQ(result.ProjectedPopulation[5], 2);
    EXPECT_TRUE(result.LifeExpectancy.empty());
    ASSERT_EQ(result.PopulationTotals.size(), 7u);
    const std::string text = ResultsFileText(s, result);
    EXPECT_NE(
        text.find("\r\nLife Expectancy\r\nYear;Males;Females\r\nTotal Fertility Rate\r\nYear;TFR\r\nNet "
                  "Migration\r\nYear;Males;Females\r\n"),
        std::string::npos);
}

}  // namespace
}  // namespace roz
