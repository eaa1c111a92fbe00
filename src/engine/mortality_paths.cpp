#include "mortality_paths.h"

#include <algorithm>
#include <cmath>

#include "dimensions.h"
#include "life_table.h"

namespace roz {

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
        int last = 0;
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
                        last = std::max(last, horizon);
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
        terms.swap(merged);
        paths->terms_.push_back(std::move(terms));
        paths->horizons_.push_back(last);
        paths->draws_ += std::uint64_t(last) + 1;
    }
    paths->series_ = std::move(series);
    return paths;
}

void MortalityPaths::PathRatesOf(const double* normals, const std::vector<double>& central,
                                 std::vector<double>& out, std::vector<double>& delta) const {
    if (out.size() != central.size())
        out = central;
    else
        std::copy(central.begin(), central.end(), out.begin());
    std::size_t next = 0;
    for (std::size_t j = 0; j < series_.size(); ++j) {
        const LeeCarterFit& fit = series_[j].Fit;
        const int horizons = horizons_[j];
        const double driftError = fit.Years() > 1 ? fit.Sigma / std::sqrt(double(fit.Years() - 1)) : 0;
        const double drift = fit.Drift + driftError * normals[next++];
        // δ(h) = k(T+h) − (k(T) + h·d) = h·(drift − d) + σ·Σ ε.
        delta.assign(std::size_t(horizons) + 1, 0.0);
        double walk = 0;
        for (int h = 1; h <= horizons; ++h) {
            walk += fit.Sigma * normals[next++];
            delta[std::size_t(h)] = h * (drift - fit.Drift) + walk;
        }
        const std::vector<Term>& terms = terms_[j];
        for (std::size_t t = 0; t < terms.size();) {
            const std::size_t cell = terms[t].Cell;
            double change = 0;
            for (; t < terms.size() && terms[t].Cell == cell; ++t)
                change += terms[t].Weight * std::expm1(terms[t].B * delta[std::size_t(terms[t].Horizon)]);
            out[cell] = central[cell] * (1 + change);
        }
    }
}

void MortalityPaths::PathRates(const PathRandom& random, std::uint64_t firstDraw,
                               const std::vector<double>& central, std::vector<double>& out,
                               std::vector<double>& normals, std::vector<double>& delta) const {
    normals.resize(std::size_t(draws_));
    for (std::uint64_t i = 0; i < draws_; ++i)
        normals[std::size_t(i)] = random.Normal(firstDraw + i);
    PathRatesOf(normals.data(), central, out, delta);
}

}  // namespace roz
