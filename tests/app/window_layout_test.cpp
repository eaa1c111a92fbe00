// Start-up placement arithmetic.

#include "window_layout.h"

#include <gtest/gtest.h>

namespace roz {
namespace {

TEST(WindowLayout, TwipsAreFifteenPerPixelAt96Dpi) {
    EXPECT_EQ(TwipsToPixels(450, 96), 30);
    EXPECT_EQ(TwipsToPixels(2800, 96), 187);
    EXPECT_EQ(TwipsToPixels(1440, 120), 120);
    EXPECT_EQ(TwipsToPixels(450, 0), 30);  // an unknown resolution counts as 96
}

TEST(WindowLayout, ChartAreaFromThePercentages) {
    const ScreenMetrics screen{1000, 800, 20, 20};  // usable height 760
    const PixelRect r = ChartAreaRect({10, 50, 90, 100}, screen, 150, 8);
    EXPECT_EQ(r.Left, 250);
    EXPECT_EQ(r.Top, 380);
    EXPECT_EQ(r.Width(), 900 - 250);
    EXPECT_EQ(r.Height(), 760 - 380);
}

TEST(WindowLayout, ChartAreaTopNotAboveTheToolButtons) {
    const ScreenMetrics screen{1366, 768, 20, 20};
    EXPECT_EQ(ChartAreaRect({1, 0.5, 99, 97}, screen, 150, 8).Top, 8);
}

TEST(WindowLayout, ChartAreaNeverNegative) {
    const ScreenMetrics screen{1366, 768, 20, 20};
    const PixelRect r = ChartAreaRect({0, 50, 5, 10}, screen, 150, 8);
    EXPECT_EQ(r.Width(), 0);
    EXPECT_EQ(r.Height(), 0);
    EXPECT_EQ(ChartAreaRect({}, screen, 150, 8), (PixelRect::OfSize(150, 8, 0, 0)));
}

TEST(WindowLayout, StartPictureHeightFollowsTheWidth) {
    const PixelRect a = StartPictureRect({10, 10, 50, 30}, 1000, 500);
    EXPECT_EQ(a, (PixelRect::OfSize(100, 50, 500, 300)));
    const PixelRect taller = StartPictureRect({10, 10, 50, 30}, 1000, 900);
    EXPECT_EQ(taller.Height(), 300);
}

TEST(WindowLayout, PlacedByTheChartArea) {
    EXPECT_EQ(PlaceByChartArea({30, 28, 99, 99}, 1000, 500), (WindowPoint{300, 140}));
}

TEST(WindowLayout, ScreenWidthThresholds) {
    EXPECT_TRUE(ShowsMakerLogo(800));
    EXPECT_FALSE(ShowsMakerLogo(799));
    EXPECT_FALSE(CompactResultsGrid(1024));
    EXPECT_TRUE(CompactResultsGrid(1023));
}

}  // namespace
}  // namespace roz
