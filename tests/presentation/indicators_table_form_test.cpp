/*
 * Tests the table of indicators that is shown on screen and copied as text. TwoStates builds and
 * projects a scenario, and Fill lays out the results of one state or of the whole population, with
 * the indicator in column 0, the sex in column 1 and the values from column 2. The rows come in
 * two parts, periods and then time points, each under its own heading row. CellText gives a cell
 * as the screen shows it, PlainCellText the number without grouping, and CopyText joins the plain
 * cells into lines.
 */
#include "indicators_table_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_builder.h"
#include "scenario_projection.h"
#include "separator_guard.h"

namespace roz {
namespace {

// Two states, 1990–2000 in five-year groups, 16 groups of plausible people.
struct Projected {
    // Fill takes both, and the table has to be computed from this same scenario.
    Scenario S;
    IndicatorTable Table;
};

Projected TwoStates() {
    // The people and rates are set before the projection, because the table holds computed results
    // that do not follow later changes of the scenario.
    Projected p{test::EmptyScenario(5, 16, 2, 2), {}};
    for (double& v : p.S.StartingPopulation)
        v = 12345.678;
    for (double& v : p.S.FertilityRates)
        v = 0.06;
    for (double& v : p.S.MortalityRates)
        v = 0.004;
    ProjectionComponents components;
    p.Table = ComputeIndicatorTable(p.S, ProjectScenario(p.S, &components), components);
    return p;
}

std::vector<std::string> Column(const IndicatorsTableForm& form, int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < form.RowCount(); ++row)
        cells.push_back(form.CellText(row, column));
    return cells;
}

TEST(IndicatorsTableForm, IndicatorsAsRowsWithTheSexesBelow) {
    const Projected p = TwoStates();
    IndicatorsTableForm form;
    form.Fill(p.S, p.Table, 0);
    EXPECT_EQ(form.StateName(), "State1");
    // Two label columns and one value column for each time point, 1990, 1995 and 2000; the rows of
    // periods leave the last one empty.
    EXPECT_EQ(form.ColumnCount(), 2 + 3);
    // The label stands only on an indicator's first row. The row numbers used below come from this
    // order: births 1, deaths 2 to 4, total fertility 20, life expectancy 21 and 22, the second
    // heading 23 and population from 24. An indicator added or removed shifts the rows after it.
    const std::vector<std::string> names = {"Period",
                                            "Births",
                                            "Deaths",
                                            "",
                                            "",
                                            "Net migration",
                                            "",
                                            "",
                                            "Net transfers",
                                            "",
                                            "",
                                            "Crude birth rate (per 1000)",
                                            "",
                                            "",
                                            "Crude death rate (per 1000)",
                                            "",
                                            "",
                                            "Growth rate (% a year)",
                                            "",
                                            "",
                                            "Total fertility rate",
                                            "Life expectancy at birth",
                                            "",
                                            "Year",
                                            "Population",
                                            "",
                                            "",
                                            "Young dependency ratio",
                                            "",
                                            "",
                                            "Old dependency ratio",
                                            "",
                                            "",
                                            "Median age",
                                            "",
                                            ""};
    EXPECT_EQ(Column(form, 0), names);
    const std::vector<std::string> sexes = Column(form, 1);
    EXPECT_EQ(sexes[1], "");  // births: both sexes only
    EXPECT_EQ(std::vector<std::string>(sexes.begin() + 2, sexes.begin() + 5),
              (std::vector<std::string>{"Both sexes", "Males", "Females"}));
    EXPECT_EQ(sexes[20], "");  // the TFR
    EXPECT_EQ(sexes[21], "Males");
    EXPECT_EQ(sexes[22], "Females");
    EXPECT_EQ(form.RowKind(0), IndicatorsRowKind::Heading);
    EXPECT_EQ(form.RowKind(23), IndicatorsRowKind::Heading);
    EXPECT_EQ(form.RowKind(1), IndicatorsRowKind::Value);
    EXPECT_EQ(form.CellText(0, 2), "1990\u20131995");
    EXPECT_EQ(form.CellText(0, 4), "");  // two periods, three time points
    EXPECT_EQ(form.CellText(23, 4), "2000");
    EXPECT_EQ(form.CellText(1, 4), "");
}

TEST(IndicatorsTableForm, NumbersGroupedOnScreenAndPlainInTheCopy) {
    // Sets a decimal comma and a narrow no-break space between groups, before the form is filled
    // and read.
    test::SeparatorGuard finnish(',', "\u202F");
    const Projected p = TwoStates();
    IndicatorsTableForm form;
    form.Fill(p.S, p.Table, kWholePopulation);
    EXPECT_EQ(form.StateName(), "All states");
    // Population of 1990: 2 states · 2 sexes · 16 groups · 12,345.678.
    EXPECT_EQ(form.CellText(24, 2), "790\u202F123");
    // The product, 790,123.392, is shown without decimals, and the plain text also leaves out the
    // group separator.
    EXPECT_EQ(form.PlainCellText(24, 2), "790123");
    const auto& tfr = p.Table.Find(Indicator::TotalFertility, kWholePopulation, IndicatorSex::All)->Values;
    // Total fertility is the group width times the sum of the rates: 5 · 16 · 0.06 = 4.8. Both
    // states have the same rates, so the whole population has them too. The small tolerance is for
    // adding up 0.06, which is not exact in binary.
    EXPECT_NEAR(*tfr[0], 5 * 16 * 0.06, 1e-12);
    EXPECT_EQ(form.CellText(20, 2), "4,80");

    const std::string copy = form.CopyText();
    EXPECT_EQ(copy.substr(0, copy.find('\n')), "All states");
    EXPECT_NE(copy.find("\nPeriod\t\t1990\u20131995\t1995\u20132000\t\n"), std::string::npos);
    EXPECT_NE(copy.find("\nPopulation\tBoth sexes\t790123\t"), std::string::npos);
    // Searches the whole copy, so a separator in any column would fail, not only one in the
    // population's row.
    EXPECT_EQ(copy.find("\u202F"), std::string::npos);
}

// Gives the first row with this label in column 0, or −1 when there is none. Sub-rows have an
// empty label, so a single sex is reached by adding to the result.
int RowOf(const IndicatorsTableForm& form, const std::string& label) {
    for (int row = 0; row < form.RowCount(); ++row)
        if (form.CellText(row, 0) == label)
            return row;
    return -1;
}

// A block copies its rows with their labels under the heading row of its
// part (periods or time points), the selected value columns only; its first
// row names its indicator even on a sex's sub-row.
TEST(IndicatorsTableForm, ABlockCopiesItsCellsWithLabelsAndHeading) {
    const Projected p = TwoStates();
    IndicatorsTableForm form;
    form.Fill(p.S, p.Table, 0);
    // Both sexes stand on the labelled row, males one row below and females two. A block names its
    // first row and column and then its last, both included; column 3 is the second period.
    const int deaths = RowOf(form, "Deaths");
    ASSERT_GT(deaths, 0);
    // Males and females of the deaths, the second period.
    EXPECT_EQ(form.CopyText(CellBlock{deaths + 1, 3, deaths + 2, 3}),
              "State1\nPeriod\t\t1995\u20132000\nDeaths\tMales\t" + form.PlainCellText(deaths + 1, 3) +
                  "\n\tFemales\t" + form.PlainCellText(deaths + 2, 3) + "\n");
    // In the time points' part, its own heading; a block reaching into the
    // label columns copies them once.
    const int population = RowOf(form, "Population");
    // Row 0 is a heading, so a result above 0 means that the label was found. Columns 0 to 3 are
    // two labels and two values, so the copy has 1990 and 1995 but not 2000.
    ASSERT_GT(population, 0);
    EXPECT_EQ(form.CopyText(CellBlock{population, 0, population, 3}),
              "State1\nYear\t\t1990\t1995\nPopulation\tBoth sexes\t" + form.PlainCellText(population, 2) +
                  "\t" + form.PlainCellText(population, 3) + "\n");
    // A heading row in the block stands as itself; labels alone copy labels.
    EXPECT_EQ(form.CopyText(CellBlock{population - 1, 0, population, 1}),
              "State1\nYear\t\nPopulation\tBoth sexes\n");
    // Without a block: the whole table, as before.
    EXPECT_EQ(form.CopyText(CellBlock{0, 0, form.RowCount() - 1, form.ColumnCount() - 1}), form.CopyText());
}

// With 13 five-year groups the open group starts at 60: the dependency
// ratios would split it and are empty cells; the median lies well below it.
TEST(IndicatorsTableForm, UndefinedValuesAreEmptyCells) {
    Projected p{test::EmptyScenario(5, 13, 1, 1), {}};
    // The same number in each group puts the median of 1990 at half of the 13 groups: 6.5 · 5 =
    // 32.5 years.
    for (double& v : p.S.StartingPopulation)
        v = 10;
    ProjectionComponents components;
    p.Table = ComputeIndicatorTable(p.S, ProjectScenario(p.S, &components), components);
    IndicatorsTableForm form;
    form.Fill(p.S, p.Table, 0);
    int oldRow = -1;
    for (int row = 0; row < form.RowCount(); ++row)
        if (form.CellText(row, 0) == "Old dependency ratio")
            oldRow = row;
    // Each of these indicators takes three rows, for both sexes, males and females, so three rows
    // up is the young ratio and three rows down the median age.
    ASSERT_GE(oldRow, 0);
    EXPECT_EQ(form.CellText(oldRow, 2), "");
    EXPECT_EQ(form.CellText(oldRow, 1), "Both sexes");
    EXPECT_EQ(form.CellText(oldRow - 3, 2), "");  // the young ratio: its denominator reaches 65 too
    EXPECT_EQ(form.CellText(oldRow + 3, 0), "Median age");
    EXPECT_NE(form.CellText(oldRow + 3, 2), "");
}

TEST(IndicatorsTableForm, TheStateListChoosesOneStateOrTheWhole) {
    // The list numbers the states from 1 and the table from 0, so choosing 3 gives 2. Only a
    // single chosen state is shown by itself; none or several give the whole population.
    EXPECT_EQ(IndicatorsStateOf(StateSelection::All()), kWholePopulation);
    EXPECT_EQ(IndicatorsStateOf(StateSelection::None()), kWholePopulation);
    EXPECT_EQ(IndicatorsStateOf(StateSelection::Of({3})), 2);
    EXPECT_EQ(IndicatorsStateOf(StateSelection::Of({1, 3})), kWholePopulation);
    StateSelection allAndOne = StateSelection::Of({2});
    // The flag for all states outweighs the single state chosen beside it.
    allAndOne.AllStates = true;
    EXPECT_EQ(IndicatorsStateOf(allAndOne), kWholePopulation);
}

TEST(IndicatorsTableForm, StateOutOfRangeShowsTheWholePopulation) {
    const Projected p = TwoStates();
    IndicatorsTableForm form;
    // With two states only 0 and 1 exist, so 7 falls back to the whole population, and the name
    // follows the state in use.
    form.Fill(p.S, p.Table, 7);
    EXPECT_EQ(form.State(), kWholePopulation);
    EXPECT_EQ(form.StateName(), "All states");
    // Positions outside the table, negative or too large, give an empty text.
    EXPECT_EQ(form.CellText(-1, 0), "");
    EXPECT_EQ(form.CellText(0, 99), "");
    // A form that was never filled has no rows, and its copy leaves out even the line with the
    // state's name.
    IndicatorsTableForm empty;
    EXPECT_EQ(empty.RowCount(), 0);
    EXPECT_EQ(empty.CopyText(), "");
}

}  // namespace
}  // namespace roz
