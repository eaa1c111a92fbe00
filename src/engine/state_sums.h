#pragma once
// Sums over states for the transitions of the projection.
//
// For one destination state and sex the projection needs, age group by age
// group, the share of the cohort that leaves for every other state (a sum of
// S − 1 rows of transition rates) and the movers coming in from every other
// state (a sum of S − 1 rows of rates times the origins' populations). These
// are the S² part of the work, and the rows are short (A or E cells), so the
// sums are taken a tile of up to 16 cells at a time: the tile's sums stay in
// registers while every row is added to them in the order of the rows,
// exactly as one row at a time would add them, and each sum is stored once.
// The first row starts the sums instead of adding to zeros; that differs
// from 0 + row only where every term is −0, a sign every user of the sums
// drops. Where the cells are not a whole number of tiles, the last tile
// overlaps the one before and computes its shared cells again, to the same
// bits.
//
// Everything here is ROZ_INLINE so that it becomes part of both builds of
// the projection (see wide_vectors.h).

#include <cstddef>
#include <vector>

#include "wide_vectors.h"

namespace roz {

// One row of a sum over states: the transition rates of one origin and
// destination (A cells) and, for movers, the origin's population (E cells).
struct StateRow {
    const double* Rates;
    const double* Persons;
};

namespace state_sums {

// The rows of a sum as the tiles read them: Visit calls first(rates,
// persons) for the first row and rest(rates, persons) for each further one,
// in the order of the rows.
//
// Rows given by their pointers (at least one).
struct PointerRows {
    const StateRow* Rows;
    std::size_t Count;
    template <class First, class Rest>
    ROZ_INLINE void Visit(const First& first, const Rest& rest) const {
        first(Rows[0].Rates, Rows[0].Persons);
        for (std::size_t j = 1; j < Count; ++j)
            rest(Rows[j].Rates, Rows[j].Persons);
    }
};

// The rows of every state but one at equal steps, as the transitions lie:
// state o's rates at Rates + o·RateStep and its persons at
// Persons + o·PersonStep, the state Skip left out (at least two states). No
// pointers are stored or loaded per row; the first row is found once (Of).
struct StepRows {
    const double* Rates;
    std::size_t RateStep;
    const double* Persons;  // (for sums of rates alone any array; not read)
    std::size_t PersonStep;
    int States, Skip, FirstState;
    const double *FirstRates, *FirstPersons;

