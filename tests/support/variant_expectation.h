#pragma once
// A variant worked out schedule by schedule, the way one would check it by
// hand: every fertility schedule scaled to its state's TFR plus the shift of
// its period, every mortality schedule fitted to its own life expectancy
// plus the years, migration times the factor; values kept to seven decimals
// as the value grid keeps them. Also random scenarios to vary it on.
// (Needs roz_engine.)

#include <random>
#include <span>
#include <vector>

#include "indicators.h"
#include "scenario.h"
#include "scenario_builder.h"
#include "scenario_variant.h"
#include "schedule_fitting.h"

namespace roz::test {

inline VariantArrays ExpectedVariant(const Scenario& sc, const VariantOptions& o) {
    const Dimensions d = sc.Dims();
    VariantArrays v{sc.FertilityRates, sc.MortalityRates, sc.MigrationValues};
    const std::size_t A = std::size_t(d.A);
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p) {
            double* f = v.FertilityRates.data() + FertilityPosition(d, s, p, 0);
            if (o.ConstantFertility)
                std::copy_n(sc.FertilityRates.data() + FertilityPosition(d, s, 0, 0), A, f);
            if (!o.FertilityShift)
                continue;
            const double shift = p < int(o.PhaseIn.size()) ? o.PhaseIn[std::size_t(p)] : *o.FertilityShift;
            const double target = StateTFR(d, v.FertilityRates, s, p) + shift;
            double tfr = 0;  // of the values as the grid shows them
            for (std::size_t a = 0; a < A; ++a) {
                f[a] = SevenDecimals(f[a]);
                tfr += f[a];
            }
            tfr *= d.n;
            for (std::size_t a = 0; a < A; ++a)
                f[a] = SevenDecimals(f[a] * target / tfr);
        }
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x) {
                if (o.MortalityShift) {
                    const std::span<double> m(v.MortalityRates.data() + MortalityPosition(d, s, p, x, 0), A);
                    const double target = LifeExpectancyOfRates(d.n, m) + *o.MortalityShift;
                    for (double& rate : m)
                        rate = SevenDecimals(rate);
                    FitMortalitySchedule(d.n, m, target);
                    for (double& rate : m)
                        rate = SevenDecimals(rate);
                }
                if (o.MigrationFactor)
                    for (std::size_t a = 0; a < A; ++a)
                        v.MigrationValues[MigrationPosition(d, s, p, x, int(a))] *= *o.MigrationFactor;
            }
    return v;
}

// A scenario of random shape and plausible random values: fertility in the
// ages 15–49, mortality rising with age (in some, an oldest group at 2/n or
// more, as observed data has it), migration of either sign, a starting
// population.
inline Scenario RandomScenario(std::mt19937& random) {
    auto between = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const int n = whole(0, 2) == 0 ? 1 : 5;
    const int A = n == 1 ? whole(55, 101) : whole(11, 21);
    Scenario sc = EmptyScenario(n, A, whole(1, 3), whole(1, 5), 2000);
    const Dimensions d = sc.Dims();
    const bool certainDeath = whole(0, 1) == 1;
    for (int s = 0; s < d.S; ++s) {
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < d.A; ++a)
                sc.StartingPopulation[PopulationPosition(d, 0, s, x, a)] = between(100, 5000) * n;
        for (int p = 0; p < d.P; ++p) {
            const double level = between(0.03, 0.12);
            for (int a = 0; a < d.A; ++a) {
                const double age = a * n + n / 2.0;
                sc.FertilityRates[FertilityPosition(d, s, p, a)] =
                    age > 15 && age < 50 ? level * between(0.5, 1.5) : 0;
                const double alpha = between(0.0001, 0.001), beta = between(0.07, 0.1);
                for (int x = 0; x < 2; ++x) {
                    double& m = sc.MortalityRates[MortalityPosition(d, s, p, x, a)];
                    m = std::min(alpha * std::exp(beta * age), 1.5 / n);
                    if (certainDeath && a == d.A - 1)
                        m = 2.0 / n + between(0, 0.5);
                    sc.MigrationValues[MigrationPosition(d, s, p, x, a)] = between(-50, 80);
                }
            }
        }
    }
    return sc;
}

}  // namespace roz::test
