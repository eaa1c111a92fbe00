#pragma once
// Random scenarios for the tests of the projection's outputs.

#include <random>

#include "scenario.h"
#include "scenario_builder.h"

namespace roz::test {

// A random scenario of S states with plausible rates, some emigration larger
// than its cohort and certain deaths, in five- or one-year groups.
inline Scenario RandomScenario(std::mt19937_64& random, int S, int n) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int A = n == 5 ? 4 + int(random() % 17) : 20 + int(random() % 82);
    const int P = 1 + int(random() % (n == 5 ? 8 : 12));
    Scenario s = test::EmptyScenario(n, A, S, P, 1990 + int(random() % 30));
    for (double& v : s.StartingPopulation)
        v = 1e4 * unit(random);
    for (double& v : s.FertilityRates)
        v = 0.12 * unit(random);
    for (double& v : s.MortalityRates)
        v = unit(random) < 0.02 ? 3.0 : 0.2 * unit(random) * unit(random);
    for (double& v : s.MigrationValues)
        v = unit(random) < 0.02 ? -2e4 : 300 * (unit(random) - 0.4);
    for (double& v : s.TransitionRates)
        v = S > 1 ? 1.1 / (S - 1) * unit(random) : 0.0;
    return s;
}

}  // namespace roz::test
