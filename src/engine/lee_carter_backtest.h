#pragma once
// A backtest of the Lee–Carter forecast: fit on the years of one window,
// forecast the years of a later one with random paths of k, and set the
// forecast beside what was observed.
//
// Each path draws its own drift from the drift's estimation error,
// N(d, σ²/(N − 1)), once, then walks k(T+h) = k(T+h−1) + drift + σ·ε_h;
// every age moves by its own b(x). The numbers of path i are those of the
// counter-based stream (seed, i), so the result is the same on any number of
// threads. For each checked year: the observed e0 (the program's life table
// of the observed rates), the 2.5, 10, 50, 90 and 97.5 % quantiles of the
// paths' e0 (R's type 7), whether the observed lies inside the 80 % and 95 %
// intervals, and the mean absolute error of ln m of the central forecast over
// the ages (ages without a death in the observed year left out). Per series:
// the coverage of both intervals and the mean error of the median e0.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lee_carter.h"
#include "lee_carter_file.h"
#include "mortality_history.h"

namespace roz {

struct BacktestOptions {
    int CheckFrom = 0, CheckTo = 0;
    LeeCarterJumpOff JumpOff = LeeCarterJumpOff::Observed;
    int Runs = 1000;
    std::uint64_t Seed = 1;
};

struct BacktestYear {
    int Year = 0;
    double ObservedE0 = 0;
    double Quantiles[5] = {};  // 2.5, 10, 50, 90, 97.5 %
    bool Inside80 = false, Inside95 = false;
    double LogRateError = 0;  // mean |ln m forecast − ln m observed| over the ages
};

struct BacktestSeries {
    std::size_t State = 0;
    int Sex = 0;
    std::vector<BacktestYear> Years;
    double Coverage80 = 0, Coverage95 = 0;  // shares of the checked years
    double MeanE0Error = 0;                 // mean of median − observed
    double MeanLogRateError = 0;
};

// Backtests one fitted series over the checked years; an empty text, or the
// reason (a checked year or cell the history lacks).
std::string BacktestLeeCarter(const MortalityHistory& history, const LeeCarterSeries& fitted,
                              const BacktestOptions& options, std::size_t seriesIndex, BacktestSeries& out);

// The tidy table of a backtest: one row per series and checked year,
//   state,sex,year,observed_e0,q025,q10,q50,q90,q975,e0_error,inside_80,inside_95,log_rate_error
// and last, per series, a row with an empty year: the mean e0 error, the
// coverage of the 80 % and 95 % intervals and the mean log-rate error.
std::string BacktestFileText(const MortalityHistory& history, const std::vector<BacktestSeries>& series);

}  // namespace roz
