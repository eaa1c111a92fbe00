#include "parameter_kind.h"

#include <gtest/gtest.h>

#include "scenario_builder.h"

namespace roz {
namespace {

// Each kind names its own array, by the member and by the lookup, and its
// count of cells is that array's size; for one state there are no
// transitions.
TEST(ParameterKind, EachKindNamesItsArrayAndItsSize) {
    struct Case {
        ParameterKind kind;
        const std::vector<double> Scenario::*array;
        bool hasSex;
        const char* caption;
    };
    const Case cases[] = {
        {ParameterKind::Fertility, &Scenario::FertilityRates, false, "Fertility"},
        {ParameterKind::Mortality, &Scenario::MortalityRates, true, "Mortality"},
        {ParameterKind::Migration, &Scenario::MigrationValues, true, "Migration"},
        {ParameterKind::Transitions, &Scenario::TransitionRates, true, "Transitions"},
    };
    for (const int states : {1, 3}) {
        const Scenario scenario = test::EmptyScenario(5, 4, states, 2);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.caption);
            EXPECT_EQ(&ParameterArrayOf(scenario, c.kind), &(scenario.*c.array));
            EXPECT_EQ(&(scenario.*ParameterArrayMember(c.kind)), &(scenario.*c.array));
            EXPECT_EQ(ParameterCellCount(scenario.Dims(), c.kind), (scenario.*c.array).size());
            EXPECT_EQ(KindHasSex(c.kind), c.hasSex);
            EXPECT_STREQ(ParameterCaption(c.kind), c.caption);
        }
        EXPECT_EQ(ParameterCellCount(scenario.Dims(), ParameterKind::Transitions) == 0, states == 1);
    }
}

}  // namespace
}  // namespace roz
