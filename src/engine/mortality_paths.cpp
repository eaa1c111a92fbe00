#include "mortality_paths.h"

#include <algorithm>
#include <cmath>

#include "dimensions.h"
#include "life_table.h"
#include "portable_exp.h"
#include "wide_vectors.h"

namespace roz {

// One history age's (and, merged, one age group's) share of a scenario cell
// in one forecast year.
struct MortalityPaths::Term {
    std::size_t Cell;  // position in the mortality array
    int Horizon;       // years after the jump-off, 1 …
    double B;          // b(x) of the history age
    double Weight;     // its share in the cell's central Σ m·L over the period
};

namespace {

// One period's cells: c · (1 + Σ_r w·(e^(b·δ(r)) − 1)), the sum over its
// rows in the order of the years (the first term is the sum begun at 0, the
// same number), or c · e^(b·δ) where the period is one row of weights 1 and
// 0 (b is 0 where w is, so e is 1 there). The exponentials are taken row by
// row as the sums use them, so that none is stored and read back.
ROZ_WIDE_VECTORS
void PeriodCells(const double* __restrict central, const double* __restrict b,
                 const double* __restrict weight, const double* __restrict delta, std::size_t rows,
                 std::size_t A, bool direct, double* __restrict change, double* __restrict out) {
    if (direct) {
        const double step = delta[0];
        for (std::size_t g = 0; g < A; ++g)
            out[g] = central[g] * PortableExpOf(b[g] * step);
        return;
    }
    const double first = delta[0];
    for (std::size_t g = 0; g < A; ++g)
        change[g] = weight[g] * (PortableExpOf(b[g] * first) - 1);
    for (std::size_t r = 1; r < rows; ++r) {
        const double step = delta[r];
        const double* __restrict bRow = b + r * A;
        const double* __restrict wRow = weight + r * A;
        for (std::size_t g = 0; g < A; ++g)
            change[g] += wRow[g] * (PortableExpOf(bRow[g] * step) - 1);
    }
    for (std::size_t g = 0; g < A; ++g)
        out[g] = central[g] * (1 + change[g]);
}

}  // namespace

// The merged terms of one series (by cell, then horizon) as rows by horizon.
MortalityPaths::YearRows MortalityPaths::Rows(const Dimensions& d, int startYear, int n,
                                              const ForecastSeries& one, const std::vector<Term>& terms) {
    YearRows out;
    if (terms.empty())
        return out;
    int first = terms.front().Horizon, last = first;
    for (const Term& term : terms) {
        first = std::min(first, term.Horizon);
        last = std::max(last, term.Horizon);
    }
    out.FirstHorizon = first;
    out.Horizons = last;
    const std::size_t A = std::size_t(d.A), rows = std::size_t(last - first + 1);
    out.B.assign(rows * A, 0.0);
    out.Weight.assign(rows * A, 0.0);
    const auto periodOf = [&](int horizon) { return (one.Fit.LastYear + horizon - startYear) / n; };
    for (int h = first; h <= last; ++h) {
        const int p = periodOf(h);
        if (out.Periods.empty() || periodOf(h - 1) != p || h == first)
            out.Periods.push_back(
                {MortalityPosition(d, one.Target, p, one.Sex, 0), std::size_t(h - first), 0, false});
        ++out.Periods.back().Rows;
    }
    for (const Term& term : terms) {
        const std::size_t row = std::size_t(term.Horizon - first);
        const std::size_t cell0 = MortalityPosition(d, one.Target, periodOf(term.Horizon), one.Sex, 0);
        out.B[row * A + (term.Cell - cell0)] = term.Weight > 0 ? term.B : 0;
        out.Weight[row * A + (term.Cell - cell0)] = term.Weight;
    }
    for (YearRows::Period& period : out.Periods) {
        period.Direct = period.Rows == 1;
        for (std::size_t g = 0; g < A && period.Direct; ++g) {
            const double w = out.Weight[period.First * A + g];
            period.Direct = w == 0 || w == 1;
        }
    }
    return out;
}

std::shared_ptr<const MortalityPaths> MortalityPaths::Create(const Scenario& scenario,
                                                             const MortalityHistory& h,
                                                             std::vector<ForecastSeries> series,
                                                             LeeCarterJumpOff jumpOff, std::string& problem) {
    auto paths = std::shared_ptr<MortalityPaths>(new MortalityPaths());
    const Dimensions d = scenario.Dims();
    const int n = scenario.Header.AgeGroupSize;
    paths->dims_ = d;
    paths->startYear_ = scenario.Header.StartYear;
    std::vector<int> group;
    if (std::string reason = HistoryGroupsInto(h, n, d.A, group); !reason.empty()) {
        problem = reason;
        return nullptr;
    }
    const std::size_t ages = h.AgeCount();
    for (const ForecastSeries& one : series) {
        if (one.Target < 0 || one.Target >= d.S) {
            problem = "the scenario has no state " + std::to_string(one.Target + 1);
            return nullptr;
        }
        std::vector<Term> terms;
        for (int p = 0; p < d.P; ++p) {
            // The period's central Σ m·L of every group, and the terms of its
            // forecast years.
            std::vector<double> total(std::size_t(d.A), 0.0);
            const std::size_t firstTerm = terms.size();
            for (int i = 0; i < n; ++i) {
                const int year = scenario.Header.StartYear + p * n + i;
                const int horizon = year - one.Fit.LastYear;
                const std::vector<double> rates = YearRates(h, one, year, one.Fit.CentralK(horizon), jumpOff);
                const Dimensions table{h.AgeStep, int(ages), 1, 1};
                std::vector<double> L(std::size_t(table.E()));
                ScheduleLifeTable(h.AgeStep, rates, L);
                // Each year counts 1/n in the period's mean of the group's
                // Σ m·L / Σ L, so its terms weigh (m·L / Σ L) / n.
                std::vector<double> years(std::size_t(d.A), 0.0);
                std::vector<double> personYears(ages);
                for (std::size_t j = 0; j < ages; ++j) {
                    personYears[j] = L[j];
                    if (j + 1 == ages)
                        for (std::size_t k = j + 1; k < L.size(); ++k)
                            personYears[j] += L[k];
                    years[std::size_t(group[j])] += personYears[j];
                }
                for (std::size_t j = 0; j < ages; ++j) {
                    const std::size_t g = std::size_t(group[j]);
                    const double share = years[g] > 0 ? rates[j] * personYears[j] / years[g] / n : 0;
                    total[g] += share;
                    if (horizon > 0 && share > 0) {
                        terms.push_back({MortalityPosition(d, one.Target, p, one.Sex, int(g)), horizon,
                                         one.Fit.B[j], share});
                    }
                }
            }
            for (std::size_t t = firstTerm; t < terms.size(); ++t) {
                const int g = int(terms[t].Cell - MortalityPosition(d, one.Target, p, one.Sex, 0));
                terms[t].Weight /= total[std::size_t(g)];
            }
        }
        // The ages of a group and year move together: one term each, its b
        // the weighted mean of theirs (exact to first order in δ, and exact
        // where the scenario's groups are the history's ages).
        std::sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) {
            return a.Cell != b.Cell ? a.Cell < b.Cell : a.Horizon < b.Horizon;
        });
        std::vector<Term> merged;
        for (const Term& term : terms) {
            if (!merged.empty() && merged.back().Cell == term.Cell && merged.back().Horizon == term.Horizon) {
                merged.back().B += term.B * term.Weight;
                merged.back().Weight += term.Weight;
            } else {
                merged.push_back({term.Cell, term.Horizon, term.B * term.Weight, term.Weight});
            }
        }
        for (Term& term : merged)
            term.B = term.Weight > 0 ? term.B / term.Weight : 0;
        paths->rows_.push_back(Rows(d, scenario.Header.StartYear, n, one, merged));
        paths->draws_ += std::uint64_t(paths->rows_.back().Horizons) + 1;
    }
    // The cells no period of any series writes: a path copies only these
    // from the central array.
    std::vector<bool> written(std::size_t(d.MortalityCells()), false);
    for (const YearRows& rows : paths->rows_)
        for (const YearRows::Period& period : rows.Periods)
            std::fill_n(written.begin() + std::ptrdiff_t(period.Cell), d.A, true);
    for (std::size_t i = 0; i < written.size();) {
        const std::size_t begin = i;
        while (i < written.size() && !written[i])
            ++i;
        if (i > begin)
            paths->kept_.push_back({begin, i});
        while (i < written.size() && written[i])
            ++i;
    }
    paths->series_ = std::move(series);
    return paths;
}

