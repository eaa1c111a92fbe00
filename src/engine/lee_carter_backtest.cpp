/*
 * Tests a fitted mortality model against later years of the same history. BacktestLeeCarter
 * simulates many random walks of k from the end of the fit, turns each checked year into a life
 * expectancy, and compares the quantiles of those samples with the observed value. Errors of the
 * log rates are measured on the central forecast instead, without the simulation. BacktestFileText
 * writes the years of each series followed by a line with its averages.
 */
#include "lee_carter_backtest.h"

#include <algorithm>
#include <cmath>

#include "csv_text.h"
#include "data_numbers.h"
#include "random_stream.h"

namespace roz {

namespace {

constexpr double kProbabilities[5] = {0.025, 0.1, 0.5, 0.9, 0.975};

// Interpolates linearly between the two neighbouring order statistics; the input must be sorted
// and not empty. With five values and p = 0.1, h is 0.4, so the result is 0.6 of the first value
// plus 0.4 of the second. A single value is returned as it is.
double TypeSevenQuantile(const std::vector<double>& sorted, double p) {
    const double h = double(sorted.size() - 1) * p;
    const std::size_t low = std::size_t(std::floor(h));
    const double g = h - double(low);
    if (low + 1 >= sorted.size())
        return sorted.back();
    return (1 - g) * sorted[low] + g * sorted[low + 1];
}

std::vector<double> RatesOfK(const LeeCarterFit& fit, double k, LeeCarterJumpOff jumpOff) {
    std::vector<double> rates(fit.A.size());
    for (std::size_t a = 0; a < rates.size(); ++a)
        rates[a] = std::exp(fit.LogRate(a, k, jumpOff));
    return rates;
}

}  // namespace

std::string BacktestLeeCarter(const MortalityHistory& h, const LeeCarterSeries& fitted,
                              const BacktestOptions& options, std::size_t seriesIndex, BacktestSeries& out) {
    const LeeCarterFit& fit = fitted.Fit;
    // Clears what the caller passed in, so a refusal below leaves only State and Sex set and no
    // years.
    out = {};
    out.State = fitted.State;
    out.Sex = fitted.Sex;
    // Besides keeping fitted years out of the check, this guarantees at least one checked year, on
    // which the averages at the end depend as their divisor.
    if (options.CheckFrom <= fit.LastYear || options.CheckTo < options.CheckFrom)
        return "the checked years " + std::to_string(options.CheckFrom) + "-" +
               std::to_string(options.CheckTo) + " must follow the fitted years " +
               std::to_string(fit.FirstYear) + "-" + std::to_string(fit.LastYear);
    if (options.CheckTo > h.LastYear)
        return "the history ends in " + std::to_string(h.LastYear) + ", before the checked year " +
               std::to_string(options.CheckTo);
    for (int year = options.CheckFrom; year <= options.CheckTo; ++year)
        for (std::size_t a = 0; a < h.AgeCount(); ++a)
            if (!h.Has(fitted.State, fitted.Sex, year, a))
                return "no observed rate for " + std::string(fitted.Sex == 0 ? "male" : "female") +
                       ", year " + std::to_string(year) + ", age " + std::to_string(h.Ages[a]);

    // Horizons count from the last fitted year, even where the check starts later. A fit ending in
    // 2000 and checked over 2006-2010 gives 10 horizons, first 6 and 5 checked years.
    const int horizons = options.CheckTo - fit.LastYear;
    const int first = options.CheckFrom - fit.LastYear;  // the first checked horizon
    const int runs = std::max(1, options.Runs);
    const int checked = horizons - first + 1;
    // The drift is the mean of Years() − 1 steps, hence this standard error.
    const double driftError = fit.Sigma / std::sqrt(double(fit.Years() - 1));
    std::vector<double> e0(std::size_t(checked) * std::size_t(runs));
    // Each series draws from its own range of the path's stream.
    const std::uint64_t base = std::uint64_t(seriesIndex) * std::uint64_t(horizons + 1);
#pragma omp parallel for schedule(static)
    for (int path = 0; path < runs; ++path) {
        const PathRandom random(options.Seed, std::uint64_t(path) + 1);
        // The drift error is drawn once per path and acts on all its steps, so the spread grows
        // faster than from the yearly shocks alone. It uses number base and the steps use base + 1
        // to base + horizons: with 10 horizons, series 2 takes 22 to 32.
        const double drift = fit.Drift + driftError * random.Normal(base);
        double k = fit.K.back();
        for (int step = 1; step <= horizons; ++step) {
            k += drift + fit.Sigma * random.Normal(base + std::uint64_t(step));
            // Earlier steps must still move k, but need no life table. The cell belongs to this
            // path and step alone, so parallel paths do not write to the same place.
            if (step >= first)
                e0[std::size_t(step - first) * std::size_t(runs) + std::size_t(path)] =
                    HistoryLifeExpectancy(h.AgeStep, RatesOfK(fit, k, options.JumpOff));
        }
    }

    int inside80 = 0, inside95 = 0;
    double e0Error = 0, logError = 0;
    for (int i = 0; i < checked; ++i) {
        BacktestYear year;
        year.Year = options.CheckFrom + i;
        std::vector<double> observed(h.AgeCount());
        for (std::size_t a = 0; a < observed.size(); ++a)
            observed[a] = h.Rate(fitted.State, fitted.Sex, year.Year, a);
        year.ObservedE0 = HistoryLifeExpectancy(h.AgeStep, observed);
        // The samples lie year by year with runs values each, so this slice is one checked year
        // over all paths.
        std::vector<double> sample(e0.begin() + std::ptrdiff_t(i) * runs,
                                   e0.begin() + std::ptrdiff_t(i + 1) * runs);
        std::sort(sample.begin(), sample.end());
        for (int q = 0; q < 5; ++q)
            year.Quantiles[q] = TypeSevenQuantile(sample, kProbabilities[q]);
        // Quantiles 1 and 3 are the 10% and 90% points, and 0 and 4 the 2.5% and 97.5% points; a
        // value exactly on a bound counts as inside.
        year.Inside80 = year.ObservedE0 >= year.Quantiles[1] && year.ObservedE0 <= year.Quantiles[3];
        year.Inside95 = year.ObservedE0 >= year.Quantiles[0] && year.ObservedE0 <= year.Quantiles[4];
        const int horizon = year.Year - fit.LastYear;
        double error = 0;
        int ages = 0;
        // An observed rate of 0 has no logarithm, so that age is left out of both the sum and the
        // count. A year with no usable age gets an error of 0.
        for (std::size_t a = 0; a < observed.size(); ++a)
            if (observed[a] > 0) {
                error +=
                    std::fabs(fit.LogRate(a, fit.CentralK(horizon), options.JumpOff) - std::log(observed[a]));
                ++ages;
            }
        year.LogRateError = ages ? error / ages : 0;
        inside80 += year.Inside80;
        inside95 += year.Inside95;
        // Signed, forecast median less observed, so errors in opposite directions cancel in the
        // mean; the log-rate errors are absolute and do not.
        e0Error += year.Quantiles[2] - year.ObservedE0;
        logError += year.LogRateError;
        out.Years.push_back(year);
    }
    // Shares from 0 to 1: four of five checked years inside the interval give 0.8.
    out.Coverage80 = double(inside80) / checked;
    out.Coverage95 = double(inside95) / checked;
    out.MeanE0Error = e0Error / checked;
    out.MeanLogRateError = logError / checked;
    return {};
}

std::string BacktestFileText(const MortalityHistory& history, const std::vector<BacktestSeries>& series) {
    std::string out =
        "state,sex,year,observed_e0,q025,q10,q50,q90,q975,e0_error,inside_80,inside_95,log_rate_error\n";
    auto start = [&](const BacktestSeries& one) {
        // State is an index into this history, so it must be the one the series were computed
        // from.
        AppendCsvField(out, history.States[one.State]);
        out += one.Sex == 0 ? ",male," : ",female,";
    };
    auto number = [&](double value) {
        out += ',';
        AppendShortestNumber(out, value);
    };
    for (const BacktestSeries& one : series) {
        for (const BacktestYear& year : one.Years) {
            start(one);
            out += std::to_string(year.Year);
            number(year.ObservedE0);
            for (const double q : year.Quantiles)
                number(q);
            number(year.Quantiles[2] - year.ObservedE0);
            out += year.Inside80 ? ",1" : ",0";
            out += year.Inside95 ? ",1" : ",0";
            number(year.LogRateError);
            out += '\n';
        }
        start(one);
        // The average line leaves the year, the observed value and the five quantiles empty. These
        // six commas lead up to q975, and number() adds the one before e0_error, so the averages
        // stand under the columns they summarise.
        out += ",,,,,,";
        number(one.MeanE0Error);
        number(one.Coverage80);
        number(one.Coverage95);
        number(one.MeanLogRateError);
        out += '\n';
    }
    return out;
}

}  // namespace roz
