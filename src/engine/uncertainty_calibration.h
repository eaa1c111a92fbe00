#pragma once
// The stochastic model of the simulated paths and its calibration from the
// widths a user gives.
//
// Each path draws three random walks per state that start at 0 before the
// first period, Z(p) = Z(p − 1) + σ·ε, ε standard normal, for fertility,
// mortality and net migration. In period p every fertility rate of a state is
// multiplied by exp(Z_f(p)), every mortality rate (both sexes) by
// exp(Z_m(p)) and every net migration value by 1 + Z_g(p). The states'
// shocks are correlated: each is √ρ·(a shock common to all states) + √(1 − ρ)·
// (its own shock), so ρ = 1 gives the whole population one shock.
//
// The user gives widths, not σ: the upper end of the 80 % interval in the
// last period lies w above the scenario's own value. Z(P − 1) has the
// standard deviation σ·√P, and its 90 % point is z·σ·√P with z = Φ⁻¹(0.9) ≈
// 1.2816, so
//   σ_f = ln(1 + w_f / TFR_last) / (z·√P)   (TFR of the whole population),
//   σ_g = w_g / (z·√P)                      (a share of net migration),
//   σ_m = k / (z·√P), where the last period's mortality rates, all times
//         exp(−k), raise the whole population's female life expectancy
//         (the states' values weighted by their women at the beginning of
//         that period) from e_last to e_last + w_e; k is found by bisection.
// A width of 0 turns its component off.

#include <optional>
#include <string>
#include <vector>

#include "projection_result.h"
#include "scenario.h"

namespace roz {

struct UncertaintyWidths {
    double Tfr = 0.5;             // w_f, children per woman
    double LifeExpectancy = 2.0;  // w_e, years of female life expectancy
    double Migration = 0.5;       // w_g, a share of net migration (0.5: ±50 %)
    double StateCorrelation = 1;  // ρ in [0, 1]
};

struct UncertaintyScales {
    double TfrLast = 0;         // the scenario's own whole-population TFR of its last period
    double FemaleE0Last = 0;    // and its female life expectancy at birth
    double MortalityShift = 0;  // k
    double FertilitySigma = 0, MortalitySigma = 0, MigrationSigma = 0;
    double StateCorrelation = 1;
};

struct UncertaintyCalibration {
    std::optional<UncertaintyScales> Scales;  // empty when the widths are refused
    std::string Problem;                      // why they are refused
    std::vector<std::string> Notes;           // components turned off for lack of data
};

// The scales of a scenario from the result of its own projection.
UncertaintyCalibration CalibrateUncertainty(const Scenario& scenario, const ProjectionResult& projection,
                                            const UncertaintyWidths& widths);

// The whole population's female life expectancy of period p (the states'
// values weighted by their women at time point p of `totals`) when every
// female mortality rate of that period is multiplied by exp(−shift).
double ShiftedFemaleLifeExpectancy(const Dimensions& d, const std::vector<double>& mortality,
                                   const std::vector<double>& totals, int p, double shift);

}  // namespace roz
