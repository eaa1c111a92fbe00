/*
 * Fills a scenario's mortality array from fitted series. ForecastScenarioMortality maps the
 * history's ages to scenario groups with HistoryGroupsInto, then for each series, period and
 * calendar year takes the rates from YearRates, condenses them with CombinedRates and adds an nth
 * part to the period's mean. The mapping has to succeed first, since CombinedRates indexes its
 * sums by it unchecked. The first problem ends the work with a text naming it.
 */
#include "mortality_forecast.h"

#include <cmath>

#include "dimensions.h"
#include "life_table.h"
#include "schedule_fitting.h"

namespace roz {

namespace {

std::string GroupText(int lower, int width, bool open) {
    return open ? std::to_string(lower) + "+"
                : std::to_string(lower) + "-" + std::to_string(lower + width - 1);
}

}  // namespace

std::vector<double> YearRates(const MortalityHistory& h, const ForecastSeries& series, int year, double k,
                              LeeCarterJumpOff jumpOff) {
    const std::size_t ages = h.AgeCount();
    std::vector<double> rates(ages);
    // The range test comes first because Has computes a cell from the year without checking it: a
    // year outside could address another series' cell or lie outside the array.
    bool observed = year >= h.FirstYear && year <= h.LastYear;
    for (std::size_t a = 0; observed && a < ages; ++a)
        observed = h.Has(series.HistoryState, series.Sex, year, a);
    for (std::size_t a = 0; a < ages; ++a)
        rates[a] = observed ? h.Rate(series.HistoryState, series.Sex, year, a)
                            : std::exp(series.Fit.LogRate(a, k, jumpOff));
    return rates;
}

std::string HistoryGroupsInto(const MortalityHistory& h, int n, int A, std::vector<int>& group) {
    const std::size_t ages = h.AgeCount();
    group.assign(ages, -1);
    std::vector<bool> filled(std::size_t(A > 0 ? A : 0), false);
    for (std::size_t j = 0; j < ages; ++j) {
        const int lower = h.Ages[j];
        const bool historyOpen = j + 1 == ages;
        // Ages past the last bound land in the open group: with n = 5 and A = 18, age 92 gives
        // min(18, 17) = 17.
        const int g = std::min(lower / n, A - 1);
        const bool scenarioOpen = g == A - 1;
        const int upper = lower + h.AgeStep;  // exclusive, for a closed history group
        // A closed scenario group has to contain the history group's end too: with n = 5, a
        // ten-year group from 0 ends at 10, past 5, and is refused. An open history group has no
        // end, so it fits only the scenario's open group.
        const bool inside = lower >= g * n && (scenarioOpen || (!historyOpen && upper <= (g + 1) * n));
        if (!inside)
            return "the scenario's age group " + GroupText(g * n, n, scenarioOpen) +
                   " would split the history's " + GroupText(lower, h.AgeStep, historyOpen);
        group[j] = g;
        filled[std::size_t(g)] = true;
    }
    for (int g = 0; g < A; ++g)
        if (!filled[std::size_t(g)])
            return "the history has no ages for the scenario's age group " + GroupText(g * n, n, g == A - 1) +
                   " (it ends with " + GroupText(h.Ages.back(), h.AgeStep, true) + ")";
    return {};
}

std::vector<double> CombinedRates(const MortalityHistory& h, const std::vector<int>& group, int A,
                                  const std::vector<double>& rates) {
    const Dimensions d{h.AgeStep, int(rates.size()), 1, 1};
    std::vector<double> personYears(std::size_t(d.E()));
    ScheduleLifeTable(h.AgeStep, rates, personYears);
    std::vector<double> deaths(std::size_t(A), 0.0), years(std::size_t(A), 0.0);
    for (std::size_t j = 0; j < rates.size(); ++j) {
        double L = personYears[j];
        if (j + 1 == rates.size())
            for (std::size_t k = j + 1; k < personYears.size(); ++k)
                L += personYears[k];
        // Weighting by person-years: rates 0.01 over 4 and 0.03 over 2 give deaths of 0.04 + 0.06
        // = 0.10 and a group rate of 0.10 / 6, about 0.0167, where the plain mean would be 0.02.
        deaths[std::size_t(group[j])] += rates[j] * L;
        years[std::size_t(group[j])] += L;
    }
    std::vector<double> out(static_cast<std::size_t>(A));
    for (std::size_t g = 0; g < out.size(); ++g) {
        if (years[g] > 0) {
            out[g] = deaths[g] / years[g];
        } else {
            // Nobody reaches the group: the plain mean of its rates.
            double sum = 0;
            int count = 0;
            for (std::size_t j = 0; j < rates.size(); ++j)
                if (group[j] == int(g)) {
                    sum += rates[j];
                    ++count;
                }
            out[g] = count ? sum / count : 0;
        }
    }
    return out;
}

MortalityForecast ForecastScenarioMortality(const Scenario& scenario, const MortalityHistory& h,
                                            const std::vector<ForecastSeries>& series,
                                            LeeCarterJumpOff jumpOff, std::string_view fileName) {
    MortalityForecast out;
    const Dimensions d = scenario.Dims();
    const int n = scenario.Header.AgeGroupSize;
    // The copy keeps the rates of states and sexes that no series names. An error return further
    // down leaves the cells written so far, so callers must check Ok() before using the array.
    out.MortalityRates = scenario.MortalityRates;
    out.MortalityRates.resize(d.MortalityCells(), 0.0);
    const std::string where = std::string(fileName) + ": ";
    std::vector<int> group;
    if (std::string problem = HistoryGroupsInto(h, n, d.A, group); !problem.empty()) {
        out.Error = where + problem;
        return out;
    }
    const double cap = 2.0 / n;
    for (const ForecastSeries& one : series) {
        for (int p = 0; p < d.P; ++p) {
            std::vector<double> mean(std::size_t(d.A), 0.0);
            // Period p covers n calendar years: a start of 2020 with n = 5 and p = 1 gives 2025 to
            // 2029. One period can mix observed and forecast years.
            for (int i = 0; i < n; ++i) {
                const int year = scenario.Header.StartYear + p * n + i;
                if (year < h.FirstYear) {
                    out.Error = where + "the scenario's year " + std::to_string(year) +
                                " lies before the history's " + std::to_string(h.FirstYear);
                    return out;
                }
                const int horizon = year - one.Fit.LastYear;
                const std::vector<double> combined =
                    CombinedRates(h, group, d.A, YearRates(h, one, year, one.Fit.CentralK(horizon), jumpOff));
                for (int a = 0; a < d.A; ++a)
                    mean[std::size_t(a)] += combined[std::size_t(a)] / n;
            }
            for (int a = 0; a < d.A; ++a) {
                const double rate = SevenDecimals(mean[std::size_t(a)]);
                // Tested after rounding, so the number checked is the number stored. With n = 5
                // the limit is 0.4, and 0.4 itself is refused. The negated comparison also catches
                // a NaN.
                if (!(rate < cap)) {
                    out.Error = where + "the forecast rate of " + StateName(scenario.Header, one.Target) +
                                ", " + (one.Sex == 0 ? "male" : "female") + ", period " +
                                std::to_string(scenario.Header.StartYear + p * n) + ", age " +
                                std::to_string(a * n) + " reaches the scenario's limit 2/n";
                    return out;
                }
                out.MortalityRates[MortalityPosition(d, one.Target, p, one.Sex, a)] = rate;
            }
        }
    }
    return out;
}

}  // namespace roz
