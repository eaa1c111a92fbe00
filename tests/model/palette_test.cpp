/*
 * Checks the mapping between packed colours and 512 palette positions, eight levels for each
 * component. A position is 1 + red level + 8 · green level + 64 · blue level. The tests go from
 * position to colour and back, and from other colours through quantising, so the levels and the
 * component order must agree in both directions.
 */
#include "palette.h"

#include <gtest/gtest.h>

#include <set>

namespace roz {
namespace {

TEST(PaletteTest, EndsAreBlackAndWhite) {
    EXPECT_EQ(PaletteColor(1), MakeRgb(0, 0, 0));
    EXPECT_EQ(PaletteColor(512), MakeRgb(255, 255, 255));
    EXPECT_EQ(PaletteIndex(MakeRgb(255, 255, 255)), 512);
    EXPECT_EQ(PaletteIndex(0), 1);
}

TEST(PaletteTest, LevelsOfEachComponent) {
    // The levels are i · 255 / 7, rounded: 2 · 255 / 7 = 72.86 gives 73.
    const int levels[8] = {0, 36, 73, 109, 146, 182, 219, 255};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Red(PaletteColor(1 + i)), levels[i]);
        EXPECT_EQ(Green(PaletteColor(1 + 8 * i)), levels[i]);
        EXPECT_EQ(Blue(PaletteColor(1 + 64 * i)), levels[i]);
    }
}

TEST(PaletteTest, EveryPositionRoundTripsAndIsDistinct) {
    std::set<int32_t> colors;
    for (int v = 1; v <= kPaletteSize; ++v) {
        const int32_t c = PaletteColor(v);
        colors.insert(c);
        EXPECT_EQ(PaletteIndex(c), v) << v;
        EXPECT_EQ(QuantiseColor(c), c) << v;
    }
    EXPECT_EQ(colors.size(), 512u);
}

TEST(PaletteTest, PositionsOutsideTheBarAreClamped) {
    EXPECT_EQ(PaletteColor(0), PaletteColor(1));
    EXPECT_EQ(PaletteColor(-7), PaletteColor(1));
    EXPECT_EQ(PaletteColor(513), PaletteColor(512));
}

TEST(PaletteTest, ColorComponents) {
    const int32_t c = MakeRgb(12, 200, 99);
    EXPECT_EQ(c, 12 + 256 * 200 + 65536 * 99);
    EXPECT_EQ(Red(c), 12);
    EXPECT_EQ(Green(c), 200);
    EXPECT_EQ(Blue(c), 99);
}

TEST(PaletteTest, DamagedColorsGiveComponentsInRange) {
    // Negative values and bits above the low 24 must still give bytes. The C++ remainder of a
    // negative number is not positive, so a plain c % 256 would give -1 for the first value.
    for (int32_t c : {-1, -65536, 0x7FFFFFFF, int32_t(0x80000000), 0x1000000}) {
        for (const int v : {Red(c), Green(c), Blue(c)}) {
            EXPECT_GE(v, 0) << c;
            EXPECT_LE(v, 255) << c;
        }
        const int index = PaletteIndex(c);
        EXPECT_GE(index, 1);
        EXPECT_LE(index, 512);
    }
}

struct QuantiseCase {
    int component;
    int level;
};

// The middle between 36.43 and 72.86 is 54.64, so 54 goes down and 55 goes up. 35 becomes 0
// although 36 is nearer.
TEST(PaletteTest, QuantiseSnapsToNearestLevel) {
    // Below step − 1 (35.43) everything becomes 0; above, the nearest level.
    const QuantiseCase cases[] = {{0, 0},     {18, 0},    {35, 0},    {36, 36},   {54, 36},
                                  {55, 73},   {100, 109}, {127, 109}, {128, 146}, {200, 182},
                                  {201, 219}, {240, 255}, {255, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuantiseColor(MakeRgb(c.component, 0, 0)), MakeRgb(c.level, 0, 0)) << c.component;
        EXPECT_EQ(QuantiseColor(MakeRgb(0, c.component, 0)), MakeRgb(0, c.level, 0)) << c.component;
        EXPECT_EQ(QuantiseColor(MakeRgb(0, 0, c.component)), MakeRgb(0, 0, c.level)) << c.component;
    }
}

TEST(PaletteTest, IndexOfAnyColorIsThatOfItsPaletteColor) {
    // 100 is nearest level 3 (109), 200 level 5 (182): 3 + 5 · 64 + 1 = 324.
    EXPECT_EQ(PaletteIndex(MakeRgb(100, 0, 200)), 324);
    EXPECT_EQ(PaletteColor(324), MakeRgb(109, 0, 182));
    // The dark blue (0, 0, 36) is position 65, not 64 (a yellow).
    EXPECT_EQ(PaletteIndex(MakeRgb(0, 0, 36)), 65);
    // The step 4099 = 3 + 16 · 256 changes both red and green at each sample while blue climbs
    // slowly, about 4,100 colours in all.
    for (int32_t c = 0; c < 0x1000000; c += 4099)
        EXPECT_EQ(PaletteColor(PaletteIndex(c)), QuantiseColor(c)) << c;
}

}  // namespace
}  // namespace roz
