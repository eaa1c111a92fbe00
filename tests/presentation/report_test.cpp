/*
 * Checks the projection report from its building blocks up to the assembled document. Hand-made
 * tables and sections are turned into HTML and searched for exact fragments, which pins escaping,
 * data attributes, paging and captions. The later tests read an example scenario, project it and
 * compute its indicators, then compare the tables built from them and draw the report's charts
 * onto recording surfaces. In the tables, displayed cells and machine-readable values are
 * separate: the locale affects only the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "recording_surface.h"
#include "report_content.h"
#include "report_html.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "separator_guard.h"
#include "settings_file.h"

namespace roz {
namespace {

// The search resumes one character after each hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1))
        ++n;
    return n;
}

TEST(ReportHtml, TextAndAttributesEscaped) {
    EXPECT_EQ(HtmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
    // Two columns, the row names and one year. The group row below has a single cell, which is why
    // it is stretched with colspan 2.
    ReportTable table{"North & South", {"", "1990"}, {}};
    table.Rows.push_back({ReportRow::Style::Group, {"<North>"}, {}, 0, {}, {}});
    // The key holds commas and quotes, so it has to be escaped inside the attribute just as the
    // visible text is. The number after it becomes data-scenario. Years and values have no entry
    // for the name column: the first of them belongs to the second cell.
    table.Rows.push_back({ReportRow::Style::Value, {"TFR", "1.5"}, "tfr,\"N\",all", 0, {"1990"}, {"1.5"}});
    table.Rows.push_back(
        {ReportRow::Style::Reference, {"\u2014 high", "\u2013"}, "tfr,\"N\",all", 2, {"1990"}, {""}});
    const std::string html = ReportTableHtml(table);
    EXPECT_NE(html.find("<caption>North &amp; South</caption>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"group\" colspan=\"2\">&lt;North&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<tr data-key=\"tfr,&quot;N&quot;,all\" data-scenario=\"0\"><th scope=\"row\" "
                        "class=\"name\">TFR</th><td data-year=\"1990\" data-value=\"1.5\">1.5</td></tr>"),
              std::string::npos)
        << html;
    // An undefined value has no data-value.
    EXPECT_NE(html.find("<tr class=\"reference\" data-key=\"tfr,&quot;N&quot;,all\" data-scenario=\"2\">"),
              std::string::npos);
    // Two rows have a value cell, but the reference's value is empty and only its dash is shown,
    // so a single attribute remains.
    EXPECT_EQ(Count(html, "data-value"), 1);
}

TEST(ReportHtml, OnePageWithoutScriptsOrLoadsItsSectionsAndFigures) {
    ReportDocument doc;
    doc.Title = "Projection <A>";
    doc.Subtitle = "medium";
    doc.FileName = "a.roz";
    doc.Date = "2027-01-03";
    // The closing false keeps this section on the current page; the second section leaves it out
    // and gets the new-page class.
    ReportSection first{"scenario", "The scenario", {}, false};
    first.Blocks.push_back({ReportBlock::Type::Paragraph, "One\nline\n\nTwo", {}, {}});
    ReportSection second{"population", "The projection set", {}};
    // The flag decides on a visible figcaption: true for this chart, false for the next, so the
    // page has one figcaption for two figures. The drawing functions stay empty, since the
    // callback below supplies the SVG.
    ReportChart shown{"Pyramid 2000", "pyramid", 10, 10, true, {}, {}};
    ReportChart titled{"Set", "set", 10, 10, false, {}, {}};
    second.Blocks.push_back({ReportBlock::Type::Charts, {}, {}, {shown, titled}});
    doc.Sections = {first, second};
    int drawn = 0;
    // The callback is called once for each chart, and its result goes into the page as markup.
    const std::string html = ReportHtml(doc, [&](const ReportChart& c) {
        ++drawn;
        return "<svg><title>" + c.Caption + "</title></svg>";
    });
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos);
    // This content policy makes the browser refuse every load except inline styles and data:
    // images, which keeps the page self-contained.
    EXPECT_NE(html.find("content=\"default-src 'none'; style-src 'unsafe-inline'; img-src data:\""),
              std::string::npos);
    EXPECT_NE(html.find("<title>Projection &lt;A&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"#population\">The projection set</a>"), std::string::npos);
    EXPECT_NE(html.find("<section id=\"scenario\">"), std::string::npos);
    EXPECT_NE(html.find("<section id=\"population\" class=\"new-page\">"), std::string::npos);
    // A single line end becomes a line break, an empty line starts a new paragraph.
    EXPECT_NE(html.find("<p>One<br>line</p>\n<p>Two</p>"), std::string::npos);
    EXPECT_NE(html.find("<div class=\"charts\">\n<figure class=\"chart pyramid\">"), std::string::npos);
    EXPECT_EQ(Count(html, "<figcaption>"), 1);
    EXPECT_NE(html.find("a.roz \u2014 ROZ Population Module report of 2027-01-03"), std::string::npos);
}

TEST(ReportTables, WideTablesSplitEvenlyWithTheirRows) {
    ReportTable table{"T", {""}, {}};
    // Cells starts with the row's name while Years and Values do not, so they are one shorter than
    // Cells. A split has to shift its indexes by one between them.
    ReportRow row{ReportRow::Style::Value, {"x"}, "k", 0, {}, {}};
    for (int c = 0; c < 20; ++c) {
        table.Header.push_back(std::to_string(1990 + c));
        row.Cells.push_back(std::to_string(c));
        row.Years.push_back(std::to_string(1990 + c));
        row.Values.push_back(std::to_string(c));
    }
    // A group row has no columns to divide, so it must be repeated whole in each part.
    table.Rows = {ReportRow{ReportRow::Style::Group, {"North"}, {}, 0, {}, {}}, row};
    // With at most 9 value columns, 20 need three parts, and these share them as 7, 7 and 6.
    const auto parts = SplitReportTable(table, 9);
    ASSERT_EQ(parts.size(), 3u);  // 7 + 7 + 6, not 9 + 9 + 2
    // Seven years and the repeated name column.
    EXPECT_EQ(parts[0].Header.size(), 8u);
    EXPECT_EQ(parts[2].Header.size(), 7u);
    EXPECT_EQ(parts[1].Caption, "T (1997 \u2026 2003)");
    EXPECT_EQ(parts[1].Rows[1].Cells, (std::vector<std::string>{"x", "7", "8", "9", "10", "11", "12", "13"}));
    EXPECT_EQ(parts[1].Rows[1].Years.front(), "1997");
    EXPECT_EQ(parts[2].Rows[0].Cells, (std::vector<std::string>{"North"}));
    // Exactly at the limit the table stays in one piece.
    EXPECT_EQ(SplitReportTable(table, 20).size(), 1u);
}

// The order in SetUp matters: projecting fills the components, and the indicator table needs both
// the result and the components. A file that cannot be read ends SetUp with a fatal failure, and
// the test body is then skipped.
struct ReportOfFourRegions : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(ReadScenarioFile(std::string(ROZ_DATA_DIR) + "/examples/four-regions.roz", open).Ok);
        result = ProjectScenario(open, &components);
        table = ComputeIndicatorTable(open, result, components);
        // The reference is a copy with fertility raised by a fifth. Its header is the open one's
        // with " - high" added, so that labels can shorten it to "high".
        Scenario high = open;
        high.Header.SmallHeader += " - high";
        for (double& rate : high.FertilityRates)
            rate *= 1.2;
        reference = std::make_unique<ReferenceScenario>(high, "high.roz");
    }
    Scenario open;
    ProjectionComponents components;
    ProjectionResult result;
    IndicatorTable table;
    std::unique_ptr<ReferenceScenario> reference;
};

TEST_F(ReportOfFourRegions, AssumptionsAndIndicatorsInTheLocalesNumbers) {
    const test::SeparatorGuard comma(',', ".");
    // Each heading has four rows under it, so five groups make 5 × 5 = 25 rows. Row 0 is the first
    // heading, rows 1 to 4 are its indicators.
    const ReportTable assumptions = AssumptionsTable(open, table);
    // Four states and the whole population, each a heading and four rows.
    ASSERT_EQ(assumptions.Rows.size(), 25u);
    EXPECT_EQ(assumptions.Rows[0].Cells[0], "Capital");
    EXPECT_EQ(assumptions.Rows[1].Key, "tfr,Capital,all");
    EXPECT_EQ(assumptions.Rows[1].Cells[1], "1,550");
    EXPECT_EQ(assumptions.Rows[4].Key, "net_migration,Capital,all");
    EXPECT_EQ(assumptions.Rows[4].Cells[1], "26.000");
    // The value keeps plain digits where the cell beside it reads "26.000"; a program reading the
    // attribute would otherwise take the grouping point for a decimal one.
    EXPECT_EQ(assumptions.Rows[4].Values[0], "26000");

    const ReportTable points = IndicatorsTable(open, table, kWholePopulation, false, {reference.get()});
    ASSERT_GE(points.Rows.size(), 2u);
    EXPECT_EQ(points.Rows[0].Key, "population,all,male");
    // A reference's row directly follows the row it is compared with.
    EXPECT_EQ(points.Rows[1].Kind, ReportRow::Style::Reference);
    EXPECT_EQ(points.Rows[1].Cells[0], "\u2014 high");  // what the reference's header adds
    // Values at time points: n periods have n + 1 of them, and the name column is one more.
    EXPECT_EQ(points.Header.size(), std::size_t(table.PeriodCount + 2));
}

TEST_F(ReportOfFourRegions, TheReportsSectionsAndChartsDrawOntoASurface) {
    // The inputs hold pointers to the fixture's members, which live until the test ends.
    ReportInputs in;
    in.Open = &open;
    in.Result = &result;
    in.Table = &table;
    in.FileName = "four-regions.roz";
    // The same reference twice is enough to see that charts are made for each reference and not
    // just for the first.
    in.References = {reference.get(), reference.get()};
    in.Years = {2000, 2025};
    in.Settings = ReadChartSettings(SettingsPathIn(ROZ_DATA_DIR), {"DejaVu Sans"}, 900, 640);
    const ReportDocument doc = AssembleReport(in);
    std::vector<std::string> ids;
    for (const ReportSection& s : doc.Sections)
        ids.push_back(s.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"scenario", "assumptions", "population", "pyramids",
                                             "components", "indicators"}));
    int pyramids = 0, charts = 0;
    for (const ReportSection& s : doc.Sections)
        for (const ReportBlock& b : s.Blocks)
            for (const ReportChart& c : b.Charts) {
                ++charts;
                pyramids += c.Kind == "pyramid";
                // A fresh pair of surfaces for each chart, in the chart's own size, so that
                // operations of an earlier chart are not counted. More than ten operations rule
                // out a chart that is blank or only a frame.
                RecordingSurface screen(c.Width, c.Height), paper(c.Width, c.Height, false);
                c.Screen(screen);
                c.Paper(paper);
                EXPECT_GT(screen.Ops().size(), 10u) << c.Caption;
                EXPECT_GT(paper.Ops().size(), 10u) << c.Caption;
            }
    EXPECT_EQ(pyramids, 4);  // two years, each with each reference's outline
    EXPECT_EQ(charts, 5 + 4 + 5);
    // The middle year is one of the scenario's steps: halfway between 1990 and 2025 is 2007.5, and
    // 2005 is taken.
    EXPECT_EQ(DefaultReportYears(open), (std::vector<int>{1990, 2005, 2025}));
}

}  // namespace
}  // namespace roz
