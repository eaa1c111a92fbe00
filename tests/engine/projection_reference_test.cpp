// The projection engine against a plain calculation of the same method.
//
// The engine sums over states in blocks of rows, runs the states' births side
// by side and carries a second build of its hot loops for x86-64-v3
// processors. The reference below is the method written as directly as
// possible, one cell and one term at a time, on random scenarios of up to
// twelve states (eleven rows in every sum over states, so blocks of 8, 4, 2
// and 1 all occur), with zero and certain mortality, negative rates and
// out-rates summing to more than 1. It uses the engine's life tables, which
// have tests of their own.
//
// Both builds are covered: this file is compiled into roz_engine_tests, which
// runs the build the loader picks for this processor (the x86-64-v3 build
// where the processor has AVX2 and FMA, as the test reports), and into
// roz_engine_baseline_tests, linked with an engine built without the wide
// build (ROZ_NO_WIDE_VECTORS), which runs the baseline build on any machine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "dimensions.h"
#include "life_table.h"
#include "numeric_helpers.h"
#include "projection.h"
#include "wide_vectors.h"

namespace roz {
namespace {

struct Inputs {
    Dimensions d;
    std::vector<double> population, fertility, mortality, migration, transitions;
};

// The method, cell by cell. Groups k are 1-based, as in its formulas.
std::vector<double> ReferenceProjection(const Inputs& in) {
    const Dimensions& d = in.d;
    const int n = d.n, A = d.A, S = d.S, P = d.P, E = d.E();
    std::vector<double> years(std::size_t(S) * P * 2 * E), ratios(years.size()), e0(std::size_t(S) * P * 2);
    ComputeLifeTables(d, in.mortality, years, ratios, e0);
    auto L = [&](int s, int p, int x, int k) {
        return years[((std::size_t(s) * P + p) * 2 + x) * E + k - 1];
    };
    auto phi = [&](int s, int p, int x, int k) { return L(s, p, x, k) / NonZero(L(s, p, x, k - 1)); };
    auto F = [&](int s, int p, int k) { return in.fertility[FertilityPosition(d, s, p, k - 1)]; };
    auto G = [&](int s, int p, int x, int k) { return in.migration[MigrationPosition(d, s, p, x, k - 1)]; };
    auto R = [&](int p, int o, int dst, int x, int k) {
        return in.transitions[TransitionPosition(d, p, o, dst, x, std::min(k, A) - 1)];
    };
    auto notNegative = [](double v) { return v > 0 ? v : 0.0; };
    std::vector<double> W(std::size_t(P + 1) * S * 2 * (E + 1));
    auto w = [&](int t, int s, int x, int k) -> double& {
        return W[((std::size_t(t) * S + s) * 2 + x) * (E + 1) + k];
    };

    for (int s = 0; s < S; ++s) {
        for (int x = 0; x < 2; ++x) {
            for (int k = 1; k <= A; ++k)
                w(0, s, x, k) = notNegative(in.population[PopulationPosition(d, 0, s, x, k - 1)]);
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
        }
    }
    for (int p = 0; p < P; ++p) {
        for (int s = 0; s < S; ++s) {
            double B = 0;
            for (int i = 1; i <= A - 1; ++i)
                B += (F(s, p, i) + F(s, p, i + 1) * phi(s, p, 1, i + 1)) / 2 * (L(s, p, 1, 1) / n + 1) * n /
                     2 * w(p, s, 1, i);
            for (int x = 0; x < 2; ++x) {
                w(p + 1, s, x, 1) = notNegative(
                    B / 2 * (1 - (1 - L(s, p, x, 2) / NonZero(L(s, p, x, 1))) / 2) + G(s, p, x, 1));
                for (int k = 2; k <= E; ++k) {
                    double out = 0, movers = 0;
                    bool first = true;
                    for (int dst = 0; dst < S; ++dst)
                        if (dst != s) {
                            out = first ? R(p, s, dst, x, k) : out + R(p, s, dst, x, k);
                            first = false;
                        }
                    first = true;
                    for (int o = 0; o < S; ++o)
                        if (o != s) {
                            const double term = R(p, o, s, x, k) * w(p, o, x, k - 1);
                            movers = first ? term : movers + term;
                            first = false;
                        }
                    const double u = std::min(1.0, notNegative(out));
                    double y = w(p, s, x, k - 1) * (1 - u) * phi(s, p, x, k);
                    if (k <= A)
                        y += G(s, p, x, k);
                    w(p + 1, s, x, k) = notNegative(S > 1 ? y + movers * phi(s, p, x, k) : y);
                }
            }
        }
        if (S == 1)
            continue;
        std::vector<double> C(std::size_t(S) * 2);
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x)
                C[std::size_t(s) * 2 + x] = w(p + 1, s, x, 1);
        for (int s = 0; s < S; ++s) {
            for (int x = 0; x < 2; ++x) {
                double out = 0, movers = 0;
                for (int o = 0; o < S; ++o)
                    if (o != s) {
                        out += R(p, s, o, x, 1);
                        movers += R(p, o, s, x, 1) * C[std::size_t(o) * 2 + x];
                    }
                const double u = std::min(1.0, notNegative(out));
                w(p + 1, s, x, 1) = C[std::size_t(s) * 2 + x] * (1 - u) + movers;
            }
        }
    }

