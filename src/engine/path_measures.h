#pragma once
// The measures of a projected path's time points that need more than the
// scenario's own values scaled: per time point the population of every state
// by sex and of the whole population, the whole population's pyramid, and the
// old-age dependency ratio and median age of every state and of the whole
// population (the periods' measures: period_measures.h).
//
// Each is the value of the engine's own function (ComputePopulationTotals,
// MeasureAgeStructure) to the last bit, with the sums over states or age
// groups laid out so that independent sums advance side by side in the
// vector units instead of one after the other: each sum still adds the same
// terms in the same order.

#include <cstddef>
#include <span>
#include <vector>

#include "age_structure_measure.h"
#include "dimensions.h"
#include "simulation_layout.h"
#include "staggered_arrays.h"

namespace roz {

// The values of the time points of a path, many time points in one pass.
// Every state's rows of all the pass's time points are laid out side by
// side (group a of state s at time point j of the pass at a·S·span + s·span
// + j), so that the sums through the age groups of every state and time
// point run together; with one state that is what fills the vector lanes.
class TimePointMeasures {
  public:
    explicit TimePointMeasures(const Dimensions& d);

    // Time points first … T − 1 of `population` (laid out as
    // ProjectedPopulation, every cell present) into the layout's positions
    // of `values`, and their totals into the positions of those time points
    // of `totals` (laid out as PopulationTotals, TotalsCells() cells).
    void Measure(std::span<const double> population, int first, const PathLayout& layout,
                 std::span<double> values, std::span<double> totals);

  private:
    // `count` time points from `first`, count ≤ span_.
    void MeasurePass(const double* population, int first, int count, const PathLayout& layout, double* values,
                     double* totals);

    Dimensions d_;
    std::size_t span_;      // time points per pass, a multiple of kLaneBlock
    std::size_t lanes_;     // S·span_: the states' lanes
    std::size_t measured_;  // the lanes of the age structures: the whole population's after the states'
    AgeStructureMeasure ageStructure_;
    // The arrays of a pass, each beginning at another place in its page.
    StaggeredArrays<10> arrays_;
    double *males_ = nullptr, *females_ = nullptr;                   // A rows of lanes_
    double* persons_ = nullptr;                                      // A rows of measured_
    double *male_ = nullptr, *female_ = nullptr, *state_ = nullptr;  // the states' sums, lanes_ each
    double *sexes_ = nullptr, *whole_ = nullptr;              // the whole population's: 2·span_ and span_
    double *oldDependency_ = nullptr, *medianAge_ = nullptr;  // measured_ each
};

}  // namespace roz
