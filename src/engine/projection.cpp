// The projection run: the work arrays, the life tables, the starting
// population, then period by period the steps of projection_steps.h, each
// time point folded into the result as soon as it is complete.

#include "projection.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "projection_arrays.h"
#include "projection_flows.h"
#include "projection_steps.h"
#include "projection_tables.h"
#include "state_sums.h"
#include "time_point_fold.h"
#include "wide_vectors.h"

namespace roz {

namespace {

using projection_run::Persons;
using projection_run::RunArrays;

// The array itself when it has its full size, otherwise a zero-padded copy.
std::span<const double> FullSize(std::span<const double> values, std::size_t cells,
                                 std::vector<double>& copy) {
    if (values.size() >= cells)
        return values;
    copy.assign(cells, 0.0);
    std::copy(values.begin(), values.end(), copy.begin());
    return copy;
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
    ws.NewbornSurvival.resize(std::size_t(S) * 2);
    ws.OpenSums.resize(std::size_t(S) * 2);

    const int blockPeriods = projection_run::PrepareLifeTables(d, M, ws);
    RunArrays run{S,
                  blockPeriods,
                  0,
                  e,
                  ws.PersonYears.data(),
                  ws.SurvivalRatios.data(),
                  ws.TableSources.data(),
                  ws.Population.data()};

    // The starting population, negative values (and NaN) raised to 0. It is
    // read in full before populationOut changes, which may be the same array.
    for (std::size_t i = 0; i < startCells; ++i)
        ws.Start[i] = Persons(i < populationIn.size() ? populationIn[i] : 0.0);
    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x) {
            double* w0 = run.Work(0, s, x);
            std::copy_n(ws.Start.data() + PopulationPosition(d, 0, s, x, 0), a, w0);
            if (P > 0)
                projection_run::SplitOpenGroup(w0, run.Years(s, 0, x), a, e);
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
            projection_run::ComputeTableBlock(d, M, p, std::min(blockPeriods, P - p), blockPeriods, ws);
            run.FirstPeriod = p;
        }
        projection_run::ProjectPeriod<Counting>(d, run, F, G, R, p, ws, components);
        // With transitions (and an open group beyond the first) the period
        // summed its open groups as it went.
        projection_run::FoldTimePoint(d, run, p + 1, populationOut.data(),
                                      S > 1 && a >= 2 ? ws.OpenSums.data() : nullptr);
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
