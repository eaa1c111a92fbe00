// The projection, period by period: the births of every state, then for
// every state and sex the newborns and the survivors with their migrants and
// movers, then the transitions of the newborns; at the end the extended ages
// are folded back into the open group. Each step is an inline function of its
// own, so that all of them become part of both builds of RunProjection (see
// wide_vectors.h); the sums over states are in state_sums.h.

#include "projection.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "finite_values.h"
#include "life_table.h"
#include "numeric_helpers.h"
#include "projection_flows.h"
#include "projection_tables.h"
#include "state_sums.h"
#include "wide_vectors.h"

namespace roz {

namespace {

// max(0, v); also turns −0 into 0 so that no "-0" reaches a file.
ROZ_INLINE double NotNegative(double v) {
    return v > 0 ? v : 0.0;
}

// A number of persons: max(0, v), held at the largest finite value where v
// overflowed (rates or populations near the range of doubles); NaN gives 0.
// Every cell of the work population that has a lower bound is written
// through this, so each period starts from finite values (see
// finite_values.h).
//
// After max(0, v) the only value left above the largest finite one is +∞,
// the largest bit pattern left (0x7FF0…0), whose bits less one are those of
// the largest finite value. Adding 2^52 to the bits carries into the sign bit
// for +∞ alone, so the cap is three integer operations without a comparison,
// which vectorise in both builds (a second comparison next to that of
// max(0, v) costs several times as much, and a 64-bit integer comparison does
// not vectorise in the baseline build).
ROZ_INLINE double Persons(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(NotNegative(v));
    constexpr std::uint64_t kInfinityBits =
        std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    constexpr std::uint64_t kExponentUnit = std::uint64_t(1) << 52;
    static_assert(kInfinityBits + kExponentUnit == std::uint64_t(1) << 63);
    static_assert(std::bit_cast<double>(kInfinityBits - 1) == kLargestFinite);
    return std::bit_cast<double>(bits - ((bits + kExponentUnit) >> 63));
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

// Where one run keeps its life tables and its work population: the table of
// (state, period, sex) among the block of `Periods` periods from FirstPeriod
// on that the arrays hold, and the population of (time point, state, sex),
// each E groups long, group k (1-based) at index k − 1. The work population
// holds two time points, the beginning and the end of the period being
// projected: time point t lies in half t mod 2.
struct RunArrays {
    int S, Periods, FirstPeriod;
    std::size_t e;
    const double* PersonYears;
    const double* SurvivalRatios;
    double* Population;

    ROZ_INLINE std::size_t Table(int s, int p, int x) const {
        return (std::size_t(s) * Periods + (p - FirstPeriod)) * 2 + x;
    }
    ROZ_INLINE const double* Years(int s, int p, int x) const { return PersonYears + Table(s, p, x) * e; }
    ROZ_INLINE const double* Ratios(int s, int p, int x) const { return SurvivalRatios + Table(s, p, x) * e; }
    ROZ_INLINE double* Work(int t, int s, int x) const {
        return Population + ((std::size_t(t & 1) * S + s) * 2 + x) * e;
    }
};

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
// women's groups in order; the sums of the states advance side by side. A sum
// that overflowed is held within the range of doubles.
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
    for (std::size_t i = 0; i < termCount; ++i)
        for (int s = 0; s < S; ++s)
            births[s] += terms[std::size_t(s) * termCount + i];
    CapToFinite(births, std::size_t(S));
}

// The newborns of one sex at the end of the period: half of the births,
// surviving from birth to the end of the period by 1 − (1 − L_2/L_1)/2,
// plus the migrants of the first group.
ROZ_INLINE double Newborns(double births, const double* L, double g0, std::size_t e) {
    const double L2 = e >= 2 ? L[1] : 0.0;
    return Persons(births / 2 * (1 - (1 - L2 / NonZero(L[0])) / 2) + g0);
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
ROZ_INLINE void StayShares(const double* outRates, int S, int s, std::size_t a, std::vector<StateRow>& rows,
                           double* stay) {
    const std::size_t destinationStep = 2 * a;
    for (int dst = 0, row = 0; dst < S; ++dst)
        if (dst != s)
            rows[std::size_t(row++)] = {outRates + dst * destinationStep, nullptr};
    AddRows(stay, a, rows);
    for (std::size_t i = 0; i < a; ++i)
        stay[i] = 1 - MinOf(1.0, NotNegative(stay[i]));
}

// The movers into state s of one sex from every other state, by the group
// they reach (index k − 1 for k = 2 … E), before survival: the in-rates
// (negative ones included) times the origins' cohorts; beyond group A the
// rates of group A apply. inRates are the rates from origin 0; the rows of
// one destination lie S·2·A cells apart.
ROZ_INLINE void Inflow(const double* inRates, const RunArrays& run, int p, int s, int x, std::size_t a,
                       std::vector<StateRow>& rows, double* in) {
    const std::size_t originStep = std::size_t(run.S) * 2 * a;
    for (int o = 0, row = 0; o < run.S; ++o)
        if (o != s)
            rows[std::size_t(row++)] = {inRates + o * originStep, run.Work(p, o, x)};
    AddMovers(in, a, run.e, rows);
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
    for (int o = 0; o < S; ++o)
        for (int s = 0; s < S; ++s)
            if (s != o)
                for (int x = 0; x < 2; ++x)
                    in[s * 2 + x] += R[TransitionPosition(d, p, o, s, x, 0)] * born[o * 2 + x];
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
                              std::vector<StateRow>& rows, ProjectionWorkspace& ws,
                              ProjectionComponents* components) {
    const int S = d.S;
    const std::size_t a = std::size_t(d.A), e = run.e;
    Births(d, run, F, p, ws);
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
            after[0] = Newborns(births, L, g[0], e);
            if (S == 1) {
                Survive(before, SR, g, after, a, e);
                if constexpr (Counting)
                    CountPeriod(d, p, s, x, births, L, before, SR, g, nullptr, nullptr, after, R,
                                *components);
                continue;
            }
            double* stay = ws.StayShare.data();
            StayShares(R.data() + TransitionPosition(d, p, s, 0, x, 0), S, s, a, rows, stay);
            ws.NewbornStay[std::size_t(s) * 2 + x] = stay[0];
            double* in = ws.Inflow.data();
            Inflow(R.data() + TransitionPosition(d, p, 0, s, x, 0), run, p, s, x, a, rows, in);
            SurviveAndMove(before, SR, g, stay, in, after, a, e);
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

// The result of time point t: groups 1 … A−1 as they are, the extended groups
// A … E folded back into the open group A (their sum held within the range
// of doubles).
ROZ_INLINE void FoldExtendedAges(const double* w, double* out, std::size_t a, std::size_t e) {
    std::copy_n(w, a - 1, out);
    double open = 0;
    for (std::size_t k = a; k <= e; ++k)
        open += w[k - 1];
    out[a - 1] = CappedToFinite(open);
}

// Time point t of the work population folded into the result.
[[gnu::noinline]] void FoldTimePoint(const Dimensions& d, const RunArrays& run, int t, double* out) {
    const std::size_t a = std::size_t(d.A);
    for (int s = 0; s < d.S; ++s)
        for (int x = 0; x < 2; ++x)
            FoldExtendedAges(run.Work(t, s, x), out + PopulationPosition(d, t, s, x, 0), a, run.e);
}

// The whole run; Counting adds the components of change. The
// run without them is its own instantiation, compiled as if the counting did
// not exist.
template <bool Counting>
ROZ_INLINE void Run(const Dimensions& d, std::span<const double> populationIn,
                    std::span<const double> fertility, std::span<const double> mortality,
                    std::span<const double> migration, std::span<const double> transitions,
                    std::vector<double>& populationOut, std::span<double> lifeExpectancyOut,
                    ProjectionWorkspace& ws, ProjectionComponents* components) {
    if constexpr (Counting)
        ResetComponents(d, *components);
    if (d.A <= 0 || d.S <= 0 || d.P < 0) {
        populationOut.clear();
        return;
    }
    // The work arrays, allocated once for the whole run.
    const int S = d.S, P = d.P;
    const std::size_t a = std::size_t(d.A), e = std::size_t(d.E());
    const std::size_t tables = d.LifeExpectancyCells();
    const std::size_t startCells = d.StartingPopulationCells();

    const std::span<const double> F = FullSize(fertility, d.FertilityCells(), ws.Padded[0]);
    const std::span<const double> M = FullSize(mortality, d.MortalityCells(), ws.Padded[1]);
    const std::span<const double> G = FullSize(migration, d.MigrationCells(), ws.Padded[2]);
    const std::span<const double> R =
        S > 1 ? FullSize(transitions, d.TransitionCells(), ws.Padded[3]) : std::span<const double>();

    // The work population of two time points. Every cell of the end of a
    // period is written before it is read; of time point 0 the groups beyond
    // A stay 0 when the open group is not split.
    ws.Population.resize(std::size_t(2) * S * 2 * e);
    std::fill_n(ws.Population.begin(), std::size_t(S) * 2 * e, 0.0);
    ws.Start.resize(startCells);
    ws.StayShare.resize(a);
    ws.Inflow.resize(e);
    ws.Newborns.resize(std::size_t(S) * 2);
    ws.Births.resize(std::size_t(S));
    ws.BirthTerms.resize(std::size_t(S) * (a - 1));
    ws.NewbornsIn.resize(std::size_t(S) * 2);
    ws.NewbornStay.resize(std::size_t(S) * 2);
    std::vector<StateRow> rows(std::size_t(S - 1));

    // The life tables of every state, period and sex, unless the workspace
    // holds those of the same mortality. Compared bit by bit: equal bits give
    // equal tables (a 0 that turned into −0 merely recomputes them). A run
    // that keeps no tables computes them by blocks of periods as it goes.
    const bool sameTables =
        ws.TablesValid && ws.TablesDimensions == d && ws.TablesMortality.size() == d.MortalityCells() &&
        (d.MortalityCells() == 0 ||
         std::memcmp(M.data(), ws.TablesMortality.data(), d.MortalityCells() * sizeof(double)) == 0);
    const int blockPeriods = sameTables ? P : TableBlockPeriods(d, ws.KeepTables);
    if (!sameTables) {
        ws.TablesValid = false;
        ws.PersonYears.resize(std::size_t(S) * blockPeriods * 2 * e);
        ws.SurvivalRatios.resize(std::size_t(S) * blockPeriods * 2 * e);
        ws.LifeExpectancy.resize(tables);
        if (blockPeriods == P) {
            ComputeLifeTables(d, M, ws.PersonYears, ws.SurvivalRatios, ws.LifeExpectancy);
            if (ws.KeepTables) {
                ws.TablesMortality.assign(M.begin(), M.begin() + std::ptrdiff_t(d.MortalityCells()));
                ws.TablesDimensions = d;
                ws.TablesValid = true;
            }
        } else {
            ComputeTableBlock(d, M, 0, blockPeriods, blockPeriods, ws);
        }
    }
    RunArrays run{
        S, blockPeriods, 0, e, ws.PersonYears.data(), ws.SurvivalRatios.data(), ws.Population.data()};

    // The starting population, negative values (and NaN) raised to 0. It is
    // read in full before populationOut changes, which may be the same array.
    for (std::size_t i = 0; i < startCells; ++i)
        ws.Start[i] = Persons(i < populationIn.size() ? populationIn[i] : 0.0);
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x) {
            double* w0 = run.Work(0, s, x);
            std::copy_n(ws.Start.data() + PopulationPosition(d, 0, s, x, 0), a, w0);
            if (P > 0)
                SplitOpenGroup(w0, run.Years(s, 0, x), a, e);
            if constexpr (Counting)
                if (P > 0)
                    components->StartRounding[std::size_t(s) * 2 + x] =
                        StartRounding(w0, ws.Start[PopulationPosition(d, 0, s, x, int(a) - 1)], a, e);
        }
    }
    populationOut.resize(d.PopulationCells());
    std::copy(ws.Start.begin(), ws.Start.end(), populationOut.begin());

    // Each time point is folded into the result as soon as it is complete.
    for (int p = 0; p < P; ++p) {
        if (p == run.FirstPeriod + blockPeriods) {
            ComputeTableBlock(d, M, p, std::min(blockPeriods, P - p), blockPeriods, ws);
            run.FirstPeriod = p;
        }
        ProjectPeriod<Counting>(d, run, F, G, R, p, rows, ws, components);
        FoldTimePoint(d, run, p + 1, populationOut.data());
    }
    std::copy_n(ws.LifeExpectancy.begin(), std::min(tables, lifeExpectancyOut.size()),
                lifeExpectancyOut.begin());
}

}  // namespace

void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut) {
    ProjectionWorkspace workspace;
    workspace.KeepTables = false;  // a one-off run
    RunProjection(d, populationIn, fertility, mortality, migration, transitions, populationOut,
                  lifeExpectancyOut, workspace);
}

ROZ_WIDE_VECTORS
void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut,
                   ProjectionWorkspace& workspace) {
    Run<false>(d, populationIn, fertility, mortality, migration, transitions, populationOut,
               lifeExpectancyOut, workspace, nullptr);
}

ROZ_WIDE_VECTORS
void RunProjection(const Dimensions& d, std::span<const double> populationIn,
                   std::span<const double> fertility, std::span<const double> mortality,
                   std::span<const double> migration, std::span<const double> transitions,
                   std::vector<double>& populationOut, std::span<double> lifeExpectancyOut,
                   ProjectionWorkspace& workspace, ProjectionComponents* components) {
    if (!components) {
        RunProjection(d, populationIn, fertility, mortality, migration, transitions, populationOut,
                      lifeExpectancyOut, workspace);
        return;
    }
    Run<true>(d, populationIn, fertility, mortality, migration, transitions, populationOut, lifeExpectancyOut,
              workspace, components);
}

}  // namespace roz
