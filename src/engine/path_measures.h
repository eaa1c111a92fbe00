#pragma once
// The measures of a projected path that need more than the scenario's own
// values scaled: per time point the population of every state by sex and of
// the whole population, the whole population's pyramid, and the old-age
// dependency ratio and median age of every state and of the whole
// population; per period the whole population's TFR and life expectancies.
//
// Each is the value of the engine's own function (ComputePopulationTotals,
// MeasureAgeStructure, TotalTFR, TotalLifeExpectancy) to the last bit, with
// the sums over states or age groups laid out so that independent sums
// advance side by side in the vector units instead of one after the other:
// each sum still adds the same terms in the same order.

#include <cstddef>
#include <span>
#include <vector>

#include "age_structure_measure.h"
#include "dimensions.h"
#include "simulation_layout.h"

namespace roz {

// The values of one time point. The states' rows are laid out side by side
// (group a of state s at a·lanes + s, the whole population in lane S), so
// that each state's sums through the age groups run together.
class TimePointMeasures {
  public:
    explicit TimePointMeasures(const Dimensions& d);

    // Time point t of `population` (laid out as ProjectedPopulation, every
    // cell present) into the layout's positions of `values`, and its totals
    // into the positions of time point t of `totals` (laid out as
    // PopulationTotals, TotalsCells() cells).
    void Measure(std::span<const double> population, int t, const PathLayout& layout,
                 std::span<double> values, std::span<double> totals);

  private:
    Dimensions d_;
    std::size_t lanes_;  // S + 1, rounded up to whole blocks of lanes
    AgeStructureMeasure ageStructure_;
    std::vector<double> males_, females_, persons_;  // A·lanes each, group by group
    std::vector<double> whole_, pyramid_;            // A and 2·A
    std::vector<double> male_, female_, state_;      // the lanes' sums
    std::vector<double> oldDependency_, medianAge_;  // by lane
};

// TotalTFR of period p for fertility and population arrays of full size,
// with the age groups side by side (one pass over the states) instead of one
// after the other: the same result for every finite input. `weighted` and
// `women` have A cells.
double WholeTfr(const Dimensions& d, const double* fertility, const double* population, int p,
                double* weighted, double* women);

// TotalLifeExpectancy of every period and sex into e0 (at (p, x), 2·p + x),
// from arrays of full size: the periods side by side. `weighted` and
// `persons` have P cells.
void WholeLifeExpectancies(const Dimensions& d, std::span<const double> lifeExpectancy,
                           std::span<const double> totals, double* weighted, double* persons, double* e0);

}  // namespace roz
