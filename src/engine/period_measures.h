#pragma once
// The measures of a projected path's periods that need more than the
// scenario's own values scaled: the whole population's TFR and its life
// expectancies at birth (the time points' measures: path_measures.h).
//
// Each is the value of the engine's own function (TotalTFR,
// TotalLifeExpectancy) to the last bit, with independent sums side by side in
// the vector units: each sum still adds the same terms in the same order.

#include <cstddef>
#include <span>
#include <vector>

#include "dimensions.h"

namespace roz {

// Age groups low … high − 1.
struct GroupRange {
    std::size_t Low = 0, High = 0;
};

// The groups where some state has a fertility rate that is not 0 (NaN
// included) in some period, for an array of full size; {0, 0} where none has.
// Rates multiplied by finite factors keep it: 0 times a finite number is 0.
GroupRange FertileGroups(const Dimensions& d, const double* fertility);

class PeriodMeasures {
  public:
    explicit PeriodMeasures(const Dimensions& d);

    // TotalTFR of every period into tfr (P values), for fertility and
    // population arrays of full size, every rate outside `fertile` 0 (as
    // FertileGroups finds them, or wider): the same result for every finite
    // input. Within a period the age groups run side by side through the
    // states; the sums of the groups' quotients, one per period, run side
    // by side through the groups.
    void WholeTfr(const double* fertility, const double* population, GroupRange fertile, double* tfr);

    // TotalLifeExpectancy of every period and sex into e0 (at (p, x),
    // 2·p + x), from arrays of full size: the periods side by side.
    void WholeLifeExpectancies(std::span<const double> lifeExpectancy, std::span<const double> totals,
                               double* e0);

  private:
    Dimensions d_;
    std::size_t periods_;                     // P in whole blocks of lanes
    std::vector<double> byPeriod_;            // P rows of A: a period's births over women by group
    std::vector<double> quotients_;           // the same turned: A rows of periods_, the periods side by side
    std::vector<double> total_;               // periods_
    std::vector<double> weighted_, persons_;  // P each
};

}  // namespace roz
