#pragma once
// The steps of one period of the projection: the births of every state, then
// for every state and sex the newborns and the survivors with their migrants
// and movers, then the transitions of the newborns. Each step is an inline
// function of its own, so that all of them become part of both builds of
// RunProjection (see wide_vectors.h); the sums over states are in
// state_sums.h. Internal to the projection.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "dimensions.h"
#include "finite_values.h"
#include "numeric_helpers.h"
#include "projection.h"
#include "projection_arrays.h"
#include "projection_flows.h"
#include "row_sums.h"
#include "state_sums.h"
#include "survival_tiles.h"
#include "wide_vectors.h"

namespace roz::projection_run {

// The open group of the starting population (w0[a − 1]) spread over the ages
// up to 100 (groups A … E) in proportion to the person-years L of period 0,
// in whole persons. Nothing is spread when those person-years are all 0.
ROZ_INLINE void SplitOpenGroup(double* w0, const double* L, std::size_t a, std::size_t e) {
    const double divisor = a >= 2 ? NonZero(L[a - 2]) : 1.0;
    double sigma = 0;
    for (std::size_t k = a; k <= e; ++k)
        sigma += L[k - 1] / divisor;
    if (sigma > 0) {
        const double open = w0[a - 1];
        for (std::size_t k = a; k <= e; ++k)
            w0[k - 1] = RoundHalfEvenToDouble(open * (L[k - 1] / divisor) / sigma);
    }
}

// The terms of one state's births by the women's group i = 1 … A−1 at the
// beginning of the period: the average of their rate now and, surviving, in
// the next group, times the exposure L_1/n + 1 of the women's table, over
// the period's n years.
ROZ_INLINE void BirthTerms(const double* __restrict f, const double* __restrict SRf,
                           const double* __restrict women, double exposure, int n, double* __restrict term,
                           std::size_t a) {
    for (std::size_t i = 1; i < a; ++i)
        term[i - 1] = (f[i - 1] + f[i] * SRf[i - 1]) / 2 * exposure * n / 2 * women[i - 1];
}

// The births of every state in period p. Each state's sum runs through the
// women's groups in order; the sums of the states advance side by side, in
// registers (row_sums.h). A sum that overflowed is held within the range of
// doubles.
ROZ_INLINE void Births(const Dimensions& d, const RunArrays& run, std::span<const double> F, int p,
                       ProjectionWorkspace& ws) {
    const int n = d.n, S = d.S;
    const std::size_t a = std::size_t(d.A);
    double* births = ws.Births.data();
    std::fill_n(births, S, 0.0);
    if (n <= 0)
        return;
    double* terms = ws.BirthTerms.data();  // S rows of A − 1 terms
    const std::size_t termCount = a - 1;
    for (int s = 0; s < S; ++s) {
        const double exposure = run.Years(s, p, 1)[0] / n + 1;
        BirthTerms(F.data() + FertilityPosition(d, s, p, 0), run.Ratios(s, p, 1), run.Work(p, s, 1), exposure,
                   n, terms + std::size_t(s) * termCount, a);
    }
    SumRows(terms, termCount, termCount, std::size_t(S), births);
    CapToFinite(births, std::size_t(S));
}

// The newborns' survival from birth to the end of period p, 1 − (1 − L_2/L_1)/2,
// of every state and sex (position s·2 + x), taken before the period's
// steps: the divisions of all tables are independent of each other and
// overlap, where one inside each state's step waits for its result.
ROZ_INLINE void NewbornSurvival(const RunArrays& run, int p, double* survival) {
    for (int s = 0; s < run.S; ++s)
        for (int x = 0; x < 2; ++x) {
            const double* L = run.Years(s, p, x);
            const double L2 = run.e >= 2 ? L[1] : 0.0;
            survival[s * 2 + x] = 1 - (1 - L2 / NonZero(L[0])) / 2;
        }
}

// The newborns of one sex at the end of the period: half of the births,
// surviving from birth to the end of the period (NewbornSurvival), plus the
// migrants of the first group.
ROZ_INLINE double Newborns(double births, double survival, double g0) {
    return Persons(births / 2 * survival + g0);
}

// Groups k = 2 … E (1-based; index k − 1) of one state and sex: the cohort of
// group k − 1 at the beginning survives by φ = L_k / L_{k−1}, the migrants of
// the given groups are added, and nobody becomes negative. The persons of
// group E at the beginning are not carried on.
ROZ_INLINE void Survive(const double* __restrict before, const double* __restrict SR,
                        const double* __restrict g, double* __restrict after, std::size_t a, std::size_t e) {
    for (std::size_t i = 1; i < a; ++i)
        after[i] = Persons(before[i - 1] * SR[i - 1] + g[i]);
    for (std::size_t i = a; i < e; ++i)
        after[i] = Persons(before[i - 1] * SR[i - 1]);
}

// The share of one state's cohort of one sex that stays, by the group it
// reaches (A cells): 1 − the sum of the rates to every other state, that sum
// capped to 0 … 1. outRates are the rates to destination 0; the rows of one
// origin lie 2·A cells apart.
ROZ_INLINE void StayShares(const double* outRates, int S, int s, std::size_t a, double* stay) {
    StayTiles(stay, a, state_sums::StepRows::Of(outRates, 2 * a, outRates, 0, S, s));
}

// The rows of the movers into state s of one sex from every other state:
// the in-rates (negative ones included) and the origins' cohorts. inRates
// are the rates from origin 0; the rows of one destination lie S·2·A cells
// apart, the origins' cohorts 2·E.
ROZ_INLINE state_sums::StepRows InflowRows(const double* inRates, const RunArrays& run, int p, int s, int x,
                                           std::size_t a) {
    return state_sums::StepRows::Of(inRates, std::size_t(run.S) * 2 * a, run.Work(p, 0, x), 2 * run.e, run.S,
                                    s);
}

// The movers into state s of one sex from every other state, by the group
// they reach (index k − 1 for k = 2 … E), before survival: the in-rates
// times the origins' cohorts (InflowRows); beyond group A the rates of
// group A apply.
ROZ_INLINE void Inflow(const double* inRates, const RunArrays& run, int p, int s, int x, std::size_t a,
                       double* in) {
    const state_sums::StepRows rows = InflowRows(inRates, run, p, s, x, a);
    state_sums::ForTiles(1, a, state_sums::MoversTiles<false, state_sums::StepRows>{in, a, rows});
    state_sums::ForTiles(a, run.e, state_sums::MoversTiles<true, state_sums::StepRows>{in, a, rows});
}

// Survive with transitions: the stayers' share of the cohort (the shares of
// group A beyond A) and the movers in, who survive with this state's ratios.
ROZ_INLINE void SurviveAndMove(const double* __restrict before, const double* __restrict SR,
                               const double* __restrict g, const double* __restrict stay,
                               const double* __restrict in, double* __restrict after, std::size_t a,
                               std::size_t e) {
    for (std::size_t i = 1; i < a; ++i) {
        const double phi = SR[i - 1];
        after[i] = Persons(before[i - 1] * stay[i] * phi + g[i] + in[i] * phi);
    }
    const double stayOpen = stay[a - 1];
    for (std::size_t i = a; i < e; ++i) {
        const double phi = SR[i - 1];
        after[i] = Persons(before[i - 1] * stayOpen * phi + in[i] * phi);
    }
}

// The transitions of the newborns at the end of period p, once every state
// has its newborns: they leave by the stay share of group 1 and arrive by the
// in-rates of group 1, without survival and without a lower bound (but
// within the range of doubles).
ROZ_INLINE void MoveNewborns(const Dimensions& d, const RunArrays& run, std::span<const double> R, int p,
                             ProjectionWorkspace& ws) {
    const int S = d.S;
    double* born = ws.Newborns.data();
    for (int s = 0; s < S; ++s)
        for (int x = 0; x < 2; ++x)
            born[s * 2 + x] = run.Work(p + 1, s, x)[0];
    // The newborns moving in, by origin in order; the sums of all
    // destinations advance side by side.
    double* in = ws.NewbornsIn.data();
    std::fill_n(in, std::size_t(S) * 2, 0.0);
    const std::size_t rowStep = std::size_t(d.A);  // from (s, x) to the next sex or state
    for (int o = 0; o < S; ++o) {
        const double* rates = R.data() + TransitionPosition(d, p, o, 0, 0, 0);
        for (int s = 0; s < S; ++s)
            if (s != o)
                for (int x = 0; x < 2; ++x)
                    in[s * 2 + x] += rates[std::size_t(s * 2 + x) * rowStep] * born[o * 2 + x];
    }
    for (int s = 0; s < S; ++s)
        for (int x = 0; x < 2; ++x)
            run.Work(p + 1, s, x)[0] =
                CappedToFinite(born[s * 2 + x] * ws.NewbornStay[std::size_t(s) * 2 + x] + in[s * 2 + x]);
}

// One period: W(p) is the population at the beginning, W(p+1) at its end.
// Counting (with components) adds the components of the period; the
// run without them is a build of its own, without a trace of the counting.
template <bool Counting>
ROZ_INLINE void ProjectPeriod(const Dimensions& d, const RunArrays& run, std::span<const double> F,
                              std::span<const double> G, std::span<const double> R, int p,
                              ProjectionWorkspace& ws, ProjectionComponents* components) {
    const int S = d.S;
    const std::size_t a = std::size_t(d.A), e = run.e;
    Births(d, run, F, p, ws);
    NewbornSurvival(run, p, ws.NewbornSurvival.data());
    for (int s = 0; s < S; ++s) {
        const double births = ws.Births[std::size_t(s)];
        if constexpr (Counting)
            components->Births[std::size_t(s) * d.P + p] = births;
        for (int x = 0; x < 2; ++x) {
            const double* L = run.Years(s, p, x);
            const double* SR = run.Ratios(s, p, x);
            const double* g = G.data() + MigrationPosition(d, s, p, x, 0);
            const double* before = run.Work(p, s, x);
            double* after = run.Work(p + 1, s, x);
            after[0] = Newborns(births, ws.NewbornSurvival[std::size_t(s) * 2 + x], g[0]);
            if (S == 1) {
                Survive(before, SR, g, after, a, e);
                if constexpr (Counting)
                    CountPeriod(d, p, s, x, births, L, before, SR, g, nullptr, nullptr, after, R,
                                *components);
                continue;
            }
            double* stay = ws.StayShare.data();
            StayShares(R.data() + TransitionPosition(d, p, s, 0, x, 0), S, s, a, stay);
            ws.NewbornStay[std::size_t(s) * 2 + x] = stay[0];
            double* in = ws.Inflow.data();
            const double* inRates = R.data() + TransitionPosition(d, p, 0, s, x, 0);
            if (a >= 2) {
                // Movers, survivors and the open group's sum in one pass.
                ws.OpenSums[std::size_t(s) * 2 + x] = SurviveTiles<Counting>(
                    InflowRows(inRates, run, p, s, x, a), a, e, before, SR, g, stay, after, in);
            } else {
                Inflow(inRates, run, p, s, x, a, in);
                SurviveAndMove(before, SR, g, stay, in, after, a, e);
            }
            if constexpr (Counting)
                CountPeriod(d, p, s, x, births, L, before, SR, g, stay, in, after, R, *components);
        }
        if constexpr (Counting)
            if (d.n > 0)
                std::copy_n(ws.BirthTerms.data() + std::size_t(s) * (a - 1), a - 1,
                            components->BirthsByAge.data() + FertilityPosition(d, s, p, 0));
    }
    if (S > 1) {
        MoveNewborns(d, run, R, p, ws);
        if constexpr (Counting)
            CountNewbornTransfers(d, ws, R, p, *components);
    }
}

}  // namespace roz::projection_run