    // Time point 0 is the cleaned starting population, its open group unsplit.
    std::vector<double> result(d.PopulationCells());
    for (std::size_t i = 0; i < d.StartingPopulationCells(); ++i)
        result[i] = notNegative(in.population[i]);
    for (int t = 1; t <= P; ++t)
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x) {
                for (int k = 1; k < A; ++k)
                    result[PopulationPosition(d, t, s, x, k - 1)] = w(t, s, x, k);
                double open = 0;
                for (int k = A; k <= E; ++k)
                    open += w(t, s, x, k);
                result[PopulationPosition(d, t, s, x, A - 1)] = open;
            }
    return result;
}

// A random scenario of S states with ordinary and awkward values mixed.
Inputs RandomScenario(std::mt19937_64& random, int S) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto chance = [&](double p) { return unit(random) < p; };
    Inputs in;
    const int groupSizes[] = {1, 5, 5, 5, 10};
    in.d.n = groupSizes[random() % 5];
    const int longest = in.d.n == 1 ? 40 : in.d.n == 5 ? 24 : 12;
    in.d.A = 4 + int(random() % unsigned(longest - 3));
    in.d.S = S;
    in.d.P = 1 + int(random() % 4);
    const Dimensions& d = in.d;

    in.population.resize(d.StartingPopulationCells());
    for (double& v : in.population)
        v = chance(0.05) ? -100 * unit(random) : 1e4 * unit(random);
    in.fertility.resize(d.FertilityCells());
    for (double& v : in.fertility)
        v = chance(0.05) ? -0.05 * unit(random) : 0.15 * unit(random);
    in.mortality.resize(d.MortalityCells());
    for (double& v : in.mortality)
        v = chance(0.05)   ? 0.0
            : chance(0.03) ? 3.0
            : chance(0.05) ? -0.02
                           : 0.3 * unit(random) * unit(random);
    in.migration.resize(d.MigrationCells());
    for (double& v : in.migration)
        v = 200 * (unit(random) - 0.5);
    in.transitions.resize(d.TransitionCells());
    const double spread = S > 1 ? 1.3 / (S - 1) : 0;  // out-rates of one cohort sum to 0 … 1.3
    for (double& v : in.transitions)
        v = chance(0.04) ? -0.1 * unit(random) : spread * unit(random);
    return in;
}

// Whether a and b are at most `ulps` units in the last place of the larger
// apart.
bool WithinUlps(double a, double b, int ulps) {
    const double scale = std::max({std::fabs(a), std::fabs(b), std::numeric_limits<double>::min()});
    return std::fabs(a - b) <= ulps * std::numeric_limits<double>::epsilon() * scale;
}

TEST(ProjectionReference, BlockedEngineMatchesTheCellByCellMethod) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    RecordProperty("wide_build_available", __builtin_cpu_supports("x86-64-v3") ? "yes" : "no");
#endif
#if defined(ROZ_NO_WIDE_VECTORS)
    RecordProperty("engine_build", "baseline");
#endif
    std::mt19937_64 random(19901231);
    int scenarios = 0;
    for (int S = 1; S <= 12; ++S) {
        for (int repeat = 0; repeat < 12; ++repeat) {
            const Inputs in = RandomScenario(random, S);
            const Dimensions& d = in.d;
            std::vector<double> out, e0(d.LifeExpectancyCells());
            RunProjection(d, in.population, in.fertility, in.mortality, in.migration, in.transitions, out,
                          e0);
            const std::vector<double> expected = ReferenceProjection(in);
            ASSERT_EQ(out.size(), expected.size());
            int wrong = 0;
            for (std::size_t i = 0; i < out.size() && wrong < 5; ++i)
                if (!WithinUlps(out[i], expected[i], 4)) {
                    ++wrong;
                    ADD_FAILURE() << "S = " << S << ", n = " << d.n << ", A = " << d.A << ", P = " << d.P
                                  << ", cell " << i << ": " << out[i] << " instead of " << expected[i];
                }
            ++scenarios;
        }
    }
    EXPECT_EQ(scenarios, 144);
}

}  // namespace
}  // namespace roz
