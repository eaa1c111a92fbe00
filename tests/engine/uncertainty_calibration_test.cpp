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

Scenario Projected(const std::string& name) {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(std::string(ROZ_EXAMPLES_DIR) + "/" + name, scenario).Ok);
    ProjectScenario(scenario);
    return scenario;
}

TEST(UncertaintyCalibration, WidthsGiveTheirSigmas) {
    for (const char* name : {"one-state.roz", "four-regions.roz", "finland-1990.roz"}) {
        const Scenario scenario = Projected(name);
        const Dimensions d = scenario.Dims();
        const UncertaintyWidths widths{0.4, 3, 0.25, 0.5};
        const UncertaintyCalibration calibration = CalibrateUncertainty(scenario, widths);
        ASSERT_TRUE(calibration.Scales) << calibration.Problem;
        const UncertaintyScales& s = *calibration.Scales;
        const double spread = kNormalQuantile90 * std::sqrt(double(d.P));
        EXPECT_EQ(s.TfrLast, TotalTFR(d, scenario.FertilityRates, scenario.ProjectedPopulation, d.P - 1));
        EXPECT_DOUBLE_EQ(s.FertilitySigma, std::log(1 + 0.4 / s.TfrLast) / spread) << name;
        EXPECT_DOUBLE_EQ(s.MigrationSigma, 0.25 / spread) << name;
        EXPECT_DOUBLE_EQ(s.MortalitySigma, s.MortalityShift / spread) << name;
        EXPECT_EQ(s.StateCorrelation, 0.5);
        // The shift raises the female life expectancy of the last period by
        // the width.
        EXPECT_NEAR(ShiftedFemaleLifeExpectancy(d, scenario.MortalityRates, scenario.PopulationTotals,
                                                d.P - 1, s.MortalityShift),
                    s.FemaleE0Last + 3, 1e-9)
            << name;
        EXPECT_NEAR(
            ShiftedFemaleLifeExpectancy(d, scenario.MortalityRates, scenario.PopulationTotals, d.P - 1, 0),
            s.FemaleE0Last, 1e-9);
    }
}

TEST(UncertaintyCalibration, ZeroWidthsTurnTheComponentsOff) {
    const UncertaintyCalibration calibration =
        CalibrateUncertainty(Projected("four-regions.roz"), {0, 0, 0, 1});
    ASSERT_TRUE(calibration.Scales);
    EXPECT_EQ(calibration.Scales->FertilitySigma, 0);
    EXPECT_EQ(calibration.Scales->MortalitySigma, 0);
    EXPECT_EQ(calibration.Scales->MigrationSigma, 0);
    EXPECT_TRUE(calibration.Notes.empty());
}

TEST(UncertaintyCalibration, RefusesWhatCannotBeMet) {
    const Scenario scenario = Projected("one-state.roz");
    struct Case {
        UncertaintyWidths Widths;
        const char* Problem;
    };
    const Case cases[] = {
        {{-0.1, 2, 0.5, 1}, "The widths must be numbers of 0 or more."},
        {{0.5, std::nan(""), 0.5, 1}, "The widths must be numbers of 0 or more."},
        {{0.5, 2, 0.5, 1.5}, "The correlation between states must lie between 0 and 1."},
        {{0.5, 2, 0.5, -0.01}, "The correlation between states must lie between 0 and 1."},
    };
    for (const Case& c : cases) {
        const UncertaintyCalibration calibration = CalibrateUncertainty(scenario, c.Widths);
        EXPECT_FALSE(calibration.Scales);
        EXPECT_EQ(calibration.Problem, c.Problem);
    }
    // Beyond the life expectancy of no deaths at all (96.67 years for n = 5).
    const UncertaintyCalibration far = CalibrateUncertainty(scenario, {0.5, 40, 0.5, 1});
    EXPECT_FALSE(far.Scales);
    EXPECT_NE(far.Problem.find("cannot be reached"), std::string::npos) << far.Problem;
}

TEST(UncertaintyCalibration, NoBirthsOrNoWomenTurnTheirComponentOffWithANote) {
    Scenario scenario = test::EmptyScenario(5, 4, 1, 2);
    ProjectScenario(scenario);
    const UncertaintyCalibration calibration = CalibrateUncertainty(scenario, {0.5, 2, 0.5, 1});
    ASSERT_TRUE(calibration.Scales);
    EXPECT_EQ(calibration.Scales->FertilitySigma, 0);
    EXPECT_EQ(calibration.Scales->MortalitySigma, 0);
    EXPECT_GT(calibration.Scales->MigrationSigma, 0);
    EXPECT_EQ(calibration.Notes.size(), 2u);
    // Without periods nothing varies.
    Scenario none = test::EmptyScenario(5, 4, 1, 0);
    ProjectScenario(none);
    const UncertaintyCalibration still = CalibrateUncertainty(none, {0.5, 2, 0.5, 1});
    ASSERT_TRUE(still.Scales);
    EXPECT_EQ(still.Scales->MigrationSigma, 0);
}

}  // namespace
}  // namespace roz
