/*
 * Builds a two-state scenario in memory for tests that must see where each number came from.
 * TwoStateScenario fills the header, takes the dimensions from it, sizes the arrays and then
 * writes CellValue through the position functions, so a test can compute the value expected at a
 * cell.
 */
#pragma once
// A small current scenario whose every value tells its own position:
// two states, 1990–2000 in periods of 5 years (P = 2), 4 age groups.

#include "palette.h"
#include "scenario.h"

namespace roz {

// The value stored at one cell: 1 + 1000·kind + 100·state + 10·period + age,
// with the sex (and for transitions the destination) in the fractions.
inline double CellValue(int kind, int s, int p, int x, int a, int d = 0) {
    // The leading 1 keeps the first cell different from the 0 that resize leaves. Kind 3, state 1,
    // period 0, sex 1, age 2 and destination 1 give 1 + 3000 + 100 + 0 + 2 + 0.1 + 0.01 = 3103.11.
    return 1 + 1000.0 * kind + 100.0 * s + 10.0 * p + a + 0.1 * x + 0.01 * d;
}

inline Scenario TwoStateScenario() {
    Scenario sc;
    ScenarioHeader& h = sc.Header;
    h.FileName = "/data/two.roz";
    h.LargeHeader = "Two regions";
    h.SmallHeader = "Base";
    h.AxisText = "0-4;5-9;10-14;15+";
    h.StartYear = 1990;
    h.EndYear = 2000;
    h.AgeGroupSize = 5;
    h.AgeGroupCount = 4;
    h.StateCount = 2;
    h.StateNamesText = "North;South;";
    h.LegendColumns = 0;
    h.StoryText = "Line one\rLine two";
    h.PyramidExtent = 12000;
    sc.StateColors = {MakeRgb(255, 0, 0), MakeRgb(0, 0, 255)};
    // Must follow the header, since the array sizes depend on its years, age groups and states.
    const Dimensions d = sc.Dims();
    sc.FertilityRates.resize(d.FertilityCells());
    sc.MortalityRates.resize(d.MortalityCells());
    sc.MigrationValues.resize(d.MigrationCells());
    sc.TransitionRates.resize(d.TransitionCells());
    sc.ProjectedPopulation.resize(d.PopulationCells());
    sc.LifeExpectancy.resize(d.LifeExpectancyCells());
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x) {
                sc.LifeExpectancy[LifeExpectancyPosition(d, s, p, x)] = CellValue(5, s, p, x, 0);
                for (int a = 0; a < d.A; ++a) {
                    // Fertility has no sex index, so 0 goes in its place.
                    sc.FertilityRates[FertilityPosition(d, s, p, a)] = CellValue(0, s, p, 0, a);
                    sc.MortalityRates[MortalityPosition(d, s, p, x, a)] = CellValue(1, s, p, x, a);
                    sc.MigrationValues[MigrationPosition(d, s, p, x, a)] = CellValue(2, s, p, x, a);
                    for (int dst = 0; dst < d.S; ++dst)
                        sc.TransitionRates[TransitionPosition(d, p, s, dst, x, a)] =
                            CellValue(3, s, p, x, a, dst);
                }
            }
    // Population runs over time points, so t takes the place of the period in the value.
    for (int t = 0; t < d.T(); ++t)
        for (int s = 0; s < d.S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a)
                    sc.ProjectedPopulation[PopulationPosition(d, t, s, x, a)] = CellValue(4, s, t, x, a);
    return sc;
}

}  // namespace roz
