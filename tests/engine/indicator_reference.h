#pragma once
// The projection's method written cell by cell once more, with its births
// and deaths counted from the formulas as they stand, and the indicators of
// the result from their definitions: a calculation that shares nothing with
// the engine but the life tables (which have tests of their own).
//
// Groups k are 1-based, as in the method's formulas.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "dimensions.h"
#include "life_table.h"
#include "numeric_helpers.h"
#include "scenario.h"

namespace roz::test {

struct ReferenceRun {
    Dimensions d;
    std::vector<double> Population;  // laid out as ProjectedPopulation
    std::vector<double> LifeExpectancy;
    std::vector<double> Births;  // s·P + p
    std::vector<double> Deaths;  // (s·P + p)·2 + x
    // The net migration as applied (the given one, less the emigrants a
    // cohort did not have), the arrivals less the departures between states
    // ((s·P + p)·2 + x), what the capped out-shares add to the whole
    // population (p·2 + x) and the rounding of the starting open group
    // (s·2 + x).
    std::vector<double> Migration, Transfers, Excess, StartRounding;
};

inline ReferenceRun ReferenceProjection(const Scenario& in) {
    ReferenceRun run;
    const Dimensions d = in.Dims();
    run.d = d;
    const int n = d.n, A = d.A, S = d.S, P = d.P, E = d.E();
    std::vector<double> years(std::size_t(S) * P * 2 * E), ratios(years.size());
    run.LifeExpectancy.assign(std::size_t(S) * P * 2, 0.0);
    ComputeLifeTables(d, in.MortalityRates, years, ratios, run.LifeExpectancy);
    auto L = [&](int s, int p, int x, int k) {
        return years[((std::size_t(s) * P + p) * 2 + x) * E + k - 1];
    };
    auto phi = [&](int s, int p, int x, int k) { return L(s, p, x, k) / NonZero(L(s, p, x, k - 1)); };
    auto F = [&](int s, int p, int k) { return in.FertilityRates[FertilityPosition(d, s, p, k - 1)]; };
    auto G = [&](int s, int p, int x, int k) {
        return in.MigrationValues[MigrationPosition(d, s, p, x, k - 1)];
    };
    auto R = [&](int p, int o, int dst, int x, int k) {
        return in.TransitionRates[TransitionPosition(d, p, o, dst, x, std::min(k, A) - 1)];
    };
    auto notNegative = [](double v) { return v > 0 ? v : 0.0; };
    std::vector<double> W(std::size_t(P + 1) * S * 2 * (E + 1));
    auto w = [&](int t, int s, int x, int k) -> double& {
        return W[((std::size_t(t) * S + s) * 2 + x) * (E + 1) + k];
    };
    run.Births.assign(std::size_t(S) * P, 0.0);
    run.Deaths.assign(std::size_t(S) * P * 2, 0.0);
    run.Migration.assign(std::size_t(S) * P * 2, 0.0);
    run.Transfers.assign(std::size_t(S) * P * 2, 0.0);
    run.Excess.assign(std::size_t(P) * 2, 0.0);
    run.StartRounding.assign(std::size_t(S) * 2, 0.0);
    // The persons the moves of a cohort of `cohort` with out-rates summing
    // to `out` add to the whole population: the destinations receive the
    // rates in full, the origin loses its share capped to 0 … 1.
    auto excess = [](double out, double cohort) {
        return out >= 0 && out <= 1 ? 0.0 : out * cohort - cohort * std::clamp(out, 0.0, 1.0);
    };

    for (int s = 0; s < S; ++s)
        for (int x = 0; x < 2; ++x) {
            for (int k = 1; k <= A; ++k)
                w(0, s, x, k) = notNegative(in.StartingPopulation[PopulationPosition(d, 0, s, x, k - 1)]);
            if (P == 0)
                continue;
            const double open = w(0, s, x, A);
            double sigma = 0;
            for (int k = A; k <= E; ++k)
                sigma += L(s, 0, x, k) / NonZero(L(s, 0, x, A - 1));
            if (sigma > 0)
                for (int k = A; k <= E; ++k)
                    w(0, s, x, k) =
                        std::nearbyint(open * (L(s, 0, x, k) / NonZero(L(s, 0, x, A - 1))) / sigma);
            for (int k = A; k <= E; ++k)
                run.StartRounding[std::size_t(s) * 2 + x] += w(0, s, x, k);
            run.StartRounding[std::size_t(s) * 2 + x] -= open;
        }
    for (int p = 0; p < P; ++p) {
        for (int s = 0; s < S; ++s) {
            double B = 0;
            for (int i = 1; i <= A - 1; ++i)
                B += (F(s, p, i) + F(s, p, i + 1) * phi(s, p, 1, i + 1)) / 2 * (L(s, p, 1, 1) / n + 1) * n /
                     2 * w(p, s, 1, i);
            run.Births[std::size_t(s) * P + p] = B;
            for (int x = 0; x < 2; ++x) {
                const std::size_t at = (std::size_t(s) * P + p) * 2 + x;
                const double newbornDeaths = B / 2 * (1 - L(s, p, x, 2) / NonZero(L(s, p, x, 1))) / 2;
                const double newborns = B / 2 - newbornDeaths + G(s, p, x, 1);
                w(p + 1, s, x, 1) = notNegative(newborns);
                double migration = G(s, p, x, 1) - std::min(0.0, newborns);
                double deaths = newbornDeaths + w(p, s, x, E);
                for (int k = 2; k <= E; ++k) {
                    double out = 0, movers = 0;
                    for (int o = 0; o < S; ++o)
                        if (o != s) {
                            out += R(p, s, o, x, k);
                            movers += R(p, o, s, x, k) * w(p, o, x, k - 1);
                        }
                    const double u = S > 1 ? std::min(1.0, notNegative(out)) : 0.0;
                    const double cohort = w(p, s, x, k - 1) * (1 - u) + (S > 1 ? movers : 0.0);
                    deaths += cohort * (1 - phi(s, p, x, k));
                    const double given = k <= A ? G(s, p, x, k) : 0.0;
                    const double survivors = cohort * phi(s, p, x, k) + given;
                    w(p + 1, s, x, k) = notNegative(survivors);
                    migration += given - std::min(0.0, survivors);
                    if (S > 1) {
                        run.Transfers[at] += movers - w(p, s, x, k - 1) * u;
                        run.Excess[std::size_t(p) * 2 + x] += excess(out, w(p, s, x, k - 1));
                    }
                }
                run.Deaths[at] = deaths;
                run.Migration[at] = migration;
            }
        }
        if (S == 1)
            continue;
        std::vector<double> C(std::size_t(S) * 2);
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x)
                C[std::size_t(s) * 2 + x] = w(p + 1, s, x, 1);
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x) {
                double out = 0, movers = 0;
                for (int o = 0; o < S; ++o)
                    if (o != s) {
                        out += R(p, s, o, x, 1);
                        movers += R(p, o, s, x, 1) * C[std::size_t(o) * 2 + x];
                    }
                const double born = C[std::size_t(s) * 2 + x];
                w(p + 1, s, x, 1) = born * (1 - std::min(1.0, notNegative(out))) + movers;
                run.Transfers[(std::size_t(s) * P + p) * 2 + x] +=
                    movers - born * std::min(1.0, notNegative(out));
                run.Excess[std::size_t(p) * 2 + x] += excess(out, born);
            }
    }
    run.Population.assign(d.PopulationCells(), 0.0);
    for (std::size_t i = 0; i < d.StartingPopulationCells(); ++i)
        run.Population[i] = notNegative(in.StartingPopulation[i]);
    for (int t = 1; t <= P; ++t)
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x) {
                double open = 0;
                for (int k = 1; k <= E; ++k)
                    (k < A ? run.Population[PopulationPosition(d, t, s, x, k - 1)] : open) += w(t, s, x, k);
                run.Population[PopulationPosition(d, t, s, x, A - 1)] = open;
            }
    return run;
}

