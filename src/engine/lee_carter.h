#pragma once
// The Lee–Carter model of mortality (Lee and Carter 1992):
//
//   ln m(x,t) = a(x) + b(x)·k(t) + ε(x,t)
//
// fitted on the observed rates of one state and sex over a window of years
// T1 … T (N years): a(x) is the mean over the window of ln m(x,t); the
// deviations Z(x,t) = ln m(x,t) − a(x) give b and k as their first pair of
// singular vectors, normalised so that Σ b(x) = 1 and Σ k(t) = 0. With the
// adjustment to e0, each k(t) is then chosen anew (by bisection) so that the
// life table of exp(a + b·k(t)) has the life expectancy of the observed rates
// of that year, as Lee and Carter's second stage does with deaths.
//
// A rate of zero has no logarithm: it is replaced by half the smallest
// positive rate of the same age in the window, and the fit counts those
// cells (the jump-off year's included, so that no forecast rate is 0).
//
// k is forecast as a random walk with drift: d = (k(T) − k(T1)) / (N − 1),
// σ² = Σ (k(t) − k(t−1) − d)² / (N − 2), central k(T+h) = k(T) + h·d. The
// forecast rates start from the observed rates of the jump-off year T
// (Lee and Miller 2001): ln m(x,T+h) = ln m_obs(x,T) + b(x)·(k(T+h) − k(T)),
// or from the fitted ones, a(x) + b(x)·k(T+h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "mortality_history.h"

namespace roz {

enum class LeeCarterAdjust { None, LifeExpectancy };
enum class LeeCarterJumpOff { Observed, Fitted };

struct LeeCarterOptions {
    int From = 0;  // first year of the window; 0 for the history's first
    int To = 0;    // last year; 0 for the history's last
    LeeCarterAdjust Adjust = LeeCarterAdjust::None;
};

struct LeeCarterFit {
    int FirstYear = 0, LastYear = 0;  // the window T1 … T
    int AgeStep = 1;
    std::vector<double> A, B;             // by age
    std::vector<double> K;                // by year of the window
    std::vector<double> JumpOffLogRates;  // ln m_obs(x, T), zeros replaced
    double Drift = 0, Sigma = 0;
    double Explained = 0;  // share of Σ Z² that the first singular value carries
    std::size_t ReplacedZeros = 0;

    int Years() const { return int(K.size()); }
    // The central k of the year T + h.
    double CentralK(int h) const { return K.back() + h * Drift; }
    // ln m(x) of a forecast year whose index is k.
    double LogRate(std::size_t age, double k, LeeCarterJumpOff jumpOff) const;
};

struct LeeCarterFitResult {
    std::string Error;  // empty when the fit succeeded
    LeeCarterFit Fit;
    bool Ok() const { return Error.empty(); }
};

// Fits state s and sex x of the history. Refused (Error) when the window has
// fewer than three years or lies outside the history, when a cell of the
// window has no rate (the first one named), when an age has no death in any
// year of the window, or when the adjustment finds no k for a year.
LeeCarterFitResult FitLeeCarter(const MortalityHistory& history, std::size_t s, int x,
                                const LeeCarterOptions& options, std::string_view fileName);

// e0 of the life table of annual rates by the history's ages (the program's
// own life table with groups of `ageStep` years).
double HistoryLifeExpectancy(int ageStep, const std::vector<double>& rates);

}  // namespace roz
