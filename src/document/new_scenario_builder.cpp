/*
 * Rewrites a scenario in place, so the order of the steps matters. The old dimensions are saved
 * first, then the header is overwritten, and the new dimensions are read from it. The old arrays
 * are moved out and zero-filled ones take their place. In copy mode the overlap is then copied
 * cell by cell, with each source position computed from the old dimensions and each target
 * position from the new ones.
 */
#include "new_scenario_builder.h"

#include <algorithm>
#include <utility>

namespace roz {

namespace {

// Copies one value when both positions exist; a damaged old array (too short
// for its header) simply leaves zeros.
void CopyCell(const std::vector<double>& from, std::size_t fromPos, std::vector<double>& to,
              std::size_t toPos) {
    if (fromPos < from.size() && toPos < to.size())
        to[toPos] = from[fromPos];
}

}  // namespace

void BuildNewScenario(const NewScenarioEntries& entries, bool copyMode, Scenario& scenario) {
    // The old dimensions, taken before the header is rewritten.
    Dimensions old = scenario.Dims();
    // An age group size below 1 is raised to 1 before the periods are counted with it.
    old.P = PeriodCountOf(scenario.Header.StartYear, scenario.Header.EndYear,
                          std::max<int>(1, scenario.Header.AgeGroupSize));

    ScenarioHeader& h = scenario.Header;
    h.FileName = kUntitledFileName;
    h.LargeHeader = entries.LargeHeader;
    h.SmallHeader = entries.SmallHeader;
    h.AgeLabels = entries.AgeLabels;
    // Missing labels become empty and surplus ones are cut. The max keeps a negative count from
    // turning into a huge unsigned size.
    h.AgeLabels.resize(std::max(0, int(entries.AgeGroupCount)));
    h.StartYear = entries.StartYear;
    h.EndYear = entries.EndYear;
    h.StateCount = entries.StateCount;
    h.AgeGroupSize = entries.AgeGroupSize;
    h.AgeGroupCount = entries.AgeGroupCount;
    h.StateNames = entries.StateNames;
    h.StateNames.resize(std::max(0, int(entries.StateCount)));
    h.LegendColumns = std::max<int16_t>(1, h.LegendColumns);
    // Copy mode keeps the current story and pyramid extent.
    if (!copyMode) {
        h.StoryText.assign(1, '?');  // (assign: GCC 12 warns falsely on = "?")
        h.PyramidExtent = 0;
    }
    scenario.Header.StateColors = entries.StateColors;
    scenario.Header.StateColors.resize(std::max(0, int(entries.StateCount)), 0xFFFFFF);

    const Dimensions d = scenario.Dims();
    // The old arrays become the temporaries the values are copied from.
    const std::vector<double> oldFertility = std::exchange(scenario.FertilityRates, {});
    const std::vector<double> oldMortality = std::exchange(scenario.MortalityRates, {});
    const std::vector<double> oldMigration = std::exchange(scenario.MigrationValues, {});
    const std::vector<double> oldPopulation = std::exchange(scenario.StartingPopulation, {});
    std::vector<double> oldTransitions;

    scenario.FertilityRates.assign(d.FertilityCells(), 0.0);
    scenario.MortalityRates.assign(d.MortalityCells(), 0.0);
    scenario.MigrationValues.assign(d.MigrationCells(), 0.0);
    // With one new state oldTransitions stays empty, and the copy below skips the transitions.
    if (d.S > 1) {
        oldTransitions = std::exchange(scenario.TransitionRates, {});
        scenario.TransitionRates.assign(d.TransitionCells(), 0.0);
    }
    scenario.StartingPopulation.assign(d.StartingPopulationCells(), 0.0);

    // Without an old period the starting population is not copied either.
    if (!copyMode || old.P <= 0)
        return;
    // Going from 4 states, 7 periods and 16 age groups to 2, 9 and 18 copies 2, 7 and 16. The last
    // two old states are lost, and the new periods and age groups start at zero.
    const int states = std::min(old.S, d.S);
    const int periods = std::min(old.P, d.P);
    const int ages = std::min(old.A, d.A);
    // The rates of old period `from` into new period `to`.
    auto copyRates = [&](int from, int to) {
        for (int s = 0; s < states; ++s) {
            for (int a = 0; a < ages; ++a)
                CopyCell(oldFertility, FertilityPosition(old, s, from, a), scenario.FertilityRates,
                         FertilityPosition(d, s, to, a));
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < ages; ++a) {
                    CopyCell(oldMortality, MortalityPosition(old, s, from, x, a), scenario.MortalityRates,
                             MortalityPosition(d, s, to, x, a));
                    CopyCell(oldMigration, MigrationPosition(old, s, from, x, a), scenario.MigrationValues,
                             MigrationPosition(d, s, to, x, a));
                }
        }
        // Both sides need more than one state: going from one state to three leaves the new
        // transitions at zero.
        if (old.S > 1 && d.S > 1)
            for (int o = 0; o < states; ++o)
                for (int dst = 0; dst < states; ++dst)
                    for (int x = 0; x < 2; ++x)
                        for (int a = 0; a < ages; ++a)
                            CopyCell(oldTransitions, TransitionPosition(old, from, o, dst, x, a),
                                     scenario.TransitionRates, TransitionPosition(d, to, o, dst, x, a));
    };
    for (int p = 0; p < periods; ++p)
        copyRates(p, p);
    // With 7 old and 9 new periods, old period 6 is copied into 7 and 8. The loop is empty when no
    // periods are added.
    if (entries.ContinueLastPeriod)
        for (int p = old.P; p < d.P; ++p)
            copyRates(old.P - 1, p);
    // Time point 0 on both sides, because this array holds the starting population alone.
    for (int s = 0; s < states; ++s)
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < ages; ++a)
                CopyCell(oldPopulation, PopulationPosition(old, 0, s, x, a), scenario.StartingPopulation,
                         PopulationPosition(d, 0, s, x, a));
}

}  // namespace roz
