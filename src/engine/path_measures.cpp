#include "path_measures.h"

#include <algorithm>
#include <cmath>

#include "finite_values.h"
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
// both sexes by group are taken on the way.
ROZ_INLINE void SumLanes(const double* __restrict males, const double* __restrict females, std::size_t groups,
                         std::size_t stride, double* __restrict persons, std::size_t personsStride,
                         double* __restrict maleSum, double* __restrict femaleSum,
                         double* __restrict stateSum) {
    constexpr std::size_t kBlock = AgeStructureMeasure::kLaneBlock;
    double male[kBlock] = {}, female[kBlock] = {}, state[kBlock];
    for (std::size_t a = 0; a < groups; ++a) {
        const double* __restrict row = males + a * stride;
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kBlock; ++l)
            male[l] += row[l];
    }
#pragma GCC unroll 1
    for (std::size_t l = 0; l < kBlock; ++l)
        state[l] = male[l];
    for (std::size_t a = 0; a < groups; ++a) {
        const double* __restrict row = females + a * stride;
        const double* __restrict maleRow = males + a * stride;
        double* __restrict both = persons + a * personsStride;
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kBlock; ++l) {
            state[l] += row[l];
            female[l] += row[l];
            both[l] = maleRow[l] + row[l];
        }
    }
#pragma GCC unroll 1
    for (std::size_t l = 0; l < kBlock; ++l) {
        maleSum[l] = male[l];
        femaleSum[l] = female[l];
        stateSum[l] = state[l];
    }
}

// Group `a` of the whole population and of its pyramid for a block of time
// points: the states' persons, males and females added in the order of the
// states (from 0, as ComputePopulationTotals and the pyramid add them).
ROZ_INLINE void AddStates(const double* __restrict males, const double* __restrict females,
                          const double* __restrict persons, std::size_t states, std::size_t span,
                          double* __restrict whole, double* __restrict maleGroup,
                          double* __restrict femaleGroup) {
    constexpr std::size_t kBlock = AgeStructureMeasure::kLaneBlock;
    double both[kBlock] = {}, male[kBlock] = {}, female[kBlock] = {};
    for (std::size_t s = 0; s < states; ++s) {
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kBlock; ++l) {
            both[l] += persons[s * span + l];
            male[l] += males[s * span + l];
            female[l] += females[s * span + l];
        }
    }
#pragma GCC unroll 1
    for (std::size_t l = 0; l < kBlock; ++l) {
        whole[l] = both[l];
        maleGroup[l] = male[l];
        femaleGroup[l] = female[l];
    }
}

// Rows of 4 by 4 columns turned into rows of 4 by 4: the compiler writes
// each of the 4 output rows as one vector.
ROZ_INLINE void Transpose4(const double* __restrict rows, std::size_t stride, double* __restrict out,
                           std::size_t lanes) {
    double block[4][4];
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            block[i][j] = rows[i * stride + j];
    for (std::size_t j = 0; j < 4; ++j)
        for (std::size_t i = 0; i < 4; ++i)
            out[j * lanes + i] = block[i][j];
}

