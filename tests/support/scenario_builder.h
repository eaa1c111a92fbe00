#pragma once
// Scenarios built in memory for the tests.

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "palette.h"
#include "scenario.h"

namespace roz::test {

// ----- For the file tests -----

// Two states North and South, 1990–2000, n = 5, four age groups; every cell
// holds a distinct value with up to seven decimals.
inline Scenario TwoStateScenario(int states = 2) {
    Scenario s;
    ScenarioHeader& h = s.Header;
    h.FileName = "test.roz";
    h.LargeHeader = "Population Projection of";
    h.SmallHeader = "Variant No X";
    h.StartYear = 1990;
    h.EndYear = 2000;
    h.AgeGroupCount = 4;
    h.AgeGroupSize = 5;
    h.StateCount = int16_t(states);
    h.AgeLabels = {"0-4", "5-9", "10-14", "15+"};
    h.StateNames =
        states == 1 ? std::vector<std::string>{"North"} : std::vector<std::string>{"North", "South"};
    h.LegendColumns = 1;
    h.StoryText = "Test";
    s.Header.StateColors = states == 1 ? std::vector<int32_t>{16777215} : std::vector<int32_t>{16777215, 255};
    const Dimensions d = s.Dims();
    auto fill = [](std::vector<double>& cells, std::size_t count, double scale) {
        cells.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            cells[i] = scale * double(i + 1) + 0.0000001 * double(i % 7);
    };
    fill(s.FertilityRates, d.FertilityCells(), 0.0123456);
    fill(s.MortalityRates, d.MortalityCells(), 0.0011);
    fill(s.MigrationValues, d.MigrationCells(), -12.5);
    fill(s.TransitionRates, d.TransitionCells(), 0.0003);
    fill(s.StartingPopulation, d.StartingPopulationCells(), 1000.25);
    return s;
}

// ----- For the engine tests: every array at its full size and 0 -----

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
        h.AgeLabels.push_back(a + 1 < A ? std::to_string(a * n) + "-" + std::to_string(a * n + n - 1)
                                        : std::to_string(a * n) + "+");
    for (int i = 0; i < S; ++i)
        h.StateNames.push_back("State" + std::to_string(i + 1));
    s.Header.StateColors.assign(std::size_t(S), 0);
    SizeArraysToHeader(s);
    return s;
}

inline bool AllFinite(std::span<const double> values) {
    for (const double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// ----- For the dialogs: a small current scenario whose every value tells its
// own position: two states, 1990–2000 in periods of 5 years (P = 2), 4 age
// groups -----

// The value stored at one cell: 1 + 1000·kind + 100·state + 10·period + age,
// with the sex (and for transitions the destination) in the fractions.
inline double CellValue(int kind, int s, int p, int x, int a, int d = 0) {
    return 1 + 1000.0 * kind + 100.0 * s + 10.0 * p + a + 0.1 * x + 0.01 * d;
}

inline Scenario PositionCodedScenario() {
    Scenario sc;
    ScenarioHeader& h = sc.Header;
    h.FileName = "/data/two.roz";
    h.LargeHeader = "Two regions";
    h.SmallHeader = "Base";
    h.AgeLabels = {"0-4", "5-9", "10-14", "15+"};
    h.StartYear = 1990;
    h.EndYear = 2000;
    h.AgeGroupSize = 5;
    h.AgeGroupCount = 4;
    h.StateCount = 2;
    h.StateNames = {"North", "South"};
    h.LegendColumns = 0;
    h.StoryText = "Line one\rLine two";
    h.PyramidExtent = 12000;
    sc.Header.StateColors = {MakeRgb(255, 0, 0), MakeRgb(0, 0, 255)};
    const Dimensions d = sc.Dims();
    sc.FertilityRates.resize(d.FertilityCells());
    sc.MortalityRates.resize(d.MortalityCells());
    sc.MigrationValues.resize(d.MigrationCells());
    sc.TransitionRates.resize(d.TransitionCells());
    sc.StartingPopulation.resize(d.StartingPopulationCells());
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x) {
                for (int a = 0; a < d.A; ++a) {
                    sc.FertilityRates[FertilityPosition(d, s, p, a)] = CellValue(0, s, p, 0, a);
                    sc.MortalityRates[MortalityPosition(d, s, p, x, a)] = CellValue(1, s, p, x, a);
                    sc.MigrationValues[MigrationPosition(d, s, p, x, a)] = CellValue(2, s, p, x, a);
                    for (int dst = 0; dst < d.S; ++dst)
                        sc.TransitionRates[TransitionPosition(d, p, s, dst, x, a)] =
                            CellValue(3, s, p, x, a, dst);
                }
            }
    for (int s = 0; s < d.S; ++s)
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < d.A; ++a)
                sc.StartingPopulation[PopulationPosition(d, 0, s, x, a)] = CellValue(4, s, 0, x, a);
    return sc;
}

}  // namespace roz::test
