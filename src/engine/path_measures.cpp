#include "path_measures.h"

#include <algorithm>
#include <cmath>

#include "finite_values.h"
#include "four_blocks.h"
#include "wide_vectors.h"

namespace roz {

namespace {

// The sum of the cells with every partial sum held within the range of
// doubles, as ComputePopulationTotals takes a sum whose plain form is not
// finite.
double CappedSum(const double* cells, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum = AddCapped(sum, cells[i]);
    return sum;
}

// Time points per pass: all of them, in whole blocks of lanes, unless the
// pass's rows would outgrow the second-level cache.
std::size_t PassSpan(const Dimensions& d) {
    constexpr std::size_t kBlock = AgeStructureMeasure::kLaneBlock;
    constexpr std::size_t kCells = 32768;  // 256 KiB of each sex's rows
    const std::size_t rowCells = std::size_t(std::max(d.S, 1)) * std::size_t(std::max(d.A, 1));
    const std::size_t largest = std::max(kBlock, kCells / rowCells / kBlock * kBlock);
    const std::size_t times = (std::size_t(std::max(d.T(), 1)) + kBlock - 1) / kBlock * kBlock;
    return std::min(largest, times);
}

// Each lane's total is its males' sum carried on through its females, the
// additions of ComputePopulationTotals in the same order; the persons of
// both sexes by group are taken on the way. The sums are rows over all the
// lanes, added to row by row: small blocks of sums held in local arrays
// would be spilled and read back before their stores had landed.
ROZ_INLINE void SumLanes(const double* __restrict males, const double* __restrict females, std::size_t groups,
                         std::size_t lanes, double* __restrict persons, std::size_t personsStride,
                         double* __restrict maleSum, double* __restrict femaleSum,
                         double* __restrict stateSum) {
    std::fill_n(maleSum, lanes, 0.0);
    std::fill_n(femaleSum, lanes, 0.0);
    for (std::size_t a = 0; a < groups; ++a) {
        const double* __restrict row = males + a * lanes;
        for (std::size_t l = 0; l < lanes; ++l)
            maleSum[l] += row[l];
    }
    std::copy_n(maleSum, lanes, stateSum);
    for (std::size_t a = 0; a < groups; ++a) {
        const double* __restrict row = females + a * lanes;
        const double* __restrict maleRow = males + a * lanes;
        double* __restrict both = persons + a * personsStride;
        for (std::size_t l = 0; l < lanes; ++l) {
            stateSum[l] += row[l];
            femaleSum[l] += row[l];
            both[l] = maleRow[l] + row[l];
        }
    }
}

// sum[j] = 0 + Σ_s rows[s·span + j] for j < count, over `states` rows in
// the order of the states (the whole population's sums by group, as
// ComputePopulationTotals and the pyramid add them). Four lanes at a time,
// the last four overlapping the ones before where count is no multiple of
// 4 (the same sums again), each block's sums in a register, begun with the
// first row.
ROZ_INLINE void AddStates(const double* __restrict rows, std::size_t states, std::size_t span,
                          std::size_t count, double* __restrict sum) {
    const std::size_t blocks = FourBlocks(count);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t j = FourBlockStart(b, count);
        double block[4];
        for (std::size_t l = 0; l < 4; ++l)
            block[l] = states > 0 ? 0.0 + rows[j + l] : 0.0;
        for (std::size_t s = 1; s < states; ++s)
            for (std::size_t l = 0; l < 4; ++l)
                block[l] += rows[s * span + j + l];
        for (std::size_t l = 0; l < 4; ++l)
            sum[j + l] = block[l];
    }
    for (std::size_t j = 0; j < count && blocks == 0; ++j) {
        double one = 0;
        for (std::size_t s = 0; s < states; ++s)
            one += rows[s * span + j];
        sum[j] = one;
    }
}

// The males and females of `count` time points from `first` (S states of A
// groups, laid out as ProjectedPopulation) group by group: time point j of
// state s in lane s·span + j. Four time points by four groups at a time.
ROZ_INLINE void LayOutSideBySide(const double* first, std::size_t count, std::size_t S, std::size_t A,
                                 std::size_t span, std::size_t lanes, double* __restrict males,
                                 double* __restrict females) {
    const std::size_t step = 2 * S * A;  // from one time point to the next
    const std::size_t timeBlocks = FourBlocks(count), groupBlocks = FourBlocks(A);
    for (std::size_t s = 0; s < S; ++s)
        for (std::size_t x = 0; x < 2; ++x) {
            const double* rows = first + (2 * s + x) * A;
            double* out = (x == 0 ? males : females) + s * span;
            if (timeBlocks == 0 || groupBlocks == 0) {
                for (std::size_t j = 0; j < count; ++j)
                    for (std::size_t a = 0; a < A; ++a)
                        out[a * lanes + j] = rows[j * step + a];
                continue;
            }
            for (std::size_t tj = 0; tj < timeBlocks; ++tj) {
                const std::size_t j = FourBlockStart(tj, count);
                for (std::size_t ta = 0; ta < groupBlocks; ++ta) {
                    const std::size_t a = FourBlockStart(ta, A);
                    Transpose4(rows + j * step + a, step, out + a * lanes + j, lanes);
                }
            }
        }
}

// `count` values from `from` to `to`, in blocks of 4 (the last one
// overlapping where count is no multiple of 4): the short rows of a pass
// would otherwise each be a call of memmove.
ROZ_INLINE void Put(double* __restrict to, const double* __restrict from, std::size_t count) {
    const std::size_t blocks = FourBlocks(count);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t j = FourBlockStart(b, count);
        for (std::size_t l = 0; l < 4; ++l)
            to[j + l] = from[j + l];
    }
    if (blocks == 0)
        for (std::size_t j = 0; j < count; ++j)
            to[j] = from[j];
}

}  // namespace

