#pragma once
// The components of change that the counting build of the projection
// records beside the population (see ProjectionComponents): the deaths, the
// births by the mother's age group, the net migration as applied and the
// transfers out of and into each state, by the age group reached at the end
// of the period. They are read off the steps of the period after the steps
// have run, from the same arrays; the population itself never depends on
// them. Everything here is ROZ_INLINE so that it becomes part of the
// counting build of the projection (see wide_vectors.h).

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "finite_values.h"
#include "numeric_helpers.h"
#include "projection.h"
#include "wide_vectors.h"

namespace roz {

// Where the flows of one state, sex and period go: A cells each, by the age
// group reached at the end of the period (the extended groups in the open
// group A).
struct FlowCells {
    double* Deaths;
    double* Migration;
    double* Out;
    double* In;
};

inline FlowCells FlowCellsOf(const Dimensions& d, ProjectionComponents& c, int s, int p, int x) {
    const std::size_t at = MortalityPosition(d, s, p, x, 0);
    return {c.DeathsByAge.data() + at, c.MigrationByAge.data() + at, c.TransfersOut.data() + at,
            c.TransfersIn.data() + at};
}

// The deaths and the migration shortfall of one state and sex in a period.
struct CountedTotals {
    double Deaths = 0;
    double Shortfall = 0;
};

// The flows of groups k = 2 … E (index i = k − 1) of one state and sex: the
// deaths (the newborns who die before the end of the period, the cohorts of
// groups 1 … E−1 at its beginning, the stayers' share and the movers in,
// times 1 − φ, and the last extended group), the migrants given, the
// cohort's share that leaves (before survival) and the movers in. A
// survivor's value that the projection held at 0 (emigrants the cohort did
// not have) counts as migration that did not happen: the migration as
// applied is the given one less that shortfall. Also the newborns' deaths
// and migration (group 1); their transfers come with MoveNewborns. stay and
// in are those of the survival step, or nullptr for a single state, where
// everybody stays and nobody moves in. The total of the deaths is summed in
// the order of the groups.
ROZ_INLINE CountedTotals CountFlows(double births, const double* L, const double* before, const double* SR,
                                    const double* g, const double* stay, const double* in,
                                    const double* after, std::size_t a, std::size_t e,
                                    const FlowCells& cells) {
    const double L2 = e >= 2 ? L[1] : 0.0;
    const double newborns = births / 2 * (1 - (1 - L2 / NonZero(L[0])) / 2) + g[0];
    CountedTotals totals;
    totals.Deaths = CappedToFinite(births / 2 * (1 - L2 / NonZero(L[0])) / 2);
    totals.Shortfall = newborns < 0 && after[0] == 0 ? -newborns : 0.0;
    cells.Deaths[0] = totals.Deaths;
    cells.Migration[0] = g[0] + totals.Shortfall;
    for (std::size_t i = 1; i < a; ++i) {
        cells.Deaths[i] = 0;
        cells.Migration[i] = g[i];
        cells.Out[i] = 0;
        cells.In[i] = 0;
    }
    // Groups 2 … A−1 reach a group of their own, the groups from A on the
    // open one, without migrants beyond it.
    const auto group = [&](std::size_t i, std::size_t reached, double given) {
        const double phi = SR[i - 1];
        double stayers = before[i - 1], movers = 0;
        double cohort = stayers;
        if (stay) {
            stayers = before[i - 1] * stay[reached];
            movers = in[i];
            cohort = stayers + movers;
            cells.Out[reached] += before[i - 1] - stayers;
            cells.In[reached] += movers;
        }
        const double dying = cohort * (1 - phi);
        cells.Deaths[reached] += dying;
        totals.Deaths = AddCapped(totals.Deaths, dying);
        const double survivors = stayers * phi + given + movers * phi;
        if (survivors < 0 && after[i] == 0) [[unlikely]] {
            cells.Migration[reached] -= survivors;
            totals.Shortfall -= survivors;
        }
    };
    for (std::size_t i = 1; i < a; ++i)
        group(i, i, g[i]);
    for (std::size_t i = a; i < e; ++i)
        group(i, a - 1, 0.0);
    cells.Deaths[a - 1] += before[e - 1];
    totals.Deaths = AddCapped(totals.Deaths, before[e - 1]);
    return totals;
}

// What the moves of one origin's cohort add to the whole population: 0 when
// the rates out of the state sum to 0 … 1 (everybody who leaves arrives
// somewhere, and nobody else); otherwise the destinations still receive
// their rates in full while the cohort loses only its capped share.
// rates are the rates of the cohort's group to destination 0, the rows of
// one destination lie 2·A cells apart.
ROZ_INLINE double ExcessArrivals(const double* rates, int S, int origin, std::size_t a, double cohort,
                                 double stay) {
    // A stay share strictly between 0 and 1 comes from rates summing to
    // less than 1 and more than 0: nothing was capped.
    if (stay > 0 && stay < 1)
        return 0;
    double sum = 0;
    for (int dst = 0; dst < S; ++dst)
        if (dst != origin)
            sum += rates[std::size_t(dst) * 2 * a];
    if (sum >= 0 && sum <= 1)
        return 0;
    return sum * cohort - (cohort - cohort * stay);
}

// Everything the counting build records of one state s and sex x in period
// p, once its survivors are in `after`; stay and in as for CountFlows, R the
// transition rates (empty for a single state).
ROZ_INLINE void CountPeriod(const Dimensions& d, int p, int s, int x, double births, const double* L,
                            const double* before, const double* SR, const double* g, const double* stay,
                            const double* in, const double* after, std::span<const double> R,
                            ProjectionComponents& c) {
    const std::size_t a = std::size_t(d.A), e = std::size_t(d.E());
    const std::size_t at = LifeExpectancyPosition(d, s, p, x);
    const CountedTotals totals =
        CountFlows(births, L, before, SR, g, stay, in, after, a, e, FlowCellsOf(d, c, s, p, x));
    c.Deaths[at] = totals.Deaths;
    c.MigrationShortfall[at] = totals.Shortfall;
    if (!stay)
        return;
    double excess = 0;
    for (std::size_t i = 1; i < e; ++i) {
        const std::size_t group = std::min(i, a - 1);
        excess += ExcessArrivals(R.data() + TransitionPosition(d, p, s, 0, x, int(group)), d.S, s, a,
                                 before[i - 1], stay[group]);
    }
    c.TransferExcess[std::size_t(p) * 2 + x] += excess;
}

// The newborns' transfers at the end of period p, after MoveNewborns: those
// leaving each state by the stay share of group 1 and those arriving, and
// what their moves add to the whole population.
inline void CountNewbornTransfers(const Dimensions& d, const ProjectionWorkspace& ws,
                                  std::span<const double> R, int p, ProjectionComponents& c) {
    for (int s = 0; s < d.S; ++s)
        for (int x = 0; x < 2; ++x) {
            const std::size_t i = std::size_t(s) * 2 + x;
            const std::size_t at = MortalityPosition(d, s, p, x, 0);
            const double born = ws.Newborns[i], stay = ws.NewbornStay[i];
            c.TransfersOut[at] = born - born * stay;
            c.TransfersIn[at] = ws.NewbornsIn[i];
            c.TransferExcess[std::size_t(p) * 2 + x] += ExcessArrivals(
                R.data() + TransitionPosition(d, p, s, 0, x, 0), d.S, s, std::size_t(d.A), born, stay);
        }
}

// The persons the split of the open group of the starting population into
// whole persons adds to state s and sex x: the groups A … E of the work
// population of time point 0 less the open group as given.
ROZ_INLINE double StartRounding(const double* w0, double open, std::size_t a, std::size_t e) {
    double split = 0;
    for (std::size_t k = a; k <= e; ++k)
        split += w0[k - 1];
    return split - open;
}

// The components at full size, every cell 0 (none for a scenario without
// shape).
inline void ResetComponents(const Dimensions& d, ProjectionComponents& c) {
    const bool shaped = d.A > 0 && d.S > 0 && d.P > 0;
    const std::size_t periods = shaped ? d.LifeExpectancyCells() : 0;
    const std::size_t byAge = shaped ? d.MortalityCells() : 0;
    c.Births.assign(shaped ? std::size_t(d.S) * d.P : 0, 0.0);
    c.Deaths.assign(periods, 0.0);
    c.BirthsByAge.assign(shaped ? d.FertilityCells() : 0, 0.0);
    for (std::vector<double>* v : {&c.DeathsByAge, &c.MigrationByAge, &c.TransfersOut, &c.TransfersIn})
        v->assign(byAge, 0.0);
    c.MigrationShortfall.assign(periods, 0.0);
    c.TransferExcess.assign(shaped ? std::size_t(d.P) * 2 : 0, 0.0);
    c.StartRounding.assign(shaped ? std::size_t(d.S) * 2 : 0, 0.0);
}

}  // namespace roz
