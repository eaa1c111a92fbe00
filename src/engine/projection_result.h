#pragma once
// What the projection computes from a scenario: the population of every time
// point, the life expectancies at birth of every period and the population
// totals. The scenario (the inputs) never holds them; the document keeps the
// result of its last projection beside the scenario.

#include <vector>

namespace roz {

struct ProjectionResult {
    std::vector<double> ProjectedPopulation;  // T·S·2·A; time point 0 is the starting population
    std::vector<double> LifeExpectancy;       // S·P·2
    std::vector<double> PopulationTotals;     // T·(3·S + 1)
};

}  // namespace roz
