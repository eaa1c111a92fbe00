/*
 * Takes the chart's bands from a finished simulation run instead of a quantile file. Population
 * goes through the run's sum over the chosen states, the other indicators through the stored bands
 * of a single state, and both end in SetBandsOfTimePoints, which adds the years.
 */
#include "set_chart_run_bands.h"

#include "scenario.h"

namespace roz {

std::vector<SetBand> SetBandsOfRun(const UncertaintyResult& run, const Scenario& scenario,
                                   const IndicatorTable& table, const SetChoice& choice) {
    const Dimensions& dims = run.Bands().Layout().Dims();
    // The counts of the table and the run must agree, because the run's bands are read below by
    // state and period numbers that belong to the scenario.
    if (dims.S != table.StateCount || dims.P != table.PeriodCount)
        return {};
    std::vector<int> states = SetStatesOf(scenario, choice);
    if (states.empty())
        return {};
    if (choice.Kind == Indicator::Population) {
        // PopulationOfStates is given an empty list for the whole population, not the marker.
        if (states.front() == kWholePopulation)
            states.clear();
        return SetBandsOfTimePoints(run.PopulationOfStates(states), table);
    }
    if (states.size() != 1)
        return {};
    const int state = states.front();
    const SimulationBands& bands = run.Bands();
    std::vector<ValueBand> values;
    bool periods = true;
    // Runs over the P + 1 time points; the period indicators skip the last, so 10 periods give 10
    // values.
    for (int i = 0; i <= dims.P; ++i) {
        switch (choice.Kind) {
            case Indicator::TotalFertility:
                if (i < dims.P)
                    values.push_back(bands.Tfr(state, i));
                break;
            case Indicator::LifeExpectancy:
                // Index 0 is males and 1 females, the default here as in the lines.
                if (i < dims.P)
                    values.push_back(bands.E0(state, choice.Sex == IndicatorSex::Male ? 0 : 1, i));
                break;
            case Indicator::MedianAge:
                periods = false;
                values.push_back(bands.MedianAge(state, i));
                break;
            case Indicator::OldDependency:
                periods = false;
                values.push_back(bands.OldDependency(state, i));
                break;
            case Indicator::Population:
            case Indicator::Births:
            case Indicator::Deaths:
            case Indicator::NetMigration:
            case Indicator::NetTransfers:
            case Indicator::StartRounding:
            case Indicator::CrudeBirthRate:
            case Indicator::CrudeDeathRate:
            case Indicator::GrowthRate:
            case Indicator::YoungDependency:
                return {};
        }
    }
    std::vector<SetBand> out = SetBandsOfTimePoints(values, table);
    // Period values stand at the middle of their period, as the lines do.
    if (periods)
        for (SetBand& band : out)
            band.Year += table.YearStep / 2.0;
    return out;
}

}  // namespace roz
