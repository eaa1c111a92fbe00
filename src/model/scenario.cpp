/*
 * Derives a scenario's dimensions from its header and sizes the parameter arrays to match. Dims
 * recomputes them on each call, so a changed header shows at once, but the arrays keep their old
 * sizes until SizeArraysToHeader runs.
 */
#include "scenario.h"

#include <cmath>

#include "numeric_helpers.h"

namespace roz {

// The span need not be a multiple of the group size: 2000 to 2025 with groups of 10 is 2.5 periods
// and gives 2.
int PeriodCountOf(int startYear, int endYear, int ageGroupSize) {
    if (ageGroupSize <= 0)
        return 0;
    // Halves to even, the rounding of every decimal-to-whole conversion.
    return RoundHalfEven(double(endYear - startYear) / ageGroupSize);
}

namespace {

const std::string& ItemOrEmpty(const std::vector<std::string>& items, int k) {
    // Static, because the reference returned must outlive this call.
    static const std::string empty;
    return k >= 0 && std::size_t(k) < items.size() ? items[std::size_t(k)] : empty;
}

}  // namespace

const std::string& StateName(const ScenarioHeader& header, int s) {
    return ItemOrEmpty(header.StateNames, s);
}

const std::string& AgeLabel(const ScenarioHeader& header, int a) {
    return ItemOrEmpty(header.AgeLabels, a);
}

Dimensions Scenario::Dims() const {
    Dimensions d;
    d.n = Header.AgeGroupSize;
    d.A = Header.AgeGroupCount;
    d.S = Header.StateCount;
    d.P = PeriodCountOf(Header.StartYear, Header.EndYear, Header.AgeGroupSize);
    return d;
}

// Fill in the header first; values already in these arrays are discarded, and StateColors is not
// touched.
void SizeArraysToHeader(Scenario& s) {
    const Dimensions d = s.Dims();
    s.FertilityRates.assign(d.FertilityCells(), 0.0);
    s.MortalityRates.assign(d.MortalityCells(), 0.0);
    s.MigrationValues.assign(d.MigrationCells(), 0.0);
    s.TransitionRates.assign(d.TransitionCells(), 0.0);
    s.StartingPopulation.assign(d.StartingPopulationCells(), 0.0);
}

}  // namespace roz
