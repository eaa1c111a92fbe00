// The positions of a path's values: every position has one key and back,
// in the order of the quantile file's rows.

#include "simulation_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace roz {
namespace {

TEST(PathLayout, EveryPositionHasItsKeyAndBack) {
    for (const Dimensions d : {Dimensions{5, 16, 4, 7}, Dimensions{1, 101, 1, 3}, Dimensions{5, 4, 2, 0}}) {
        const PathLayout layout(d);
        const std::size_t slots = std::size_t(d.S) + 1, T = std::size_t(d.T()), P = std::size_t(d.P);
        EXPECT_EQ(layout.Size(), slots * 3 * T + 2 * std::size_t(d.A) * T + 2 * slots * T + 4 * slots * P);
        for (std::size_t v = 0; v < layout.Size(); ++v)
            ASSERT_EQ(layout.Position(layout.Key(v)), v) << v;
    }
}

// Rows come in the order quantity, state (the states, then all), sex,
// age (none first), time.
TEST(PathLayout, PositionsFollowTheOrderOfTheRows) {
    const PathLayout layout(Dimensions{5, 4, 2, 3});
    auto rank = [](const PathValueKey& k) {
        const int state = k.State == kWholePopulation ? 1000 : k.State;
        return std::make_tuple(int(k.Quantity), state, k.Sex, k.Age, k.Time);
    };
    for (std::size_t v = 1; v < layout.Size(); ++v)
        EXPECT_LT(rank(layout.Key(v - 1)), rank(layout.Key(v))) << v;
    EXPECT_EQ(layout.Key(0), (PathValueKey{PathQuantity::Population, 0, 0, kAllAges, 0}));
    EXPECT_EQ(layout.Key(layout.Size() - 1),
              (PathValueKey{PathQuantity::NetMigration, kWholePopulation, kBothSexes, kAllAges, 2}));
}

TEST(PathLayout, KeysWithoutAValueHaveNone) {
    const PathLayout layout(Dimensions{5, 4, 2, 3});
    const PathValueKey none[] = {
        {PathQuantity::Population, 0, 0, 1, 0},                          // ages only for the whole population
        {PathQuantity::Population, kWholePopulation, kBothSexes, 1, 0},  // and by sex
        {PathQuantity::Population, 2, 0, kAllAges, 0},                   // no third state
        {PathQuantity::Tfr, 0, 0, kAllAges, 0},                          // the TFR has both sexes only
        {PathQuantity::E0, 0, kBothSexes, kAllAges, 0},                  // e0 by sex only
        {PathQuantity::Tfr, 0, kBothSexes, kAllAges, 3},                 // three periods
        {PathQuantity::MedianAge, 0, kBothSexes, kAllAges, 4},           // four time points
        {PathQuantity::OldDependency, 0, 1, kAllAges, 0},
    };
    for (const PathValueKey& key : none)
        EXPECT_EQ(layout.Position(key), layout.Size());
    EXPECT_EQ(layout.Position({PathQuantity::Population, kWholePopulation, 1, 3, 3}),
              layout.Pyramid(1, 3, 3));
}

}  // namespace
}  // namespace roz
