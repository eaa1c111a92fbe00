#include "projection_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "life_table.h"

namespace roz::projection_run {

namespace {

// A run that keeps no tables for the next one computes them a block of
// periods at a time, just before it projects those periods, so that its
// memory does not grow with the number of periods. The tables of a block
// fill at most this many cells of each of the two table arrays (but a block
// has at least four periods, the eight tables of a batch for each state);
// the tables of short runs all fit into one block.
constexpr std::size_t kTableBlockCells = 16384;

// The number of periods the table arrays hold.
int TableBlockPeriods(const Dimensions& d, bool keepTables) {
    if (keepTables || d.P <= 4)
        return d.P;
    const std::size_t perPeriod = std::size_t(d.S) * 2 * std::size_t(d.E());
    const std::size_t periods = kTableBlockCells / perPeriod;
    if (periods >= std::size_t(d.P))
        return d.P;
    return std::max(4, int(periods) / 4 * 4);
}

}  // namespace

// The tables of periods first … first + count − 1 of every state into the
// block arrays of `capacity` periods, their life expectancies into place.
// Each table is computed as it would be with all the others, so blocks give
// the same tables as one run over every period.
void ComputeTableBlock(const Dimensions& d, std::span<const double> M, int first, int count, int capacity,
                       ProjectionWorkspace& ws) {
    const std::size_t a = std::size_t(d.A), e = std::size_t(d.E());
    const std::size_t cells = std::size_t(count) * 2;
    for (int s = 0; s < d.S; ++s) {
        const Dimensions state{d.n, d.A, 1, count};
        const std::size_t table = std::size_t(s) * capacity * 2;
        const std::span<std::size_t> sources = std::span<std::size_t>(ws.TableSources).subspan(table, cells);
        ComputeLifeTables(
            state, M.subspan(MortalityPosition(d, s, first, 0, 0), cells * a),
            std::span<double>(ws.PersonYears).subspan(table * e, cells * e),
            std::span<double>(ws.SurvivalRatios).subspan(table * e, cells * e),
            std::span<double>(ws.LifeExpectancy).subspan(LifeExpectancyPosition(d, s, first, 0), cells),
            sources);
        for (std::size_t& source : sources)  // within the state's tables, into the whole block
            source += table;
    }
}

int PrepareLifeTables(const Dimensions& d, std::span<const double> M, ProjectionWorkspace& ws) {
    const int S = d.S, P = d.P;
    const std::size_t e = std::size_t(d.E());
    const std::size_t tables = d.LifeExpectancyCells();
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
        ws.TableSources.resize(std::size_t(S) * blockPeriods * 2);
        ws.LifeExpectancy.resize(tables);
        if (blockPeriods == P) {
            ComputeLifeTables(d, M, ws.PersonYears, ws.SurvivalRatios, ws.LifeExpectancy, ws.TableSources);
            if (ws.KeepTables) {
                ws.TablesMortality.assign(M.begin(), M.begin() + std::ptrdiff_t(d.MortalityCells()));
                ws.TablesDimensions = d;
                ws.TablesValid = true;
            }
        } else {
            ComputeTableBlock(d, M, 0, blockPeriods, blockPeriods, ws);
        }
    }
    return blockPeriods;
}

}  // namespace roz::projection_run
