#include "life_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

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
// the processor's vector units busy instead of waiting on each result. The
// tables of a batch are laid out group by group in a scratch array (group k
// of table t at (k − 1)·B + t), so that the eight lanes of every step lie
// side by side in memory and the steps become vector instructions over the
// whole batch. Every table is computed exactly as it would be alone; the
// single-table entry points are the same routines with a batch of one
// (B = 1), whose scratch is the table itself.
constexpr int kBatch = 8;

// std::isnormal as two comparisons, which vectorise (NaN fails both); 1 or
// 0, so that several are joined by & without a branch.
ROZ_INLINE int IsNormal(double v) {
    const double magnitude = std::fabs(v);
    return int(magnitude >= std::numeric_limits<double>::min()) &
           int(magnitude <= std::numeric_limits<double>::max());
}

// The log form of the curve for one table, where the written powers leave
// the range of doubles. With long tables (one-year groups, A up to 101) a
// steep or tiny ratio overflows ρ^A, the level becomes 0 and the curve 0·∞.
// The powers cancel algebraically:
//   q_k = √(q_{A−2}·q_A) · ρ1^((k−A+2)/2) · ρ2^((k−A)/2),
// which is evaluated with logarithms, where nothing can overflow. Group k of
// the table is q[(k − 1)·stride].
void ExtendCurveByLogarithms(int A, int cells, double* q, std::size_t stride, double qa, double qb, double qc,
                             double qd) {
    const double logB = std::log(qb), logD = std::log(qd);
    const double logRho1 = logB - std::log(NonZero(qa));
    const double logRho2 = logD - std::log(NonZero(qc));
    const double logLevel = 0.5 * (logB + logD);
    for (int k = A; k <= cells; ++k) {
        const double logQ = logLevel + 0.5 * (k - (A - 2)) * logRho1 + 0.5 * (k - A) * logRho2;
        q[std::size_t(k - 1) * stride] = MinOf(1.0, std::exp(logQ));
    }
}

// Probabilities of dying of the groups A … cells (1-based) of the B tables of
// a batch laid out group by group (group k of table t at q[(k − 1)·B + t]),
// whose groups 1 … A are filled; the first `count` tables are used, the
// others are computed along and ignored.
template <int B>
ROZ_INLINE void ExtendCurves(int A, int cells, double* q, int count) {
    if (A < 1 || A > cells)
        return;
    // The four groups the curve is fitted on (1-based), A−3 … A. A table of
    // fewer than four groups reuses its first group for the missing ones.
    auto group = [](int g) { return std::size_t(std::max(1, g) - 1) * B; };
    double qa[B], qb[B], qc[B], qd[B];
    for (int t = 0; t < B; ++t) {
        const bool used = t < count;  // unused lanes compute a flat curve of 1s
        qa[t] = used ? q[group(A - 3) + t] : 1.0;
        qb[t] = used ? q[group(A - 2) + t] : 1.0;
        qc[t] = used ? q[group(A - 1) + t] : 1.0;
        qd[t] = used ? q[group(A) + t] : 1.0;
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
        asWritten[t] = (IsNormal(power1[t]) & IsNormal(power2[t]) & IsNormal(c1 * c2) &
                        IsNormal(rho1[t] * rho2[t])) != 0;
    }
    double powerHi[B], powerLo[B];
    WholePowers<B>(growth, A, powerHi, powerLo);
    for (int k = A; k <= cells; ++k) {
        if (k > A)
            MultiplyLanes<B>(powerHi, powerLo, growth);
        double* row = q + std::size_t(k - 1) * B;
#pragma GCC unroll 1
        for (int t = 0; t < B; ++t) {
            asWritten[t] = (int(asWritten[t]) & IsNormal(powerHi[t])) != 0;
            row[t] = MinOf(1.0, level[t] * powerHi[t]);
        }
    }

    for (int t = 0; t < count; ++t) {
        if (qb[t] == 0 || qd[t] == 0) {
            // No deaths in group A−2 or A: the fitted level is 0 and so is the curve.
            for (int k = A; k <= cells; ++k)
                q[std::size_t(k - 1) * B + t] = 0.0;
        } else if (!asWritten[t]) {
            ExtendCurveByLogarithms(A, cells, q + t, B, qa[t], qb[t], qc[t], qd[t]);
        }
    }
}

// One group of the survivorship of B lanes: q_k in row becomes L_k, the
// survivors l_k become l_{k+1} and L_k is added to the sums. The loop over
// the lanes is kept a loop (GCC would otherwise unroll it into B scalar
// chains before it vectorises), so that it becomes B/4 vector steps.
template <int B>
ROZ_INLINE void SurvivalStep(double n, double* __restrict row, double* __restrict survivors,
                             double* __restrict sum) {
#pragma GCC unroll 1
    for (int t = 0; t < B; ++t) {
        const double survival = MaxOf(0.0, 1.0 - row[t]);
        const double next = survivors[t] * survival;  // l_{k+1}
        const double years = n * (survivors[t] + next) / 2;
        row[t] = years;
        sum[t] += years;
        survivors[t] = next;
    }
}

