// The backtest's paths: without randomness (σ = 0) every quantile is the
// e0 of the central forecast; with it the median of many paths lies near
// the central e0 and the intervals nest; a series that checks years before
// its fit is refused.

#include "lee_carter_backtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data_numbers.h"

namespace roz {
namespace {

// Five-year groups 0 … 85+, m(x,t) = exp(a + b·k(t)), k falling by 2 a year
// with a wobble, 1990 … 2019.
MortalityHistory TrendHistory() {
    std::string text = "year,age,sex,value\n";
    for (int year = 1990; year <= 2019; ++year)
        for (int group = 0; group < 18; ++group) {
            const double a = group == 0 ? std::log(0.005) : std::log(0.0001) + 0.09 * group * 5;
            const double b = (18.0 - group) / 171.0;
            const double k = 20.0 - 2.0 * (year - 1990) + (year % 2 ? 0.7 : -0.7);
            std::string value;
            AppendShortestNumber(value, std::exp(a + b * k));
            text += std::to_string(year) + "," + std::to_string(group * 5) + ",male," + value + "\n";
        }
    return ReadMortalityHistory(text, "h.csv").History;
}

TEST(LeeCarterBacktest, WithoutRandomnessEveryQuantileIsTheCentralForecast) {
    const MortalityHistory history = TrendHistory();
    LeeCarterOptions fitOptions;
    fitOptions.To = 2009;
    LeeCarterSeries fitted{0, 0, FitLeeCarter(history, 0, 0, fitOptions, "h.csv").Fit};
    fitted.Fit.Sigma = 0;  // σ = 0 also takes away the drift's error
    BacktestOptions options;
    options.CheckFrom = 2012;
    options.CheckTo = 2019;
    options.Runs = 50;
    BacktestSeries out;
    ASSERT_EQ(BacktestLeeCarter(history, fitted, options, 0, out), "");
    ASSERT_EQ(out.Years.size(), 8u);
    for (const BacktestYear& year : out.Years) {
        std::vector<double> rates(18);
        for (std::size_t a = 0; a < 18; ++a)
            rates[a] =
                std::exp(fitted.Fit.LogRate(a, fitted.Fit.CentralK(year.Year - 2009), options.JumpOff));
        const double central = HistoryLifeExpectancy(5, rates);
        for (const double q : year.Quantiles)
            EXPECT_DOUBLE_EQ(q, central) << year.Year;
    }
}

TEST(LeeCarterBacktest, PathsCenterOnTheForecastAndIntervalsNest) {
    const MortalityHistory history = TrendHistory();
    LeeCarterOptions fitOptions;
    fitOptions.To = 2009;
    const LeeCarterSeries fitted{0, 0, FitLeeCarter(history, 0, 0, fitOptions, "h.csv").Fit};
    BacktestOptions options;
    options.CheckFrom = 2010;
    options.CheckTo = 2019;
    options.Runs = 4000;
    BacktestSeries out;
    ASSERT_EQ(BacktestLeeCarter(history, fitted, options, 0, out), "");
    for (const BacktestYear& year : out.Years) {
        std::vector<double> rates(18);
        for (std::size_t a = 0; a < 18; ++a)
            rates[a] =
                std::exp(fitted.Fit.LogRate(a, fitted.Fit.CentralK(year.Year - 2009), options.JumpOff));
        EXPECT_NEAR(year.Quantiles[2], HistoryLifeExpectancy(5, rates), 0.05) << year.Year;
        for (int q = 1; q < 5; ++q)
            EXPECT_LT(year.Quantiles[q - 1], year.Quantiles[q]) << year.Year;
    }
    // The history follows the model, so its e0 lies inside the 95 % intervals.
    EXPECT_GT(out.Coverage95, 0.7);
    options.CheckFrom = 2005;
    EXPECT_NE(BacktestLeeCarter(history, fitted, options, 0, out).find("must follow the fitted years"),
              std::string::npos);
}

}  // namespace
}  // namespace roz
