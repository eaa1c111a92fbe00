#include "age_structure_measure.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace roz {

AgeStructureMeasure::Limit AgeStructureMeasure::SharesBelow(int n, int groups, double age) {
    Limit limit;
    if (n < 1 || groups < 1)
        return limit;
    const double openStart = double(groups - 1) * n;
    if (age > openStart)
        return limit;
    limit.Defined = true;
    for (int a = 0; a + 1 < groups; ++a) {
        const double lower = double(a) * n;
        if (lower >= age)
            break;
        const double upper = lower + n;
        limit.Shares.push_back(upper <= age ? 1.0 : (age - lower) / n);
    }
    return limit;
}

AgeStructureMeasure::AgeStructureMeasure(int n, int groups)
    : n_(n),
      below15_(SharesBelow(n, groups, 15.0)),
      below65_(SharesBelow(n, groups, 65.0)),
      clean_(std::size_t(groups > 0 ? groups : 0)) {}

AgeStructure AgeStructureMeasure::operator()(std::span<const double> persons) {
    AgeStructure result;
    const std::size_t groups = clean_.size();
    if (n_ < 1 || groups == 0 || persons.size() != groups)
        return MeasureAgeStructure(n_, persons);

    double* clean = clean_.data();
    double total = 0;
    for (std::size_t a = 0; a < groups; ++a) {
        clean[a] = CountedPersons(persons[a]);
        total += clean[a];
    }

    if (below15_.Defined && below65_.Defined) {
        double young = 0, belowOld = 0;
        for (std::size_t a = 0; a < below15_.Shares.size(); ++a)
            young += clean[a] * below15_.Shares[a];
        for (std::size_t a = 0; a < below65_.Shares.size(); ++a)
            belowOld += clean[a] * below65_.Shares[a];
        const double working = belowOld - young;
        result.YoungDependency = DependencyRatio(young, working);
        result.OldDependency = DependencyRatio(total - belowOld, working);
    }

    // The median, interpolated in the first group that carries the cumulated
    // sum to half of the total; not in the open group.
    if (total > 0 && std::isfinite(total)) {
        const double half = total / 2;
        double before = 0;
        for (std::size_t a = 0; a + 1 < groups; ++a) {
            const double inGroup = clean[a];
            if (inGroup > 0 && before + inGroup >= half) {
                const double age = double(a) * n_ + n_ * ((half - before) / inGroup);
                if (std::isfinite(age))
                    result.MedianAge = age;
                break;
            }
            before += inGroup;
        }
    }
    return result;
}

}  // namespace roz
