#pragma once
// Small scenarios built in memory for the file tests.

#include "scenario.h"

namespace roz::test {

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
    h.AxisText = "0-4;5-9;10-14;15+;";
    h.StateNamesText = states == 1 ? "North;" : "North;South;";
    h.LegendColumns = 1;
    h.StoryText = "Test";
    s.StateColors = states == 1 ? std::vector<int32_t>{16777215} : std::vector<int32_t>{16777215, 255};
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
    fill(s.ProjectedPopulation, d.StartingPopulationCells(), 1000.25);
    s.ProjectedPopulation.resize(d.PopulationCells(), 0.0);
    s.LifeExpectancy.assign(d.LifeExpectancyCells(), 0.0);
    return s;
}

}  // namespace roz::test
