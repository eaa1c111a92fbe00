/*
 * Checks the chart that compares a set of projections, from its axis arithmetic to its data.
 * Rounding of axes, year steps, font choice and dashing are tested separately with hand-computed
 * numbers. A small sample with three series and quantile bands is then drawn onto a recording
 * surface to check order, colours and positions. The data tests go the other way: they build
 * series from a projected example scenario and bands from the text of a quantile file, and check
 * that bands of a different projection are reported.
 */
#include "set_chart.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "chart_files.h"
#include "printer_font.h"
#include "recording_surface.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "set_chart_data.h"
#include "simulation_csv.h"

namespace roz {
namespace {

using Kind = RecordedOp::Kind;

TEST(SetChartAxis, StepsOfOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
    struct Case {
        double Low, High;
        int Ticks;
        double AxisLow, AxisHigh, Step;
    };
    // The expected numbers follow from span / ticks, rounded up to the next allowed step, with
    // both ends moved out to multiples of it. First case: 1.38e6 / 6 = 2.3e5 gives 2.5e5, and the
    // ends become 18 and 25 steps, 4.5e6 and 6.25e6. With seven ticks 1.97e5 gives 2e5, hence
    // 4.6e6 and 6.2e6.
    const Case cases[] = {
        {4.66e6, 6.04e6, 6, 4.5e6, 6.25e6, 2.5e5},  // not forced down to 0
        {4.66e6, 6.04e6, 7, 4.6e6, 6.2e6, 2e5},
        {1.2, 2.3, 5, 1.0, 2.5, 0.25},
        {0.5, 9.5, 5, 0, 10, 2},  // near 0 compared with the span: from 0
        {-3, 7, 5, -4, 8, 2},     // both signs
        {-900, -850, 5, -900, -850, 10},
        {71.3, 83.9, 6, 70, 85, 2.5},
    };
    for (const Case& c : cases) {
        const SetAxis axis = RoundSetAxis(c.Low, c.High, c.Ticks);
        EXPECT_DOUBLE_EQ(axis.Step, c.Step) << c.Low << " … " << c.High;
        // The tolerance follows the size of the axis, because the ends are products of the step
        // and carry its rounding; a comparison relative to the low end would fail where that is 0.
        EXPECT_NEAR(axis.Low, c.AxisLow, 1e-9 * std::fabs(c.AxisHigh)) << c.Low << " … " << c.High;
        EXPECT_NEAR(axis.High, c.AxisHigh, 1e-9 * std::fabs(c.AxisHigh)) << c.Low << " … " << c.High;
    }
    // One value: an axis around it; nothing finite: the unit axis.
    const SetAxis one = RoundSetAxis(5, 5);
    EXPECT_LT(one.Low, 5);
    EXPECT_GT(one.High, 5);
    const SetAxis none = RoundSetAxis(NAN, 1);
    EXPECT_EQ(none.High, 1);
}

// Up to eight labels: 1990 to 2025 by 5 makes exactly eight. To 2100 steps of 10 would need
// twelve, so 20 is taken, and a span of three years does not go below whole years.
TEST(SetChartAxis, YearLabelsStepSoThatTheyFit) {
    EXPECT_EQ(SetYearStep(1990, 2025, 8), 5);
    EXPECT_EQ(SetYearStep(1990, 2100, 8), 20);
    EXPECT_EQ(SetYearStep(2000, 2003, 8), 1);
}

// A surface that keeps the base class's drawing of dashed lines as segments.
class SegmentSurface final : public Surface {
  public:
    int Width() const override { return 100; }
    int Height() const override { return 100; }
    bool OnScreen() const override { return true; }
    bool Monochrome() const override { return false; }
    void Clear(RgbColor) override {}
    void Box(double, double, double, double, Fill, RgbColor) override {}
    // Both y values are dropped; the points drawn in the dash test lie on one horizontal line, so
    // the x of the two ends describes a segment fully.
    void Line(double x1, double, double x2, double, RgbColor, int) override { Segments.push_back({x1, x2}); }
    void Polygon(std::span<const PointF>, Fill, RgbColor) override {}
    void Text(const PixelRect&, std::string_view, const ChartFont&, TextLayout) override {}
    double LineHeight(const ChartFont&) const override { return 10; }
    double TextWidth(const ChartFont&, std::string_view) const override { return 10; }
    std::vector<PointF> Segments;  // X: start, Y: end
};

// The order of the list does not decide: Liberation Sans wins though it comes last. Without it
// DejaVu Sans is chosen, still not the maths face that stands before it.
TEST(SetChartFont, APlainFaceWhereTheSettingsNameNone) {
    EXPECT_EQ(PlainChartFont({"DejaVu Math TeX Gyre", "DejaVu Sans", "Liberation Sans"}, "x"),
              "Liberation Sans");
    EXPECT_EQ(PlainChartFont({"DejaVu Math TeX Gyre", "DejaVu Sans"}, "x"), "DejaVu Sans");
    EXPECT_EQ(PlainChartFont({"Symbol"}, "Symbol"), "Symbol");
}

TEST(SetChartDashes, EverySurfaceDrawsThemAsSegmentsRunningOnThroughCorners) {
    SegmentSurface surface;
    // 6 on, 3 off in line widths, over two pieces of 10 and 8.
    const PointF points[] = {{0, 0}, {10, 0}, {18, 0}};
    // The pattern is on for 0 … 6, off for 6 … 9, then on for 9 … 15. The corner at 10 cuts that
    // dash into two segments, 9 … 10 and 10 … 15, but does not restart it; the last gap runs from
    // 15 to 18.
    surface.Polyline(points, kBlack, 1, LineDash::Dash);
    const std::vector<PointF> expected = {{0, 6}, {9, 10}, {10, 15}};
    ASSERT_EQ(surface.Segments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(surface.Segments[i].X, expected[i].X, 1e-9) << i;
        EXPECT_NEAR(surface.Segments[i].Y, expected[i].Y, 1e-9) << i;
    }
    surface.Segments.clear();
    // A solid line gives one segment for each piece, whatever its width.
    surface.Polyline(points, kBlack, 2, LineDash::Solid);
    EXPECT_EQ(surface.Segments.size(), 2u);
}

TEST(SetChartDashes, APainterDrawsThemWithGapsOfTheirLength) {
    // A dashed line of width 2 across an image: dashes of 12 pixels and gaps of 6.
    const QImage image = RenderChartImage(200, 20, [](Surface& s) {
        // The point in the middle lies on the same straight line, so the pattern has to run
        // through it unbroken for the lengths below to hold.
        const PointF points[] = {{10, 10}, {100, 10}, {190, 10}};
        s.Polyline(points, kBlack, 2, LineDash::Dash);
    });
    std::vector<int> runs;  // lengths of dark and light stretches along the line
    bool dark = false;
    for (int x = 10; x < 190; ++x) {
        const bool d = qGray(image.pixel(x, 10)) < 128;
        // A new run begins at the first pixel and at each change between dark and light. Starting
        // on a dash makes the even indexes dark.
        if (runs.empty() || d != dark)
            runs.push_back(0), dark = d;
        ++runs.back();
    }
    ASSERT_GE(runs.size(), 10u);
    // The first and last runs are left out, as the ends of the measured stretch may cut them. One
    // pixel of play allows for smoothed edges falling on either side of the threshold.
    for (std::size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NEAR(runs[i], i % 2 == 0 ? 12 : 6, 1) << i;
}

// Five time points, 2000 to 2020. Series 0 rises from 1000 to 1400, series 1 twice as fast to
// 1800, and series 2 falls to 600. Since all start at 1000, as the bands do, the sample passes the
// check for a common start.
SetChartData Sample() {
    SetChartData data;
    data.Title = "Population, all states";
    data.Unit = "Persons";
    for (int i = 0; i < 3; ++i) {
        SetSeries s{"scenario " + std::to_string(i), SetSeriesColor(i), SetSeriesDash(i), {}, {}};
        for (int t = 0; t <= 4; ++t) {
            s.Years.push_back(2000 + 5 * t);
            s.Values.push_back(1000 + 100 * t * (i == 1 ? 2 : i == 2 ? -1 : 1));
        }
        data.Series.push_back(s);
    }
    data.Series[2].Values[2].reset();  // an undefined value breaks the line
    // The quantiles fan out from 1000: by 2020 they are 760, 880, 1400, 1600 and 1800. The median
    // equals series 0 throughout.
    for (int t = 0; t <= 4; ++t)
        data.Bands.push_back({2000.0 + 5 * t, 1000.0 - 60 * t, 1000.0 - 30 * t, 1000.0 + 100 * t,
                              1000.0 + 150 * t, 1000.0 + 200 * t});
    data.BaseYear = 2000;
    return data;
}

TEST(SetChart, EveryScenarioALineInItsColourAndDashTheOpenOneOnTop) {
    RecordingSurface surface(1000, 600);
    DrawSetChart(surface, Sample(), "Arial");
    std::vector<RecordedOp> lines;
    // Besides width 2 a line must span more than 100 pixels from left to right, which drops short
    // samples and vertical lines.
    for (const RecordedOp& op : surface.OfKind(Kind::Polyline))
        if (op.Points.size() >= 2 && op.LineWidth == 2 && op.Points.back().X - op.Points.front().X > 100)
            lines.push_back(op);
    // Scenario 2 in two pieces (before and after its gap), then 1, then 0 last.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Color, SetSeriesColor(2));
    EXPECT_EQ(lines[0].Points.size(), 2u);
    EXPECT_EQ(lines[2].Color, SetSeriesColor(1));
    EXPECT_EQ(lines[2].Dash, LineDash::Dash);
    EXPECT_EQ(lines[3].Color, kBlack);
    EXPECT_EQ(lines[3].Dash, LineDash::Solid);
    EXPECT_EQ(lines[3].Points.size(), 5u);
    // Higher values stand higher: the high scenario ends above the open one.
    EXPECT_LT(lines[2].Points.back().Y, lines[3].Points.back().Y);
    // The legend explains the band and the base year as well as the series.
    for (const std::string name :
         {"scenario 0", "scenario 1", "scenario 2", "95 % interval", "base year 2000"})
        EXPECT_NE(surface.FindText(name), nullptr) << name;
}

TEST(SetChart, BandsBehindTheLinesAndTheBaseYearLine) {
    RecordingSurface surface(1000, 600);
    DrawSetChart(surface, Sample(), "Arial");
    const auto polygons = surface.OfKind(Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);  // 95 % then 80 %
    // Five years along the upper edge and the same five back along the lower one. Point 4 is thus
    // the upper edge in the last year, which the comparison below relies on.
    EXPECT_EQ(polygons[0].Points.size(), 10u);
    // The wider band is the fainter one, so the 80 % band stands out within it.
    EXPECT_LT(polygons[0].Area.Opacity, polygons[1].Area.Opacity);
    // The 95 % band's top at the last year lies above the 80 % band's.
    EXPECT_LT(polygons[0].Points[4].Y, polygons[1].Points[4].Y);
    // The base year: a dashed vertical line at the first year.
    bool base = false;
    // Found by its shape: two points with the same x, dashed, at the x of the band's first year,
    // which is the base year 2000.
    for (const RecordedOp& op : surface.OfKind(Kind::Polyline))
        base = base || (op.Dash == LineDash::Dash && op.Points.size() == 2 &&
                        op.Points[0].X == op.Points[1].X && op.Points[0].X == polygons[0].Points[0].X);
    EXPECT_TRUE(base);
    // The value labels are round: 800 … 1,800 by 200 would not be 2.5-free.
    EXPECT_NE(surface.FindText("1,000"), nullptr);
}

TEST(SetChartData, SumsOfTheChosenStatesAndReferencesMatchedByName) {
    Scenario open;
    ASSERT_TRUE(ReadScenarioFile(std::string(ROZ_DATA_DIR) + "/examples/four-regions.roz", open).Ok);
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(open, &components);
    const IndicatorTable table = ComputeIndicatorTable(open, result, components);
    // A reference whose states come in another order.
    Scenario other = open;
    // Only the names change places, the numbers do not. In this scenario the first chosen name
    // therefore belongs to row 1 of the table and not to row 0.
    std::swap(other.Header.StateNames[0], other.Header.StateNames[1]);
    // Both members share one table, so a difference between their series can come only from
    // matching the names. The second label loses the part it shares with the first and becomes
    // "other".
    const SetMember members[] = {{&open, &table, "open"}, {&other, &table, "open - other"}};

    SetChoice choice;
    choice.States = {open.Header.StateNames[0], open.Header.StateNames[2]};
    const SetChartData data = ProjectionSetData(members, choice);
    ASSERT_EQ(data.Series.size(), 2u);
    EXPECT_EQ(data.Series[1].Label, "other");
    ASSERT_EQ(data.Series[0].Values.size(), std::size_t(table.PeriodCount + 1));
    const auto* a = table.Find(Indicator::Population, 0, IndicatorSex::All);
    const auto* b = table.Find(Indicator::Population, 1, IndicatorSex::All);
    const auto* c = table.Find(Indicator::Population, 2, IndicatorSex::All);
    EXPECT_DOUBLE_EQ(*data.Series[0].Values[3], *a->Values[3] + *c->Values[3]);
    // Matched by name the reference sums rows 1 and 2; matching by position would give rows 0 and
    // 2, the same as the open scenario.
    EXPECT_DOUBLE_EQ(*data.Series[1].Values[3], *b->Values[3] + *c->Values[3]);
    EXPECT_EQ(data.BaseYear, open.Header.StartYear);

    // A period indicator at the middle of its period; life expectancy of females.
    choice = SetChoice{Indicator::LifeExpectancy, {}, IndicatorSex::All};
    const SetChartData e0 = ProjectionSetData(members, choice);
    EXPECT_DOUBLE_EQ(e0.Series[0].Years[0], table.Year(0) + table.YearStep / 2.0);
    EXPECT_EQ(*e0.Series[0].Values[0],
              *table.Find(Indicator::LifeExpectancy, kWholePopulation, IndicatorSex::Female)->Values[0]);
    EXPECT_NE(e0.Title.find("females"), std::string::npos);

    // A state the reference lacks leaves the reference out.
    other.Header.StateNames[2] = "Elsewhere";
    // The members point to the scenarios, so the renamed state is seen without building them
    // again. A sum lacking one of its states would mislead, hence no series at all.
    choice = SetChoice{Indicator::Population, {open.Header.StateNames[2]}, IndicatorSex::All};
    EXPECT_EQ(ProjectionSetData(members, choice).Series.size(), 1u);
}

TEST(SetChartData, BandsOfTheQuantileFileForTheChoice) {
    // The row for age 0 and the one for North carry values of 9 and 7, so taking the wrong row for
    // the whole population would show at once.
    std::vector<QuantileRow> rows;
    const std::string text =
        "quantity,state,sex,age,year,q025,q10,q50,q90,q975\n"
        "population,all,all,,2000,1,2,3,4,5\n"
        "population,all,all,,2005,2,3,4,5,6\n"
        "population,all,all,0,2005,9,9,9,9,9\n"
        "population,North,all,,2005,7,7,7,7,7\n"
        "tfr,all,all,,2000,1.1,1.2,1.3,1.4,1.5\n"
        "median_age,all,all,,2000,,,,,\n";
    // The reader returns an error text, or nothing on success, which is why success is asserted as
    // false.
    ASSERT_FALSE(ReadQuantileFile(text, rows));
    const auto population = SetBandsFromQuantiles(rows, SetChoice{}, 5);
    ASSERT_EQ(population.size(), 2u);
    EXPECT_EQ(population[1].Year, 2005);
    EXPECT_EQ(population[1].Q975, 6);
    // Bands are picked by the state's name; North has the year 2005 only, so a single band comes
    // back.
    const auto north = SetBandsFromQuantiles(rows, SetChoice{Indicator::Population, {"North"}}, 5);
    ASSERT_EQ(north.size(), 1u);
    // Fertility belongs to a period, so its year moves by half the step of 5: 2000 becomes 2002.5.
    // Population above keeps 2005 as it is.
    const auto tfr = SetBandsFromQuantiles(rows, SetChoice{Indicator::TotalFertility, {}}, 5);
    ASSERT_EQ(tfr.size(), 1u);
    EXPECT_EQ(tfr[0].Year, 2002.5);
    // Quantiles do not add up; births are not in the file; a missing quantile.
    EXPECT_TRUE(SetBandsFromQuantiles(rows, SetChoice{Indicator::Population, {"North", "South"}}, 5).empty());
    EXPECT_TRUE(SetBandsFromQuantiles(rows, SetChoice{Indicator::Births, {}}, 5).empty());
    EXPECT_TRUE(SetBandsFromQuantiles(rows, SetChoice{Indicator::MedianAge, {}}, 5).empty());

    // A byte-order mark and CR LF line ends, as a spreadsheet saves it.
    ASSERT_FALSE(ReadQuantileFile("\xEF\xBB\xBF" + std::string(kQuantileFileHeaderWithoutAges) +
                                      "\r\npopulation,all,all,,2000,1,2,3,4,5\r\n",
                                  rows));
    // One row, not seven: a new read replaces the rows of the earlier one.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(*rows[0].Band.Quantiles[4], 5);

    // Not a quantile file, and a bad number, with the line.
    EXPECT_TRUE(ReadQuantileFile("a,b\n1,2\n", rows));
    const auto bad =
        ReadQuantileFile(std::string(kQuantileFileHeader) + "\npopulation,all,all,,2000,1,x,3,4,5\n", rows);
    // Must hold before the message is looked into, as the next line dereferences it.
    ASSERT_TRUE(bad);
    EXPECT_NE(bad->find("line 2"), std::string::npos);
    EXPECT_TRUE(rows.empty());
}

TEST(SetChartData, BandsOfAnotherScenarioAreTold) {
    SetChartData data = Sample();
    data.Title = "Population, all states";
    std::vector<SetBand> bands = data.Bands;
    // As in the reader, an empty result means that nothing is wrong. The sample's bands have the
    // same years as its series and the same start of 1000.
    EXPECT_FALSE(SetBandsMismatch(bands, data));
    // Without the band for 2020 the years no longer agree with those of the series.
    bands.pop_back();
    EXPECT_NE(SetBandsMismatch(bands, data).value_or("").find("other years"), std::string::npos);
    bands = data.Bands;
    // One person more than the series' 1000 is enough to be told.
    bands[0].Q50 = 1001;  // every path starts from the base year's population
    EXPECT_NE(SetBandsMismatch(bands, data).value_or("").find("another population"), std::string::npos);
    // Nothing but the title changes here, and the median of 1001 is accepted: the title decides
    // whether the starting values are compared.
    data.Title = "Total fertility rate, all states";  // periods: no common start
    EXPECT_FALSE(SetBandsMismatch(bands, data));
}

}  // namespace
}  // namespace roz