// The males and females of `count` time points from `first` (S states of A
// groups, laid out as ProjectedPopulation) group by group: time point j of
// state s in lane s·span + j. Four time points by four groups at a time.
ROZ_INLINE void LayOutSideBySide(const double* first, std::size_t count, std::size_t S, std::size_t A,
                                 std::size_t span, std::size_t lanes, double* __restrict males,
                                 double* __restrict females) {
    const std::size_t step = 2 * S * A;  // from one time point to the next
    for (std::size_t s = 0; s < S; ++s)
        for (std::size_t x = 0; x < 2; ++x) {
            const double* rows = first + (2 * s + x) * A;
            double* out = (x == 0 ? males : females) + s * span;
            std::size_t j = 0;
            for (; j + 4 <= count; j += 4) {
                std::size_t a = 0;
                for (; a + 4 <= A; a += 4)
                    Transpose4(rows + j * step + a, step, out + a * lanes + j, lanes);
                for (; a < A; ++a)
                    for (std::size_t i = 0; i < 4; ++i)
                        out[a * lanes + j + i] = rows[(j + i) * step + a];
            }
            for (; j < count; ++j)
                for (std::size_t a = 0; a < A; ++a)
                    out[a * lanes + j] = rows[j * step + a];
        }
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
    males_.assign(a * lanes_, 0.0);
    females_.assign(a * lanes_, 0.0);
    persons_.assign(a * measured_, 0.0);
    pyramid_.assign(2 * a * span_, 0.0);
    for (auto* lane : {&male_, &female_, &state_})
        lane->assign(lanes_, 0.0);
    sexes_.assign(2 * span_, 0.0);
    whole_.assign(span_, 0.0);
    oldDependency_.assign(measured_, 0.0);
    medianAge_.assign(measured_, 0.0);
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
    constexpr std::size_t kBlock = AgeStructureMeasure::kLaneBlock;
    const Dimensions& d = d_;
    const std::size_t S = std::size_t(std::max(d.S, 0)), A = std::size_t(std::max(d.A, 0));
    const std::size_t span = span_, lanes = lanes_, measured = measured_, times = std::size_t(count);

    // The states' rows side by side, their sums and persons by group.
    LayOutSideBySide(population + PopulationPosition(d, first, 0, 0, 0), times, S, A, span, lanes,
                     males_.data(), females_.data());
    double* __restrict persons = persons_.data();
    const double* maleLanes = males_.data();
    const double* femaleLanes = females_.data();
    for (std::size_t block = 0; block < lanes; block += kBlock)
        SumLanes(maleLanes + block, femaleLanes + block, A, lanes, persons + block, measured,
                 male_.data() + block, female_.data() + block, state_.data() + block);

    // The whole population's persons (in the lanes after the states') and
    // pyramid, group by group.
    double* __restrict pyramid = pyramid_.data();
    const bool ownLanes = measured > lanes;
    for (std::size_t a = 0; a < A; ++a)
        for (std::size_t block = 0; block < span; block += kBlock) {
            double repeated[kBlock];  // with one state: its own lanes
            double* wholeRow = ownLanes ? persons + a * measured + lanes + block : repeated;
            AddStates(maleLanes + a * lanes + block, femaleLanes + a * lanes + block,
                      persons + a * measured + block, S, span, wholeRow, pyramid + a * span + block,
                      pyramid + (A + a) * span + block);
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
    ageStructure_.OldDependencyAndMedian(persons, measured, oldDependency_.data(), medianAge_.data());

    // The whole population's totals: the states' added in order.
    double* __restrict sexes = sexes_.data();
    double* __restrict whole = whole_.data();
    std::fill_n(sexes, 2 * span, 0.0);
    std::fill_n(whole, span, 0.0);
    for (std::size_t s = 0; s < S; ++s)
        for (std::size_t j = 0; j < span; ++j) {
            sexes[j] += male_[s * span + j];
            sexes[span + j] += female_[s * span + j];
            whole[j] = AddCapped(whole[j], state_[s * span + j]);
        }

    const auto put = [&](double* to, const double* from) { std::copy_n(from, times, to); };
    for (std::size_t s = 0; s < S; ++s) {
        const int state = int(s);
        const std::size_t lane = s * span;
        put(values + layout.Population(state, 0, first), male_.data() + lane);
        put(values + layout.Population(state, 1, first), female_.data() + lane);
        put(values + layout.Population(state, kBothSexes, first), state_.data() + lane);
        put(totals + SexTotalPosition(d, first, state, 0), male_.data() + lane);
        put(totals + SexTotalPosition(d, first, state, 1), female_.data() + lane);
        for (std::size_t j = 0; j < times; ++j)
            totals[StateTotalPosition(d, first + int(j), state)] = state_[lane + j];
        put(values + layout.OldDependency(state, first), oldDependency_.data() + lane);
        put(values + layout.MedianAge(state, first), medianAge_.data() + lane);
    }
    for (int x = 0; x < 2; ++x) {
        put(values + layout.Population(kWholePopulation, x, first), sexes + std::size_t(x) * span);
        for (std::size_t a = 0; a < A; ++a)
            put(values + layout.Pyramid(x, int(a), first), pyramid + (std::size_t(x) * A + a) * span);
    }
    put(values + layout.Population(kWholePopulation, kBothSexes, first), whole);
    put(totals + WholeTotalPosition(d, first), whole);
    const std::size_t wholeLane = ownLanes ? lanes : 0;
    put(values + layout.OldDependency(kWholePopulation, first), oldDependency_.data() + wholeLane);
    put(values + layout.MedianAge(kWholePopulation, first), medianAge_.data() + wholeLane);
}

}  // namespace roz
