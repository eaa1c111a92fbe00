// The UN's WPP tables: small files in their shape (written here, no
// published data) in one- and five-year ages, with the abridged life
// tables' 0 and 1–4 groups and a 100+ group, import to the cells that the
// mapping gives, computed here from the values written; every refusal names
// a line.

#include "wpp_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "age_group_text.h"
#include "data_numbers.h"
#include "scenario_builder.h"

namespace roz {
namespace {

// A published age group: its start and span (−1 open).
struct Group {
    int Start, Span;
};

std::vector<Group> SingleYears(int last) {  // 0, 1, …, last − 1, last+
    std::vector<Group> groups;
    for (int a = 0; a < last; ++a)
        groups.push_back({a, 1});
    groups.push_back({last, -1});
    return groups;
}

std::vector<Group> Abridged() {  // 0, 1-4, 5-9, …, 95-99, 100+
    std::vector<Group> groups = {{0, 1}, {1, 4}};
    for (int a = 5; a < 100; a += 5)
        groups.push_back({a, 5});
    groups.push_back({100, -1});
    return groups;
}

std::string Label(const Group& g) {
    return AgeGroupLabel(g.Start, g.Span);
}

// The columns that lead every WPP file.
const char* kLead =
    "SortOrder,LocID,Notes,ISO3_code,ISO2_code,SDMX_code,LocTypeID,LocTypeName,ParentID,Location,"
    "VarID,Variant,Time,MidPeriod,AgeGrp,AgeGrpStart,AgeGrpSpan";

// Writes the 17 fields of kLead in their order. The location must hold no comma, although it is
// quoted: the test that spoils a value finds its field by counting commas.
std::string Lead(const std::string& location, int id, const std::string& variant, int year, const Group& g) {
    return "1," + std::to_string(id) + ",,XXX,XX,1,4,Country/Area,900,\"" + location + "\",2," + variant +
           "," + std::to_string(year) + "," + std::to_string(year) + ".5," + Label(g) + "," +
           std::to_string(g.Start) + "," + std::to_string(g.Span);
}

// Population in thousands, a value per location, year, sex and group.
double Pop(int id, int year, int x, const Group& g) {
    // For Kenya (404), 2020, males of age 0: 1.404 + 0.2 + 0 + 0 + 0.125 = 1.729 thousand, or 1729
    // persons. An open group counts as a span of 3, not −1.
    return (1000.0 + id) / 1000 + 0.01 * (year % 100) + 0.5 * x + 0.25 * g.Start +
           0.125 * (g.Span < 0 ? 3 : g.Span);
}
// Births per 1000 women at the single ages 15 … 49 (or the mean of a group).
double AsfrAt(int year, int age) {
    return 10 + (age - 15) * (49 - age) * 0.2 + 0.1 * (year - 2000);
}
// The plain mean over the single ages, so files in single years and in five-year groups lead to
// the same five-year cells. Needs a closed group: with a span of −1 the loop adds nothing.
double Asfr(int year, const Group& g) {
    double sum = 0;
    for (int a = g.Start; a < g.Start + g.Span; ++a)
        sum += AsfrAt(year, a);
    return sum / g.Span;
}

// A life table of one sex and year: lx from a Gompertz-like hazard, dx,
// Lx = span·(lx + lx_next)/2, mx = dx / Lx; the open group dies with
// mx = 0.4 (Lx = lx / mx).
struct TableRow {
    Group G;
    double Mx, Dx, Lx;
};
std::vector<TableRow> LifeTable(const std::vector<Group>& groups, int year, int x) {
    auto survivors = [&](int age) {
        // At age 0 every term is 0, so the table starts from 100000. The year's term is one common
        // factor from age 1 on and cancels in the mx of later groups; from year to year only the
        // group that starts at 0 changes its mx.
        return 100000 * std::exp(-0.0005 * (1 + x) * age - 0.00002 * std::pow(age / 10.0, 4.5) -
                                 0.0001 * (year - 2000) * (age > 0));
    };
    std::vector<TableRow> rows;
    for (const Group& g : groups) {
        const double l = survivors(g.Start);
        // Everyone left dies in the open group: dx is l and Lx = l / 0.4 = 2.5 l. The closed
        // formula below would take its span of −1 as a length.
        if (g.Span < 0) {
            rows.push_back({g, 0.4, l, l / 0.4});
            continue;
        }
        const double next = survivors(g.Start + g.Span);
        const double L = g.Span * (l + next) / 2;
        rows.push_back({g, (l - next) / L, l - next, L});
    }
    return rows;
}

std::string PopulationFile(const std::vector<Group>& groups, const std::vector<int>& years,
                           const std::vector<std::pair<std::string, int>>& locations) {
    // Rows run by location, year and group, one line each, which fixes the line numbers of the
    // refusals. PopTotal is 0 throughout, so the expected values can come from the two sexes'
    // columns only.
    std::string text = std::string(kLead) + ",PopMale,PopFemale,PopTotal\n";
    for (const auto& [name, id] : locations)
        for (const int year : years)
            for (const Group& g : groups)
                text += Lead(name, id, "Medium", year, g) + "," + ShortestNumberText(Pop(id, year, 0, g)) +
                        "," + ShortestNumberText(Pop(id, year, 1, g)) + ",0\n";
    return text;
}

std::string FertilityFile(const std::vector<Group>& groups, const std::vector<int>& years) {
    std::string text = std::string(kLead) + ",ASFR,PASFR,Births\n";
    for (const int year : years)
        for (const Group& g : groups) {
            // The period 2020–2024 draws on both labels, 2020 and 2021 from Estimates and the rest
            // from Medium. The High rows repeat each cell with 999, which would throw the means
            // far off if counted.
            text += Lead("Kenya", 404, year < 2022 ? "Estimates" : "Medium", year, g) + "," +
                    ShortestNumberText(Asfr(year, g)) + ",0,0\n";
            // Another variant's rows are left out.
            text += Lead("Kenya", 404, "High", year, g) + ",999,0,0\n";
        }
    return text;
}

std::string LifeTableFile(const std::vector<Group>& groups, const std::vector<int>& years) {
    // lx and Lx differ only in case, and lx holds the filler 5, so a column lookup that ignored
    // case could take it for Lx. The expected rates rest on mx, dx and Lx alone.
    std::string text =
        "SortOrder,LocID,Notes,ISO3_code,ISO2_code,SDMX_code,LocTypeID,LocTypeName,ParentID,"
        "Location,VarID,Variant,Time,MidPeriod,Sex,SexID,AgeGrp,AgeGrpStart,AgeGrpSpan,mx,qx,"
        "px,lx,dx,Lx,Sx,Tx,ex,ax\n";
    for (const int year : years)
        for (int x = 0; x < 3; ++x)  // Male, Female and Total (left out)
            for (const TableRow& r : LifeTable(groups, year, x == 2 ? 0 : x)) {
                // The Total rows pair an mx of 9 with the males' dx and Lx, so counting them would
                // spoil the groups that take mx as it stands.
                const std::string values = ShortestNumberText(x == 2 ? 9.0 : r.Mx) + ",0.1,0.9,5," +
                                           ShortestNumberText(r.Dx) + "," + ShortestNumberText(r.Lx) +
                                           ",1,2,3,4";
                text += "1,404,,KEN,KE,404,4,Country/Area,910,Kenya,2,Medium," + std::to_string(year) + "," +
                        std::to_string(year) + ".5," +
                        (x == 0   ? "Male,1,"
                         : x == 1 ? "Female,2,"
                                  : "Total,3,") +
                        Label(r.G) + "," + std::to_string(r.G.Start) + "," + std::to_string(r.G.Span) + "," +
                        values + "\n";
            }
    return text;
}

std::vector<int> Years(int first, int last) {
    std::vector<int> years;
    for (int y = first; y <= last; ++y)
        years.push_back(y);
    return years;
}

// The tolerance is relative above 1 and absolute below: about 1.7e-9 for 1729 persons, 1e-12 for a
// rate of 0.02. It leaves room for sums rounded in another order.
void ExpectNearRelative(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(WppImport, PopulationOfSingleYearsSumsIntoFiveYearGroupsAndTheOpenOne) {
    Scenario s = test::EmptyScenario(5, 18, 2, 2, 2020);  // 0-4 … 80-84, 85+
    // Only 2020, the scenario's first year, may be used. A year more or less moves each published
    // group by ten persons, so rows of 2019 or 2021 would show.
    const std::string text =
        PopulationFile(SingleYears(100), {2019, 2020, 2021}, {{"Kenya", 404}, {"Uganda", 800}});
    ASSERT_TRUE(IsWppTable(text));
    WppRequest request;
    // A location is picked by name or LocID, a state by its number from 1 or its name. The picks
    // stand in the reverse of the states' order, so the result must follow the pairs and not their
    // sequence.
    request.Picks = {{"Uganda", "2"}, {"404", "State1"}};
    const DataImport import = ImportWppTable(s, text, "pop.csv", request);
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    EXPECT_EQ(import.Count(DataParameter::Population), 2u * 2 * 18);
    const Dimensions d = s.Dims();
    for (const auto& [state, id] : {std::pair{0, 404}, std::pair{1, 800}})
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < 18; ++a) {
                // Group a gathers the published ages 5a to 5a + 4, and the last has no upper end:
                // a = 17 adds 85 to 99 and 100+, sixteen values. The file counts thousands, hence
                // the 1000.
                double expected = 0;
                for (const Group& g : SingleYears(100))
                    if (g.Start >= a * 5 && (a == 17 || g.Start < a * 5 + 5))
                        expected += Pop(id, 2020, x, g) * 1000;
                ExpectNearRelative(import.StartingPopulation[PopulationPosition(d, 0, state, x, a)], expected,
                                   "state " + std::to_string(state) + " group " + std::to_string(a));
            }
    EXPECT_EQ(
        WppImportedText(import),
        "72 values imported: population 72; migration keeps its values (the UN's tables give none by age)");
}

TEST(WppImport, FertilityIsTheMeanOfTheYearsAndAgesOfEachCell) {
    for (const bool single : {true, false}) {
        Scenario s = test::EmptyScenario(5, 12, 1, 3, 2015);  // periods 2015, 2020, 2025; 55+
        std::vector<Group> groups;
        for (int a = 15; a < 50; a += single ? 1 : 5)
            groups.push_back({a, single ? 1 : 5});
        // The periods need 2015 to 2029 only; the years to spare on either side must neither enter
        // a mean nor cause a refusal.
        const DataImport import = ImportWppTable(s, FertilityFile(groups, Years(2010, 2034)), "f.csv", {});
        ASSERT_TRUE(import.Ok()) << RefusalText(import);
        EXPECT_EQ(import.Count(DataParameter::Fertility), 3u * 12);
        for (int p = 0; p < 3; ++p)
            for (int a = 0; a < 12; ++a) {
                // The mean of 25 pairs of year and age, with 0 outside 15 to 49. For p = 0, a = 3
                // the ages 15 to 19 average 22.4 before the year's term, which averages 1.7: 24.1
                // per 1000, or 0.0241.
                double expected = 0;
                for (int year = 2015 + 5 * p; year < 2020 + 5 * p; ++year)
                    for (int age = 5 * a; age < 5 * a + 5; ++age)
                        expected += age >= 15 && age < 50 ? AsfrAt(year, age) / 1000 : 0.0;
                ExpectNearRelative(import.FertilityRates[FertilityPosition(s.Dims(), 0, p, a)], expected / 25,
                                   "p " + std::to_string(p) + " a " + std::to_string(a));
            }
    }
}

// The abridged table's 0 and 1–4 become 0–4 by Σdx / ΣLx, the groups of
// five years map one to one, and 85+ gathers 85-89 … 100+.
TEST(WppImport, AbridgedLifeTablesGiveTheMortalityOfFiveYearGroups) {
    // With n = 5 a rate must lie below 2/5 = 0.4, just what the published 100+ has. Here it is
    // pooled with the lower rates of 85 to 99 and passes; standing alone it is refused below.
    Scenario s = test::EmptyScenario(5, 18, 1, 2, 2020);
    const DataImport import = ImportWppTable(s, LifeTableFile(Abridged(), Years(2020, 2029)), "lt.csv", {});
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    EXPECT_EQ(import.Count(DataParameter::Mortality), 2u * 2 * 18);
    for (int x = 0; x < 2; ++x)
        for (int p = 0; p < 2; ++p)
            for (int a = 0; a < 18; ++a) {
                double expected = 0;
                for (int year = 2020 + 5 * p; year < 2025 + 5 * p; ++year) {
                    double dx = 0, Lx = 0, mx = 0;
                    for (const TableRow& r : LifeTable(Abridged(), year, x))
                        if (r.G.Start >= 5 * a && (a == 17 || r.G.Start < 5 * a + 5)) {
                            dx += r.Dx;
                            Lx += r.Lx;
                            mx = r.Mx;
                        }
                    // Groups 1 to 16 each match one published group and take its mx; group 0 joins
                    // two and group 17 four. Every year gives its own rate, and the five count
                    // equally, whatever their Lx.
                    expected += a == 0 || a == 17 ? dx / Lx : mx;
                }
                ExpectNearRelative(
                    import.MortalityRates[MortalityPosition(s.Dims(), 0, p, x, a)], expected / 5,
                    "x " + std::to_string(x) + " p " + std::to_string(p) + " a " + std::to_string(a));
            }
}

// A complete single-year table into single-year groups 0 … 99, 100+: one
// to one, the open group too.
TEST(WppImport, CompleteLifeTablesMapOneToOne) {
    // With n = 1 each cell is one published row, with nothing to sum or average, so the values are
    // compared exactly. The open group's 0.4 passes, since 2/n is 2 here.
    Scenario s = test::EmptyScenario(1, 101, 1, 2, 2030);
    const DataImport import =
        ImportWppTable(s, LifeTableFile(SingleYears(100), Years(2030, 2031)), "lt.csv", {});
    ASSERT_TRUE(import.Ok()) << RefusalText(import);
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a <= 100; ++a)
            EXPECT_EQ(import.MortalityRates[MortalityPosition(s.Dims(), 0, p, 1, a)],
                      LifeTable(SingleYears(100), 2030 + p, 1)[std::size_t(a)].Mx);
}

// Every refusal names the file and a line, and refuses the whole file.
TEST(WppImport, RefusalsNameTheirLine) {
    struct Case {
        const char* What;
        Scenario Base;
        std::string Text;
        WppRequest Request;
        std::string Expected;  // the start of the first reason
    };
    std::vector<Case> cases;
    cases.push_back(
        {"a missing year",
         test::EmptyScenario(5, 18, 1, 2, 2020),
         LifeTableFile(Abridged(), Years(2020, 2028)),
         {},
         "t.csv:1: the table has no rows for males in 2029, which the period 2025\u20132029 needs"});
    cases.push_back({"a split group",
                     test::EmptyScenario(1, 101, 1, 1, 2020),
                     LifeTableFile(Abridged(), {2020}),
                     {},
                     "t.csv:3: the scenario's age group \"1\" would split the published group \"1-4\""});
    cases.push_back(
        {"an open group too early",
         test::EmptyScenario(5, 22, 1, 1, 2020),
         PopulationFile(SingleYears(100), {2020}, {{"Kenya", 404}}),
         {},
         "t.csv:102: the scenario's age group \"100-104\" would split the published group \"100+\""});
    cases.push_back({"several locations",
                     test::EmptyScenario(5, 18, 1, 1, 2020),
                     PopulationFile(SingleYears(100), {2020}, {{"Kenya", 404}, {"Uganda", 800}}),
                     {},
                     "t.csv:103: the file holds several locations (here \"Uganda\")"});
    cases.push_back({"an unknown state",
                     test::EmptyScenario(5, 18, 2, 1, 2020),
                     PopulationFile(SingleYears(100), {2020}, {{"Kenya", 404}}),
                     {{{"Kenya", "3"}}, "Medium"},
                     "t.csv:1: unknown state \"3\""});
    // Line 5: the PopMale of age 3 is no number.
    std::string bad = PopulationFile(SingleYears(100), {2020}, {{"Kenya", 404}});
    std::size_t at = 0;
    for (int line = 1; line < 5; ++line)
        at = bad.find('\n', at) + 1;
    for (int field = 0; field < 17; ++field)
        at = bad.find(',', at) + 1;
    bad.replace(at, bad.find(',', at) - at, "x");
    cases.push_back({"a value that is no number",
                     test::EmptyScenario(5, 18, 1, 1, 2020),
                     bad,
                     {},
                     "t.csv:5: the PopMale \"x\" is not a number from 0"});
    // The open group 100+ dies at 0.4 = 2/n, which the projection cannot take.
    cases.push_back({"too much mortality",
                     test::EmptyScenario(5, 21, 1, 1, 2020),
                     LifeTableFile(Abridged(), Years(2020, 2024)),
                     {},
                     "t.csv:23: the mortality rate 0.4 of \"100+\" is not below 2/n"});
    for (const Case& c : cases) {
        const DataImport import = ImportWppTable(c.Base, c.Text, "t.csv", c.Request);
        ASSERT_FALSE(import.Ok()) << c.What;
        EXPECT_TRUE(import.Reasons[0].starts_with(c.Expected)) << c.What << ": " << import.Reasons[0];
        // "t.csv:" has six characters, so reason[6] must be the first digit of the line number,
        // with another colon after it. This is asked of all the reasons, while the wording is
        // checked for the first only.
        for (const std::string& reason : import.Reasons)
            EXPECT_TRUE(reason.find(':', 6) != std::string::npos && std::isdigit(reason[6])) << reason;
        // One bad row leaves nothing imported, even where the file's other rows are good, so no
        // half-read table can reach a scenario.
        EXPECT_TRUE(import.MortalityRates.empty() && import.StartingPopulation.empty()) << c.What;
    }
}

}  // namespace
}  // namespace roz
