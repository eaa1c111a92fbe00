/*
 * Turns the widths a user gives into the step sizes of three random walks. CalibrateUncertainty
 * refuses bad widths first, then takes fertility and migration from closed formulas but mortality
 * from a numerical search, which calls ShiftedFemaleLifeExpectancy repeatedly for the last period.
 * Scales is set just before a successful return, so a result with a Problem carries none, while
 * Notes accompany a usable result in which the named component keeps a sigma of 0.
 */
#include "uncertainty_calibration.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "indicators.h"
#include "normal_quantile.h"
#include "number_text.h"

namespace roz {

namespace {

bool IsWidth(double w) {
    return std::isfinite(w) && w >= 0;
}

std::string Text(double value) {
    return FormatNumber(value, "##0.0##");
}

}  // namespace

double ShiftedFemaleLifeExpectancy(const Dimensions& d, const std::vector<double>& mortality,
                                   const std::vector<double>& totals, int p, double shift) {
    // Just the female cells of period p are filled; the others stay 0, and the total is requested
    // for that sex and period alone.
    std::vector<double> lifeExpectancy(d.LifeExpectancyCells(), 0.0);
    std::vector<double> rates(std::size_t(d.A));
    const double factor = std::exp(-shift);
    for (int s = 0; s < d.S; ++s) {
        const std::size_t first = MortalityPosition(d, s, p, 1, 0);
        // A rate beyond the end of the vector counts as 0, that is, no deaths in that age group.
        for (int a = 0; a < d.A; ++a)
            rates[std::size_t(a)] =
                first + std::size_t(a) < mortality.size() ? mortality[first + std::size_t(a)] * factor : 0.0;
        lifeExpectancy[LifeExpectancyPosition(d, s, p, 1)] = LifeExpectancyOfRates(d.n, rates);
    }
    return TotalLifeExpectancy(d, lifeExpectancy, totals, p, 1);
}

UncertaintyCalibration CalibrateUncertainty(const Scenario& scenario, const ProjectionResult& projection,
                                            const UncertaintyWidths& widths) {
    UncertaintyCalibration result;
    if (!IsWidth(widths.Tfr) || !IsWidth(widths.LifeExpectancy) || !IsWidth(widths.Migration)) {
        result.Problem = "The widths must be numbers of 0 or more.";
        return result;
    }
    // Written as a negated range so that NaN is refused too.
    if (!(widths.StateCorrelation >= 0 && widths.StateCorrelation <= 1)) {
        result.Problem = "The correlation between states must lie between 0 and 1.";
        return result;
    }
    const Dimensions d = scenario.Dims();
    UncertaintyScales scales;
    scales.StateCorrelation = widths.StateCorrelation;
    if (d.P <= 0 || d.S <= 0 || d.A <= 0) {
        result.Scales = scales;  // no period, nothing random
        return result;
    }
    const int last = d.P - 1;
    // With P = 4 this is about 1.2816 · 2 = 2.563.
    const double spread = kNormalQuantile90 * std::sqrt(double(d.P));
    scales.TfrLast = TotalTFR(d, scenario.FertilityRates, projection.ProjectedPopulation, last);
    scales.FemaleE0Last =
        TotalLifeExpectancy(d, projection.LifeExpectancy, projection.PopulationTotals, last, 1);

    if (widths.Tfr > 0) {
        // The guard avoids a division by 0. A width of 0.5 on a TFR of 1.5 over 4 periods gives
        // ln(4/3) / 2.563 ≈ 0.112.
        if (scales.TfrLast > 0)
            scales.FertilitySigma = std::log1p(widths.Tfr / scales.TfrLast) / spread;
        else
            result.Notes.push_back("The scenario has no births in its last period: fertility is not varied.");
    }
    scales.MigrationSigma = widths.Migration / spread;

    if (widths.LifeExpectancy > 0) {
        double women = 0;
        for (int s = 0; s < d.S; ++s) {
            const std::size_t i = FemaleTotalPosition(d, last, s);
            women += i < projection.PopulationTotals.size() ? projection.PopulationTotals[i] : 0.0;
        }
        // Without women the states' life expectancies would have no weights, so there is no
        // average to search on.
        if (!(women > 0)) {
            result.Notes.push_back(
                "The scenario has no women at the beginning of its last period: mortality is not varied.");
        } else {
            auto lifeExpectancy = [&](double shift) {
                return ShiftedFemaleLifeExpectancy(d, scenario.MortalityRates, projection.PopulationTotals,
                                                   last, shift);
            };
            const double start = lifeExpectancy(0);
            const double target = start + widths.LifeExpectancy;
            // The life expectancy grows with the shift; far enough out every
            // rate is 0, and what that gives is the most any shift can give.
            double low = 0, high = 1;
            // Doubling brackets the shift: if 2.7 is needed, high goes 1, 2, 4 while low stays 0.
            // At 1024 the factor exp(−1024) underflows to 0, so going further would change
            // nothing.
            while (lifeExpectancy(high) < target && high < 1024)
                high *= 2;
            if (lifeExpectancy(high) < target) {
                result.Problem = "A female life expectancy " + Text(widths.LifeExpectancy) +
                                 " years above the scenario's " + Text(start) +
                                 " cannot be reached: with no deaths at all it is " +
                                 Text(lifeExpectancy(2048)) + " years.";
                return result;
            }
            // low stays below the target and high at or above it. The loop ends early once no
            // double lies strictly between them.
            for (int step = 0; step < 200; ++step) {
                const double middle = low + (high - low) / 2;
                if (middle <= low || middle >= high)
                    break;
                (lifeExpectancy(middle) < target ? low : high) = middle;
            }
            scales.MortalityShift = low + (high - low) / 2;
            scales.MortalitySigma = scales.MortalityShift / spread;
        }
    }
    result.Scales = scales;
    return result;
}

}  // namespace roz
