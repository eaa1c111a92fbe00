#include "lee_carter_charts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_surface.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

// The texts the small chart writes below its title, in their order.
std::vector<std::string> AxisTexts(const SmallChart& chart, int width, int height) {
    RecordingSurface surface(width, height, true);
    DrawSmallChart(surface, chart, ChartFont{"DejaVu Sans", 9, false});
    std::vector<std::string> texts;
    for (const RecordedOp& op : surface.Ops())
        if (op.Op == Kind::Text && op.Text != chart.Title)
            texts.push_back(op.Text);
    return texts;
}

TEST(LeeCarterSmallChart, RoundStepsOnBothAxesWithinTheChart) {
    // a(x) of single years to 100: values below zero, so the axis runs to 0.
    SmallChart a;
    a.Title = "a(x)";
    a.XMin = 0;
    a.XMax = 100;
    a.YMin = -8.85;
    a.YMax = -0.28;
    const std::vector<std::string> texts = AxisTexts(a, 290, 290);
    const std::vector<std::string> expected = {"-10", "-8", "-6", "-4", "-2", "0",
                                               "0",   "20", "40", "60", "80", "100"};
    EXPECT_EQ(texts, expected);

    // A k(t) index over years: whole years a round step apart, none cut at the right edge.
    SmallChart k;
    k.Title = "k(t)";
    k.XMin = 1951;
    k.XMax = 2050;
    k.YMin = -130;
    k.YMax = 54;
    RecordingSurface surface(290, 290, true);
    DrawSmallChart(surface, k, ChartFont{"DejaVu Sans", 9, false});
    std::vector<std::string> years;
    for (const RecordedOp& op : surface.Ops())
        if (op.Op == Kind::Text && op.Text != k.Title && op.Text.size() == 4 && op.Text[0] != '-') {
            years.push_back(op.Text);
            EXPECT_GE(op.Rect.Left, 0);
            EXPECT_LE(op.Rect.Right, 290);
        }
    EXPECT_EQ(years, (std::vector<std::string>{"1960", "1980", "2000", "2020", "2040"}));

    // Nothing to draw: still finite labels.
    SmallChart empty;
    for (const std::string& text : AxisTexts(empty, 60, 60))
        EXPECT_EQ(text.find_first_of("ni"), std::string::npos) << text;
}

}  // namespace
}  // namespace roz
