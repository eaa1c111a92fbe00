// The life tables file: ex at age 0 is the projection's e0 for every state,
// sex and period of the examples and of random scenarios; lx, dx, Lx, Tx and
// ex agree with one another; the given groups' probabilities of dying come
// from the rates; the open group sums the extended ages.

#include "life_table_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "random_scenario.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "tidy_table_reading.h"

namespace roz {
namespace {

using test::FieldNumber;

void ExpectConsistentTables(const Scenario& scenario, const std::string& label) {
    const ProjectionResult result = ProjectScenario(scenario);
    const auto rows = test::TidyRows(LifeTablesFileText(scenario));
    const Dimensions d = scenario.Dims();
    ASSERT_EQ(rows.size(), 1 + std::size_t(d.S) * 2 * d.P * d.A) << label;
    ASSERT_EQ(rows[0], (std::vector<std::string>{"state", "sex", "year", "age", "age_span", "mx", "qx", "lx",
                                                 "dx", "Lx", "Tx", "ex", "age_label"}));
    std::size_t i = 1;
    for (int s = 0; s < d.S; ++s)
        for (int x = 0; x < 2; ++x)
            for (int p = 0; p < d.P; ++p) {
                const std::size_t first = i;
                const std::string where = label + " state " + std::to_string(s) + " sex " +
                                          std::to_string(x) + " period " + std::to_string(p);
                for (int a = 0; a < d.A; ++a, ++i) {
                    const auto& r = rows[i];
                    ASSERT_EQ(r.size(), 13u) << where;
                    EXPECT_EQ(r[0], StateName(scenario.Header, s));
                    EXPECT_EQ(r[1], x == 0 ? "male" : "female");
                    EXPECT_EQ(r[2], std::to_string(scenario.Header.StartYear + p * d.n));
                    EXPECT_EQ(r[3], std::to_string(a * d.n));
                    EXPECT_EQ(r[4], a + 1 < d.A ? std::to_string(d.n) : "") << where;
                    EXPECT_EQ(r[12], AgeLabel(scenario.Header, a));
                    const double lx = *FieldNumber(r[7]), dx = *FieldNumber(r[8]);
                    const double Lx = *FieldNumber(r[9]), Tx = *FieldNumber(r[10]);
                    const double qx = *FieldNumber(r[6]);
                    if (a == 0) {
                        EXPECT_EQ(lx, 100000.0);
                    }
                    if (a + 1 < d.A) {
                        // dx the drop to the next group; qx from the rate for the given groups.
                        EXPECT_NEAR(dx, lx - *FieldNumber(rows[i + 1][7]), 1e-9 * 1e5) << where;
                        const double m = std::fabs(scenario.MortalityRates[MortalityPosition(d, s, p, x, a)]);
                        EXPECT_NEAR(qx, std::min(1.0, d.n * m / (1 + d.n / 2.0 * m)), 1e-15) << where;
                        EXPECT_NEAR(*FieldNumber(r[5]), m, 1e-15 * (1 + m));
                    } else {
                        EXPECT_EQ(dx, lx) << where;
                        EXPECT_EQ(qx, 1.0);
                        EXPECT_EQ(Tx, Lx);
                        if (Lx > 0) {
                            EXPECT_NEAR(*FieldNumber(r[5]), dx / Lx, 1e-12 * dx / Lx);
                        }
                    }
                    // Tx the person-years from this age on.
                    double from = 0;
                    for (int b = a; b < d.A; ++b)
                        from += *FieldNumber(rows[first + std::size_t(b)][9]);
                    EXPECT_NEAR(Tx, from, 1e-9 * std::max(1.0, Tx)) << where;
                    if (lx > 0) {
                        EXPECT_NEAR(*FieldNumber(r[11]), Tx / lx, 1e-12 * Tx / lx);
                    } else {
                        EXPECT_EQ(r[11], "");
                    }
                }
                const double ex0 = *FieldNumber(rows[first][11]);
                EXPECT_NEAR(ex0, result.LifeExpectancy[LifeExpectancyPosition(d, s, p, x)], 1e-9) << where;
            }
}

TEST(LifeTablesFile, AgreesWithTheProjectionOnTheExamples) {
    for (const char* name : {"finland-1990.roz", "four-regions.roz", "one-state.roz"}) {
        Scenario scenario;
        ASSERT_TRUE(ReadScenarioFile(std::string(ROZ_EXAMPLES_DIR) + "/" + name, scenario).Ok) << name;
        ExpectConsistentTables(scenario, name);
    }
}

TEST(LifeTablesFile, AgreesWithTheProjectionOnRandomScenarios) {
    std::mt19937_64 random(32);
    for (int S = 1; S <= 12; S += 3)
        for (const int n : {5, 1})
            ExpectConsistentTables(test::RandomScenario(random, S, n),
                                   "S=" + std::to_string(S) + " n=" + std::to_string(n));
}

// Without mortality nobody dies before the last extended group: lx stays at
// the radix, and the open group from 75 holds the years to 100 and a third
// of a group beyond (96.67 years in all).
TEST(LifeTablesFile, NoMortalityLivesToTheEndOfTheExtendedAges) {
    Scenario s = test::EmptyScenario(5, 16, 1, 1);
    const std::vector<LifeTableRow> table = ScenarioLifeTable(s, 0, 0, 0);
    ASSERT_EQ(table.size(), 16u);
    EXPECT_EQ(table[15].Lx, 100000);
    EXPECT_NEAR(table[15].PersonYears, 100000 * (5.0 * 4 + 5.0 / 3), 1e-6);
    EXPECT_NEAR(table[0].Ex, 19 * 5 + 5.0 / 3, 1e-12);
    EXPECT_EQ(table[15].Mx, 100000 / table[15].PersonYears);
}

}  // namespace
}  // namespace roz
