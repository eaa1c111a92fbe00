#pragma once
// The step of one state and sex with transitions, tile by tile (the tiles of
// state_sums.h): the share that stays is summed and capped in registers and
// stored once; the movers in are summed in registers and the survivors
// computed from them at once, so that the movers never pass through memory
// (the counting build keeps them, for the components); and the survivors of
// the extended groups are added to the open group's sum as they come, in
// the order of the groups, exactly as the fold of the time point adds them,
// so that the chain of those additions runs beside the state's own work
// rather than in a pass of its own after every state. Every cell gets the
// bits of the formulas of projection_steps.h; a tile that overlaps the one
// before computes its shared cells again to the same bits and adds none of
// them to the sum twice. ROZ_INLINE, so that it becomes part of both builds of the
// projection (see wide_vectors.h).

#include <cstddef>
#include <cstdint>

#include "projection_arrays.h"
#include "state_sums.h"
#include "wide_vectors.h"

namespace roz::projection_run {

namespace survival_tiles {

using state_sums::Four;
using state_sums::LoadFour;
using state_sums::StoreFour;

// NotNegative and Persons (projection_arrays.h) of four cells in place, lane
// by lane the same operations. (Vectors are passed by reference: the
// baseline build has no register for them.)
ROZ_INLINE void NotNegativeFour(Four& v) {
    const Four zero{0.0, 0.0, 0.0, 0.0};
    v = v > zero ? v : zero;
}
ROZ_INLINE void PersonsFour(Four& v) {
    using Bits = std::uint64_t __attribute__((vector_size(32)));
    constexpr std::uint64_t kExponentUnit = std::uint64_t(1) << 52;
    NotNegativeFour(v);
    const Bits bits = (Bits)v;  // the same bits (a vector cast)
    v = (Four)(bits - ((bits + kExponentUnit) >> 63));
}

// 1 − min(1, max(0, sum)): the share that stays; in place for four cells.
ROZ_INLINE double StayOf(double sum) {
    const double out = NotNegative(sum);
    return 1 - (1.0 < out ? 1.0 : out);
}
ROZ_INLINE void StayOfFour(Four& sum) {
    const Four one{1.0, 1.0, 1.0, 1.0};
    NotNegativeFour(sum);
    sum = one - (one < sum ? one : sum);
}

// The stay shares of cells i … i+W−1: the rows' sums, capped.
struct StayTiles {
    double* Stay;
    state_sums::StepRows Rows;
    template <int W>
    ROZ_INLINE void Run(std::size_t i) const {
        Four v[W < 4 ? 1 : W / 4];
        state_sums::RowsSums<W>(v, i, Rows);
        if constexpr (W == 1) {
            Stay[i] = StayOf(v[0][0]);
        } else {
            for (int c = 0; c < W / 4; ++c) {
                StayOfFour(v[c]);
                StoreFour(Stay + i + 4 * std::size_t(c), v[c]);
            }
        }
    }
};

// What the survivors of one state and sex are computed from, and the open
// group's sum with the first extended cell not yet in it.
struct SurvivalRow {
    state_sums::StepRows Rows;  // the origins' in-rates and cohorts
    std::size_t a;
    const double* Before;  // the cohort at the beginning
    const double* SR;      // the survival ratios
    const double* G;       // the migrants
    const double* Stay;    // the stay shares (A cells)
    double* After;         // the survivors at the end
    double* In;            // the movers in, where they are kept
    double* Open;          // 0 + after[a − 1] + after[a] + …, so far
    std::size_t* Next;     // the first extended cell not yet in *Open
};

// Cells i0 … i0+W−1 of the row: the groups 2 … A (Extended false; the last
// tile of them sets the open sum to 0 + after[a − 1]) or beyond A (Extended:
// the stay share and the in-rates of group A, no migrants).
template <int W, bool Extended, bool KeepIn>
ROZ_INLINE void SurvivalTile(const SurvivalRow& r, std::size_t i0) {
    // The row's arrays as local values, so that the stores into the
    // survivors need not be taken as changing them.
    const double* __restrict beforeRow = r.Before;
    const double* __restrict ratios = r.SR;
    const double* __restrict migrants = r.G;
    const double* __restrict stayRow = r.Stay;
    double* __restrict afterRow = r.After;
    double* __restrict inRow = r.In;
    const std::size_t a = r.a;
    constexpr int N = W < 4 ? 1 : W / 4;
    Four v[N];
    state_sums::MoversSums<W, Extended>(v, i0, a, r.Rows);
    const double stayOpen = stayRow[a - 1];
    if constexpr (W == 1) {
        const double in = v[0][0], phi = ratios[i0 - 1];
        double after;
        if constexpr (Extended)
            after = Persons(beforeRow[i0 - 1] * stayOpen * phi + in * phi);
        else
            after = Persons(beforeRow[i0 - 1] * stayRow[i0] * phi + migrants[i0] + in * phi);
        afterRow[i0] = after;
        if constexpr (KeepIn)
            inRow[i0] = in;
        if constexpr (Extended) {
            if (i0 >= *r.Next) {
                *r.Open += after;
                *r.Next = i0 + 1;
            }
        } else if (i0 + 1 == a) {
            *r.Open = 0.0 + after;
        }
    } else {
        Four out[N];
        for (int c = 0; c < N; ++c) {
            const std::size_t i = i0 + 4 * std::size_t(c);
            Four before, phi;
            LoadFour(before, beforeRow + i - 1);
            LoadFour(phi, ratios + i - 1);
            if constexpr (Extended) {
                const Four stay{stayOpen, stayOpen, stayOpen, stayOpen};
                out[c] = before * stay * phi + v[c] * phi;
            } else {
                Four stay, g;
                LoadFour(stay, stayRow + i);
                LoadFour(g, migrants + i);
                out[c] = before * stay * phi + g + v[c] * phi;
            }
            PersonsFour(out[c]);
            StoreFour(afterRow + i, out[c]);
            if constexpr (KeepIn)
                StoreFour(inRow + i, v[c]);
        }
        if constexpr (Extended) {
            // The cells from *Next on, in order (a tile that overlaps the
            // one before starts within it).
            const std::size_t next = *r.Next;
            const std::size_t skip = next > i0 ? next - i0 : 0;
            double open = *r.Open;
            if (skip == 0) {
#pragma GCC unroll 16
                for (int k = 0; k < W; ++k)
                    open += out[k / 4][k % 4];
            } else {
#pragma GCC unroll 16
                for (int k = 0; k < W; ++k)
                    if (std::size_t(k) >= skip)
                        open += out[k / 4][k % 4];
            }
            *r.Open = open;
            *r.Next = i0 + W;
        } else if (i0 + W == a) {
            *r.Open = 0.0 + out[N - 1][3];
        }
    }
}

template <bool Extended, bool KeepIn>
struct RowTiles {
    const SurvivalRow* Row;
    template <int W>
    ROZ_INLINE void Run(std::size_t i) const {
        SurvivalTile<W, Extended, KeepIn>(*Row, i);
    }
};

}  // namespace survival_tiles

// The stay shares of SurviveAndMove for cells 0 … a−1 from the rows of the
// rates out of the state, summed in the order of the rows and capped.
ROZ_INLINE void StayTiles(double* stay, std::size_t a, const state_sums::StepRows& rows) {
    state_sums::ForTiles(0, a, survival_tiles::StayTiles{stay, rows});
}

// The survivors after[1 … e−1] of one state and sex with the movers of the
// rows, as Inflow and SurviveAndMove give them (with KeepIn the movers into
// in[1 … e−1]); returns the open group's sum 0 + after[a − 1] + … +
// after[e − 1]. 2 ≤ a ≤ e.
template <bool KeepIn>
ROZ_INLINE double SurviveTiles(const state_sums::StepRows& rows, std::size_t a, std::size_t e,
                               const double* before, const double* SR, const double* g, const double* stay,
                               double* after, double* in) {
    double open = 0;
    std::size_t next = a;
    const survival_tiles::SurvivalRow row{rows, a, before, SR, g, stay, after, in, &open, &next};
    state_sums::ForTiles(1, a, survival_tiles::RowTiles<false, KeepIn>{&row});
    state_sums::ForTiles(a, e, survival_tiles::RowTiles<true, KeepIn>{&row});
    return open;
}

}  // namespace roz::projection_run
