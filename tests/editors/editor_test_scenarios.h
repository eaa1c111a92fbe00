#pragma once
// What the parameter editor's plain-class tests share: a scenario with
// plausible values everywhere, and the curve area as the window has it.

#include <cmath>

#include "scenario_builder.h"

namespace roz::test {

// A scenario with plausible values everywhere: a population falling with
// age, fertility between 15 and 50, mortality rising with age, a little
// migration of young adults and small transitions; every period a bit
// different so that copies can be told from the original.
inline Scenario Plausible(int n, int A, int S, int P) {
    Scenario sc = EmptyScenario(n, A, S, P);
    const Dimensions d = sc.Dims();
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < A; ++a)
                sc.StartingPopulation[PopulationPosition(d, 0, s, x, a)] =
                    1000.0 * (A - a) + 100 * s + 10 * x;
        for (int p = 0; p < P; ++p)
            for (int a = 0; a < A; ++a) {
                const double age = a * n + n / 2.0;
                sc.FertilityRates[FertilityPosition(d, s, p, a)] =
                    age > 15 && age < 50 ? 0.08 + 0.001 * p + 0.002 * s - 0.0001 * a : 0;
                for (int x = 0; x < 2; ++x) {
                    sc.MortalityRates[MortalityPosition(d, s, p, x, a)] =
                        (0.0005 + 0.00002 * std::exp(0.09 * age)) * (x == 0 ? 1.3 : 1.0) * (1 - 0.02 * p);
                    sc.MigrationValues[MigrationPosition(d, s, p, x, a)] =
                        age > 18 && age < 40 ? 10.0 * (s + 1) - p + x : -0.5 * a;
                }
                for (int dst = 0; dst < S; ++dst)
                    for (int x = 0; x < 2; ++x)
                        if (dst != s)
                            sc.TransitionRates[TransitionPosition(d, p, s, dst, x, a)] = 0.01 + 0.001 * dst;
            }
    }
    return sc;
}

// The area of 533 × 200 pixels, as the window has it at 96 dpi; the points
// of a curve with A = 4 stand at x = 67, 200, 333, 466 (rounded).
struct Area {
    static constexpr int W = 533, H = 200;
    static int X(int i, int points = 4) {
        return int(std::lround(W / double(points) / 2 + i * W / double(points)));
    }
};

}  // namespace roz::test
