// The widths turned into the random walks' σ: the formulas, the bisection for
// the mortality shift, and the widths that cannot be met.

#include "uncertainty_calibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "indicators.h"
#include "normal_quantile.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace roz {
namespace {

// An example scenario with the result of its projection.
struct Projected {
    // A constructor cannot use ASSERT_TRUE, which returns from its function, so a failed read is
    // recorded and the projection still runs on whatever was read.
    explicit Projected(const std::string& name) {
        EXPECT_TRUE(ReadScenarioFile(std::string(ROZ_EXAMPLES_DIR) + "/" + name, scenario).Ok);
        result = ProjectScenario(scenario);
    }
    Scenario scenario;
    ProjectionResult result;
};

UncertaintyCalibration Calibrate(const Projected& p, const UncertaintyWidths& widths) {
    return CalibrateUncertainty(p.scenario, p.result, widths);
}

TEST(UncertaintyCalibration, WidthsGiveTheirSigmas) {
    for (const char* name : {"one-state.roz", "four-regions.roz", "finland-1990.roz"}) {
        const Projected projected(name);
        const Scenario& scenario = projected.scenario;
        const ProjectionResult& result = projected.result;
        const Dimensions d = scenario.Dims();
        // In the order of the checks below: 0.4 children on the last TFR, 3 years of female life
        // expectancy, 0.25 for migration, and a correlation of 0.5.
        const UncertaintyWidths widths{0.4, 3, 0.25, 0.5};
        const UncertaintyCalibration calibration = CalibrateUncertainty(scenario, result, widths);
        // Stops here on failure, because the next line dereferences Scales.
        ASSERT_TRUE(calibration.Scales) << calibration.Problem;
        const UncertaintyScales& s = *calibration.Scales;
        // A random walk with step σ has the standard deviation σ·√P after P periods, so dividing a
        // width by quantile·√P gives the step that reaches it in the last period. With P = 4 the
        // divisor is twice the quantile.
        const double spread = kNormalQuantile90 * std::sqrt(double(d.P));
        EXPECT_EQ(s.TfrLast, TotalTFR(d, scenario.FertilityRates, result.ProjectedPopulation, d.P - 1));
        // Fertility varies on the log scale: with a last TFR of 1.6, the width 0.4 becomes log(2.0
        // / 1.6) = log(1.25), about 0.223, before the division by the spread.
        EXPECT_DOUBLE_EQ(s.FertilitySigma, std::log(1 + 0.4 / s.TfrLast) / spread) << name;
        EXPECT_DOUBLE_EQ(s.MigrationSigma, 0.25 / spread) << name;
        EXPECT_DOUBLE_EQ(s.MortalitySigma, s.MortalityShift / spread) << name;
        EXPECT_EQ(s.StateCorrelation, 0.5);
        // The shift raises the female life expectancy of the last period by
        // the width.
        EXPECT_NEAR(ShiftedFemaleLifeExpectancy(d, scenario.MortalityRates, result.PopulationTotals, d.P - 1,
                                                s.MortalityShift),
                    s.FemaleE0Last + 3, 1e-9)
            << name;
        // A shift of 0 must give back FemaleE0Last, so the 3 years above are measured from the
        // unshifted rates.
        EXPECT_NEAR(
            ShiftedFemaleLifeExpectancy(d, scenario.MortalityRates, result.PopulationTotals, d.P - 1, 0),
            s.FemaleE0Last, 1e-9);
    }
}

TEST(UncertaintyCalibration, ZeroWidthsTurnTheComponentsOff) {
    const UncertaintyCalibration calibration = Calibrate(Projected("four-regions.roz"), {0, 0, 0, 1});
    ASSERT_TRUE(calibration.Scales);
    EXPECT_EQ(calibration.Scales->FertilitySigma, 0);
    EXPECT_EQ(calibration.Scales->MortalitySigma, 0);
    EXPECT_EQ(calibration.Scales->MigrationSigma, 0);
    // A component switched off by its own zero width is no surprise to report, unlike one that the
    // scenario's data switch off.
    EXPECT_TRUE(calibration.Notes.empty());
}

TEST(UncertaintyCalibration, RefusesWhatCannotBeMet) {
    const Projected scenario("one-state.roz");
    struct Case {
        UncertaintyWidths Widths;
        const char* Problem;
    };
    // Each row breaks one rule and keeps the other values valid. NaN needs a row of its own
    // because a plain "less than 0" test is false for it.
    const Case cases[] = {
        {{-0.1, 2, 0.5, 1}, "The widths must be numbers of 0 or more."},
        {{0.5, std::nan(""), 0.5, 1}, "The widths must be numbers of 0 or more."},
        {{0.5, 2, 0.5, 1.5}, "The correlation between states must lie between 0 and 1."},
        {{0.5, 2, 0.5, -0.01}, "The correlation between states must lie between 0 and 1."},
    };
    for (const Case& c : cases) {
        const UncertaintyCalibration calibration = Calibrate(scenario, c.Widths);
        EXPECT_FALSE(calibration.Scales);
        EXPECT_EQ(calibration.Problem, c.Problem);
    }
    // Beyond the life expectancy of no deaths at all (96.67 years for n = 5).
    const UncertaintyCalibration far = Calibrate(scenario, {0.5, 40, 0.5, 1});
    EXPECT_FALSE(far.Scales);
    // Only part of the message is compared here, while the cases above match theirs in full.
    EXPECT_NE(far.Problem.find("cannot be reached"), std::string::npos) << far.Problem;
}

TEST(UncertaintyCalibration, NoBirthsOrNoWomenTurnTheirComponentOffWithANote) {
    Scenario scenario = test::EmptyScenario(5, 4, 1, 2);
    ProjectionResult result = ProjectScenario(scenario);
    const UncertaintyCalibration calibration = CalibrateUncertainty(scenario, result, {0.5, 2, 0.5, 1});
    ASSERT_TRUE(calibration.Scales);
    EXPECT_EQ(calibration.Scales->FertilitySigma, 0);
    EXPECT_EQ(calibration.Scales->MortalitySigma, 0);
    // The migration σ is the width over the spread and needs no births or women, so it stays
    // positive in an empty population.
    EXPECT_GT(calibration.Scales->MigrationSigma, 0);
    EXPECT_EQ(calibration.Notes.size(), 2u);
    // Without periods nothing varies.
    Scenario none = test::EmptyScenario(5, 4, 1, 0);
    // With P = 0 the spread is 0, and an unguarded 0.5 / 0 would make σ infinite instead of 0.
    ProjectionResult noneResult = ProjectScenario(none);
    const UncertaintyCalibration still = CalibrateUncertainty(none, noneResult, {0.5, 2, 0.5, 1});
    ASSERT_TRUE(still.Scales);
    EXPECT_EQ(still.Scales->MigrationSigma, 0);
}

}  // namespace
}  // namespace roz