// The probabilities of dying of the given groups 1 … A of a batch, group by
// group (unused lanes: rates of 0): the rates are laid out so first, then
// turned into probabilities over all lanes at once.
template <int B>
ROZ_INLINE void LanesOfProbabilities(int n, int A, const double* const* rates, double* q, int count) {
    for (int t = 0; t < count; ++t) {
        const double* schedule = rates[t];
        for (int k = 1; k <= A; ++k)
            q[std::size_t(k - 1) * B + t] = schedule[k - 1];
    }
    for (int t = count; t < B; ++t)
        for (int k = 1; k <= A; ++k)
            q[std::size_t(k - 1) * B + t] = 0.0;
    const std::size_t given = std::size_t(std::max(A, 0)) * B;
    for (std::size_t i = 0; i < given; ++i)
        q[i] = ProbabilityOfDying(n, q[i]);
}

// The life tables of `count` schedules (at most B): rates[t] holds the A
// rates of table t; the E person-years of the B tables of the batch are laid
// out group by group in L (group k of table t at L[(k − 1)·B + t], E·B
// cells), and e0[t] receives the life expectancy at birth of table t < count.
template <int B>
ROZ_INLINE void LifeTables(int n, int A, int E, const double* const* rates, double* L, double* e0,
                           int count) {
    if (E == 0) {
        std::fill_n(e0, count, 0.0);
        return;
    }
    const std::size_t cells = std::size_t(E) * B;
    if (n <= 0) {
        std::fill_n(L, cells, 0.0);
        std::fill_n(e0, count, 0.0);
        return;
    }
    // q_k lives in the cell of L_k until L_k replaces it.
    double* q = L;

    // 1. Probabilities of dying of the given groups.
    if constexpr (B == 1) {
        for (int k = 1; k <= A; ++k)
            q[k - 1] = ProbabilityOfDying(n, rates[0][k - 1]);
    } else {
        LanesOfProbabilities<B>(n, A, rates, q, count);
    }
    // 2. Extension to age 100, refitting group A as well. The probability of
    // the last group E is never used (nobody is carried beyond it and L_E is
    // a third of L_{E−1}), so the curve is evaluated up to group E − 1 only;
    // when E = A nothing of it is needed.
    if (A >= 1)
        ExtendCurves<B>(A, E - 1, q, count);
    else
        std::fill_n(q, cells, 0.0);

    // 3.–5. and 7. Survival v_k, survivors l_k from a radix of 1,
    // person-years L_k, and their sum e0, added in the order of the groups.
    // The running survivors and sums of the lanes are kept in memory beside
    // each other, a vector each, rather than as B separate values.
    alignas(64) double survivors[B], sum[B];
    for (int t = 0; t < B; ++t) {
        survivors[t] = 1.0;  // l_k
        sum[t] = 0;
    }
    for (int k = 1; k < E; ++k)
        SurvivalStep<B>(double(n), L + std::size_t(k - 1) * B, survivors, sum);
    // The last group, up to age 100 and beyond: a third of the one before.
    double* last = L + std::size_t(E - 1) * B;
    for (int t = 0; t < B; ++t) {
        if (E >= 2) {
            last[t] = MinOf(n, last[t - B] / 3);
        } else {
            const double next = survivors[t] * MaxOf(0.0, 1.0 - last[t]);
            last[t] = n * (survivors[t] + next) / 2;
        }
    }
    for (int t = 0; t < count; ++t)
        e0[t] = sum[t] + last[t];
}

// Whether table t (laid out as LifeExpectancy, over `periods` periods) has
// the A rates of the same state and sex in the period before, bit for bit.
ROZ_INLINE bool RepeatsPeriodBefore(const double* mortality, std::size_t A, std::size_t periods,
                                    std::size_t t) {
    return (t / 2) % periods != 0 &&
           std::memcmp(mortality + t * A, mortality + (t - 2) * A, A * sizeof(double)) == 0;
}

