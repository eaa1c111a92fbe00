#pragma once
// The age structure of many populations of one shape, as MeasureAgeStructure
// gives it, for the random paths, which measure every state and the whole
// population at every time point of every path.
//
// The shares of the groups below 15 and below 65 depend on the shape alone,
// so they are found once; each measurement then cleans every group once and
// takes the total, the persons below 15 and 65 and the median from those
// values, with the same operations in the same order as MeasureAgeStructure:
// the results are the same to the last bit.

#include <cstddef>
#include <span>
#include <vector>

#include "age_structure.h"

namespace roz {

class AgeStructureMeasure {
  public:
    // Populations of `groups` age groups of n years.
    AgeStructureMeasure(int n, int groups);

    // MeasureAgeStructure(n, persons) for persons of the shape given.
    AgeStructure operator()(std::span<const double> persons);

    // The populations that OldDependencyAndMedian measures together.
    static constexpr std::size_t kLaneBlock = 8;

    // The old-age dependency ratio and the median age of `lanes` populations
    // side by side (a multiple of kLaneBlock), NaN where undefined: persons
    // holds group a of population l at a·lanes + l (groups·lanes cells),
    // oldDependency and medianAge receive `lanes` values each. Every
    // population gets the values of operator() to the last bit; the
    // populations run through the vector units together, which is several
    // times faster than one by one.
    void OldDependencyAndMedian(const double* persons, std::size_t lanes, double* oldDependency,
                                double* medianAge);

  private:
    struct Limit {
        bool Defined = false;        // the age does not lie beyond the start of the open group
        std::vector<double> Shares;  // of the groups that begin below the age, in order
    };
    static Limit SharesBelow(int n, int groups, double age);

    int n_;
    Limit below15_, below65_;
    std::vector<double> clean_;
    std::vector<double> countedLanes_;  // OldDependencyAndMedian's cleaned cells
};

}  // namespace roz
