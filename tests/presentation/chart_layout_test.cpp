/*
 * Checks how chart rectangles and font sizes given in percent become pixels and points. The screen
 * cases scale against the whole surface; the paper cases first derive a centred print area from
 * the page and then map positions inside it. ChartMapping joins both paths, so its cases run the
 * same arithmetic through one object. The expected numbers depend on halves being rounded to the
 * even neighbour.
 */
#include "chart_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "recording_surface.h"
#include "settings_file.h"

namespace roz {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.51), 3);
    // NaN gives 0 and a huge value stops at 100000000, so neither reaches an out-of-range
    // conversion to int.
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfEven(1e300), 100000000);
}

TEST(MapToScreen, PercentOfThePictureRoundedHalfToEven) {
    // 12.5 % of 100 = 12.5 -> 12; 37.5 % of 100 = 37.5 -> 38.
    EXPECT_EQ(MapToScreen({12.5, 37.5, 50, 100}, 100, 100), (PixelRect{12, 38, 50, 100}));
    EXPECT_EQ(MapToScreen({10, 20, 90, 95}, 1366, 768), (PixelRect{137, 154, 1229, 730}));
    EXPECT_EQ(MapToScreen({}, 1366, 768), PixelRect{});
}

TEST(PrintArea, LandscapePageIsFilled) {
    EXPECT_EQ(ComputePrintArea({0, 0, 100, 100}, 3508, 2480), (PixelRect::OfSize(0, 0, 3508, 2480)));
}

TEST(PrintArea, PortraitPageGetsALandscapeAreaCentredThatFits) {
    // Landscape in shape, shrunk to the page's width instead of reaching
    // beyond its left and right edges, and centred.
    const PixelRect a = ComputePrintArea({0, 0, 100, 100}, 2480, 3508);
    // Unshrunk, the area would be 3508 × 2480. Scaled by 2480 / 3508 it is 2480 × 1753, and the
    // top, (3508 − 1753) / 2 = 877.5, rounds to the even 878.
    EXPECT_EQ(a, (PixelRect::OfSize(0, 878, 2480, 1753)));
    // A smaller area that fits already keeps its size.
    EXPECT_EQ(ComputePrintArea({0, 0, 50, 50}, 2480, 3508), (PixelRect::OfSize(363, 1134, 1754, 1240)));
}

TEST(PrintArea, OnlyTheDifferencesMatter) {
    EXPECT_EQ(ComputePrintArea({10, 10, 60, 60}, 3000, 2000), ComputePrintArea({0, 0, 50, 50}, 3000, 2000));
    EXPECT_EQ(ComputePrintArea({0, 0, 50, 50}, 3000, 2000), (PixelRect::OfSize(750, 500, 1500, 1000)));
}

TEST(MapToPage, FromThePrintAreasOrigin) {
    const PixelRect a = PixelRect::OfSize(100, 50, 1000, 500);
    EXPECT_EQ(MapToPage({10, 10, 90, 95}, a), (PixelRect{200, 100, 1000, 525}));
}

TEST(FontSizes, ScreenAndPaper) {
    EXPECT_DOUBLE_EQ(ScreenFontPoints(3, 800), 24);
    EXPECT_DOUBLE_EQ(PaperFontPoints(2.9, 2000), 20);
    const ChartMapping screen = ChartMapping::Screen(1200, 800);
    EXPECT_EQ(screen.Font({"Arial", 3, 1}, true), (ChartFont{"Arial", 24, true}));
    const ChartMapping paper = ChartMapping::Paper({0, 0, 3000, 2000}, "Liberation Sans");
    // 3 · 2000 / 100 / 2.9 = 20.69 points: rounded for chart texts, kept for labels.
    EXPECT_EQ(paper.Font({"Arial", 3, 0}, true), (ChartFont{"Liberation Sans", 21, false}));
    EXPECT_NEAR(paper.Font({"Arial", 3, 0}, false).Points, 20.6897, 1e-4);
}

TEST(ChartMapping, PageReadsPrinterWindowFromTheSnapshot) {
    const SettingsFile keys =
        SettingsFile::FromText("[ROZ Population Projections]\nPrinterWindow=5,5,55,55\n");
    RecordingSurface page(2000, 1000, false);
    const ChartMapping m = ChartMapping::Page(page, keys, "DejaVu Sans");
    EXPECT_FALSE(m.OnScreen());
    // PrinterWindow spans 50 % each way, giving 1000 × 500 centred on the 2000 × 1000 page; its
    // offset of 5 has no effect.
    EXPECT_EQ(m.Area(), (PixelRect::OfSize(500, 250, 1000, 500)));
    EXPECT_EQ(m.Map({0, 0, 100, 100}), (PixelRect{500, 250, 1500, 750}));
}

}  // namespace
}  // namespace roz