TimePointMeasures::TimePointMeasures(const Dimensions& d)
    : d_(d),
      span_(PassSpan(d)),
      lanes_(std::size_t(std::max(d.S, 0)) * span_),
      // With one state the whole population is that state: the same persons
      // in every group (0 + v, which differs from v only for −0, and the age
      // structures count −0 as 0), so its lanes would repeat the state's.
      measured_(d.S == 1 ? span_ : lanes_ + span_),
      ageStructure_(d.n, d.A) {
    const std::size_t a = std::size_t(std::max(d.A, 0));
    // Lanes beyond a pass's time points hold what an earlier pass left (or
    // 0) and are never written out.
    arrays_ = StaggeredArrays<10>({a * lanes_, a * lanes_, a * measured_, lanes_, lanes_, lanes_, 2 * span_,
                                   span_, measured_, measured_});
    double** arrays[] = {&males_, &females_, &persons_, &male_,          &female_,
                         &state_, &sexes_,   &whole_,   &oldDependency_, &medianAge_};
    for (std::size_t k = 0; k < std::size(arrays); ++k)
        *arrays[k] = arrays_[k];
}

void TimePointMeasures::Measure(std::span<const double> population, int first, const PathLayout& layout,
                                std::span<double> values, std::span<double> totals) {
    const int T = d_.T();
    for (int t = std::max(first, 0); t < T; t += int(span_))
        MeasurePass(population.data(), t, std::min(int(span_), T - t), layout, values.data(), totals.data());
}

