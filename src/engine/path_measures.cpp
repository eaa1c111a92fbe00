#include "path_measures.h"

#include <algorithm>
#include <cmath>

#include "finite_values.h"
#include "indicators.h"
#include "numeric_helpers.h"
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

std::size_t LanesOf(const Dimensions& d) {
    const std::size_t lanes = std::size_t(std::max(d.S, 0)) + 1;
    constexpr std::size_t kBlock = AgeStructureMeasure::kLaneBlock;
    return (lanes + kBlock - 1) / kBlock * kBlock;
}

// Each state's total is its males' sum carried on through its females, the
// additions of ComputePopulationTotals in the same order; the persons of
// both sexes by group are taken on the way.
ROZ_INLINE void SumLanes(const double* __restrict males, const double* __restrict females, std::size_t groups,
                         std::size_t stride, double* __restrict persons, double* __restrict maleSum,
                         double* __restrict femaleSum, double* __restrict stateSum) {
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
        double* __restrict both = persons + a * stride;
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

// The age groups whose sums over the states are taken together.
constexpr std::size_t kGroupBlock = 8;

// Groups first … first + kGroupBlock − 1 of the whole population and of the
// pyramid: the states' persons added in the order of the states, the sums
// kept in registers.
ROZ_INLINE void AddStates(const double* population, int S, std::size_t A, std::size_t first,
                          double* __restrict whole, double* __restrict pyramid) {
    double persons[kGroupBlock] = {}, male[kGroupBlock] = {}, female[kGroupBlock] = {};
    for (int s = 0; s < S; ++s) {
        const double* __restrict males = population + std::size_t(s) * 2 * A + first;
        const double* __restrict females = males + A;
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kGroupBlock; ++l) {
            persons[l] += males[l] + females[l];
            male[l] += males[l];
            female[l] += females[l];
        }
    }
#pragma GCC unroll 1
    for (std::size_t l = 0; l < kGroupBlock; ++l) {
        whole[first + l] = persons[l];
        pyramid[first + l] = male[l];
        pyramid[A + first + l] = female[l];
    }
}

// Rows of 4 states by 4 groups turned into rows of 4 groups by 4 states: the
// compiler writes each group's 4 states as one vector.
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

// The males and females of time point `first` (S states of A groups, laid
// out as ProjectedPopulation) group by group, state s in lane s.
ROZ_INLINE void LayOutSideBySide(const double* first, int S, std::size_t A, std::size_t lanes,
                                 double* __restrict males, double* __restrict females) {
    const std::size_t states = std::size_t(S), stride = 2 * A;
    std::size_t s = 0;
    for (; s + 4 <= states; s += 4) {
        const double* rows = first + s * stride;
        std::size_t a = 0;
        for (; a + 4 <= A; a += 4) {
            Transpose4(rows + a, stride, males + a * lanes + s, lanes);
            Transpose4(rows + A + a, stride, females + a * lanes + s, lanes);
        }
        for (; a < A; ++a)
            for (std::size_t i = 0; i < 4; ++i) {
                males[a * lanes + s + i] = rows[i * stride + a];
                females[a * lanes + s + i] = rows[i * stride + A + a];
            }
    }
    for (; s < states; ++s)
        for (std::size_t a = 0; a < A; ++a) {
            males[a * lanes + s] = first[s * stride + a];
            females[a * lanes + s] = first[s * stride + A + a];
        }
}

}  // namespace

TimePointMeasures::TimePointMeasures(const Dimensions& d)
    : d_(d), lanes_(LanesOf(d)), ageStructure_(d.n, d.A) {
    const std::size_t a = std::size_t(std::max(d.A, 0));
    // The lanes beyond the states' stay 0 in males_ and females_.
    males_.assign(a * lanes_, 0.0);
    females_.assign(a * lanes_, 0.0);
    persons_.assign(a * lanes_, 0.0);
    whole_.assign(a, 0.0);
    pyramid_.assign(2 * a, 0.0);
    for (auto* lane : {&male_, &female_, &state_, &oldDependency_, &medianAge_})
        lane->assign(lanes_, 0.0);
}

