#pragma once
// Small scenarios built in memory for the engine tests: every array at its
// full size and 0, to be filled by the test.

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "../model/separator_guard.h"
#include "number_symbols.h"
#include "scenario.h"

namespace roz::test {

inline Scenario EmptyScenario(int n, int A, int S, int P, int startYear = 1990) {
    Scenario s;
    ScenarioHeader& h = s.Header;
    h.FileName = "/tmp/test.roz";
    h.StartYear = int16_t(startYear);
    h.EndYear = int16_t(startYear + P * n);
    h.AgeGroupSize = int16_t(n);
    h.AgeGroupCount = int16_t(A);
    h.StateCount = int16_t(S);
    for (int a = 0; a < A; ++a)
        h.AxisText += (a + 1 < A ? std::to_string(a * n) + "-" + std::to_string(a * n + n - 1)
                                 : std::to_string(a * n) + "+") +
                      ";";
    for (int i = 0; i < S; ++i)
        h.StateNamesText += "State" + std::to_string(i + 1) + ";";
    s.StateColors.assign(std::size_t(S), 0);
    const Dimensions d = s.Dims();
    s.FertilityRates.assign(d.FertilityCells(), 0.0);
    s.MortalityRates.assign(d.MortalityCells(), 0.0);
    s.MigrationValues.assign(d.MigrationCells(), 0.0);
    s.TransitionRates.assign(d.TransitionCells(), 0.0);
    s.ProjectedPopulation.assign(d.StartingPopulationCells(), 0.0);
    s.LifeExpectancy.assign(d.LifeExpectancyCells(), 0.0);
    return s;
}

inline bool AllFinite(std::span<const double> values) {
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace roz::test
