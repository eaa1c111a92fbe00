#include "projection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "life_table.h"
#include "numeric_helpers.h"
#include "wide_vectors.h"

namespace roz {

namespace {

// max(0, v); also turns −0 into 0 so that no "-0" reaches a file.
ROZ_INLINE double NotNegative(double v) {
    return v > 0 ? v : 0.0;
}

// The array itself when it has its full size, otherwise a zero-padded copy.
std::span<const double> FullSize(std::span<const double> values, std::size_t cells,
                                 std::vector<double>& copy) {
    if (values.size() >= cells)
        return values;
    copy.assign(cells, 0.0);
    std::copy(values.begin(), values.end(), copy.begin());
    return copy;
}

// One row of a sum over states: the transition rates of one origin and
// destination (A cells) and, for movers, the origin's population (E cells).
struct Row {
    const double* rates;
    const double* persons;
};

// The sums over states below run through short arrays (A or E cells) once
// for every state, so they take N rows per pass: each cell is loaded and
// stored once per N rows, while the additions into it keep the order of the
// rows, exactly as one row at a time would add them. The first pass starts
// the sums instead of adding to zeros; that differs from 0 + row only where
// every term is −0, a sign every user of the sums drops.

template <int N, bool First>
ROZ_INLINE void AddRowsBlock(double* __restrict sum, std::size_t count, const Row* rows) {
    const double* r[N];
    for (int j = 0; j < N; ++j)
        r[j] = rows[j].rates;
    for (std::size_t i = 0; i < count; ++i) {
        double v = First ? r[0][i] : sum[i];
        for (int j = First ? 1 : 0; j < N; ++j)
            v += r[j][i];
        sum[i] = v;
    }
}

template <int N, bool First>
ROZ_INLINE void AddMoversBlock(double* __restrict in, std::size_t a, std::size_t e, const Row* rows) {
    const double* r[N];
    const double* w[N];
    for (int j = 0; j < N; ++j) {
        r[j] = rows[j].rates;
        w[j] = rows[j].persons;
    }
    // in[k−1] for k = 2 … A, with the rates of group k.
    for (std::size_t i = 1; i < a; ++i) {
        double v = First ? r[0][i] * w[0][i - 1] : in[i];
        for (int j = First ? 1 : 0; j < N; ++j)
            v += r[j][i] * w[j][i - 1];
        in[i] = v;
    }
    // Beyond group A the rates of group A apply.
    double last[N];
    for (int j = 0; j < N; ++j)
        last[j] = r[j][a - 1];
    for (std::size_t i = a; i < e; ++i) {
        double v = First ? last[0] * w[0][i - 1] : in[i];
        for (int j = First ? 1 : 0; j < N; ++j)
            v += last[j] * w[j][i - 1];
        in[i] = v;
    }
}

// The two kinds of pass, as callables that ForRowBlocks instantiates for N
// rows at a time.
struct RowsPass {
    double* sum;
    std::size_t count;
    template <int N, bool First>
    ROZ_INLINE void Run(const Row* block) const {
        AddRowsBlock<N, First>(sum, count, block);
    }
};

struct MoversPass {
    double* in;
    std::size_t a, e;
    template <int N, bool First>
    ROZ_INLINE void Run(const Row* block) const {
        AddMoversBlock<N, First>(in, a, e, block);
    }
};

// Runs the pass over the rows in blocks of 8, 4, 2 and 1 rows, the first
// block starting the sums. At least one row.
template <int N, class Pass>
ROZ_INLINE void RunBlock(const Pass& pass, const std::vector<Row>& rows, std::size_t& r) {
    if (r == 0)
        pass.template Run<N, true>(rows.data());
    else
        pass.template Run<N, false>(rows.data() + r);
    r += N;
}

template <class Pass>
ROZ_INLINE void ForRowBlocks(const std::vector<Row>& rows, const Pass& pass) {
    std::size_t r = 0;
    while (r + 8 <= rows.size())
        RunBlock<8>(pass, rows, r);
    if (r + 4 <= rows.size())
        RunBlock<4>(pass, rows, r);
    if (r + 2 <= rows.size())
        RunBlock<2>(pass, rows, r);
    if (r < rows.size())
        RunBlock<1>(pass, rows, r);
}

// sum[i] = Σ_rows rates[i] for i < count, adding the rows in their order.
ROZ_INLINE void AddRows(double* sum, std::size_t count, const std::vector<Row>& rows) {
    ForRowBlocks(rows, RowsPass{sum, count});
}

// in[k−1] = Σ_rows rates[min(k, A) − 1]·persons[k − 2] for the groups
// k = 2 … E (1-based), adding the rows in their order; in[0] is not used.
ROZ_INLINE void AddMovers(double* in, std::size_t a, std::size_t e, const std::vector<Row>& rows) {
    ForRowBlocks(rows, MoversPass{in, a, e});
}

// 4.3 for one state and sex, groups k = 2 … E (1-based; index k − 1): the
// cohort of group k − 1 at the beginning survives by φ = L_k / L_{k−1}, the
// migrants of the given groups are added, and nobody becomes negative. The
// persons of group E at the beginning are not carried on.
ROZ_INLINE void Survive(const double* __restrict before, const double* __restrict SR,
                        const double* __restrict g, double* __restrict after, std::size_t a, std::size_t e) {
    for (std::size_t i = 1; i < a; ++i)
        after[i] = NotNegative(before[i - 1] * SR[i - 1] + g[i]);
    for (std::size_t i = a; i < e; ++i)
        after[i] = NotNegative(before[i - 1] * SR[i - 1]);
}

// The same with transitions: the stayers' share of the cohort (the rates of
// group A beyond A) and the movers in, who survive with this state's ratios.
ROZ_INLINE void SurviveAndMove(const double* __restrict before, const double* __restrict SR,
                               const double* __restrict g, const double* __restrict stay,
                               const double* __restrict in, double* __restrict after, std::size_t a,
                               std::size_t e) {
    for (std::size_t i = 1; i < a; ++i) {
        const double phi = SR[i - 1];
        after[i] = NotNegative(before[i - 1] * stay[i] * phi + g[i] + in[i] * phi);
    }
    const double stayOpen = stay[a - 1];
    for (std::size_t i = a; i < e; ++i) {
        const double phi = SR[i - 1];
        after[i] = NotNegative(before[i - 1] * stayOpen * phi + in[i] * phi);
    }
}

}  // namespace

void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut) {
    ProjectionWorkspace workspace;
    workspace.keepTables = false;  // a one-off run
    RunProjection(d, populationIn, fertility, mortality, migration, transitions, populationOut,
                  lifeExpectancyOut, workspace);
}