void MortalityPaths::PathRatesOf(const double* normals, std::span<const double> central,
                                 std::vector<double>& out, std::vector<double>& delta) const {
    if (out.size() != central.size())
        out.assign(central.begin(), central.end());
    else
        for (const auto& [begin, end] : kept_)
            std::copy(central.begin() + std::ptrdiff_t(begin), central.begin() + std::ptrdiff_t(end),
                      out.begin() + std::ptrdiff_t(begin));
    std::size_t next = 0;
    for (std::size_t j = 0; j < series_.size(); ++j) {
        const LeeCarterFit& fit = series_[j].Fit;
        const int horizons = rows_[j].Horizons;
        const double driftError = fit.Years() > 1 ? fit.Sigma / std::sqrt(double(fit.Years() - 1)) : 0;
        const double drift = fit.Drift + driftError * normals[next++];
        // δ(h) = k(T+h) − (k(T) + h·d) = h·(drift − d) + σ·Σ ε; the
        // caller's scratch holds δ, then the sums of a period's cells.
        const YearRows& rows = rows_[j];
        const std::size_t A = std::size_t(dims_.A);
        delta.resize(std::size_t(horizons) + 1 + A);
        double* const step = delta.data();
        step[0] = 0;
        double walk = 0;
        for (int h = 1; h <= horizons; ++h) {
            walk += fit.Sigma * normals[next++];
            step[h] = h * (drift - fit.Drift) + walk;
        }
        for (const YearRows::Period& period : rows.Periods)
            PeriodCells(central.data() + period.Cell, rows.B.data() + period.First * A,
                        rows.Weight.data() + period.First * A, step + rows.FirstHorizon + period.First,
                        period.Rows, A, period.Direct, step + horizons + 1, out.data() + period.Cell);
    }
}

void MortalityPaths::PathRates(const PathRandom& random, std::uint64_t firstDraw,
                               std::span<const double> central, std::vector<double>& out,
                               std::vector<double>& normals, std::vector<double>& delta) const {
    normals.resize(std::size_t(draws_));
    random.Normals(firstDraw, std::size_t(draws_), normals.data());
    PathRatesOf(normals.data(), central, out, delta);
}

}  // namespace roz