// The age-structure measures of persons by group from their definitions:
// groups [a·n, (a+1)·n), the last one open; a group straddling an age is
// split by its years, the open group never.
struct ReferenceAgeStructure {
    std::optional<double> Young, Old, Median;
};

inline ReferenceAgeStructure ReferenceAges(int n, const std::vector<double>& persons) {
    const int A = int(persons.size());
    const double openStart = double(A - 1) * n;
    double total = 0;
    for (const double v : persons)
        total += v;
    auto below = [&](double age) {  // persons younger than age; age ≤ openStart
        double sum = 0;
        // The clamp gives the share of a group's years below the age: for n = 20 and age 65, group
        // [60, 80) counts with 0.25.
        for (int a = 0; a < A - 1; ++a)
            sum += persons[std::size_t(a)] * std::clamp((age - a * n) / n, 0.0, 1.0);
        return sum;
    };
    ReferenceAgeStructure r;
    if (65 <= openStart) {
        const double working = below(65) - below(15);
        if (working > 0) {
            r.Young = 100 * below(15) / working;
            r.Old = 100 * (total - below(65)) / working;
        }
    }
    double cumulated = 0;
    for (int a = 0; a < A - 1 && total > 0; ++a) {
        const double next = cumulated + persons[std::size_t(a)];
        if (persons[std::size_t(a)] > 0 && next >= total / 2) {
            // Linear within the group: for n = 5 and persons 100, 100, 100, 0, half is 150 and
            // falls in the second group, so the median is 5 + 5·(150 − 100)/100 = 7.5. If half is
            // reached only in the open group, the median stays unset.
            r.Median = a * n + n * (total / 2 - cumulated) / persons[std::size_t(a)];
            break;
        }
        cumulated = next;
    }
    return r;
}

}  // namespace roz::test