ROZ_WIDE_VECTORS
void TimePointMeasures::MeasurePass(const double* population, int first, int count, const PathLayout& layout,
                                    double* values, double* totals) {
    const Dimensions& d = d_;
    const std::size_t S = std::size_t(std::max(d.S, 0)), A = std::size_t(std::max(d.A, 0));
    const std::size_t span = span_, lanes = lanes_, measured = measured_, times = std::size_t(count);

    // The states' rows side by side, their sums and persons by group.
    LayOutSideBySide(population + PopulationPosition(d, first, 0, 0, 0), times, S, A, span, lanes, males_,
                     females_);
    double* __restrict persons = persons_;
    const double* maleLanes = males_;
    const double* femaleLanes = females_;
    SumLanes(maleLanes, femaleLanes, A, lanes, persons, measured, male_, female_, state_);

    // The whole population's pyramid, straight into the values, and its
    // persons by group (in the lanes after the states').
    const bool ownLanes = measured > lanes;
    for (std::size_t a = 0; a < A; ++a) {
        if (S == 1) {
            // One state: its rows plus 0 (the sum begun at 0).
            for (int x = 0; x < 2; ++x) {
                const double* __restrict row = (x == 0 ? maleLanes : femaleLanes) + a * lanes;
                double* __restrict group = values + layout.Pyramid(x, int(a), first);
                for (std::size_t j = 0; j < times; ++j)
                    group[j] = 0.0 + row[j];
            }
            continue;
        }
        AddStates(maleLanes + a * lanes, S, span, times, values + layout.Pyramid(0, int(a), first));
        AddStates(femaleLanes + a * lanes, S, span, times, values + layout.Pyramid(1, int(a), first));
        if (ownLanes)
            AddStates(persons + a * measured, S, span, span, persons + a * measured + lanes);
    }

    // A sum that left the range of doubles is taken again capped, as
    // ComputePopulationTotals takes it.
    for (std::size_t s = 0; s < S; ++s)
        for (std::size_t j = 0; j < times; ++j) {
            const std::size_t lane = s * span + j;
            if (std::isfinite(state_[lane]) && std::isfinite(male_[lane]) && std::isfinite(female_[lane]))
                continue;
            const double* males = population + PopulationPosition(d, first + int(j), int(s), 0, 0);
            if (!std::isfinite(state_[lane]))
                state_[lane] = CappedSum(males, 2 * A);
            if (!std::isfinite(male_[lane]))
                male_[lane] = CappedSum(males, A);
            if (!std::isfinite(female_[lane]))
                female_[lane] = CappedSum(males + A, A);
        }
    ageStructure_.OldDependencyAndMedian(persons, measured, oldDependency_, medianAge_);

    // The whole population's totals: the states' added in order.
    double* __restrict sexes = sexes_;
    double* __restrict whole = whole_;
    std::fill_n(sexes, 2 * span, 0.0);
    std::fill_n(whole, span, 0.0);
    for (std::size_t s = 0; s < S; ++s) {
        const double* __restrict males = male_ + s * span;
        const double* __restrict females = female_ + s * span;
        const double* __restrict states = state_ + s * span;
        for (std::size_t j = 0; j < span; ++j) {
            sexes[j] += males[j];
            sexes[span + j] += females[j];
            whole[j] = AddCapped(whole[j], states[j]);
        }
    }

    const auto put = [&](double* to, const double* from) { Put(to, from, times); };
    for (std::size_t s = 0; s < S; ++s) {
        const int state = int(s);
        const std::size_t lane = s * span;
        put(values + layout.Population(state, 0, first), male_ + lane);
        put(values + layout.Population(state, 1, first), female_ + lane);
        put(values + layout.Population(state, kBothSexes, first), state_ + lane);
        put(totals + SexTotalPosition(d, first, state, 0), male_ + lane);
        put(totals + SexTotalPosition(d, first, state, 1), female_ + lane);
        for (std::size_t j = 0; j < times; ++j)
            totals[StateTotalPosition(d, first + int(j), state)] = state_[lane + j];
        put(values + layout.OldDependency(state, first), oldDependency_ + lane);
        put(values + layout.MedianAge(state, first), medianAge_ + lane);
    }
    for (int x = 0; x < 2; ++x)
        put(values + layout.Population(kWholePopulation, x, first), sexes + std::size_t(x) * span);
    put(values + layout.Population(kWholePopulation, kBothSexes, first), whole);
    put(totals + WholeTotalPosition(d, first), whole);
    const std::size_t wholeLane = ownLanes ? lanes : 0;
    put(values + layout.OldDependency(kWholePopulation, first), oldDependency_ + wholeLane);
    put(values + layout.MedianAge(kWholePopulation, first), medianAge_ + wholeLane);
}

}  // namespace roz