ROZ_WIDE_VECTORS
void TimePointMeasures::Measure(std::span<const double> population, int t, const PathLayout& layout,
                                std::span<double> values, std::span<double> totals) {
    const Dimensions& d = d_;
    const int S = d.S;
    const std::size_t A = std::size_t(d.A), lanes = lanes_;
    const double* first = population.data() + PopulationPosition(d, t, 0, 0, 0);

    // The whole population and its pyramid, the states added in order, and
    // the states' rows laid out side by side.
    double* __restrict whole = whole_.data();
    double* __restrict pyramid = pyramid_.data();
    std::size_t blocked = 0;
    for (; blocked + kGroupBlock <= A; blocked += kGroupBlock)
        AddStates(first, S, A, blocked, whole, pyramid);
    std::fill(whole + blocked, whole + A, 0.0);
    std::fill(pyramid + blocked, pyramid + A, 0.0);
    std::fill(pyramid + A + blocked, pyramid + 2 * A, 0.0);
    for (int s = 0; s < S; ++s) {
        const double* __restrict males = first + std::size_t(s) * 2 * A;
        const double* __restrict females = males + A;
        for (std::size_t a = blocked; a < A; ++a) {
            whole[a] += males[a] + females[a];
            pyramid[a] += males[a];
            pyramid[A + a] += females[a];
        }
    }
    LayOutSideBySide(first, S, A, lanes, males_.data(), females_.data());
    double* __restrict persons = persons_.data();
    const double* maleLanes = males_.data();
    const double* femaleLanes = females_.data();
    for (std::size_t block = 0; block < lanes; block += AgeStructureMeasure::kLaneBlock)
        SumLanes(maleLanes + block, femaleLanes + block, A, lanes, persons + block, male_.data() + block,
                 female_.data() + block, state_.data() + block);
    // The whole population's lane: its males and females are 0.
    for (std::size_t a = 0; a < A; ++a)
        persons[a * lanes + std::size_t(S)] = whole[a];
    for (int s = 0; s < S; ++s) {
        const double* males = first + std::size_t(s) * 2 * A;
        if (!std::isfinite(state_[std::size_t(s)]))
            state_[std::size_t(s)] = CappedSum(males, 2 * A);
        if (!std::isfinite(male_[std::size_t(s)]))
            male_[std::size_t(s)] = CappedSum(males, A);
        if (!std::isfinite(female_[std::size_t(s)]))
            female_[std::size_t(s)] = CappedSum(males + A, A);
    }
    ageStructure_.OldDependencyAndMedian(persons, lanes, oldDependency_.data(), medianAge_.data());

    double sexes[2] = {0, 0};
    double wholeTotal = 0;
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x) {
            const double total = x == 0 ? male_[std::size_t(s)] : female_[std::size_t(s)];
            values[layout.Population(s, x, t)] = total;
            totals[SexTotalPosition(d, t, s, x)] = total;
            sexes[x] += total;
        }
        const double state = state_[std::size_t(s)];
        values[layout.Population(s, kBothSexes, t)] = state;
        totals[StateTotalPosition(d, t, s)] = state;
        wholeTotal = AddCapped(wholeTotal, state);
        values[layout.OldDependency(s, t)] = oldDependency_[std::size_t(s)];
        values[layout.MedianAge(s, t)] = medianAge_[std::size_t(s)];
    }
    for (int x = 0; x < 2; ++x) {
        values[layout.Population(kWholePopulation, x, t)] = sexes[x];
        for (std::size_t a = 0; a < A; ++a)
            values[layout.Pyramid(x, int(a), t)] = pyramid[std::size_t(x) * A + a];
    }
    values[layout.Population(kWholePopulation, kBothSexes, t)] = wholeTotal;
    totals[WholeTotalPosition(d, t)] = wholeTotal;
    values[layout.OldDependency(kWholePopulation, t)] = oldDependency_[std::size_t(S)];
    values[layout.MedianAge(kWholePopulation, t)] = medianAge_[std::size_t(S)];
}

ROZ_WIDE_VECTORS
double WholeTfr(const Dimensions& d, const double* fertility, const double* population, int p,
                double* weighted, double* women) {
    const std::size_t A = std::size_t(std::max(d.A, 0));
    double* __restrict sum = weighted;
    double* __restrict count = women;
    std::size_t blocked = 0;
    for (; blocked + kGroupBlock <= A; blocked += kGroupBlock) {
        double births[kGroupBlock] = {}, mothers[kGroupBlock] = {};
        for (int s = 0; s < d.S; ++s) {
            const double* __restrict f = fertility + FertilityPosition(d, s, p, 0) + blocked;
            const double* __restrict w = population + PopulationPosition(d, p, s, 1, 0) + blocked;
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kGroupBlock; ++l) {
                births[l] += f[l] * w[l];
                mothers[l] += w[l];
            }
        }
#pragma GCC unroll 1
        for (std::size_t l = 0; l < kGroupBlock; ++l) {
            sum[blocked + l] = births[l];
            count[blocked + l] = mothers[l];
        }
    }
    std::fill(sum + blocked, sum + A, 0.0);
    std::fill(count + blocked, count + A, 0.0);
    for (int s = 0; s < d.S; ++s) {
        const double* __restrict f = fertility + FertilityPosition(d, s, p, 0);
        const double* __restrict w = population + PopulationPosition(d, p, s, 1, 0);
        for (std::size_t a = blocked; a < A; ++a) {
            sum[a] += f[a] * w[a];
            count[a] += w[a];
        }
    }
    // The quotients side by side, their sum in the order of the groups.
    for (std::size_t a = 0; a < A; ++a)
        sum[a] = sum[a] / NonZero(count[a]);
    double tfr = 0;
    for (std::size_t a = 0; a < A; ++a)
        tfr += sum[a];
    return CappedToFinite(d.n * tfr);
}

// Each period's sums run through the states in order, as in
// TotalLifeExpectancy with its weights unscaled (times 1); a period whose
// sums leave the range of doubles is left to TotalLifeExpectancy itself.
ROZ_WIDE_VECTORS
void WholeLifeExpectancies(const Dimensions& d, std::span<const double> lifeExpectancy,
                           std::span<const double> totals, double* weighted, double* persons, double* e0) {
    const std::size_t P = std::size_t(std::max(d.P, 0));
    double* __restrict sum = weighted;
    double* __restrict count = persons;
    for (int x = 0; x < 2; ++x) {
        std::fill_n(sum, P, 0.0);
        std::fill_n(count, P, 0.0);
        for (int s = 0; s < d.S; ++s) {
            const double* __restrict N = totals.data() + SexTotalPosition(d, 0, s, x);
            const double* __restrict years = lifeExpectancy.data() + LifeExpectancyPosition(d, s, 0, x);
            for (std::size_t p = 0; p < P; ++p) {
                const double n = CappedToFinite(N[p]);
                sum[p] += CappedToFinite(years[2 * p]) * n;
                count[p] += n;
            }
        }
        for (std::size_t p = 0; p < P; ++p) {
            const bool inRange = std::isfinite(sum[p]) && std::isfinite(count[p]);
            e0[2 * p + std::size_t(x)] = !inRange ? TotalLifeExpectancy(d, lifeExpectancy, totals, int(p), x)
                                         : count[p] == 0 ? 0.0
                                                         : CappedToFinite(sum[p] / count[p]);
        }
    }
}

}  // namespace roz