    ROZ_INLINE static StepRows Of(const double* rates, std::size_t rateStep, const double* persons,
                                  std::size_t personStep, int states, int skip) {
        const int first = skip == 0 ? 1 : 0;
        return {rates,
                rateStep,
                persons,
                personStep,
                states,
                skip,
                first,
                rates + std::size_t(first) * rateStep,
                persons + std::size_t(first) * personStep};
    }
    template <class First, class Rest>
    ROZ_INLINE void Visit(const First& first, const Rest& rest) const {
        first(FirstRates, FirstPersons);
        if (States == 2)  // two states: the one row
            return;
        // The states after the first up to Skip, then those after Skip.
        for (int o = FirstState + 1; o < Skip; ++o)
            rest(Rates + std::size_t(o) * RateStep, Persons + std::size_t(o) * PersonStep);
        for (int o = (Skip > FirstState ? Skip : FirstState) + 1; o < States; ++o)
            rest(Rates + std::size_t(o) * RateStep, Persons + std::size_t(o) * PersonStep);
    }
};

// Four doubles as one vector (GCC's vector extension: one AVX2 register in
// the x86-64-v3 build, two SSE2 registers in the baseline one); its
// operations are those of the four cells one by one, to the same bits.
using Four = double __attribute__((vector_size(32)));

// Four cells from p and into p, which need not be aligned to the vector's 32
// bytes: through a vector type of the alignment of one double (a pointer
// cast to Four would claim an alignment the cells do not have), which the
// compilers make one unaligned load or store. (A copy of the bytes with
// memcpy does the same in principle, but GCC merges the copies of a tile
// into a loop through the stack.)
// (A typedef, not an alias declaration: clang lowers the alignment of a
// typedef's name but not of a type written in an alias.)
typedef double FourCells __attribute__((vector_size(32), aligned(8), may_alias));
ROZ_INLINE void LoadFour(Four& v, const double* p) {
    v = *reinterpret_cast<const FourCells*>(p);
}
ROZ_INLINE void StoreFour(double* p, const Four& v) {
    *reinterpret_cast<FourCells*>(p) = v;
}

// The sums Σ_rows rates[i0 + c] of the cells i0 … i0+W−1 into W/4 vectors
// (W a multiple of 4) or, for W = 1, into v[0][0].
template <int W, class Rows>
ROZ_INLINE void RowsSums(Four* v, std::size_t i0, const Rows& rows) {
    if constexpr (W == 1) {
        double sum = 0;
        rows.Visit([&](const double* r, const double*) { sum = r[i0]; },
                   [&](const double* r, const double*) { sum += r[i0]; });
        v[0][0] = sum;
    } else {
        constexpr int N = W / 4;
        rows.Visit(
            [&](const double* r, const double*) {
                for (int c = 0; c < N; ++c)
                    LoadFour(v[c], r + i0 + 4 * c);
            },
            [&](const double* r, const double*) {
                for (int c = 0; c < N; ++c) {
                    Four x;
                    LoadFour(x, r + i0 + 4 * c);
                    v[c] += x;
                }
            });
    }
}

// sum[i0 … i0+W−1] = the sums of RowsSums.
template <int W, class Rows>
ROZ_INLINE void RowsTile(double* __restrict sum, std::size_t i0, const Rows& rows) {
    Four v[W < 4 ? 1 : W / 4];
    RowsSums<W>(v, i0, rows);
    if constexpr (W == 1) {
        sum[i0] = v[0][0];
    } else {
        for (int c = 0; c < W / 4; ++c)
            StoreFour(sum + i0 + 4 * c, v[c]);
    }
}

// The movers' sums of the cells i0 … i0+W−1 (i0 ≥ 1):
// Σ_rows rates[i0 + c]·persons[i0 + c − 1], or with the rows' rates of group
// A (index a − 1) for every cell when Last; into W/4 vectors (W a multiple
// of 4) or, for W = 1, into v[0][0].
template <int W, bool Last, class Rows>
ROZ_INLINE void MoversSums(Four* v, std::size_t i0, std::size_t a, const Rows& rows) {
    const std::size_t rate = Last ? a - 1 : i0;
    if constexpr (W == 1) {
        double sum = 0;
        rows.Visit([&](const double* r, const double* w) { sum = r[rate] * w[i0 - 1]; },
                   [&](const double* r, const double* w) { sum += r[rate] * w[i0 - 1]; });
        v[0][0] = sum;
    } else {
        constexpr int N = W / 4;
        // The terms of one row into t.
        const auto terms = [&](const double* r, const double* w, Four* t) {
            for (int c = 0; c < N; ++c) {
                Four persons;
                LoadFour(persons, w + i0 - 1 + 4 * c);
                if constexpr (Last) {
                    t[c] = Four{r[rate], r[rate], r[rate], r[rate]} * persons;
                } else {
                    Four rates;
                    LoadFour(rates, r + rate + 4 * c);
                    t[c] = rates * persons;
                }
            }
        };
        rows.Visit([&](const double* r, const double* w) { terms(r, w, v); },
                   [&](const double* r, const double* w) {
                       Four t[N];
                       terms(r, w, t);
                       for (int c = 0; c < N; ++c)
                           v[c] += t[c];
                   });
    }
}

// in[i0 + c] = the movers' sums of MoversSums.
template <int W, bool Last, class Rows>
ROZ_INLINE void MoversTile(double* __restrict in, std::size_t i0, std::size_t a, const Rows& rows) {
    Four v[W < 4 ? 1 : W / 4];
    MoversSums<W, Last>(v, i0, a, rows);
    if constexpr (W == 1) {
        in[i0] = v[0][0];
    } else {
        for (int c = 0; c < W / 4; ++c)
            StoreFour(in + i0 + 4 * c, v[c]);
    }
}

// Calls tile.template Run<W>(i) for tiles covering the cells first … end − 1:
// tiles of 16 (the last one overlapping), or for fewer cells one or two
// overlapping tiles of 8 or 4, or single cells.
template <class Tile>
ROZ_INLINE void ForTiles(std::size_t first, std::size_t end, const Tile& tile) {
    if (end <= first)
        return;
    const std::size_t cells = end - first;
    if (cells >= 16) {
        std::size_t i = first;
        for (; i + 16 <= end; i += 16)
            tile.template Run<16>(i);
        if (i < end)
            tile.template Run<16>(end - 16);
    } else if (cells >= 8) {
        tile.template Run<8>(first);
        if (cells > 8)
            tile.template Run<8>(end - 8);
    } else if (cells >= 4) {
        tile.template Run<4>(first);
        if (cells > 4)
            tile.template Run<4>(end - 4);
    } else {
        for (std::size_t i = first; i < end; ++i)
            tile.template Run<1>(i);
    }
}

template <class Rows>
struct RowsTiles {
    double* Sum;
    Rows Of;
    template <int W>
    ROZ_INLINE void Run(std::size_t i) const {
        RowsTile<W>(Sum, i, Of);
    }
};

template <bool Last, class Rows>
struct MoversTiles {
    double* In;
    std::size_t a;
    Rows Of;
    template <int W>
    ROZ_INLINE void Run(std::size_t i) const {
        MoversTile<W, Last>(In, i, a, Of);
    }
};

}  // namespace state_sums

// sum[i] = Σ_rows rates[i] for i < count, adding the rows in their order.
// At least one row; the persons of the rows are not read.
ROZ_INLINE void AddRows(double* sum, std::size_t count, const std::vector<StateRow>& rows) {
    const state_sums::PointerRows of{rows.data(), rows.size()};
    state_sums::ForTiles(0, count, state_sums::RowsTiles<state_sums::PointerRows>{sum, of});
}

// in[k−1] = Σ_rows rates[min(k, A) − 1]·persons[k − 2] for the groups
// k = 2 … E (1-based), adding the rows in their order; in[0] is not written.
// At least one row; 1 ≤ a ≤ e.
ROZ_INLINE void AddMovers(double* in, std::size_t a, std::size_t e, const std::vector<StateRow>& rows) {
    const state_sums::PointerRows of{rows.data(), rows.size()};
    state_sums::ForTiles(1, a, state_sums::MoversTiles<false, state_sums::PointerRows>{in, a, of});
    state_sums::ForTiles(a, e, state_sums::MoversTiles<true, state_sums::PointerRows>{in, a, of});
}

}  // namespace roz
