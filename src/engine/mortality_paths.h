#pragma once
// Random mortality paths from a Lee–Carter fit, for the simulated paths.
//
// Each path draws its own k(t) for the years after the fit's jump-off year T:
// its drift once from the drift's estimation error, N(d, σ²/(N − 1)), then
// the walk k(T+h) = k(T+h−1) + drift + σ·ε. Every age moves by its own b(x):
// the rate of history age x in year y is the central forecast's times
// exp(b(x)·δ(y)), δ(y) the path's k less the central k of that year. The
// scenario's groups and periods gather those ages and years as the forecast
// does (forecast_mortality.h), so a scenario rate m(g,p) becomes
//
//   m(g,p) · (1 + Σ_y Σ_{x∈g} w(x,y)·(exp(b(x)·δ(y)) − 1)),
//
// with w(x,y) the share of age x and year y in the period's central Σ m·L of
// the group (L from each year's central life table). The scenario's own
// mortality stays the centre: a scenario made by `forecast` with the same
// fit gets the Lee–Carter forecast and its intervals; with σ = 0 every path
// is the scenario itself, to the bit (the factor is 1 + 0). Years of the
// history (up to T) are observed and do not vary.
//
// A path draws, from its first draw on, per series: the drift's error, then
// one ε per year of the walk. The terms are held as one row over the age
// groups per forecast year, so that a path's exponentials (portable_exp.h,
// e^x − 1 for the factor: it lies near 1, so nothing is lost against expm1)
// run along a row and go into the period's sums as they come; a period of
// one year whose groups each hold one history age (weights 1 or 0) takes
// the factor exp(b·δ) itself.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mortality_forecast.h"
#include "random_stream.h"
#include "scenario.h"

namespace roz {

class MortalityPaths {
  public:
    // nullptr and the reason when the history's groups do not fit the scenario's.
    static std::shared_ptr<const MortalityPaths> Create(const Scenario& scenario,
                                                        const MortalityHistory& history,
                                                        std::vector<ForecastSeries> series,
                                                        LeeCarterJumpOff jumpOff, std::string& problem);

    // The draws a path takes from its stream, from the first one given.
    std::uint64_t Draws() const { return draws_; }
    // The mortality array of one path: the scenario's `central` array (laid
    // out as MortalityRates) with the series' cells moved as above.
    // `normals` and `delta` are the caller's scratch, kept between paths.
    void PathRates(const PathRandom& random, std::uint64_t firstDraw, std::span<const double> central,
                   std::vector<double>& out, std::vector<double>& normals, std::vector<double>& delta) const;
    // The same with the draws' normal numbers given (Draws() of them).
    void PathRatesOf(const double* normals, std::span<const double> central, std::vector<double>& out,
                     std::vector<double>& delta) const;

    // Whether the paths were made for a scenario of this shape and years
    // (their cells are positions in its mortality array).
    bool Fits(const Scenario& scenario) const {
        return scenario.Dims() == dims_ && scenario.Header.StartYear == startYear_;
    }

    // The fits, as the status line names them.
    const std::vector<ForecastSeries>& Series() const { return series_; }

  private:
    // The terms of one series by forecast year: for every year after the
    // jump-off that a period holds, one row over the scenario's age groups
    // of b and w (both 0 where a group has no share), so that a path's
    // exponentials of a year run through contiguous arrays.
    struct YearRows {
        int FirstHorizon = 1;  // the horizon of row 0
        int Horizons = 0;      // the last horizon a period needs (the walk's length)
        struct Period {
            std::size_t Cell;   // its first age group's position in the mortality array
            std::size_t First;  // its first row
            std::size_t Rows;   // its forecast years
            bool Direct;        // one row of weights 0 and 1: the factor is exp(b·δ) itself
        };
        std::vector<Period> Periods;
        std::vector<double> B, Weight;  // row by row, A values each
    };
    struct Term;
    static YearRows Rows(const Dimensions& d, int startYear, int n, const ForecastSeries& one,
                         const std::vector<Term>& terms);

    Dimensions dims_;
    int startYear_ = 0;
    std::vector<ForecastSeries> series_;
    std::vector<YearRows> rows_;  // per series
    std::uint64_t draws_ = 0;
    std::vector<std::pair<std::size_t, std::size_t>> kept_;  // [begin, end) of the cells no series moves
};

}  // namespace roz
