// A scenario's mortality from the Lee–Carter forecast: in a single-year
// frame every period holds the formula's central rate of its year; in a
// five-year frame the groups are combined by person-years of each year's own
// life table; groups that cannot be combined are refused with both named.

#include "mortality_forecast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dimensions.h"
#include "finnish_history.h"
#include "life_table.h"
#include "scenario_builder.h"
#include "schedule_fitting.h"

namespace roz {
namespace {

using test::FinnishHistory;
using test::FinnishHistoryText;

// Fits sexes 0 and 1 independently with the same options and returns them in that order, so a
// series' position equals its sex. Passing `{}` leaves the fit at its default options.
std::vector<ForecastSeries> BothSexes(const MortalityHistory& history, const LeeCarterOptions& options) {
    std::vector<ForecastSeries> series;
    for (int x = 0; x < 2; ++x)
        series.push_back({0, x, 0, FitLeeCarter(history, 0, x, options, "h").Fit});
    return series;
}

TEST(MortalityForecast, SingleYearFrameHoldsTheCentralRates) {
    const MortalityHistory history = FinnishHistory();
    // Any count other than 101 single ages means the data was not found, and the test is skipped
    // instead of failing. The loops below then index ages 0 to 100 without further checks.
    if (history.AgeCount() != 101)
        GTEST_SKIP() << "the Finnish history is not beside the project";
    Scenario frame = test::EmptyScenario(1, 101, 1, 36, 2014);  // 2014 … 2050
    for (const LeeCarterJumpOff jumpOff : {LeeCarterJumpOff::Observed, LeeCarterJumpOff::Fitted}) {
        const std::vector<ForecastSeries> series = BothSexes(history, {});
        const MortalityForecast forecast = ForecastScenarioMortality(frame, history, series, jumpOff, "h");
        ASSERT_TRUE(forecast.Ok()) << forecast.Error;
        const Dimensions d = frame.Dims();
        for (const ForecastSeries& one : series) {
            const LeeCarterFit& fit = one.Fit;
            for (int p = 0; p < d.P; ++p) {
                // Years past 2013, the last year of the fit: the first period gives 1 and the
                // last, 2049, gives 36. The central k moves by one drift for each of them,
                // starting from the last fitted k.
                const int h = 2014 + p - 2013;
                const double k = fit.K.back() + h * fit.Drift;
                for (int a = 0; a < 101; ++a) {
                    // A year without a death at an age starts from half the
                    // smallest rate of that age in the window.
                    double observed = history.Rate(0, one.Sex, 2013, std::size_t(a));
                    if (observed == 0) {
                        // Starts above any real rate so that the first positive one replaces it.
                        // Zero years are passed over because they would make the minimum zero,
                        // whose logarithm is minus infinity.
                        double smallest = 1e300;
                        for (int year = 1951; year <= 2013; ++year)
                            if (const double m = history.Rate(0, one.Sex, year, std::size_t(a)); m > 0)
                                smallest = std::min(smallest, m);
                        observed = smallest / 2;
                    }
                    // From the observed rate only the change in k since 2013 counts, so the
                    // forecast joins the data; with b = 0.01 and k falling by 2, the rate is
                    // multiplied by exp(-0.02), about 0.980. From the fitted rate the whole of a +
                    // b·k is used, and the first year may jump away from the last observation.
                    const double log = jumpOff == LeeCarterJumpOff::Observed
                                           ? std::log(observed) + fit.B[std::size_t(a)] * (k - fit.K.back())
                                           : fit.A[std::size_t(a)] + fit.B[std::size_t(a)] * k;
                    // The comparison is exact, so the expected rate has to pass through the same
                    // SevenDecimals step as the forecast's.
                    EXPECT_EQ(forecast.MortalityRates[MortalityPosition(d, 0, p, one.Sex, a)],
                              SevenDecimals(std::exp(log)))
                        << "sex " << one.Sex << " year " << 2014 + p << " age " << a;
                }
            }
        }
    }
}

TEST(MortalityForecast, FiveYearGroupsCombineByPersonYearsAndYearsAverage) {
    const MortalityHistory history = FinnishHistory();
    if (history.AgeCount() != 101)
        GTEST_SKIP() << "the Finnish history is not beside the project";
    // 2005 … 2025 in groups 0-4 … 80-84, 85+: the first two periods observed.
    Scenario frame = test::EmptyScenario(5, 18, 1, 4, 2005);
    LeeCarterOptions options;
    // The fit ends with 2009, so period 0 lies wholly within the fitted years. The check on it
    // expects the observed rates there, not the formula's.
    options.To = 2009;
    const std::vector<ForecastSeries> series = BothSexes(history, options);
    const MortalityForecast forecast =
        ForecastScenarioMortality(frame, history, series, LeeCarterJumpOff::Observed, "h");
    ASSERT_TRUE(forecast.Ok()) << forecast.Error;
    const Dimensions d = frame.Dims();
    // Period 2005-2009 for females, computed here from the observed rates.
    std::vector<double> expected(18, 0.0);
    for (int year = 2005; year <= 2009; ++year) {
        std::vector<double> rates(101), L(101);
        for (std::size_t a = 0; a < 101; ++a)
            rates[a] = history.Rate(0, 1, year, a);
        // Each year gets its own life table, and L, its person-years by single age, supplies the
        // weights for that year alone.
        ScheduleLifeTable(1, rates, L);
        for (int g = 0; g < 18; ++g) {
            double deaths = 0, years = 0;
            // Groups 0 to 16 take five ages each, such as 80 to 84 for group 16; the open group 17
            // takes the remaining sixteen, 85 to 100.
            for (int a = g * 5; a < (g == 17 ? 101 : g * 5 + 5); ++a) {
                // Rate times person-years gives deaths. Rates 0.01 and 0.03 with person-years 0.9
                // and 0.6 give 0.027 / 1.5 = 0.018, not the plain mean 0.02.
                deaths += rates[std::size_t(a)] * L[std::size_t(a)];
                years += L[std::size_t(a)];
            }
            // The five yearly group rates are averaged with equal weight, not pooled: dividing
            // deaths summed over all five years by their summed person-years would give a slightly
            // different number.
            expected[std::size_t(g)] += deaths / years / 5;
        }
    }
    for (int g = 0; g < 18; ++g)
        EXPECT_EQ(forecast.MortalityRates[MortalityPosition(d, 0, 0, 1, g)],
                  SevenDecimals(expected[std::size_t(g)]))
            << "group " << g;
    // Beyond the observed years the forecast falls at every age.
    for (int p = 3; p < d.P; ++p)
        for (int g = 0; g < 18; ++g)
            EXPECT_LT(forecast.MortalityRates[MortalityPosition(d, 0, p, 0, g)],
                      forecast.MortalityRates[MortalityPosition(d, 0, p - 1, 0, g)]);
}

TEST(MortalityForecast, GroupsThatWouldSplitAreRefused) {
    MortalityHistory history;
    // Lower bounds of the groups; the last, 15, is open-ended. No rates are filled in, since
    // combining groups depends on the ages alone.
    history.Ages = {0, 5, 10, 15};
    history.AgeStep = 5;
    std::vector<int> group;
    EXPECT_EQ(HistoryGroupsInto(history, 1, 20, group),
              "the scenario's age group 0-0 would split the history's 0-4");
    // Five groups of five years make 15-19 a closed group with 20+ above it, and the history's
    // open 15+ cannot be divided between them.
    EXPECT_EQ(HistoryGroupsInto(history, 5, 5, group),
              "the scenario's age group 15-19 would split the history's 15+");
    EXPECT_EQ(HistoryGroupsInto(history, 5, 4, group), "");
    EXPECT_EQ(group, (std::vector<int>{0, 1, 2, 3}));
    // `group` maps each history group to its scenario group: 0-4 and 5-9 go to 0, while 10-14 and
    // the open 15+ go to the open 10+, which is 1.
    EXPECT_EQ(HistoryGroupsInto(history, 10, 2, group), "");
    EXPECT_EQ(group, (std::vector<int>{0, 0, 1, 1}));
}

}  // namespace
}  // namespace roz
