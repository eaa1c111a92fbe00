#include "life_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "double_double.h"
#include "text_values.h"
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

// The routines behind ExtendMortality and ScheduleLifeTable, inlined into
// ComputeLifeTables so that its wide build covers them too.
ROZ_INLINE void ExtendCurve(int A, std::span<double> q) {
    const int E = static_cast<int>(q.size());
    if (A < 1 || A > E)
        return;
    // The four groups the curve is fitted on (1-based), A−3 … A. A table of
    // fewer than four groups reuses its first group for the missing ones.
    auto at = [&](int group) { return q[std::size_t(std::max(1, group) - 1)]; };
    const double qa = at(A - 3), qb = at(A - 2), qc = at(A - 1), qd = at(A);

    // No deaths in group A−2 or A: the fitted level is 0 and so is the curve.
    if (qb == 0 || qd == 0) {
        for (int k = A; k <= E; ++k)
            q[std::size_t(k - 1)] = 0;
        return;
    }

    // The curve q_k = √(c1·c2)·(√(ρ1·ρ2))^k with the growth ratios
    // ρ1 = q_{A−2}/q_{A−3}, ρ2 = q_A/q_{A−1} and the levels c1 = q_{A−2}/ρ1^(A−2),
    // c2 = q_A/ρ2^A, evaluated as written as long as every power stays within
    // the range of normal doubles. The powers are correctly rounded; the
    // successive powers of the growth follow one another in double-double.
    const double rho1 = qb / NonZero(qa);
    const double rho2 = qd / NonZero(qc);
    const double power1 = WholePower(rho1, A - 2).hi;
    const double power2 = WholePower(rho2, A).hi;
    const double c1 = qb / NonZero(power1);
    const double c2 = qd / NonZero(power2);
    const double level = std::sqrt(c1 * c2);
    const double growth = std::sqrt(rho1 * rho2);
    if (std::isnormal(power1) && std::isnormal(power2) && std::isnormal(c1 * c2) &&
        std::isnormal(rho1 * rho2)) {
        bool asWritten = true;
        DoubleDouble power = WholePower(growth, A);
        for (int k = A; k <= E && asWritten; ++k) {
            if (k > A)
                power = Multiply(power, growth);
            asWritten = std::isnormal(power.hi);
            q[std::size_t(k - 1)] = MinOf(1.0, level * power.hi);
        }
        if (asWritten)
            return;
    }

    // With long tables (one-year groups, A up to 101) a steep or tiny ratio
    // overflows ρ^A, the level becomes 0 and the curve 0·∞. The powers cancel
    // algebraically:
    //   q_k = √(q_{A−2}·q_A) · ρ1^((k−A+2)/2) · ρ2^((k−A)/2),
    // which is evaluated with logarithms, where nothing can overflow.
    const double logB = std::log(qb), logD = std::log(qd);
    const double logRho1 = logB - std::log(NonZero(qa));
    const double logRho2 = logD - std::log(NonZero(qc));
    const double logLevel = 0.5 * (logB + logD);
    for (int k = A; k <= E; ++k) {
        const double logQ = logLevel + 0.5 * (k - (A - 2)) * logRho1 + 0.5 * (k - A) * logRho2;
        q[std::size_t(k - 1)] = MinOf(1.0, std::exp(logQ));
    }
}

ROZ_INLINE double LifeTableOf(int n, std::span<const double> rates, std::span<double> personYears) {
    const int E = static_cast<int>(personYears.size());
    const int A = std::min(static_cast<int>(rates.size()), E);
    if (E == 0)
        return 0;
    if (n <= 0) {
        std::fill(personYears.begin(), personYears.end(), 0.0);
        return 0;
    }
    std::span<double> q = personYears;  // q_k lives in the cell of L_k until L_k replaces it

    // 1. Probabilities of dying of the given groups.
    for (int k = 1; k <= A; ++k)
        q[std::size_t(k - 1)] = ProbabilityOfDying(n, rates[std::size_t(k - 1)]);
    // 2. Extension to age 100, refitting group A as well. The probability of
    // the last group E is never used (nobody is carried beyond it and L_E is
    // a third of L_{E−1}), so the curve is evaluated up to group E − 1 only;
    // when E = A nothing of it is needed.
    if (A >= 1)
        ExtendCurve(A, q.first(std::size_t(E - 1)));
    else
        std::fill(q.begin(), q.end(), 0.0);

    // 3.–5. and 7. Survival v_k, survivors l_k from a radix of 1,
    // person-years L_k, and their sum e0, added in the order of the groups.
    double survivors = 1.0;  // l_k
    double e0 = 0;
    for (int k = 1; k < E; ++k) {
        const double survival = MaxOf(0.0, 1.0 - q[std::size_t(k - 1)]);
        const double next = survivors * survival;  // l_{k+1}
        const double years = n * (survivors + next) / 2;
        personYears[std::size_t(k - 1)] = years;
        e0 += years;
        survivors = next;
    }
    // The last group, up to age 100 and beyond: a third of the one before.
    if (E >= 2) {
        personYears[std::size_t(E - 1)] = MinOf(n, personYears[std::size_t(E - 2)] / 3);
    } else {
        const double next = survivors * MaxOf(0.0, 1.0 - q[0]);
        personYears[0] = n * (survivors + next) / 2;
    }
    return e0 + personYears[std::size_t(E - 1)];
}

}  // namespace

void ExtendMortality(int A, std::span<double> q) {
    ExtendCurve(A, q);
}

double ScheduleLifeTable(int n, std::span<const double> rates, std::span<double> personYears) {
    return LifeTableOf(n, rates, personYears);
}

ROZ_WIDE_VECTORS
void ComputeLifeTables(const Dimensions& d, std::span<const double> mortality, std::span<double> personYears,
                       std::span<double> survivalRatios, std::span<double> lifeExpectancy) {
    if (d.S <= 0 || d.P <= 0 || d.A <= 0)
        return;
    const std::size_t A = std::size_t(d.A);
    const std::size_t E = std::size_t(d.E());
    const std::size_t tables = std::size_t(d.S) * d.P * 2;
    for (std::size_t table = 0; table < tables; ++table) {
        if ((table + 1) * A > mortality.size() || (table + 1) * E > personYears.size() ||
            (table + 1) * E > survivalRatios.size() || table >= lifeExpectancy.size())
            break;
        const std::span<double> years = personYears.subspan(table * E, E);
        lifeExpectancy[table] = LifeTableOf(d.n, mortality.subspan(table * A, A), years);
        // 6. Survival ratios from one group to the next.
        double* ratios = survivalRatios.data() + table * E;
        for (std::size_t k = 0; k + 1 < E; ++k)
            ratios[k] = years[k + 1] / NonZero(years[k]);
        ratios[E - 1] = 0;
    }
}

}  // namespace roz
