// Start-up placement arithmetic.

#include "window_layout.h"

#include <gtest/gtest.h>

namespace roz {
namespace {

// Checks the start-up geometry with numbers small enough to work out by hand: lengths in twips
// become pixels, and settings in percent become rectangles or points on a given screen or window.
// The later cases cover the corrections made when such a rectangle falls off the screen or over
// the controls. At 1440 twips to the inch, pixels are twips * dpi / 1440, rounded: 2800 * 96 /
// 1440 = 186.67 gives 187.
TEST(WindowLayout, TwipsAreFifteenPerPixelAt96Dpi) {
    EXPECT_EQ(TwipsToPixels(450, 96), 30);
    EXPECT_EQ(TwipsToPixels(2800, 96), 187);
    EXPECT_EQ(TwipsToPixels(1440, 120), 120);
    EXPECT_EQ(TwipsToPixels(450, 0), 30);  // an unknown resolution counts as 96
}

TEST(WindowLayout, ChartAreaFromThePercentages) {
    const ScreenMetrics screen{1000, 800, 20, 20};  // usable height 760
    const PixelRect r = ChartAreaRect({10, 50, 90, 100}, screen, 150, 8);
    // 10 % of 1000 is 100, plus the 150 kept free on the left. The right edge, 90 % or 900, is not
    // shifted, so the width is 650.
    EXPECT_EQ(r.Left, 250);
    EXPECT_EQ(r.Top, 380);
    EXPECT_EQ(r.Width(), 900 - 250);
    EXPECT_EQ(r.Height(), 760 - 380);
}

TEST(WindowLayout, ChartAreaTopNotAboveTheToolButtons) {
    const ScreenMetrics screen{1366, 768, 20, 20};
    // 0.5 % of the usable 728 is about 4, which is raised to the minimum of 8.
    EXPECT_EQ(ChartAreaRect({1, 0.5, 99, 97}, screen, 150, 8).Top, 8);
}

TEST(WindowLayout, ChartAreaNeverNegative) {
    const ScreenMetrics screen{1366, 768, 20, 20};
    // The right edge, 5 % or about 68, lies left of the left edge at 150, and the bottom lies
    // above the top; both sizes stop at 0.
    const PixelRect r = ChartAreaRect({0, 50, 5, 10}, screen, 150, 8);
    EXPECT_EQ(r.Width(), 0);
    EXPECT_EQ(r.Height(), 0);
    EXPECT_EQ(ChartAreaRect({}, screen, 150, 8), (PixelRect::OfSize(150, 8, 0, 0)));
}

TEST(WindowLayout, StartPictureHeightFollowsTheWidth) {
    const PixelRect a = StartPictureRect({10, 10, 50, 30}, 1000, 500);
    // The third and fourth numbers are sizes, both in percent of the width: 30 % of 1000 is 300,
    // for either window height.
    EXPECT_EQ(a, (PixelRect::OfSize(100, 50, 500, 300)));
    const PixelRect taller = StartPictureRect({10, 10, 50, 30}, 1000, 900);
    EXPECT_EQ(taller.Height(), 300);
}

TEST(WindowLayout, PlacedByTheChartArea) {
    EXPECT_EQ(PlaceByChartArea({30, 28, 99, 99}, 1000, 500), (WindowPoint{300, 140}));
}

TEST(WindowLayout, ScreenWidthThresholds) {
    // The limits themselves count as wide enough: 800 shows the logo and 1024 keeps the full grid.
    EXPECT_TRUE(ShowsMakerLogo(800));
    EXPECT_FALSE(ShowsMakerLogo(799));
    EXPECT_FALSE(CompactResultsGrid(1024));
    EXPECT_TRUE(CompactResultsGrid(1023));
}

TEST(WindowLayout, KeptInsideTheScreenOrWindow) {
    const PixelRect screen = PixelRect::OfSize(0, 0, 1366, 768);
    const struct {
        PixelRect r, expected;
    } cases[] = {
        {PixelRect::OfSize(-50, -20, 300, 200), PixelRect::OfSize(0, 0, 300, 200)},  // negative position
        {PixelRect::OfSize(1200, 700, 300, 200),
         PixelRect::OfSize(1066, 568, 300, 200)},                                        // past the far edges
        {PixelRect::OfSize(100, 100, 300, 200), PixelRect::OfSize(100, 100, 300, 200)},  // already inside
        {PixelRect::OfSize(100, 100, 2000, 900), PixelRect::OfSize(0, 0, 2000, 900)},  // larger: corner kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepInside(c.r, screen), c.expected);
}

TEST(WindowLayout, TheLogoKeepsClearOfTheControls) {
    const std::vector<PixelRect> controls = {PixelRect::OfSize(10, 8, 30, 30),
                                             PixelRect::OfSize(10, 120, 144, 300)};
    // Only the corner is used, as the place to move to; the size is zero.
    const PixelRect clear = PixelRect::OfSize(10, 432, 0, 0);
    const PixelRect window = PixelRect::OfSize(0, 0, 1366, 700);
    // All-zero settings put it at the top left, over the tool buttons.
    EXPECT_EQ(PlaceLogo(PixelRect::OfSize(0, 0, 150, 50), controls, clear, window),
              PixelRect::OfSize(10, 432, 150, 50));
    // Where the settings place it clear of them it stays.
    EXPECT_EQ(PlaceLogo(PixelRect::OfSize(10, 600, 150, 50), controls, clear, window),
              PixelRect::OfSize(10, 600, 150, 50));
    // Never off the window.
    EXPECT_EQ(PlaceLogo(PixelRect::OfSize(10, 690, 150, 50), controls, clear, window),
              PixelRect::OfSize(10, 650, 150, 50));
}

}  // namespace
}  // namespace roz
