// Life tables: probabilities of dying, the extension to age 100, person-years,
// survival ratios and life expectancy at birth.

#include "life_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "indicators.h"
#include "numeric_helpers.h"

namespace roz {
namespace {

// The life table exactly as its steps are written, powers and all, with the
// program's MinOf and MaxOf, for comparison with the engine where that
// evaluation is finite.
struct WrittenTable {
    std::vector<double> q, L;
    double e0 = 0;
};

WrittenTable WrittenLifeTable(int n, const std::vector<double>& m) {
    const int A = int(m.size());
    Dimensions d;
    d.n = n;
    d.A = A;
    const int E = d.E();
    auto z = [](double v) { return v == 0 ? 1.0 : v; };
    WrittenTable t;
    t.q.assign(std::size_t(E) + 1, 0.0);  // 1-based
    for (int k = 1; k <= A; ++k)
        t.q[k] = MinOf(1.0, n * std::fabs(m[k - 1]) / (1 + (n / 2.0) * std::fabs(m[k - 1])));
    const double rho1 = t.q[A - 2] / z(t.q[A - 3]);
    const double rho2 = t.q[A] / z(t.q[A - 1]);
    const double c1 = t.q[A - 2] / z(std::pow(rho1, A - 2));
    const double c2 = t.q[A] / z(std::pow(rho2, A));
    for (int k = A; k <= E; ++k)
        t.q[k] = MinOf(1.0, std::sqrt(c1 * c2) * std::pow(std::sqrt(rho1 * rho2), k));
    std::vector<double> l(std::size_t(E) + 2, 0.0);
    l[1] = 1;
    for (int k = 2; k <= E + 1; ++k)
        l[k] = l[k - 1] * MaxOf(0.0, 1 - t.q[k - 1]);
    t.L.assign(std::size_t(E), 0.0);
    for (int k = 1; k < E; ++k)
        t.L[k - 1] = n * (l[k] + l[k + 1]) / 2;
    t.L[E - 1] = MinOf(n, t.L[E - 2] / 3);
    for (const double v : t.L)
        t.e0 += v;
    return t;
}

std::vector<double> PersonYearsOf(int n, const std::vector<double>& rates) {
    Dimensions d;
    d.n = n;
    d.A = int(rates.size());
    std::vector<double> years(std::size_t(d.E()));
    ScheduleLifeTable(n, rates, years);
    return years;
}

// A Gompertz-like schedule of A groups of n years.
std::vector<double> AgingSchedule(int n, int A, double base = 0.0002, double growth = 0.085) {
    std::vector<double> rates(static_cast<std::size_t>(A));
    for (int a = 0; a < A; ++a)
        rates[std::size_t(a)] = base * std::exp(growth * a * n);
    rates[0] = 0.004;
    return rates;
}

struct ZeroMortalityCase {
    int n, A, E;
};

class ZeroMortality : public ::testing::TestWithParam<ZeroMortalityCase> {};

// Nobody dies: every group lives n years, the last a third of that, and the
// table reaches age 100 whatever the group size.
TEST_P(ZeroMortality, GivesTheLargestLifeExpectancy) {
    const auto [n, A, E] = GetParam();
    Dimensions d{n, A, 1, 1};
    ASSERT_EQ(d.E(), E);
    const std::vector<double> rates(std::size_t(A), 0.0);
    std::vector<double> years(std::size_t(2 * E)), ratios(years.size()), e0(2);
    const std::vector<double> mortality(std::size_t(2 * A), 0.0);
    ComputeLifeTables(d, mortality, years, ratios, e0);
    for (int k = 0; k < E - 1; ++k) {
        EXPECT_EQ(years[k], n) << k;
        EXPECT_DOUBLE_EQ(ratios[k], k + 2 < E ? 1.0 : 1.0 / 3) << k;
    }
    EXPECT_DOUBLE_EQ(years[E - 1], n / 3.0);
    EXPECT_EQ(ratios[E - 1], 0.0);
    EXPECT_DOUBLE_EQ(e0[0], (E - 1) * n + n / 3.0);
    EXPECT_DOUBLE_EQ(e0[1], e0[0]);
    EXPECT_DOUBLE_EQ(LifeExpectancyOfRates(n, rates), (E - 1) * n + n / 3.0);
}

INSTANTIATE_TEST_SUITE_P(GroupSizes, ZeroMortality,
                         ::testing::Values(ZeroMortalityCase{5, 16, 20}, ZeroMortalityCase{5, 4, 20},
                                           ZeroMortalityCase{5, 24, 24}, ZeroMortalityCase{1, 21, 100},
                                           ZeroMortalityCase{1, 101, 101}, ZeroMortalityCase{10, 8, 10},
                                           ZeroMortalityCase{10, 12, 12}));

TEST(LifeTable, ZeroMortalityForFiveYearGroupsIs96Point67) {
    EXPECT_NEAR(LifeExpectancyOfRates(5, std::vector<double>(16, 0.0)), 96.67, 0.005);
}

struct CertainDeathCase {
    int n;
    double firstRate;
};

class CertainDeath : public ::testing::TestWithParam<CertainDeathCase> {};

// A first-group rate of 2/n or more kills everybody within the first group,
// whatever the other rates: e0 = n/2.
TEST_P(CertainDeath, InTheFirstGroupGivesHalfAGroup) {
    const auto [n, firstRate] = GetParam();
    std::vector<double> rates = AgingSchedule(n, 18);
    rates[0] = firstRate;
    const std::vector<double> years = PersonYearsOf(n, rates);
    EXPECT_DOUBLE_EQ(years[0], n / 2.0);
    for (std::size_t k = 1; k < years.size(); ++k)
        EXPECT_EQ(years[k], 0.0) << k;
    EXPECT_DOUBLE_EQ(LifeExpectancyOfRates(n, rates), n / 2.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, CertainDeath,
                         ::testing::Values(CertainDeathCase{5, 0.4}, CertainDeathCase{5, 3.0},
                                           CertainDeathCase{5, -0.4}, CertainDeathCase{1, 2.0},
                                           CertainDeathCase{10, 0.2}, CertainDeathCase{5, 1e308}));

TEST(LifeTable, NegativeRatesCountAsTheirAbsoluteValue) {
    std::vector<double> rates = AgingSchedule(5, 16);
    std::vector<double> negative = rates;
    for (std::size_t a = 0; a < negative.size(); a += 2)
        negative[a] = -negative[a];
    EXPECT_EQ(LifeExpectancyOfRates(5, negative), LifeExpectancyOfRates(5, rates));
}

// Constant rates give the same q in every group, the extension included
// (both growth ratios are 1), so the table is geometric: with m = 0.04 and
// n = 5, q = 0.2/1.1 = 2/11 and l_k = (9/11)^(k−1).
TEST(LifeTable, ConstantRatesGiveAGeometricTable) {
    const std::vector<double> years = PersonYearsOf(5, std::vector<double>(16, 0.04));
    ASSERT_EQ(years.size(), 20u);
    const double v = 9.0 / 11;
    double e0 = 0;
    for (int k = 1; k < 20; ++k) {
        const double expected = 2.5 * std::pow(v, k - 1) * (1 + v);
        EXPECT_NEAR(years[k - 1], expected, 1e-12) << k;
        e0 += expected;
    }
    EXPECT_NEAR(years[19], years[18] / 3, 1e-15);
    e0 += 2.5 * std::pow(v, 18) * (1 + v) / 3;
    EXPECT_NEAR(LifeExpectancyOfRates(5, std::vector<double>(16, 0.04)), e0, 1e-12);
    // Closed form of the geometric sum: 2.5·(1+v)·(1 − v^19)/(1 − v) + the last third.
    EXPECT_NEAR(e0, 2.5 * (1 + v) * (1 - std::pow(v, 19)) / (1 - v) + 2.5 * (1 + v) * std::pow(v, 18) / 3,
                1e-12);
}

// The extension as written, checked on a case computed by hand: q = (0, 0.1,
// 0.2, 0.4) for A = 4 gives ρ1 = 0.1 (the zero divisor taken as 1),
// ρ2 = 2, c1 = 0.1/0.01 = 10, c2 = 0.4/16 = 0.025, √(c1·c2) = 0.5, and
// q_k = 0.5·0.2^(k/2).
TEST(MortalityExtension, ZeroDivisorIsTakenAsOne) {
    std::vector<double> q(20, 0.0);
    q[0] = 0;
    q[1] = 0.1;
    q[2] = 0.2;
    q[3] = 0.4;
    ExtendMortality(4, q);
    EXPECT_DOUBLE_EQ(q[0], 0);
    EXPECT_DOUBLE_EQ(q[1], 0.1);
    EXPECT_DOUBLE_EQ(q[2], 0.2);
    EXPECT_NEAR(q[3], 0.02, 1e-15);
    EXPECT_NEAR(q[4], 0.5 * std::pow(0.2, 2.5), 1e-15);
    EXPECT_NEAR(q[19], 0.5 * std::pow(0.2, 10), 1e-18);
}

// A growing curve is capped at certain death.
TEST(MortalityExtension, IsCappedAtOne) {
    std::vector<double> q(20, 0.0);
    q[12] = 0.1, q[13] = 0.2, q[14] = 0.3, q[15] = 0.45;  // A = 16
    ExtendMortality(16, q);
    for (int k = 16; k <= 20; ++k) {
        EXPECT_GT(q[k - 1], 0) << k;
        EXPECT_LE(q[k - 1], 1.0) << k;
    }
    EXPECT_EQ(q[19], 1.0);
}

// Where the written evaluation is finite the engine gives its values.
TEST(MortalityExtension, MatchesTheWrittenFormulaForOrdinarySchedules) {
    struct Case {
        int n, A;
    };
    for (const Case c : {Case{5, 16}, Case{5, 4}, Case{5, 21}, Case{1, 101}, Case{1, 85}, Case{10, 9}}) {
        const std::vector<double> rates = AgingSchedule(c.n, c.A);
        const WrittenTable written = WrittenLifeTable(c.n, rates);
        const std::vector<double> years = PersonYearsOf(c.n, rates);
        ASSERT_EQ(years.size(), written.L.size());
        for (std::size_t k = 0; k < years.size(); ++k)
            EXPECT_DOUBLE_EQ(years[k], written.L[k]) << "n=" << c.n << " A=" << c.A << " k=" << k;
        EXPECT_DOUBLE_EQ(LifeExpectancyOfRates(c.n, rates), written.e0);
    }
}

// One-year groups: a tiny rate in group A−1 makes ρ2^A overflow. Written as
// it stands the level becomes 0 and the curve 0·∞, a NaN in every result.
// The engine evaluates the same curve without the powers:
//   q_k = √(q_{A−2}·q_A)·ρ1^((k−A+2)/2)·ρ2^((k−A)/2).
TEST(MortalityExtension, TinyRateInOneYearGroupsDoesNotOverflow) {
    const int A = 96, E = 100;
    std::vector<double> rates = AgingSchedule(1, A, 0.0002, 0.08);
    rates[A - 2] = 1e-12;  // group A−1
    const WrittenTable written = WrittenLifeTable(1, rates);
    ASSERT_TRUE(std::isnan(written.e0)) << "the schedule no longer shows the overflow";

    const std::vector<double> years = PersonYearsOf(1, rates);
    ASSERT_EQ(int(years.size()), E);
    ASSERT_TRUE(test::AllFinite(years));
    std::vector<double> q = written.q;  // 1-based; right for the groups before A
    q[A] = rates[A - 1] / (1 + 0.5 * rates[A - 1]);
    const double rho1 = q[A - 2] / q[A - 3], rho2 = q[A] / q[A - 1];
    EXPECT_GT(rho2, 1e11);
    for (int k = A; k <= E; ++k)
        q[k] = std::min(1.0, std::sqrt(q[A - 2] * q[A]) * std::pow(rho1, (k - A + 2) / 2.0) *
                                 std::pow(rho2, (k - A) / 2.0));
    EXPECT_LT(q[A], 1.0);
    EXPECT_EQ(q[A + 1], 1.0);  // the curve is that steep
    std::vector<double> l(std::size_t(E) + 2, 1.0);
    for (int k = 2; k <= E; ++k)
        l[k] = l[k - 1] * (1 - q[k - 1]);
    for (int k = 1; k < E; ++k)
        EXPECT_NEAR(years[k - 1], (l[k] + l[k + 1]) / 2, 1e-15) << k;
    EXPECT_DOUBLE_EQ(years[E - 1], years[E - 2] / 3);
    EXPECT_TRUE(std::isfinite(LifeExpectancyOfRates(1, rates)));
}

// Extreme but finite schedules: nothing that leaves the table is NaN or
// infinite, and every probability stays within 0 … 1.
TEST(MortalityExtension, ExtremeSchedulesStayFinite) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        const char* what;
        int n, A;
        std::vector<std::pair<int, double>> cells;  // group (0-based), rate
    };
    const std::vector<Case> cases = {
        {"tiny A-1", 1, 101, {{99, 1e-300}}},
        {"tiny A-3", 1, 101, {{97, 1e-300}}},
        {"steep decline", 1, 101, {{98, 0.5}, {99, 1e-200}, {100, 1e-300}}},
        {"denormal rates", 1, 101, {{97, tiny}, {98, 0.3}, {99, tiny}, {100, 0.9}}},
        {"denormal A-2", 1, 101, {{98, tiny}, {100, 0.5}}},
        {"largest rates", 1, 101, {{97, huge}, {98, -huge}, {99, tiny}, {100, huge}}},
        {"five-year groups", 5, 16, {{12, 1e-300}, {13, 0.3}, {14, 1e-300}, {15, 0.5}}},
        {"long five-year table", 5, 60, {{56, 1e-20}, {57, 0.9}, {58, 1e-300}, {59, 1.0}}},
        {"four groups", 5, 4, {{0, 1e-300}, {1, 1}, {2, 1e-300}, {3, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<double> rates = AgingSchedule(c.n, c.A);
        for (const auto& [group, rate] : c.cells)
            rates[std::size_t(group)] = rate;
        Dimensions d{c.n, c.A, 1, 1};
        std::vector<double> mortality = rates;
        mortality.insert(mortality.end(), rates.begin(), rates.end());
        std::vector<double> years(std::size_t(2 * d.E())), ratios(years.size()), e0(2);
        ComputeLifeTables(d, mortality, years, ratios, e0);
        EXPECT_TRUE(test::AllFinite(years)) << c.what;
        EXPECT_TRUE(test::AllFinite(ratios)) << c.what;
        EXPECT_TRUE(test::AllFinite(e0)) << c.what;
        for (const double r : ratios)
            EXPECT_TRUE(r >= 0 && r <= 1) << c.what << " " << r;
        EXPECT_GE(e0[0], c.n / 2.0 - 1e-12) << c.what;
        EXPECT_EQ(LifeExpectancyOfRates(c.n, rates), e0[0]) << c.what;
    }
}

// The parameter editor's single-schedule value and the projection's table
// are one computation: identical to the last bit. The projection computes
// its tables in batches side by side; 18 tables make two full batches and a
// short one, and tables whose curve takes another branch (the log form, a
// zero level) sit among ordinary ones without changing them.
TEST(LifeTable, LifeExpectancyOfRatesEqualsTheTable) {
    const Dimensions d{5, 16, 3, 3};
    std::vector<double> mortality(d.MortalityCells());
    for (std::size_t i = 0; i < mortality.size(); ++i)
        mortality[i] = 0.0003 * std::exp(0.4 * double(i % 16)) * (1 + 0.01 * double(i / 16));
    mortality[5 * 16 + 14] = 1e-300;  // table 5: ρ2^16 overflows, the log form
    mortality[9 * 16 + 13] = 0;       // table 9: no deaths in group A−2, a zero curve
    const std::size_t E = std::size_t(d.E());
    std::vector<double> years(d.LifeExpectancyCells() * E), ratios(years.size()), e0(d.LifeExpectancyCells());
    ComputeLifeTables(d, mortality, years, ratios, e0);
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x) {
                const std::size_t table = LifeExpectancyPosition(d, s, p, x);
                const std::span<const double> rates(mortality.data() + MortalityPosition(d, s, p, x, 0), 16);
                EXPECT_EQ(LifeExpectancyOfRates(d.n, rates), e0[table]) << table;
                std::vector<double> alone(E);
                ScheduleLifeTable(d.n, rates, alone);
                EXPECT_TRUE(std::equal(alone.begin(), alone.end(), years.begin() + std::ptrdiff_t(table * E)))
                    << table;
            }
    EXPECT_TRUE(test::AllFinite(years));
    // Survival ratios are L_{k+1}/L_k, and 0 in the last group.
    for (std::size_t k = 0; k + 1 < E; ++k)
        EXPECT_EQ(ratios[k], years[k + 1] / years[k]);
    EXPECT_EQ(ratios[E - 1], 0.0);
}

// Schedules repeated from the period before are copied (or named by their
// source) rather than computed again; whatever repeats, every table is the
// one its own rates give alone. The repeats run in chains longer than a
// batch, for one sex only, differ
// from the period before in the last bit of one rate or in the sign of a
// zero, and a state's first period repeats the previous state's last. The
// output arrays start as garbage, so a table left unwritten shows.
TEST(LifeTable, RepeatedSchedulesGiveTheTablesOfTheirRates) {
    const Dimensions d{5, 16, 3, 12};
    const std::size_t E = std::size_t(d.E());
    std::vector<double> mortality(d.MortalityCells());
    const auto schedule = [&](int s, int p, int x) {
        return mortality.data() + MortalityPosition(d, s, p, x, 0);
    };
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < d.A; ++a)
                    schedule(s, p, x)[a] =
                        0.00005 * std::exp(0.09 * (a * 5 + 2.5)) * (1 + 0.03 * p + 0.1 * x + 0.2 * s);
    const auto repeat = [&](int s, int p, int x) {
        std::copy_n(schedule(s, p - 1, x), d.A, schedule(s, p, x));
    };
    for (int p = 1; p <= 10; ++p)  // state 0: both sexes constant after period 0
        for (int x = 0; x < 2; ++x)
            repeat(0, p, x);
    for (int p = 2; p < d.P; p += 2)  // state 1: the women every other period
        repeat(1, p, 1);
    repeat(1, 5, 0);
    schedule(1, 5, 0)[7] = std::nextafter(schedule(1, 5, 0)[7], 1.0);  // the last bit differs
    schedule(1, 6, 0)[3] = 0.0;
    repeat(1, 7, 0);
    schedule(1, 7, 0)[3] = -0.0;                                   // equal, but not bit for bit
    std::copy_n(schedule(0, d.P - 1, 0), d.A, schedule(2, 0, 0));  // across states
    for (int p = 1; p < d.P; ++p)
        repeat(2, p, 0);
    // Copied, or (as the projection takes them) named by their sources: a
    // repeat names the first table of its run, of the same state and sex.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "sources" : "copies");
        std::vector<double> years(d.LifeExpectancyCells() * E, -1), ratios(years.size(), -1),
            e0(d.LifeExpectancyCells(), -1);
        std::vector<std::size_t> sources(named ? d.LifeExpectancyCells() : 0, 999);
        ComputeLifeTables(d, mortality, years, ratios, e0, sources);
        for (int s = 0; s < d.S; ++s)
            for (int p = 0; p < d.P; ++p)
                for (int x = 0; x < 2; ++x) {
                    std::size_t table = LifeExpectancyPosition(d, s, p, x);
                    std::vector<double> alone(E);
                    const double expected = ScheduleLifeTable(d.n, {schedule(s, p, x), 16}, alone);
                    EXPECT_EQ(e0[table], expected) << s << " " << p << " " << x;
                    if (named) {
                        const std::size_t source = sources[table];
                        ASSERT_LE(source, table);
                        EXPECT_EQ((table - source) % 2, 0u) << "another sex";
                        EXPECT_EQ(source / (2 * std::size_t(d.P)), std::size_t(s)) << "another state";
                        if (source != table) {  // the first of the run computed, not repeated itself
                            EXPECT_EQ(sources[source], source);
                        }
                        table = source;
                    }
                    EXPECT_TRUE(
                        std::equal(alone.begin(), alone.end(), years.begin() + std::ptrdiff_t(table * E)))
                        << s << " " << p << " " << x;
                    for (std::size_t k = 0; k + 1 < E; ++k)
                        EXPECT_EQ(ratios[table * E + k], alone[k + 1] / NonZero(alone[k]))
                            << table << " " << k;
                    EXPECT_EQ(ratios[table * E + E - 1], 0.0);
                }
        if (named) {  // state 0 is constant after period 0: both sexes name period 0
            EXPECT_EQ(sources[LifeExpectancyPosition(d, 0, 10, 1)], LifeExpectancyPosition(d, 0, 0, 1));
        }
    }
}

TEST(LifeTable, DeadGroupsGiveZeroRatiosNotNaN) {
    const Dimensions d{5, 16, 1, 1};
    std::vector<double> mortality(d.MortalityCells(), 0.01);
    mortality[3] = 1.0;  // q = 1 in group 4: nobody reaches group 5
    std::vector<double> years(2 * 20), ratios(years.size()), e0(2);
    ComputeLifeTables(d, mortality, years, ratios, e0);
    EXPECT_EQ(years[4], 0.0);
    EXPECT_EQ(ratios[3], 0.0);
    EXPECT_EQ(ratios[4], 0.0);  // 0 / NonZero(0)
    EXPECT_TRUE(test::AllFinite(ratios));
}

TEST(LifeTable, ShortArraysAreNotOverrun) {
    const Dimensions d{5, 16, 2, 2};
    std::vector<double> mortality(d.MortalityCells(), 0.01);
    std::vector<double> years(20 * 3, -1), ratios(20 * 8, -1), e0(8, -1);  // room for three tables
    ComputeLifeTables(d, mortality, years, ratios, e0);
    EXPECT_GT(e0[2], 0);
    EXPECT_EQ(e0[3], -1);
    EXPECT_EQ(ratios[20 * 3], -1);
}

// Real Finnish hazards of 2010 by single year of age (0 … 100+): the table
// lands close to the published life expectancy at birth, 76.7 years for
// males and 83.2 for females.
TEST(LifeTable, FinnishMortality2010IsPlausible) {
    std::ifstream file(std::string(ROZ_FINLAND_DIR) + "/popmort_fi.csv");
    if (!file)
        GTEST_SKIP() << "Finnish figures not available";
    std::vector<double> rates[2] = {std::vector<double>(101, -1.0), std::vector<double>(101, -1.0)};
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        double fields[4] = {};
        const char* p = line.data();
        const char* end = line.data() + line.size();
        for (double& field : fields) {
            const auto [next, error] = std::from_chars(p, end, field);
            ASSERT_EQ(error, std::errc()) << line;
            p = next < end ? next + 1 : end;
        }
        if (fields[1] == 2010)
            rates[int(fields[0])][std::size_t(fields[2])] = fields[3];
    }
    for (const auto& schedule : rates)
        for (const double r : schedule)
            ASSERT_GE(r, 0);
    EXPECT_NEAR(LifeExpectancyOfRates(1, rates[0]), 76.7, 0.1);
    EXPECT_NEAR(LifeExpectancyOfRates(1, rates[1]), 83.2, 0.1);
}

}  // namespace
}  // namespace roz
