// A state named as the whole population ("all" in any case) from a file
// written elsewhere: the tidy files then name the whole population otherwise,
// so that no key appears twice in them.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "comparison_file.h"
#include "indicator_table.h"
#include "indicators_file.h"
#include "scenario_builder.h"
#include "scenario_projection.h"
#include "simulation_csv.h"
#include "simulation_layout.h"
#include "whole_population_name.h"

namespace roz {
namespace {

// The first `keyFields` fields of every row but the header, which must all
// differ.
void ExpectUniqueKeys(const std::string& text, int keyFields) {
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    std::set<std::string> keys;
    while (std::getline(lines, line)) {
        std::size_t end = 0;
        for (int f = 0; f < keyFields; ++f)
            end = line.find(',', end) + 1;
        EXPECT_TRUE(keys.insert(line.substr(0, end)).second) << "the key " << line.substr(0, end) << " again";
    }
    EXPECT_GT(keys.size(), 10u);
}

TEST(WholePopulationKey, AllUnlessAStateHasTheName) {
    ScenarioHeader h;
    h.StateNames = {"North", "Allerød", "all of it"};
    EXPECT_EQ(WholePopulationName(h), "all");
    h.StateNames = {"North", " ALL "};
    EXPECT_EQ(WholePopulationName(h), "all_states");
    h.StateNames = {"All", "all_states", "ALL_STATES_2"};
    EXPECT_EQ(WholePopulationName(h), "all_states_3");
    EXPECT_TRUE(NamesWholePopulation("aLL"));
    EXPECT_FALSE(NamesWholePopulation("all states"));
}

TEST(WholePopulationKey, NoKeyOfATidyFileAppearsTwice) {
    Scenario s = test::TwoStateScenario(3);
    s.Header.StateNames = {"North", "all", "South"};
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(s, &components);
    const IndicatorTable table = ComputeIndicatorTable(s, result, components);
    const std::string indicators = IndicatorsFileText(s, table);
    ExpectUniqueKeys(indicators, 4);  // indicator, state, sex, year
    EXPECT_NE(indicators.find("\npopulation,all_states,all,"), std::string::npos);
    EXPECT_NE(indicators.find("\npopulation,all,all,"), std::string::npos);
    ExpectUniqueKeys(ComparisonFileText({&s, &table}, {&s, &table}), 4);

    std::string keys = "quantity,state,sex,age,year\n";
    for (const std::string& key : PathKeyTexts(PathLayout(s.Dims()), s.Header))
        keys += key + ",\n";
    ExpectUniqueKeys(keys, 5);
}

}  // namespace
}  // namespace roz
