/*
 * Tests the detail rows that the indicators table can show below its values: those of a reference
 * scenario with the difference from them, or the median and interval of a simulation. MakeTable
 * builds tables whose values tell their state, sex and column, so an expected line shows which
 * cell was read. Lines turns a filled form into tab-separated text, and Has looks for a whole line
 * in it. Fill gets pointers to the reference and the simulation, and a null pointer leaves that
 * kind of detail out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "comparison_file.h"
#include "indicators_table_form.h"
#include "scenario_builder.h"

namespace roz {
namespace {

// Small hand-made tables: births per period (both sexes only), the
// population per time point (both sexes, males, females), the TFR and e0,
// for two states and the whole population. Every value tells where it
// stands: 100 · (state + 1) (the whole population 900), + 10 per sex (males
// 10, females 20), + the column, + `offset`.
IndicatorTable MakeTable(int startYear, int step, int periods, double offset) {
    IndicatorTable table;
    table.StartYear = startYear;
    table.YearStep = step;
    table.PeriodCount = periods;
    table.StateCount = 2;
    // Only these kinds get rows, for the sexes listed. The form shows no row for an indicator the
    // table lacks, so total fertility follows births directly.
    const std::pair<Indicator, std::vector<IndicatorSex>> kinds[] = {
        {Indicator::Births, {IndicatorSex::All}},
        {Indicator::TotalFertility, {IndicatorSex::All}},
        {Indicator::LifeExpectancy, {IndicatorSex::Male, IndicatorSex::Female}},
        {Indicator::Population, {IndicatorSex::Male, IndicatorSex::Female, IndicatorSex::All}},
    };
    for (const auto& [kind, sexes] : kinds)
        for (const int state : {0, 1, kWholePopulation})
            for (const IndicatorSex sex : sexes) {
                IndicatorRow row{kind, state, sex, {}};
                // Quantities at time points have one value more than there are periods: two
                // five-year periods have the points 1990, 1995 and 2000.
                const int count = IsPeriodIndicator(kind) ? periods : periods + 1;
                // For example, females (+20) of state 1, counted from 0 (200), in column 2 with
                // offset 7 give 200 + 20 + 2 + 7 = 229. The kind does not enter the value, so
                // births and the population of both sexes start at the same number.
                const double base =
                    100.0 * (state == kWholePopulation ? 9 : state + 1) + (sex == IndicatorSex::Male     ? 10
                                                                           : sex == IndicatorSex::Female ? 20
                                                                                                         : 0);
                for (int i = 0; i < count; ++i)
                    row.Values.push_back(base + i + offset);
                table.Rows.push_back(row);
            }
    return table;
}

// The rows of the form as the copy has them, without the state's line.
std::vector<std::string> Lines(const IndicatorsTableForm& form) {
    std::vector<std::string> lines;
    for (int row = 0; row < form.RowCount(); ++row) {
        // Empty cells keep their tab, so the births of two periods end in a tab for the empty
        // third value column.
        std::string line;
        for (int column = 0; column < form.ColumnCount(); ++column) {
            if (column > 0)
                line += '\t';
            line += form.PlainCellText(row, column);
        }
        lines.push_back(line);
    }
    return lines;
}

// Compares whole lines, so an expected line also fixes which of its cells are empty.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

TEST(IndicatorsDetailRows, TheReferenceMatchedOnStateNameSexAndYears) {
    struct Case {
        const char* What;
        std::vector<std::string> ReferenceStates;
        int StartYear, Step, Periods;
        int State;
        std::vector<std::string> Expected;  // lines, among the others
    };
    // The label has a true minus sign (U+2212), while negative numbers in the cells are expected
    // with a plain hyphen.
    const std::string diff = "difference (this \u2212 reference)";
    // The reference lies 7 above this table at the same place: 100 − 107 = −7. With the names
    // swapped, State1 is the reference's second state, and males give 110 − 217 = −107. From 1995
    // on, the reference's first column, 107, meets this table's second, 101: −6. A ten-year period
    // equals no five-year period, but 1990 and 2000 are time points of both, giving 100 − 107 = −7
    // and 102 − 108 = −6 with 1995 empty. A state without a match keeps its detail rows, with
    // empty values.
    const Case cases[] = {
        {"the same states and years",
         {"State1", "State2"},
         1990,
         5,
         2,
         0,
         {"Births\t\t100\t101\t", "\treference\t107\t108\t", "\t" + diff + "\t-7\t-7\t",
          "Population\tBoth sexes\t100\t101\t102", "\tBoth sexes, reference\t107\t108\t109",
          "\tMales, reference\t117\t118\t119", "\tFemales, " + diff + "\t-7\t-7\t-7"}},
        {"the whole population with the whole population",
         {"Other", "State2"},
         1990,
         5,
         2,
         kWholePopulation,
         {"\treference\t907\t908\t", "\tBoth sexes, reference\t907\t908\t909"}},
        {"states matched by name, not by place",
         {"State2", "State1"},
         1990,
         5,
         2,
         0,
         {"\treference\t207\t208\t", "\tMales, " + diff + "\t-107\t-107\t-107"}},
        {"a state the reference does not have",
         {"Other", "State2"},
         1990,
         5,
         2,
         0,
         {"\treference\t\t\t", "\t" + diff + "\t\t\t", "\tMales, reference\t\t\t"}},
        {"a reference five years later",
         {"State1", "State2"},
         1995,
         5,
         2,
         0,
         {"\treference\t\t107\t", "\t" + diff + "\t\t-6\t", "\tBoth sexes, reference\t\t107\t108"}},
        {"a reference of ten-year periods: only the time points match",
         {"State1", "State2"},
         1990,
         10,
         1,
         0,
         {"\treference\t\t\t", "\tBoth sexes, reference\t107\t\t108",
          "\tBoth sexes, " + diff + "\t-7\t\t-6"}},
    };
    Scenario scenario = test::EmptyScenario(5, 2, 2, 2);
    const IndicatorTable table = MakeTable(1990, 5, 2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Scenario reference = test::EmptyScenario(c.Step, 2, 2, c.Periods, c.StartYear);
        // The names come from the scenario; the table's rows only number their states, so the
        // reference needs both to be matched.
        reference.Header.StateNames = c.ReferenceStates;
        const IndicatorTable referenceTable = MakeTable(c.StartYear, c.Step, c.Periods, 7);
        IndicatorsTableForm form;
        form.Fill(scenario, table, c.State, {&reference, &referenceTable, nullptr});
        const std::vector<std::string> lines = Lines(form);
        for (const std::string& line : c.Expected)
            EXPECT_TRUE(Has(lines, line)) << line;
        // Two detail rows below every value row, in the copy too.
        IndicatorsTableForm plain;
        plain.Fill(scenario, table, c.State);
        // The two heading rows get no details, and each value row becomes three. The 7 value rows
        // here (births 1, total fertility 1, life expectancy 2, population 3) make 9 rows without
        // a reference and 23 with one.
        EXPECT_EQ(form.RowCount() - 2, 3 * (plain.RowCount() - 2));
        EXPECT_EQ(form.RowKind(form.RowCount() - 1), IndicatorsRowKind::Detail);
        EXPECT_NE(form.CopyText().find("\tFemales, reference\t"), std::string::npos);
    }
}

// The difference is the open scenario's excess over the reference, as
// "roz-cli compare REFERENCE THIS" writes it (b − a): a higher scenario
// shows its extra births above zero.
TEST(IndicatorsDetailRows, TheDifferenceIsThatOfTheComparisonFile) {
    const Scenario scenario = test::EmptyScenario(5, 2, 2, 2);
    // A copy has the same state names and years, so each cell finds its match and only the offset
    // of 7 separates the two tables.
    const Scenario reference = scenario;
    const IndicatorTable table = MakeTable(1990, 5, 2, 7);
    const IndicatorTable referenceTable = MakeTable(1990, 5, 2, 0);
    IndicatorsTableForm form;
    form.Fill(scenario, table, 0, {&reference, &referenceTable, nullptr});
    EXPECT_TRUE(Has(Lines(form), "\tdifference (this \u2212 reference)\t7\t7\t"));
    // The reference goes in first, as a, and the open scenario second, as b: 107 − 100 = 7, the
    // sign the form shows. Exchanging the two would turn the sign round.
    const std::string file = ComparisonFileText({&reference, &referenceTable}, {&scenario, &table});
    EXPECT_NE(file.find("\nbirths,State1,all,1990,100,107,7\n"), std::string::npos) << file;
}

TEST(IndicatorsDetailRows, MedianAndIntervalOfEveryValueWithABand) {
    // The same dimensions as the scenario below: five-year groups, 2 of them, 2 states and 2
    // periods. The layout turns state, sex and time into a position in one flat array, which is
    // how the bands are addressed.
    Dimensions d;
    d.n = 5;
    d.A = 2;
    d.S = 2;
    d.P = 2;
    const PathLayout layout(d);
    std::vector<ValueBand> bands(layout.Size());
    // Quantiles 2.5, 10, 50, 90, 97.5 % of value v: v − 2, v − 1, v, v + 1, v + 2.
    const auto set = [&](std::size_t position, double v) {
        // The median is entry 2, and the 80 % interval runs from entry 1 to entry 3, so v = 50
        // gives the median 50 and the interval 49 – 51.
        for (int q = 0; q < kBandCount; ++q)
            bands[position].Quantiles[q] = v + q - 2;
    };
    // Two periods have three time points. Each series starts at a number of its own, 50, 60 or 70,
    // so a row read from the wrong state or sex would show.
    for (int t = 0; t < 3; ++t) {
        set(layout.Population(0, kBothSexes, t), 50 + t);
        set(layout.Population(0, 0, t), 60 + t);
        set(layout.Population(kWholePopulation, 1, t), 70 + t);
    }
    for (int p = 0; p < 2; ++p) {
        set(layout.Tfr(0, p), 1.5 + p);
        set(layout.E0(1, 1, p), 80 + p);
    }
    // An undefined high end leaves the interval empty; the median stays.
    bands[layout.Population(0, kBothSexes, 2)].Quantiles[3].reset();
    // The plain numbers are NaN throughout, so the medians expected below can only come from the
    // bands.
    const SimulationBands simulation(layout, std::vector<double>(layout.Size(), NAN), bands);

    struct Case {
        const char* What;
        int State;
        std::vector<std::string> Expected;
        std::vector<std::string> Absent;
    };
    const Case cases[] = {
        {"the population by sex and the TFR of a state",
         0,
         {"Population\tBoth sexes\t100\t101\t102", "\tBoth sexes, median\t50\t51\t52",
          "\tBoth sexes, 80 % interval\t49 \u2013 51\t50 \u2013 52\t",
          "\tMales, 80 % interval\t59 \u2013 61\t60 \u2013 62\t61 \u2013 63", "\tmedian\t1.50\t2.50\t",
          "\t80 % interval\t0.50 \u2013 2.50\t1.50 \u2013 3.50\t"},
         {"\tmedian\t100\t101\t"}},
        {"life expectancy by sex", 1, {"\tFemales, median\t80.00\t81.00\t"}, {}},
        {"the whole population", kWholePopulation, {"\tFemales, median\t70\t71\t72"}, {}},
    };
    Scenario scenario = test::EmptyScenario(5, 2, 2, 2);
    const IndicatorTable table = MakeTable(1990, 5, 2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        IndicatorsTableForm form;
        form.Fill(scenario, table, c.State, {nullptr, nullptr, &simulation});
        const std::vector<std::string> lines = Lines(form);
        for (const std::string& line : c.Expected)
            EXPECT_TRUE(Has(lines, line)) << line;
        // The absent line would be a median row that repeats the table's own 100 and 101 instead
        // of the band's values.
        for (const std::string& line : c.Absent)
            EXPECT_FALSE(Has(lines, line)) << line;
        // Births have no band: their row is followed by the next indicator.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // rfind from position 0 matches only at the start of the line. The loop's bound, i + 1
            // below the size, keeps lines[i + 1] inside the list and also holds when the list is
            // empty.
            if (lines[i].rfind("Births\t", 0) == 0) {
                EXPECT_EQ(lines[i + 1].rfind("Total fertility rate\t", 0), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace roz
