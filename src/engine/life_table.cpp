#include "life_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "double_double.h"
#include "numeric_helpers.h"
#include "wide_vectors.h"

namespace roz {

namespace {

// Probability of dying within a group of n years from an annual central
// death rate m (its absolute value): n·m / (1 + (n/2)·m), at most 1. Every rate
// of 2/n or more gives 1; capping the rate far above that keeps n·m finite
// (and the loop free of branches) without changing any result.
ROZ_INLINE double ProbabilityOfDying(int n, double rate) {
    const double m = MinOf(std::fabs(rate), 1e300);
    return MinOf(1.0, n * m / (1.0 + (n / 2.0) * m));
}

// ComputeLifeTables computes its tables eight at a time, side by side: the
// fitted curve's powers and the survivorship of one table are chains of
// dependent operations, and running eight independent chains together keeps
// the processor's vector units busy instead of waiting on each result. Every
// table is computed exactly as it would be alone; the single-table entry
// points are the same routines with a batch of one (B = 1).
constexpr int kBatch = 8;

// The log form of the curve for one table, where the written powers leave
// the range of doubles. With long tables (one-year groups, A up to 101) a
// steep or tiny ratio overflows ρ^A, the level becomes 0 and the curve 0·∞.
// The powers cancel algebraically:
//   q_k = √(q_{A−2}·q_A) · ρ1^((k−A+2)/2) · ρ2^((k−A)/2),
// which is evaluated with logarithms, where nothing can overflow.
void ExtendCurveByLogarithms(int A, int cells, double* q, double qa, double qb, double qc, double qd) {
    const double logB = std::log(qb), logD = std::log(qd);
    const double logRho1 = logB - std::log(NonZero(qa));
    const double logRho2 = logD - std::log(NonZero(qc));
    const double logLevel = 0.5 * (logB + logD);
    for (int k = A; k <= cells; ++k) {
        const double logQ = logLevel + 0.5 * (k - (A - 2)) * logRho1 + 0.5 * (k - A) * logRho2;
        q[k - 1] = MinOf(1.0, std::exp(logQ));
    }
}

// Probabilities of dying of the groups A … cells (1-based) of `count` tables
// (at most B), whose groups 1 … A are filled: q[t] is table t.
template <int B>
ROZ_INLINE void ExtendCurves(int A, int cells, double* const* q, int count) {
    if (A < 1 || A > cells)
        return;
    // The four groups the curve is fitted on (1-based), A−3 … A. A table of
    // fewer than four groups reuses its first group for the missing ones.
    auto group = [](int g) { return std::max(1, g) - 1; };
    double qa[B], qb[B], qc[B], qd[B];
    for (int t = 0; t < B; ++t) {
        const bool used = t < count;  // unused lanes compute a flat curve of 1s
        qa[t] = used ? q[t][group(A - 3)] : 1.0;
        qb[t] = used ? q[t][group(A - 2)] : 1.0;
        qc[t] = used ? q[t][group(A - 1)] : 1.0;
        qd[t] = used ? q[t][group(A)] : 1.0;
    }

    // The curve q_k = √(c1·c2)·(√(ρ1·ρ2))^k with the growth ratios
    // ρ1 = q_{A−2}/q_{A−3}, ρ2 = q_A/q_{A−1} and the levels c1 = q_{A−2}/ρ1^(A−2),
    // c2 = q_A/ρ2^A, evaluated as written as long as every power stays within
    // the range of normal doubles. The powers are correctly rounded; the
    // successive powers of the growth follow one another in double-double.
    double rho1[B], rho2[B], growth[B], level[B];
    bool asWritten[B];
    double power1[B], power2[B], spare[B];
    for (int t = 0; t < B; ++t) {
        rho1[t] = qb[t] / NonZero(qa[t]);
        rho2[t] = qd[t] / NonZero(qc[t]);
        growth[t] = std::sqrt(rho1[t] * rho2[t]);
    }
    WholePowers<B>(rho1, A - 2, power1, spare);
    WholePowers<B>(rho2, A, power2, spare);
    for (int t = 0; t < B; ++t) {
        const double c1 = qb[t] / NonZero(power1[t]);
        const double c2 = qd[t] / NonZero(power2[t]);
        level[t] = std::sqrt(c1 * c2);
        asWritten[t] = std::isnormal(power1[t]) & std::isnormal(power2[t]) & std::isnormal(c1 * c2) &
                       std::isnormal(rho1[t] * rho2[t]);
    }
    double powerHi[B], powerLo[B];
    WholePowers<B>(growth, A, powerHi, powerLo);
    for (int k = A; k <= cells; ++k) {
        if (k > A)
            MultiplyLanes<B>(powerHi, powerLo, growth);
        for (int t = 0; t < count; ++t) {
            asWritten[t] = asWritten[t] && std::isnormal(powerHi[t]);
            q[t][k - 1] = MinOf(1.0, level[t] * powerHi[t]);
        }
    }

    for (int t = 0; t < count; ++t) {
        if (qb[t] == 0 || qd[t] == 0) {
            // No deaths in group A−2 or A: the fitted level is 0 and so is the curve.
            std::fill(q[t] + (A - 1), q[t] + cells, 0.0);
        } else if (!asWritten[t]) {
            ExtendCurveByLogarithms(A, cells, q[t], qa[t], qb[t], qc[t], qd[t]);
        }
    }
}

// The life tables of `count` schedules (at most B): rates[t] holds the A
// rates of table t, years[t] receives its E person-years and e0[t] its life
// expectancy at birth.
template <int B>
ROZ_INLINE void LifeTables(int n, int A, int E, const double* const* rates, double* const* years, double* e0,
                           int count) {
    if (E == 0) {
        std::fill_n(e0, count, 0.0);
        return;
    }
    if (n <= 0) {
        for (int t = 0; t < count; ++t)
            std::fill_n(years[t], E, 0.0);
        std::fill_n(e0, count, 0.0);
        return;
    }
    // q_k lives in the cell of L_k until L_k replaces it.
    double* const* q = years;

    // 1. Probabilities of dying of the given groups.
    for (int t = 0; t < count; ++t)
        for (int k = 1; k <= A; ++k)
            q[t][k - 1] = ProbabilityOfDying(n, rates[t][k - 1]);
    // 2. Extension to age 100, refitting group A as well. The probability of
    // the last group E is never used (nobody is carried beyond it and L_E is
    // a third of L_{E−1}), so the curve is evaluated up to group E − 1 only;
    // when E = A nothing of it is needed.
    if (A >= 1) {
        ExtendCurves<B>(A, E - 1, q, count);
    } else {
        for (int t = 0; t < count; ++t)
            std::fill_n(q[t], E, 0.0);
    }

    // 3.–5. and 7. Survival v_k, survivors l_k from a radix of 1,
    // person-years L_k, and their sum e0, added in the order of the groups.
    double survivors[B], sum[B];
    for (int t = 0; t < B; ++t) {
        survivors[t] = 1.0;  // l_k
        sum[t] = 0;
    }
    for (int k = 1; k < E; ++k) {
        for (int t = 0; t < count; ++t) {
            const double survival = MaxOf(0.0, 1.0 - q[t][k - 1]);
            const double next = survivors[t] * survival;  // l_{k+1}
            const double L = n * (survivors[t] + next) / 2;
            years[t][k - 1] = L;
            sum[t] += L;
            survivors[t] = next;
        }
    }
    for (int t = 0; t < count; ++t) {
        // The last group, up to age 100 and beyond: a third of the one before.
        if (E >= 2) {
            years[t][E - 1] = MinOf(n, years[t][E - 2] / 3);
        } else {
            const double next = survivors[t] * MaxOf(0.0, 1.0 - q[t][0]);
            years[t][0] = n * (survivors[t] + next) / 2;
        }
        e0[t] = sum[t] + years[t][E - 1];
    }
}

}  // namespace

void ExtendMortality(int A, std::span<double> q) {
    double* table = q.data();
    ExtendCurves<1>(A, static_cast<int>(q.size()), &table, 1);
}

double ScheduleLifeTable(int n, std::span<const double> rates, std::span<double> personYears) {
    const int E = static_cast<int>(personYears.size());
    const int A = std::min(static_cast<int>(rates.size()), E);
    const double* schedule = rates.data();
    double* years = personYears.data();
    double e0 = 0;
    LifeTables<1>(n, A, E, &schedule, &years, &e0, 1);
    return e0;
}

ROZ_WIDE_VECTORS
void ComputeLifeTables(const Dimensions& d, std::span<const double> mortality, std::span<double> personYears,
                       std::span<double> survivalRatios, std::span<double> lifeExpectancy) {
    if (d.S <= 0 || d.P <= 0 || d.A <= 0)
        return;
    const std::size_t A = std::size_t(d.A);
    const std::size_t E = std::size_t(d.E());
    // The tables that fit into every array.
    std::size_t tables = std::size_t(d.S) * d.P * 2;
    tables = std::min({tables, mortality.size() / A, personYears.size() / E, survivalRatios.size() / E,
                       lifeExpectancy.size()});
    for (std::size_t first = 0; first < tables; first += kBatch) {
        const int count = int(std::min<std::size_t>(kBatch, tables - first));
        const double* rates[kBatch];
        double* years[kBatch];
        for (int t = 0; t < count; ++t) {
            rates[t] = mortality.data() + (first + t) * A;
            years[t] = personYears.data() + (first + t) * E;
        }
        LifeTables<kBatch>(d.n, d.A, d.E(), rates, years, lifeExpectancy.data() + first, count);
        // 6. Survival ratios from one group to the next.
        for (int t = 0; t < count; ++t) {
            double* ratios = survivalRatios.data() + (first + t) * E;
            for (std::size_t k = 0; k + 1 < E; ++k)
                ratios[k] = years[t][k + 1] / NonZero(years[t][k]);
            ratios[E - 1] = 0;
        }
    }
}

}  // namespace roz
