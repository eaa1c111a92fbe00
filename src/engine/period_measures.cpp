#include "period_measures.h"

#include <algorithm>
#include <cmath>

#include "finite_values.h"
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
    births_.assign(A, 0.0);
    total_.assign(periods_, 0.0);
    women_.assign(A, 0.0);
    weighted_.assign(P, 0.0);
    persons_.assign(P, 0.0);
}

ROZ_WIDE_VECTORS
void PeriodMeasures::WholeTfr(const double* fertility, const double* population, double* tfr) {
    const Dimensions& d = d_;
    const std::size_t A = std::size_t(std::max(d.A, 0)), lanes = periods_;
    double* __restrict sum = births_.data();
    double* __restrict count = women_.data();
    double* __restrict quotients = quotients_.data();
    // Only the groups where some state has fertility in some period: a
    // group without, of finite women (every projected population is
    // finite), has births of ±0 and a quotient of ±0, which leaves the sum
    // where it was (it starts at +0, so it is never −0).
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
    const std::size_t groups = high > low ? high - low : 0;
    // Per period each group's sums through the states, the groups side by
    // side (as rows, not blocks of sums in local arrays, which would be
    // spilled and read back before their stores had landed).
    for (int p = 0; p < d.P; ++p) {
        std::fill_n(sum, groups, 0.0);
        std::fill_n(count, groups, 0.0);
        for (int s = 0; s < d.S; ++s) {
            const double* __restrict f = fertility + FertilityPosition(d, s, p, 0) + low;
            const double* __restrict w = population + PopulationPosition(d, p, s, 1, 0) + low;
            for (std::size_t a = 0; a < groups; ++a) {
                sum[a] += f[a] * w[a];
                count[a] += w[a];
            }
        }
        for (std::size_t a = 0; a < groups; ++a)
            sum[a] = sum[a] / NonZero(count[a]);
        for (std::size_t a = 0; a < groups; ++a)
            quotients[a * lanes + std::size_t(p)] = sum[a];
    }
    // Each period's sum of its quotients in the order of the groups.
    double* __restrict total = total_.data();
    std::fill_n(total, lanes, 0.0);
    for (std::size_t a = 0; a < groups; ++a) {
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