// The tables batch[0 … count−1] of ComputeLifeTables side by side, L being
// the batch's scratch, into their places.
ROZ_INLINE void TablesOfBatch(const Dimensions& d, const double* mortality, const std::size_t* batch,
                              int count, double* L, double* personYears, double* survivalRatios,
                              double* lifeExpectancy) {
    const std::size_t A = std::size_t(d.A), E = std::size_t(d.E());
    const double* rates[kBatch];
    double e0[kBatch];
    for (int t = 0; t < count; ++t)
        rates[t] = mortality + batch[t] * A;
    LifeTables<kBatch>(d.n, d.A, d.E(), rates, L, e0, count);
    for (int t = 0; t < count; ++t) {
        lifeExpectancy[batch[t]] = e0[t];
        double* years = personYears + batch[t] * E;
        for (std::size_t k = 0; k < E; ++k)
            years[k] = L[k * kBatch + t];
        // 6. Survival ratios from one group to the next.
        double* ratios = survivalRatios + batch[t] * E;
        for (std::size_t k = 0; k + 1 < E; ++k)
            ratios[k] = years[k + 1] / NonZero(years[k]);
        ratios[E - 1] = 0;
    }
}

}  // namespace

void ExtendMortality(int A, std::span<double> q) {
    ExtendCurves<1>(A, static_cast<int>(q.size()), q.data(), 1);
}

double ScheduleLifeTable(int n, std::span<const double> rates, std::span<double> personYears) {
    const int E = static_cast<int>(personYears.size());
    const int A = std::min(static_cast<int>(rates.size()), E);
    const double* schedule = rates.data();
    double e0 = 0;
    LifeTables<1>(n, A, E, &schedule, personYears.data(), &e0, 1);
    return e0;
}

void ComputeLifeTables(const Dimensions& d, std::span<const double> mortality, std::span<double> personYears,
                       std::span<double> survivalRatios, std::span<double> lifeExpectancy) {
    ComputeLifeTables(d, mortality, personYears, survivalRatios, lifeExpectancy, {});
}

ROZ_WIDE_VECTORS
void ComputeLifeTables(const Dimensions& d, std::span<const double> mortality, std::span<double> personYears,
                       std::span<double> survivalRatios, std::span<double> lifeExpectancy,
                       std::span<std::size_t> sources) {
    if (d.S <= 0 || d.P <= 0 || d.A <= 0)
        return;
    // Every table its own source, unless it repeats (below).
    for (std::size_t t = 0; t < sources.size(); ++t)
        sources[t] = t;
    const std::size_t A = std::size_t(d.A);
    const std::size_t E = std::size_t(d.E());
    // The tables that fit into every array.
    std::size_t tables = std::size_t(d.S) * d.P * 2;
    tables = std::min({tables, mortality.size() / A, personYears.size() / E, survivalRatios.size() / E,
                       lifeExpectancy.size()});
    // The batch's person-years, group by group; on the stack for the usual
    // lengths of table.
    constexpr std::size_t kLocalCells = 128 * kBatch;
    double local[kLocalCells];
    std::vector<double> heap;
    double* L = local;
    if (E * kBatch > kLocalCells) {
        heap.resize(E * kBatch);
        L = heap.data();
    }
    // A table whose schedule is that of the same state and sex in the period
    // before, bit for bit, is that table again (equal bits give equal tables,
    // each table being computed as it would be alone): it is copied after the
    // others are computed. Scenarios often hold their rates of one year for
    // the rest of the run, or keep mortality constant.
    const std::size_t periods = std::size_t(d.P);
    std::size_t batch[kBatch];
    int count = 0;
    bool anyRepeat = false;
    // With sources, a repeat names its first table instead, as soon as it
    // is found (the tables come in order, so the table before has its
    // source already).
    const bool named = sources.size() >= tables;
    for (std::size_t t = 0; t < tables; ++t) {
        if (RepeatsPeriodBefore(mortality.data(), A, periods, t)) {
            anyRepeat = true;
            if (named)
                sources[t] = sources[t - 2];
            continue;
        }
        batch[count++] = t;
        if (count == kBatch) {
            TablesOfBatch(d, mortality.data(), batch, count, L, personYears.data(), survivalRatios.data(),
                          lifeExpectancy.data());
            count = 0;
        }
    }
    if (count > 0)
        TablesOfBatch(d, mortality.data(), batch, count, L, personYears.data(), survivalRatios.data(),
                      lifeExpectancy.data());
    // The repeats in order, so that a run of equal schedules copies its first.
    for (std::size_t t = 2; anyRepeat && t < tables; ++t) {
        if (named) {
            if (sources[t] != t)
                lifeExpectancy[t] = lifeExpectancy[t - 2];
            continue;
        }
        if (!RepeatsPeriodBefore(mortality.data(), A, periods, t))
            continue;
        std::copy_n(personYears.data() + (t - 2) * E, E, personYears.data() + t * E);
        std::copy_n(survivalRatios.data() + (t - 2) * E, E, survivalRatios.data() + t * E);
        lifeExpectancy[t] = lifeExpectancy[t - 2];
    }
}

}  // namespace roz
