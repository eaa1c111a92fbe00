#include "period_measures.h"

#include <algorithm>
#include <cmath>

#include "finite_values.h"
#include "four_blocks.h"
#include "indicators.h"
#include "numeric_helpers.h"
#include "wide_vectors.h"

namespace roz {

namespace {

// The periods, and within a period the age groups, whose sums are taken
// together.
constexpr std::size_t kBlock = 8;

}  // namespace

PeriodMeasures::PeriodMeasures(const Dimensions& d)
    : d_(d), periods_((std::size_t(std::max(d.P, 0)) + kBlock - 1) / kBlock * kBlock) {
    const std::size_t A = std::size_t(std::max(d.A, 0)), P = std::size_t(std::max(d.P, 0));
    // The lanes beyond the periods stay 0.
    quotients_.assign(A * periods_, 0.0);
    byPeriod_.assign(A * P, 0.0);
    total_.assign(periods_, 0.0);
    weighted_.assign(P, 0.0);
    persons_.assign(P, 0.0);
}

GroupRange FertileGroups(const Dimensions& d, const double* fertility) {
    const std::size_t A = std::size_t(std::max(d.A, 0));
    std::size_t low = A, high = 0;
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p) {
            const double* f = fertility + FertilityPosition(d, s, p, 0);
            for (std::size_t a = 0; a < low; ++a)
                if (f[a] != 0) {
                    low = a;
                    break;
                }
            for (std::size_t a = A; a > high; --a)
                if (f[a - 1] != 0) {
                    high = a;
                    break;
                }
        }
    return high > low ? GroupRange{low, high} : GroupRange{0, 0};
}

// Only the fertile groups: a group without fertility, of finite women
// (every projected population is finite), has births of ±0 and a quotient
// of ±0, which leaves the sum of the quotients where it was (it starts at
// +0, so it is never −0).
ROZ_WIDE_VECTORS
void PeriodMeasures::WholeTfr(const double* fertility, const double* population, GroupRange fertile,
                              double* tfr) {
    const Dimensions& d = d_;
    const std::size_t A = std::size_t(std::max(d.A, 0)), lanes = periods_;
    const std::size_t low = fertile.Low, groups = fertile.High - fertile.Low;
    double* __restrict quotients = quotients_.data();
    double* __restrict byPeriod = byPeriod_.data();
    for (int p = 0; p < d.P && d.S > 0; ++p) {
        // Eight groups at a time, their sums through the states in
        // registers (begun with the first state's terms, 0 + f·w and 0 + w);
        // the last block moved back to end within the groups.
        for (std::size_t start = 0; start < groups && A >= kBlock; start += kBlock) {
            const std::size_t first = std::min(low + start, A - kBlock);
            double births[kBlock], women[kBlock];
            const double* __restrict f0 = fertility + FertilityPosition(d, 0, p, int(first));
            const double* __restrict w0 = population + PopulationPosition(d, p, 0, 1, int(first));
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l) {
                births[l] = 0.0 + f0[l] * w0[l];
                women[l] = 0.0 + w0[l];
            }
            for (int s = 1; s < d.S; ++s) {
                const double* __restrict f = fertility + FertilityPosition(d, s, p, int(first));
                const double* __restrict w = population + PopulationPosition(d, p, s, 1, int(first));
#pragma GCC unroll 1
                for (std::size_t l = 0; l < kBlock; ++l) {
                    births[l] += f[l] * w[l];
                    women[l] += w[l];
                }
            }
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l)
                births[l] = births[l] / NonZero(women[l]);
                // The whole block into the period's row, by group (the groups
                // outside the fertile ones are not read).
#pragma GCC unroll 1
            for (std::size_t l = 0; l < kBlock; ++l)
                byPeriod[std::size_t(p) * A + first + l] = births[l];
        }
        if (A >= kBlock)
            continue;
        // Fewer groups than a block: one by one.
        for (std::size_t a = low; a < low + groups; ++a) {
            double births = 0, women = 0;
            for (int s = 0; s < d.S; ++s) {
                const double w = population[PopulationPosition(d, p, s, 1, int(a))];
                births += fertility[FertilityPosition(d, s, p, int(a))] * w;
                women += w;
            }
            byPeriod[std::size_t(p) * A + a] = births / NonZero(women);
        }
    }
    // The periods' rows turned into the groups' rows: four periods by four
    // groups at a time, the last blocks overlapping where there are no
    // multiples of four.
    const std::size_t P = std::size_t(std::max(d.P, 0));
    const std::size_t periodBlocks = FourBlocks(P), groupBlocks = FourBlocks(groups);
    if (periodBlocks > 0 && groupBlocks > 0 && d.S > 0) {
        for (std::size_t bp = 0; bp < periodBlocks; ++bp) {
            const std::size_t p = FourBlockStart(bp, P);
            for (std::size_t bg = 0; bg < groupBlocks; ++bg) {
                const std::size_t g = FourBlockStart(bg, groups);
                Transpose4(byPeriod + p * A + low + g, A, quotients + g * lanes + p, lanes);
            }
        }
    } else if (d.S > 0) {
        for (std::size_t p = 0; p < P; ++p)
            for (std::size_t g = 0; g < groups; ++g)
                quotients[g * lanes + p] = byPeriod[p * A + low + g];
    }
    // Each period's sum of its quotients in the order of the groups.
    double* __restrict total = total_.data();
    std::fill_n(total, lanes, 0.0);
    for (std::size_t a = 0; a < groups && d.S > 0; ++a) {
        const double* __restrict row = quotients + a * lanes;
        for (std::size_t p = 0; p < lanes; ++p)
            total[p] += row[p];
    }
    for (std::size_t p = 0; p < std::size_t(std::max(d.P, 0)); ++p)
        tfr[p] = CappedToFinite(d.n * total[p]);
}

// Each period's sums run through the states in order, as in
// TotalLifeExpectancy with its weights unscaled (times 1); a period whose
// sums leave the range of doubles is left to TotalLifeExpectancy itself.
ROZ_WIDE_VECTORS
void PeriodMeasures::WholeLifeExpectancies(std::span<const double> lifeExpectancy,
                                           std::span<const double> totals, double* e0) {
    const Dimensions& d = d_;
    const std::size_t P = std::size_t(std::max(d.P, 0));
    if (P == 0)
        return;  // no period: the arrays may be empty, with no cell to point at
    double* __restrict sum = weighted_.data();
    double* __restrict count = persons_.data();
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
