// The events file: every state, sex, period and age group of each event,
// and summed over the ages (births also over the sexes) the births, deaths,
// net migration and net transfers of the indicators, on random scenarios
// with floors at 0 and capped out-shares.

#include "events_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "indicator_table.h"
#include "life_table_file.h"
#include "random_scenario.h"
#include "scenario_projection.h"
#include "tidy_table_reading.h"

namespace roz {
namespace {

// Checks the events file against the indicator table built from the same projection. Each scenario
// is projected once, and its components feed both the table and the file text, so a difference
// points to how the two derive their figures. The file's rows are checked for shape, then summed
// over ages into a map whose text keys are rebuilt from the table's side for the comparison.
TEST(EventsFile, SumsOverAgesAreTheIndicators) {
    std::mt19937_64 random(3232);
    for (int S = 1; S <= 12; ++S) {
        for (const int n : {5, 1}) {
            const Scenario scenario = test::RandomScenario(random, S, n);
            const Dimensions d = scenario.Dims();
            ProjectionComponents components;
            // The projection fills the components through the pointer, so it has to run before the
            // table and the file text are made from them.
            const ProjectionResult result = ProjectScenario(scenario, &components);
            const IndicatorTable table = ComputeIndicatorTable(scenario, result, components);
            const auto rows = test::TidyRows(EventsFileText(scenario, components));
            ASSERT_EQ(rows[0], (std::vector<std::string>{"event", "state", "sex", "year", "age", "value",
                                                         "age_span", "age_label"}));
            // One header row plus five events for two sexes: 3 states, 4 periods and 16 groups
            // give 1 + 5·3·2·4·16 = 1921.
            ASSERT_EQ(rows.size(), 1 + 5 * std::size_t(S) * 2 * d.P * d.A);
            // Sums by event, state, sex and year; births of both sexes under "all".
            std::map<std::string, double> sums;
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const auto& r = rows[i];
                ASSERT_EQ(r.size(), 8u);
                // The age column holds the group's first age, so with five-year groups 75 gives
                // index 15.
                const int a = std::stoi(r[4]) / d.n;
                // The last group is open and has no span, so its field must be empty.
                EXPECT_EQ(r[6], a + 1 < d.A ? std::to_string(d.n) : "");
                EXPECT_EQ(r[7], AgeLabel(scenario.Header, a));
                const double value = test::FieldNumber(r[5]).value();
                const std::string event =
                    r[0] == "transfers_in" || r[0] == "transfers_out" ? "net_transfers" : r[0];
                // Arrivals of 30 and departures of 12 add up to net transfers of 18 under one key.
                const double sign = r[0] == "transfers_out" ? -1 : 1;
                sums[event + "," + r[1] + "," + (event == "births" ? "all" : r[2]) + "," + r[3]] +=
                    sign * value;
            }
            const std::string label = "S=" + std::to_string(S) + " n=" + std::to_string(n);
            for (const Indicator kind :
                 {Indicator::Births, Indicator::Deaths, Indicator::NetMigration, Indicator::NetTransfers})
                for (int s = 0; s < S; ++s)
                    for (const IndicatorSex sex :
                         {IndicatorSex::Male, IndicatorSex::Female, IndicatorSex::All}) {
                        const IndicatorRow* row = table.Find(kind, s, sex);
                        // Apart from births, the sums are kept by sex only, so a row for both
                        // sexes has no key to compare with.
                        if (!row || (sex == IndicatorSex::All && kind != Indicator::Births))
                            continue;
                        for (int p = 0; p < d.P; ++p) {
                            const std::string key =
                                std::string(IndicatorKey(kind)) + "," + StateName(scenario.Header, s) + "," +
                                std::string(IndicatorSexKey(sex)) + "," + std::to_string(table.Year(p));
                            // Looked up first because the subscript below would insert a missing
                            // key as 0, which could match an indicator of 0.
                            ASSERT_TRUE(sums.count(key)) << key;
                            const double population = *table.Find(Indicator::Population, s, sex)->Values[p];
                            // The tolerance grows with the population, since rounding errors do:
                            // 2,000,000 persons allow 0.002, and below one person it stays at
                            // 1e-9.
                            EXPECT_NEAR(sums[key], *row->Values[p], 1e-9 * std::max(1.0, population))
                                << label << " " << key;
                        }
                    }
        }
    }
}

// One state: nobody moves, and births come only from the women's groups
// before the open one.
TEST(EventsFile, OneStateHasNoTransfersAndTheOpenGroupNoBirths) {
    std::mt19937_64 random(5);
    const Scenario scenario = test::RandomScenario(random, 1, 5);
    ProjectionComponents components;
    (void)ProjectScenario(scenario, &components);
    const auto rows = test::TidyRows(EventsFileText(scenario, components));
    // The open group's first age as the file writes it, for example "75" with 16 groups.
    const std::string open = std::to_string((scenario.Dims().A - 1) * 5);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i][0].starts_with("transfers_") || (rows[i][0] == "births" && rows[i][4] == open)) {
            // Compared as text, so "-0" or a tiny remainder would fail too.
            EXPECT_EQ(rows[i][5], "0") << rows[i][0];
        }
    }
}

// The dot in the directory name must not be taken for the start of an extension, and a name
// without one just gets the suffix.
TEST(EventsFile, ProposedNamesSitBesideTheScenario) {
    EXPECT_EQ(ProposedEventsFileName("/home/a/my.data/run1.roz"), "/home/a/my.data/run1-events.csv");
    EXPECT_EQ(ProposedLifeTablesFileName("/data/plain"), "/data/plain-lifetables.csv");
}

}  // namespace
}  // namespace roz
