#pragma once
// Sums over states for the transitions of the projection.
//
// For one destination state and sex the projection needs, age group by age
// group, the share of the cohort that leaves for every other state (a sum of
// S − 1 rows of transition rates) and the movers coming in from every other
// state (a sum of S − 1 rows of rates times the origins' populations). These
// are the S² part of the work, and the rows are short (A or E cells), so the
// sums take N rows per pass through the cells: each cell is loaded and stored
// once per N rows, while the additions into it keep the order of the rows,
// exactly as one row at a time would add them. The first pass starts the sums
// instead of adding to zeros; that differs from 0 + row only where every term
// is −0, a sign every user of the sums drops.
//
// Everything here is ROZ_INLINE so that it becomes part of both builds of the
// projection (see wide_vectors.h).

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

template <int N, bool First>
ROZ_INLINE void AddRowsBlock(double* __restrict sum, std::size_t count, const StateRow* rows) {
    const double* r[N];
    for (int j = 0; j < N; ++j)
        r[j] = rows[j].Rates;
    for (std::size_t i = 0; i < count; ++i) {
        double v = First ? r[0][i] : sum[i];
        for (int j = First ? 1 : 0; j < N; ++j)
            v += r[j][i];
        sum[i] = v;
    }
}

template <int N, bool First>
ROZ_INLINE void AddMoversBlock(double* __restrict in, std::size_t a, std::size_t e, const StateRow* rows) {
    const double* r[N];
    const double* w[N];
    for (int j = 0; j < N; ++j) {
        r[j] = rows[j].Rates;
        w[j] = rows[j].Persons;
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
    double* Sum;
    std::size_t Count;
    template <int N, bool First>
    ROZ_INLINE void Run(const StateRow* block) const {
        AddRowsBlock<N, First>(Sum, Count, block);
    }
};

struct MoversPass {
    double* In;
    std::size_t a, e;
    template <int N, bool First>
    ROZ_INLINE void Run(const StateRow* block) const {
        AddMoversBlock<N, First>(In, a, e, block);
    }
};

template <int N, class Pass>
ROZ_INLINE void RunBlock(const Pass& pass, const std::vector<StateRow>& rows, std::size_t& r) {
    if (r == 0)
        pass.template Run<N, true>(rows.data());
    else
        pass.template Run<N, false>(rows.data() + r);
    r += N;
}

// Runs the pass over the rows in blocks of 8, 4, 2 and 1 rows, the first
// block starting the sums. At least one row.
template <class Pass>
ROZ_INLINE void ForRowBlocks(const std::vector<StateRow>& rows, const Pass& pass) {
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

}  // namespace state_sums

// sum[i] = Σ_rows rates[i] for i < count, adding the rows in their order.
// At least one row; the persons of the rows are not read.
ROZ_INLINE void AddRows(double* sum, std::size_t count, const std::vector<StateRow>& rows) {
    state_sums::ForRowBlocks(rows, state_sums::RowsPass{sum, count});
}

// in[k−1] = Σ_rows rates[min(k, A) − 1]·persons[k − 2] for the groups
// k = 2 … E (1-based), adding the rows in their order; in[0] is not written.
// At least one row; 1 ≤ a ≤ e.
ROZ_INLINE void AddMovers(double* in, std::size_t a, std::size_t e, const std::vector<StateRow>& rows) {
    state_sums::ForRowBlocks(rows, state_sums::MoversPass{in, a, e});
}

}  // namespace roz
