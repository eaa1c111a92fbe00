#include "age_structure_measure.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "finite_values.h"
#include "wide_vectors.h"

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

namespace {

// CountedPersons as a select: positive and finite, or 0.
ROZ_INLINE double Counted(double v) {
    return v > 0 && v <= kLargestFinite ? v : 0.0;
}

ROZ_INLINE bool Finite(double v) {
    return std::fabs(v) <= kLargestFinite;
}

constexpr std::size_t kBlock = AgeStructureMeasure::kLaneBlock;

// Σ_a row a · share_a over the groups of the shares, per lane.
ROZ_INLINE void AddShares(const double* __restrict counted, std::size_t stride,
                          const std::vector<double>& shares, double* __restrict sum) {
    for (std::size_t a = 0; a < shares.size(); ++a) {
        const double* __restrict row = counted + a * stride;
        const double share = shares[a];
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kBlock; ++l)
            sum[l] += row[l] * share;
    }
}

}  // namespace

// The steps of operator() for a block of lanes at once: each lane's sums run
// through the groups in the same order, and the median's search, which stops
// at the first group that reaches half of the total, becomes a pass through
// every group that remembers, per lane, the group of the first hit and the
// sum before it; the interpolation follows once at the end. The loops over
// the lanes have no branches, so they vectorise (kept as loops: unrolled,
// GCC would no longer combine the lanes into vectors).
ROZ_WIDE_VECTORS
void AgeStructureMeasure::OldDependencyAndMedian(const double* persons, std::size_t lanes,
                                                 double* oldDependency, double* medianAge) {
    constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();
    const std::size_t groups = clean_.size();
    const bool dependency = below15_.Defined && below65_.Defined;
    const double n = double(n_);
    // Every cell cleaned once (CountedPersons), for the three passes below.
    countedLanes_.resize(groups * lanes);
    double* __restrict counted = countedLanes_.data();
    for (std::size_t i = 0; i < groups * lanes; ++i)
        counted[i] = Counted(persons[i]);
    for (std::size_t first = 0; first < lanes; first += kBlock) {
        const double* block = counted + first;
        double* __restrict old = oldDependency + first;
        double* __restrict median = medianAge + first;
        if (n_ < 1 || groups == 0) {
            for (std::size_t l = 0; l < kBlock; ++l)
                old[l] = median[l] = kUndefined;
            continue;
        }
        double total[kBlock] = {};
        for (std::size_t a = 0; a < groups; ++a) {
            const double* __restrict row = block + a * lanes;
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l)
                total[l] += row[l];
        }

        if (dependency) {
            double young[kBlock] = {}, belowOld[kBlock] = {};
            AddShares(block, lanes, below15_.Shares, young);
            AddShares(block, lanes, below65_.Shares, belowOld);
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l) {
                const double working = belowOld[l] - young[l];
                const double ratio = 100.0 * ((total[l] - belowOld[l]) / working);
                old[l] = working > 0 && Finite(ratio) ? ratio : kUndefined;
            }
        } else {
            for (std::size_t l = 0; l < kBlock; ++l)
                old[l] = kUndefined;
        }

        // A lane without persons, or whose total overflowed, finds no
        // group: its sum before the group is NaN, for which no comparison
        // holds.
        double half[kBlock], before[kBlock], group[kBlock], from[kBlock], in[kBlock];
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kBlock; ++l) {
            half[l] = total[l] / 2;
            before[l] = total[l] > 0 && Finite(total[l]) ? 0.0 : kUndefined;
            group[l] = -1;  // none yet
            from[l] = 0;
            in[l] = 1;
        }
        for (std::size_t a = 0; a + 1 < groups; ++a) {
            const double* __restrict row = block + a * lanes;
            const double index = double(a);
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l) {
                const double inGroup = row[l];
                const double below = before[l];
                const double sum = below + inGroup;
                const bool hit = group[l] < 0 && inGroup > 0 && sum >= half[l];
                group[l] = hit ? index : group[l];
                from[l] = hit ? below : from[l];
                in[l] = hit ? inGroup : in[l];
                before[l] = sum;
            }
            // Done when every lane has its group or can have none, looked
            // at every fourth group: the groups after a lane's hit change
            // nothing of its median, and the look costs more than a group.
            if (a % 4 != 3)
                continue;
            int searching = 0;
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l)
                searching |= int(group[l] < 0 && before[l] == before[l]);
            if (!searching)
                break;
        }
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kBlock; ++l) {
            const double age = group[l] * n + n * ((half[l] - from[l]) / in[l]);
            median[l] = group[l] >= 0 && Finite(age) ? age : kUndefined;
        }
    }
}

}  // namespace roz