ROZ_WIDE_VECTORS
void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut,
                   ProjectionWorkspace& ws) {
    if (d.A <= 0 || d.S <= 0 || d.P < 0) {
        populationOut.clear();
        return;
    }
    // 1. Dimensions and work arrays, allocated once for the whole run.
    const int n = d.n, A = d.A, S = d.S, P = d.P, E = d.E();
    const std::size_t a = std::size_t(A), e = std::size_t(E);
    const std::size_t tables = d.LifeExpectancyCells();
    const std::size_t startCells = d.StartingPopulationCells();

    const std::span<const double> F = FullSize(fertility, d.FertilityCells(), ws.padded[0]);
    const std::span<const double> M = FullSize(mortality, d.MortalityCells(), ws.padded[1]);
    const std::span<const double> G = FullSize(migration, d.MigrationCells(), ws.padded[2]);
    const std::span<const double> R =
        S > 1 ? FullSize(transitions, d.TransitionCells(), ws.padded[3]) : std::span<const double>();

    // Every cell of time points 1 … P is written before it is read; of time
    // point 0 the groups beyond A stay 0 when the open group is not split.
    ws.population.resize(std::size_t(P + 1) * S * 2 * e);
    std::fill_n(ws.population.begin(), std::size_t(S) * 2 * e, 0.0);
    ws.start.resize(startCells);
    ws.stayShare.resize(a);
    ws.inflow.resize(e);
    ws.newborns.resize(std::size_t(S) * 2);
    ws.births.resize(std::size_t(S));
    ws.birthTerms.resize(std::size_t(S) * (a - 1));
    ws.newbornsIn.resize(std::size_t(S) * 2);
    ws.newbornStay.resize(std::size_t(S) * 2);
    std::vector<Row> rows(std::size_t(S - 1));

    // The life table of (state, period, sex) and the work population of
    // (time point, state, sex), each E groups long.
    auto tableOf = [&](int s, int p, int x) { return (std::size_t(s) * P + p) * 2 + x; };
    auto years = [&](int s, int p, int x) { return ws.personYears.data() + tableOf(s, p, x) * e; };
    auto ratios = [&](int s, int p, int x) { return ws.survivalRatios.data() + tableOf(s, p, x) * e; };
    auto work = [&](int t, int s, int x) {
        return ws.population.data() + ((std::size_t(t) * S + s) * 2 + x) * e;
    };

    // 2. Life tables of every state, period and sex, unless the workspace
    // holds those of the same mortality.
    // Compared bit by bit: equal bits give equal tables (a 0 that turned
    // into −0 merely recomputes them).
    const bool sameTables =
        ws.tablesValid && ws.tablesDimensions == d && ws.tablesMortality.size() == d.MortalityCells() &&
        (d.MortalityCells() == 0 ||
         std::memcmp(M.data(), ws.tablesMortality.data(), d.MortalityCells() * sizeof(double)) == 0);
    if (!sameTables) {
        ws.tablesValid = false;
        ws.personYears.resize(tables * e);
        ws.survivalRatios.resize(tables * e);
        ws.lifeExpectancy.resize(tables);
        ComputeLifeTables(d, M, ws.personYears, ws.survivalRatios, ws.lifeExpectancy);
        if (ws.keepTables) {
            ws.tablesMortality.assign(M.begin(), M.begin() + std::ptrdiff_t(d.MortalityCells()));
            ws.tablesDimensions = d;
            ws.tablesValid = true;
        }
    }
    std::copy_n(ws.lifeExpectancy.begin(), std::min(tables, lifeExpectancyOut.size()),
                lifeExpectancyOut.begin());

    // 3. Starting population, negative values raised to 0. It is read in full
    // before populationOut changes, which may be the same array.
    for (std::size_t i = 0; i < startCells; ++i)
        ws.start[i] = NotNegative(i < populationIn.size() ? populationIn[i] : 0.0);
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x) {
            double* w0 = work(0, s, x);
            std::copy_n(ws.start.data() + PopulationPosition(d, 0, s, x, 0), a, w0);
            if (P == 0)
                continue;
            // Split the open group over the ages up to 100 in proportion to the
            // person-years of period 0, in whole persons.
            const double* L = years(s, 0, x);
            const double divisor = A >= 2 ? NonZero(L[a - 2]) : 1.0;
            double sigma = 0;
            for (std::size_t k = a; k <= e; ++k)
                sigma += L[k - 1] / divisor;
            if (sigma > 0) {
                const double open = w0[a - 1];
                for (std::size_t k = a; k <= e; ++k)
                    w0[k - 1] = RoundHalfEvenToDouble(open * (L[k - 1] / divisor) / sigma);
            }
        }
    }
    populationOut.resize(d.PopulationCells());
    std::copy(ws.start.begin(), ws.start.end(), populationOut.begin());

    // 4. Period by period; W(p) is the population at the beginning of period
    // p, W(p+1) at its end.
    for (int p = 0; p < P; ++p) {
        // 4.1 Births of the period: the women of groups 1 … A−1 at the
        // beginning, with the average of their rate now and, surviving, in
        // the next group, over the period's n years. Each state's sum runs
        // through the groups in order; the states' sums advance side by side.
        double* births = ws.births.data();
        double* terms = ws.birthTerms.data();  // S rows of A − 1 terms
        const std::size_t termCount = a - 1;
        for (int s = 0; s < S && n > 0; ++s) {
            const double exposure = years(s, p, 1)[0] / n + 1;  // L_1/n + 1 of the women's table
            const double* SRf = ratios(s, p, 1);
            const double* f = F.data() + FertilityPosition(d, s, p, 0);
            const double* women = work(p, s, 1);
            double* term = terms + std::size_t(s) * termCount;
            for (std::size_t i = 1; i < a; ++i)
                term[i - 1] = (f[i - 1] + f[i] * SRf[i - 1]) / 2 * exposure * n / 2 * women[i - 1];
        }
        std::fill_n(births, S, 0.0);
        for (std::size_t i = 0; i < termCount && n > 0; ++i)
            for (int s = 0; s < S; ++s)
                births[s] += terms[std::size_t(s) * termCount + i];

        for (int s = 0; s < S; ++s) {
            for (int x = 0; x < 2; ++x) {
                const double* L = years(s, p, x);
                const double* SR = ratios(s, p, x);
                const double* g = G.data() + MigrationPosition(d, s, p, x, 0);
                const double* before = work(p, s, x);
                double* after = work(p + 1, s, x);

                // 4.2 Newborns: half of the births, surviving to the end of
                // the period, plus the migrants of the first group.
                const double L2 = E >= 2 ? L[1] : 0.0;
                after[0] = NotNegative(births[s] / 2 * (1 - (1 - L2 / NonZero(L[0])) / 2) + g[0]);

                // 4.3 Survivors of groups 2 … E. For the groups beyond A the
                // transition rates of group A apply.
                if (S == 1) {
                    Survive(before, SR, g, after, a, e);
                    continue;
                }
                // The share leaving state s, capped to 0 … 1 as a sum.
                // The rows of one origin lie 2·A cells apart, those of one
                // destination S·2·A apart.
                const std::size_t destinationStep = 2 * a, originStep = std::size_t(S) * 2 * a;
                double* stay = ws.stayShare.data();
                const double* outRates = R.data() + TransitionPosition(d, p, s, 0, x, 0);
                for (int dst = 0, row = 0; dst < S; ++dst)
                    if (dst != s)
                        rows[std::size_t(row++)] = {outRates + dst * destinationStep, nullptr};
                AddRows(stay, a, rows);
                for (std::size_t i = 0; i < a; ++i)
                    stay[i] = 1 - MinOf(1.0, NotNegative(stay[i]));
                // The newborns leave by the same share of group 1 (4.4).
                ws.newbornStay[std::size_t(s) * 2 + x] = stay[0];
                // Movers from every other state by the group they reach, before
                // survival; in-rates are used as they are, negative ones
                // included. Beyond group A the rates of group A apply.
                double* in = ws.inflow.data();
                const double* inRates = R.data() + TransitionPosition(d, p, 0, s, x, 0);
                for (int o = 0, row = 0; o < S; ++o)
                    if (o != s)
                        rows[std::size_t(row++)] = {inRates + o * originStep, work(p, o, x)};
                AddMovers(in, a, e, rows);
                SurviveAndMove(before, SR, g, stay, in, after, a, e);
            }
        }
        // 4.4 Transitions of the newborns, once all states have their births.
        if (S > 1) {
            double* born = ws.newborns.data();
            for (int s = 0; s < S; ++s)
                for (int x = 0; x < 2; ++x)
                    born[s * 2 + x] = work(p + 1, s, x)[0];
            // The newborns moving in, by origin in order; the sums of all
            // destinations advance side by side.
            double* in = ws.newbornsIn.data();
            std::fill_n(in, std::size_t(S) * 2, 0.0);
            for (int o = 0; o < S; ++o)
                for (int s = 0; s < S; ++s)
                    if (s != o)
                        for (int x = 0; x < 2; ++x)
                            in[s * 2 + x] += R[TransitionPosition(d, p, o, s, x, 0)] * born[o * 2 + x];
            for (int s = 0; s < S; ++s)
                for (int x = 0; x < 2; ++x)
                    work(p + 1, s, x)[0] =
                        born[s * 2 + x] * ws.newbornStay[std::size_t(s) * 2 + x] + in[s * 2 + x];
        }
    }

    // 5. Result: the extended groups folded back into the open group A.
    for (int t = 1; t <= P; ++t) {
        for (int s = 0; s < S; ++s) {
            for (int x = 0; x < 2; ++x) {
                const double* w = work(t, s, x);
                double* out = populationOut.data() + PopulationPosition(d, t, s, x, 0);
                std::copy_n(w, a - 1, out);
                double open = 0;
                for (std::size_t k = a; k <= e; ++k)
                    open += w[k - 1];
                out[a - 1] = open;
            }
        }
    }
}

}  // namespace roz
