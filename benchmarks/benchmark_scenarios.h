#pragma once
// Scenarios of a given shape with plausible rates, for the benchmarks.

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "dimensions.h"
#include "projection.h"
#include "scenario.h"

namespace roz::bench {

struct ProjectionInputs {
    Dimensions d;
    std::vector<double> population, fertility, mortality, migration, transitions;
};

// Rates by age in years: a Gompertz mortality curve, a bell of fertility
// between 15 and 50, a little net migration of young adults, and a small
// transition rate between every pair of states.
inline ProjectionInputs MakeInputs(int n, int A, int S, int P) {
    ProjectionInputs in;
    in.d = Dimensions{n, A, S, P};
    const Dimensions& d = in.d;
    in.population.assign(d.StartingPopulationCells(), 0.0);
    in.fertility.assign(d.FertilityCells(), 0.0);
    in.mortality.assign(d.MortalityCells(), 0.0);
    in.migration.assign(d.MigrationCells(), 0.0);
    in.transitions.assign(d.TransitionCells(), 0.0);
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < A; ++a)
                in.population[PopulationPosition(d, 0, s, x, a)] =
                    10000.0 * n * std::exp(-0.01 * a * n) + 37 * s;
        for (int p = 0; p < P; ++p) {
            for (int a = 0; a < A; ++a) {
                const double age = a * n + n / 2.0;
                in.fertility[FertilityPosition(d, s, p, a)] =
                    age > 15 && age < 50 ? 0.1 * std::exp(-0.5 * std::pow((age - 29) / 6, 2)) : 0;
                for (int x = 0; x < 2; ++x) {
                    in.mortality[MortalityPosition(d, s, p, x, a)] =
                        (a == 0 ? 0.004 : 0.00005 * std::exp(0.09 * age)) * (x == 0 ? 1.3 : 1.0);
                    in.migration[MigrationPosition(d, s, p, x, a)] = age > 18 && age < 40 ? 20.0 * n : 0;
                }
            }
            if (S > 1)
                for (int o = 0; o < S; ++o)
                    for (int dst = 0; dst < S; ++dst)
                        for (int x = 0; x < 2; ++x)
                            for (int a = 0; a < A; ++a)
                                if (o != dst)
                                    in.transitions[TransitionPosition(d, p, o, dst, x, a)] = 0.02 / S;
        }
    }
    return in;
}

// The inputs as a scenario of states "State 1" … from `startYear`.
inline Scenario ScenarioOf(const ProjectionInputs& in, int startYear) {
    Scenario scenario;
    ScenarioHeader& h = scenario.Header;
    h.StartYear = int16_t(startYear);
    h.EndYear = int16_t(startYear + in.d.P * in.d.n);
    h.AgeGroupSize = int16_t(in.d.n);
    h.AgeGroupCount = int16_t(in.d.A);
    h.StateCount = int16_t(in.d.S);
    for (int s = 0; s < in.d.S; ++s)
        h.StateNames.push_back("State " + std::to_string(s + 1));
    h.StateColors.assign(std::size_t(in.d.S), 0);
    for (int a = 0; a < in.d.A; ++a)
        h.AgeLabels.push_back(std::to_string(a * in.d.n));
    scenario.StartingPopulation = in.population;
    scenario.FertilityRates = in.fertility;
    scenario.MortalityRates = in.mortality;
    scenario.MigrationValues = in.migration;
    scenario.TransitionRates = in.transitions;
    return scenario;
}

// One projection of the inputs: with the kept workspace (which reuses its
// life tables while the mortality stays), or as a one-off run.
inline void Project(const ProjectionInputs& in, bool kept, ProjectionWorkspace& workspace,
                    std::vector<double>& out, std::vector<double>& e0) {
    if (kept)
        RunProjection(in.d, in.population, in.fertility, in.mortality, in.migration, in.transitions, out, e0,
                      workspace);
    else
        RunProjection(in.d, in.population, in.fertility, in.mortality, in.migration, in.transitions, out, e0);
}

}  // namespace roz::bench
