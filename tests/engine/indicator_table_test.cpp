// The indicators file against an independent calculation of the
// definitions, on random scenarios and on the Finland example; the balance
// of births and deaths; the rows, sexes, undefined values and the text of
// the file.

#include "indicator_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "csv_text.h"
#include "data_numbers.h"
#include "indicator_reference.h"
#include "indicators_file.h"
#include "random_scenario.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::ReferenceRun;

// One expected row of the file: its first four fields, the value (or none)
// and the size of what it is computed from, which sets the tolerance.
struct ExpectedLine {
    // Holds the indicator, state, sex and year with the comma after each, such as
    // "population,all,female,1995,", so whatever follows this prefix in a file row is exactly the
    // value field.
    std::string Start;
    std::optional<double> Value;
    // 0 leaves the tolerance relative to the compared values alone; a positive scale keeps it from
    // shrinking when the value is a small difference of large numbers.
    double Scale = 0;
};

// The file's rows from the reference run and the definitions.
std::vector<ExpectedLine> ExpectedLines(const Scenario& scenario, const ReferenceRun& run) {
    const Dimensions& d = run.d;
    const int S = d.S, P = d.P, A = d.A, n = d.n;
    // Per state (S = the whole population) and sex (2 = both).
    auto persons = [&](int s, int x, int t) {
        // t counts points in time, not periods, so it runs from 0 to P and a period p lies between
        // t = p and t = p + 1. With s = S and x = 2 each cell at t is added; otherwise the
        // condition keeps one state, one sex or both.
        double sum = 0;
        for (int state = 0; state < S; ++state)
            for (int sex = 0; sex < 2; ++sex)
                if ((s == S || s == state) && (x == 2 || x == sex))
                    for (int a = 0; a < A; ++a)
                        sum += run.Population[PopulationPosition(d, t, state, sex, a)];
        return sum;
    };
    // The same selection rule as persons, for values that a callback gives per state: s = S adds
    // up all states, any other s yields that state's value alone.
    auto overStates = [&](int s, auto value) {
        double sum = 0;
        for (int state = 0; state < S; ++state)
            if (s == S || s == state)
                sum += value(state);
        return sum;
    };
    auto overSexes = [&](int x, auto value) { return x == 2 ? value(0) + value(1) : value(x); };
    auto births = [&](int s, int x, int p) {
        // The reference run keeps births by state and period without a sex, so a single sex is
        // given exactly half. The position is state * P + period: with P = 3, state 1 and period 2
        // are at 5.
        const double b = overStates(s, [&](int st) { return run.Births[std::size_t(st) * P + p]; });
        return x == 2 ? b : b / 2;
    };
    auto deaths = [&](int s, int x, int p) {
        // Unlike births, deaths are stored by sex as the fastest index. With P = 3, state 1,
        // period 2 and sex 1 are at (1 * 3 + 2) * 2 + 1 = 11. Migration and the transfers between
        // states use the same layout.
        return overStates(s, [&](int st) {
            return overSexes(x, [&](int sx) { return run.Deaths[(std::size_t(st) * P + p) * 2 + sx]; });
        });
    };
    auto migration = [&](int s, int x, int p) {
        return overStates(s, [&](int st) {
            return overSexes(x, [&](int sx) { return run.Migration[(std::size_t(st) * P + p) * 2 + sx]; });
        });
    };
    // Between the states the flows; the whole population has what the
    // capped out-shares add.
    auto transfers = [&](int s, int x, int p) {
        // Excess has no state index, only period and sex, so it must be read directly and not
        // summed through overStates.
        if (s == S)
            return overSexes(x, [&](int sx) { return run.Excess[std::size_t(p) * 2 + sx]; });
        return overSexes(x, [&](int sx) { return run.Transfers[(std::size_t(s) * P + p) * 2 + sx]; });
    };
    auto transferTerms = [&](int s, int x, int p) {
        // Absolute values are added so that gains and losses cannot cancel in the scale. With a
        // million persons at both ends of the period the scale is above 2,000,000, which allows an
        // error of about 0.002 persons even if the net transfers themselves are near 0.
        return std::fabs(persons(s, x, p + 1)) + std::fabs(persons(s, x, p)) + std::fabs(births(s, x, p)) +
               std::fabs(deaths(s, x, p)) + std::fabs(migration(s, x, p));
    };
    auto rounding = [&](int s, int x) {
        // Rounding belongs to the start alone, so there is no period in the position, only state
        // and sex.
        return overStates(s, [&](int st) {
            return overSexes(x, [&](int sx) { return run.StartRounding[std::size_t(st) * 2 + sx]; });
        });
    };
    auto crude = [&](double events, int s, int x, int p) {
        // Person-years are the period's length times the mean of the populations at its two ends.
        // From 900 to 1100 persons over 5 years that is 5000, and 50 events give a rate of 10 per
        // 1000.
        const double years = n * (persons(s, x, p) + persons(s, x, p + 1)) / 2;
        return years > 0 ? 1000 * events / years : 0.0;
    };
    auto tfr = [&](int s, int p) {
        double sum = 0;
        for (int a = 0; a < A; ++a) {
            // A single state needs no weights: its rates are summed over the ages as they stand.
            // Only the whole population goes on to the weighted mean below.
            if (s < S) {
                sum += scenario.FertilityRates[FertilityPosition(d, s, p, a)];
                continue;
            }
            double weighted = 0, women = 0;
            for (int st = 0; st < S; ++st) {
                // Sex 1 is female, and the women are those at the start of the period. Rates of
                // 0.1 and 0.2 in states with 300 and 100 women of this age combine to (30 + 20) /
                // 400 = 0.125.
                const double W = run.Population[PopulationPosition(d, p, st, 1, a)];
                weighted += scenario.FertilityRates[FertilityPosition(d, st, p, a)] * W;
                women += W;
            }
            sum += weighted / NonZero(women);
        }
        // Each rate applies to every one of the n years a woman spends in the age group, hence the
        // factor n on the sum.
        return n * sum;
    };
    auto e0 = [&](int s, int x, int p) {
        // x must be 0 or 1 here, since life expectancy is stored per sex and has no entry for
        // both; the row loop below skips x = 2 for this indicator.
        if (s < S)
            return run.LifeExpectancy[LifeExpectancyPosition(d, s, p, x)];
        double weighted = 0, all = 0;
        for (int st = 0; st < S; ++st) {
            // The whole population's value is the states' mean weighted by the persons of that sex
            // at the start of the period: 80 years for 300 persons and 76 for 100 give 79.
            weighted += run.LifeExpectancy[LifeExpectancyPosition(d, st, p, x)] * persons(st, x, p);
            all += persons(st, x, p);
        }
        return all > 0 ? weighted / all : 0.0;
    };
    auto ages = [&](int s, int x, int t) {
        // The selected states and sexes are pooled by age group first and the ratios and median
        // taken from the pooled ages, since a mean of the states' own ratios or medians would be a
        // different number.
        std::vector<double> groups(std::size_t(A), 0.0);
        for (int st = 0; st < S; ++st)
            for (int sx = 0; sx < 2; ++sx)
                if ((s == S || s == st) && (x == 2 || x == sx))
                    for (int a = 0; a < A; ++a)
                        groups[std::size_t(a)] += run.Population[PopulationPosition(d, t, st, sx, a)];
        return test::ReferenceAges(n, groups);
    };

    // The position in this list is the kind used in the switch below, and also the order of the
    // rows in the file. The first ten belong to periods and the last four to points in time, so a
    // new key has to be matched in the loop bound, the period test and the case numbers.
    const char* keys[] = {
        "births",           "deaths",           "net_migration",  "net_transfers", "start_rounding",
        "crude_birth_rate", "crude_death_rate", "growth_rate",    "tfr",           "e0",
        "population",       "young_dependency", "old_dependency", "median_age"};
    // Indexed by the same x as the lambdas: 0 and 1 are single sexes, 2 is both.
    const char* sexes[] = {"male", "female", "all"};
    std::vector<ExpectedLine> lines;
    for (int kind = 0; kind < 14; ++kind) {
        const bool period = kind < 10;
        // s runs up to S inclusive, which puts the whole population's rows after those of the last
        // state.
        for (int s = 0; s <= S; ++s) {
            // The name is joined in below without adding CSV quotes, so the prefix comparison
            // suits state names without commas, quotes or line breaks.
            const std::string state = s < S ? StateName(scenario.Header, s) : "all";
            for (int x = 0; x < 3; ++x) {
                // Births and total fertility have a single row for both sexes.
                if ((kind == 0 || kind == 8) && x != 2)
                    continue;
                // Life expectancy is the opposite case: a row for each sex and none for both.
                if (kind == 9 && x == 2)
                    continue;
                // With P = 3 the start rounding has 1 value, the other period indicators 3, and
                // the indicators at points in time 4, because the end of the last period counts
                // too. With no periods at all the start rounding has no value either.
                const int columns = kind == 4 ? std::min(P, 1) : period ? P : P + 1;
                for (int c = 0; c < columns; ++c) {
                    ExpectedLine line;
                    // A period is labelled by the year it begins. With a start in 1990 and n = 5,
                    // column 2 is 2000, whether it stands for the period from 2000 or for the
                    // population in 2000.
                    line.Start = std::string(keys[kind]) + "," + state + "," + sexes[x] + "," +
                                 std::to_string(scenario.Header.StartYear + c * n) + ",";
                    std::optional<double> v;
                    double scale = 0;
                    switch (kind) {
                        case 0:
                            v = births(s, x, c);
                            break;
                        case 1:
                            v = deaths(s, x, c);
                            break;
                        case 2:
                            v = migration(s, x, c);
                            break;
                        case 3:
                            v = transfers(s, x, c);
                            scale = transferTerms(s, x, c);
                            break;
                        case 4:
                            v = rounding(s, x);
                            // The rounding can be tiny or 0 next to the populations it comes from,
                            // so the error allowed is at least 1e-9 of a person instead of a share
                            // of the value.
                            scale = 1;
                            break;
                        case 5:
                            v = crude(births(s, x, c), s, x, c);
                            break;
                        case 6:
                            v = crude(deaths(s, x, c), s, x, c);
                            break;
                        case 7: {
                            const double before = persons(s, x, c), after = persons(s, x, c + 1);
                            // The growth is continuous: 1000 persons becoming 1100 in 5 years give
                            // 100 * ln(1.1) / 5, about 1.906 % a year.
                            v = before > 0 && after > 0 ? 100 * std::log(after / before) / n : 0.0;
                            // When the two populations are nearly equal the logarithm is close to
                            // 0 while the error of the ratio stays the same size, so a tolerance
                            // relative to the rate would be too strict. For n = 5 the scale is 20
                            // and the error allowed 2e-8.
                            scale = 100.0 / n;  // a relative error of the ratio, in % a year
                            break;
                        }
                        case 8:
                            v = tfr(s, c);
                            break;
                        case 9:
                            v = e0(s, x, c);
                            break;
                        case 10:
                            v = persons(s, x, c);
                            break;
                        case 11:
                            v = ages(s, x, c).Young;
                            break;
                        case 12:
                            v = ages(s, x, c).Old;
                            break;
                        case 13:
                            v = ages(s, x, c).Median;
                            break;
                    }
                    line.Value = v;
                    line.Scale = scale;
                    lines.push_back(line);
                }
            }
        }
    }
    return lines;
}

// Splits at line feeds and drops them. A final line feed adds no empty line, so "a\nb\n" gives two
// lines, while an empty line in the middle is kept. For a last line without a line feed, end is
// npos and substr stops at the end of the text by itself.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Projects the scenario, writes the file's text and compares it row by row
// with the reference: the same rows in the same order, the same undefined
// values, every number within 1e-9 relative (for the net transfers and the
// growth rate relative to what they are computed from).
void ExpectFileMatchesReference(Scenario scenario, const std::string& label) {
    const ReferenceRun run = test::ReferenceProjection(scenario);
    // The projection fills the components, and the table is computed from both its result and
    // them, so these calls have to come in this order on the same scenario.
    ProjectionComponents components;
    ProjectionResult result = ProjectScenario(scenario, &components);
    const std::string text =
        IndicatorsFileText(scenario, ComputeIndicatorTable(scenario, result, components));
    const std::vector<std::string> lines = Lines(text);
    const std::vector<ExpectedLine> expected = ExpectedLines(scenario, run);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "indicator,state,sex,year,value");
    // The extra line is the header. The check must end the function on failure, because the loop
    // reads lines[i + 1] for each expected row.
    ASSERT_EQ(lines.size(), expected.size() + 1) << label;
    // Counts failed rows so that the comparison stops after five; an error common to a whole
    // indicator would otherwise print a message for every year, sex and state.
    int mismatches = 0;
    for (std::size_t i = 0; i < expected.size() && mismatches < 5; ++i) {
        const std::string& line = lines[i + 1];
        const ExpectedLine& e = expected[i];
        // A different prefix means that the rows are out of step, so comparing further values
        // would say nothing. It also guarantees that the line is long enough for the substr that
        // follows.
        ASSERT_EQ(line.substr(0, e.Start.size()), e.Start) << label;
        const std::string field = line.substr(e.Start.size());
        if (!e.Value) {
            EXPECT_EQ(field, "") << label << ": " << line;
            mismatches += !field.empty();
            continue;
        }
        double value = 0;
        // from_chars ignores the locale and accepts only a decimal point. Requiring it to end at
        // the end of the field refuses trailing characters, and an empty field fails as well, so
        // an undefined value cannot pass where a number is expected.
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        ASSERT_TRUE(error == std::errc() && end == field.data() + field.size()) << label << ": " << line;
        // The largest size decides the tolerance: values near 250 with no scale of their own may
        // differ by 2.5e-7, while net transfers near 0 are measured by the terms that make them
        // up.
        const double scale = std::max({std::fabs(value), std::fabs(*e.Value), e.Scale, 1e-300});
        const bool close = std::fabs(value - *e.Value) <= 1e-9 * scale;
        EXPECT_TRUE(close) << label << ": " << line << " expected " << *e.Value;
        mismatches += !close;
    }
}

using test::RandomScenario;

TEST(IndicatorTable, FileMatchesTheDefinitionsOnRandomScenarios) {
    // The seed is fixed so that a failure can be repeated. The loops make 12 * 2 * 2 = 48
    // scenarios, and the label names the number of states and the years per group but not the
    // repeat.
    std::mt19937_64 random(20260101);
    for (int S = 1; S <= 12; ++S)
        for (const int n : {5, 1})
            for (int repeat = 0; repeat < 2; ++repeat)
                ExpectFileMatchesReference(RandomScenario(random, S, n),
                                           "S=" + std::to_string(S) + " n=" + std::to_string(n));
}

// EXPECT is used because an ASSERT cannot stand in a function that returns a value. A file that
// cannot be read is therefore reported, but the caller still goes on with the scenario it gets.
Scenario Example(const char* name) {
    Scenario scenario;
    EXPECT_TRUE(ReadScenarioFile(std::string(ROZ_EXAMPLES_DIR) + "/" + name, scenario).Ok) << name;
    return scenario;
}

TEST(IndicatorTable, FileMatchesTheDefinitionsOnTheExamples) {
    for (const char* name : {"finland-1990.roz", "four-regions.roz", "one-state.roz"})
        ExpectFileMatchesReference(Example(name), name);
}

// With one state and no migration nothing enters or leaves but by birth and
// death: the population changes by births − deaths in every period, the
// first up to the rounding of the open group's split into whole persons
// (at most half a person per extended group and sex).
TEST(IndicatorTable, OneStateWithoutMigrationChangesByBirthsLessDeaths) {
    std::mt19937_64 random(7);
    for (const int n : {5, 1}) {
        for (int repeat = 0; repeat < 4; ++repeat) {
            Scenario s = RandomScenario(random, 1, n);
            // Migration has to be cleared after the random scenario is made; otherwise its net
            // flow would be missing from the balance of births and deaths checked below.
            std::fill(s.MigrationValues.begin(), s.MigrationValues.end(), 0.0);
            ProjectionComponents components;
            ProjectionResult result = ProjectScenario(s, &components);
            const IndicatorTable table = ComputeIndicatorTable(s, result, components);
            const Dimensions d = s.Dims();
            const auto* births = table.Find(Indicator::Births, 0, IndicatorSex::All);
            const auto* deaths = table.Find(Indicator::Deaths, 0, IndicatorSex::All);
            const auto* population = table.Find(Indicator::Population, 0, IndicatorSex::All);
            // Find gives a pointer, so all three rows are checked before the loop dereferences
            // them.
            ASSERT_TRUE(births && deaths && population);
            // Two sexes times half a person times the number of extended groups: with five such
            // groups the first period may be off by 5 persons.
            const double splitRounding = 2 * 0.5 * (d.E() - d.A + 1);
            for (int p = 0; p < d.P; ++p) {
                // Population has one value more than births and deaths, so p + 1 is valid even in
                // the last period and is the end of period p.
                const double change = *population->Values[p + 1] - *population->Values[p];
                const double balance = *births->Values[p] - *deaths->Values[p];
                // Relative to the sizes of the terms rather than to the change, which can be near
                // 0 when births and deaths almost cancel.
                const double tolerance =
                    1e-9 * (*population->Values[p] + *births->Values[p] + *deaths->Values[p]);
                EXPECT_NEAR(change, balance, tolerance + (p == 0 ? splitRounding : 0.0))
                    << "n=" << n << " p=" << p;
            }
        }
    }
}

// Population change = births − deaths + net migration + net transfers (+ the
// rounding of the start in the first period), per state, sex and period, to
// 1e-9 of the population, on random scenarios of one to twelve states with
// floors and capped out-shares; over the whole population the transfers are
// exactly 0 wherever the rates out of every state sum to at most 1.
TEST(IndicatorTable, ChangeIsTheSumOfItsComponents) {
    std::mt19937_64 random(29);
    for (int S = 1; S <= 12; ++S) {
        for (const int n : {5, 1}) {
            for (const bool capped : {false, true}) {
                Scenario s = RandomScenario(random, S, n);
                // Applied before the projection, so that the uncapped half of the scenarios has no
                // excess and its whole population can be held to net transfers of exactly 0
                // further down.
                if (!capped)
                    for (double& v : s.TransitionRates)
                        v *= 0.9;  // out-shares of at most 0.99
                ProjectionComponents components;
                ProjectionResult result = ProjectScenario(s, &components);
                const IndicatorTable table = ComputeIndicatorTable(s, result, components);
                const Dimensions d = s.Dims();
                const std::string label = "S=" + std::to_string(S) + " n=" + std::to_string(n);
                // -1 stands for the whole population in this loop and in the failure messages; the
                // next line turns it into the constant that Find expects.
                for (int state = -1; state < S; ++state) {
                    const int st = state < 0 ? kWholePopulation : state;
                    for (const IndicatorSex sex : kIndicatorSexes) {
                        // Gives 0 for a missing row, an index past its end or an undefined value,
                        // so that each term of the balance can be added without a check of its
                        // own.
                        auto value = [&](Indicator kind, int i) {
                            const IndicatorRow* row = table.Find(kind, st, sex);
                            return row && std::size_t(i) < row->Values.size() ? row->Values[i].value_or(0)
                                                                              : 0.0;
                        };
                        for (int p = 0; p < d.P; ++p) {
                            // Births have a row for both sexes only; each sex has half.
                            const double births =
                                table.Find(Indicator::Births, st, IndicatorSex::All)->Values[p].value();
                            const double bornOfSex = sex == IndicatorSex::All ? births : births / 2;
                            const double change =
                                value(Indicator::Population, p + 1) - value(Indicator::Population, p);
                            // For example 50 births, 30 deaths, a net migration of 15 and net
                            // transfers of -5 must take 1000 persons to 1030. The start rounding
                            // has a single value and enters only with p = 0.
                            const double sum = bornOfSex - value(Indicator::Deaths, p) +
                                               value(Indicator::NetMigration, p) +
                                               value(Indicator::NetTransfers, p) +
                                               (p == 0 ? value(Indicator::StartRounding, 0) : 0.0);
                            // The floor of one person keeps the tolerance from vanishing in a
                            // state that is empty or almost so.
                            const double scale = std::max(1.0, value(Indicator::Population, p));
                            EXPECT_NEAR(change, sum, 1e-9 * scale)
                                << label << " state " << state << " p=" << p;
                            // Compared for equality, without a tolerance: where nothing can be
                            // gained or lost between states, even a small remainder of rounding is
                            // a failure. The whole population with capped shares is left out,
                            // since there the excess may be different from 0.
                            if ((state < 0 && !capped) || S == 1) {
                                EXPECT_EQ(value(Indicator::NetTransfers, p), 0.0) << label;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(IndicatorTable, ComponentsLeaveTheProjectionAsItIs) {
    std::mt19937_64 random(11);
    for (const int S : {1, 3, 9}) {
        Scenario with = RandomScenario(random, S, 5);
        // Copied before either projection runs, so both start from the same input whatever the
        // first call does to its scenario.
        Scenario without = with;
        ProjectionComponents components;
        ProjectionResult withResult = ProjectScenario(with, &components);
        ProjectionResult withoutResult = ProjectScenario(without);
        // memcmp below takes its length from the first result and reads as much from the second,
        // so the sizes must agree first.
        ASSERT_EQ(withResult.ProjectedPopulation.size(), withoutResult.ProjectedPopulation.size());
        // Comparing bytes is stricter than comparing numbers: it also tells 0.0 from -0.0, so
        // asking for the components may not alter a single bit of the population.
        EXPECT_EQ(std::memcmp(withResult.ProjectedPopulation.data(), withoutResult.ProjectedPopulation.data(),
                              withResult.ProjectedPopulation.size() * sizeof(double)),
                  0);
        EXPECT_EQ(withResult.LifeExpectancy, withoutResult.LifeExpectancy);
        EXPECT_EQ(components.Births.size(), std::size_t(S) * with.Dims().P);
        // Deaths are kept by state, period and sex, just as life expectancy is, so both have the
        // same number of cells; births have no sex and need only states times periods.
        EXPECT_EQ(components.Deaths.size(), with.Dims().LifeExpectancyCells());
    }
}

TEST(IndicatorTable, RowsComeByIndicatorStateAndSex) {
    Scenario s = test::EmptyScenario(5, 16, 2, 3);
    ProjectionComponents components;
    ProjectionResult result = ProjectScenario(s, &components);
    const IndicatorTable table = ComputeIndicatorTable(s, result, components);
    std::vector<std::string> order;
    // These three indicators cover the different shapes of row: both sexes only, single sexes
    // only, and all three with one value more than there are periods.
    for (const IndicatorRow& row : table.Rows)
        if (row.Kind == Indicator::Births || row.Kind == Indicator::LifeExpectancy ||
            row.Kind == Indicator::MedianAge)
            order.push_back(std::string(IndicatorKey(row.Kind)) + " " + std::to_string(row.State) + " " +
                            std::string(IndicatorSexKey(row.Sex)) + " " + std::to_string(row.Values.size()));
    // Each entry is key, state, sex and number of values. State -1 is the whole population and
    // comes after the states; three periods give 3 values, or 4 for points in time.
    const std::vector<std::string> expected = {
        "births 0 all 3",         "births 1 all 3",        "births -1 all 3",       "e0 0 male 3",
        "e0 0 female 3",          "e0 1 male 3",           "e0 1 female 3",         "e0 -1 male 3",
        "e0 -1 female 3",         "median_age 0 male 4",   "median_age 0 female 4", "median_age 0 all 4",
        "median_age 1 male 4",    "median_age 1 female 4", "median_age 1 all 4",    "median_age -1 male 4",
        "median_age -1 female 4", "median_age -1 all 4"};
    EXPECT_EQ(order, expected);
    // Two states and the whole population make the 3. Each has 1 row of births, 3 for each of
    // seven period indicators, 1 of total fertility, 2 of life expectancy and 3 for each of the
    // four at points in time: 37 rows, 111 in all.
    EXPECT_EQ(table.Rows.size(), std::size_t(3 * (1 + 3 * 7 + 1 + 2 + 3 * 4)));
    EXPECT_EQ(table.Find(Indicator::StartRounding, 1, IndicatorSex::Female)->Values.size(), 1u);
    // Index 3 is the end of the third period: 1990 + 3 * 5.
    EXPECT_EQ(table.Year(3), 2005);
}

// An empty population has no rates to speak of: the crude rates, the
// growth rate, the ratios and the median are all not defined (empty in the
// file), in every state and the whole population.
TEST(IndicatorTable, EmptyPopulationHasNoRatesAndNoRatios) {
    Scenario s = test::EmptyScenario(5, 16, 2, 2);
    ProjectionComponents components;
    ProjectionResult result = ProjectScenario(s, &components);
    const IndicatorTable table = ComputeIndicatorTable(s, result, components);
    // With nobody at either end of the period the person-years are 0 and the growth has no ratio
    // to take, so has_value must be false; a 0 here would read as a measured rate.
    for (const Indicator kind : {Indicator::CrudeBirthRate, Indicator::CrudeDeathRate, Indicator::GrowthRate})
        for (const int state : {0, 1, kWholePopulation})
            for (const IndicatorSex sex : {IndicatorSex::Male, IndicatorSex::All})
                EXPECT_FALSE(table.Find(kind, state, sex)->Values[0].has_value()) << IndicatorKey(kind);
    for (const Indicator kind : {Indicator::YoungDependency, Indicator::OldDependency, Indicator::MedianAge})
        EXPECT_FALSE(table.Find(kind, 0, IndicatorSex::Male)->Values[0].has_value());
}

// Groups of 20 years: 65 lies inside group 3 (60–79), so with the open
// group from 60 the old ratio is undefined; with an open group from 80 it is
// defined. The file leaves the undefined value empty.
TEST(IndicatorTable, OldDependencyNeedsSixtyFiveBeforeTheOpenGroup) {
    // Four groups end with an open one from 60, five with one from 80, so the two runs fall on
    // either side of the rule.
    for (const int A : {4, 5}) {
        Scenario s = test::EmptyScenario(20, A, 1, 1);
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < A; ++a)
                s.StartingPopulation[PopulationPosition(s.Dims(), 0, 0, x, a)] = 100;
        ProjectionComponents components;
        ProjectionResult result = ProjectScenario(s, &components);
        const IndicatorTable table = ComputeIndicatorTable(s, result, components);
        // Value 0 is the starting population itself, so the expected ratio follows from the 100
        // persons per group whatever the projection does afterwards.
        const auto& old = table.Find(Indicator::OldDependency, 0, IndicatorSex::All)->Values[0];
        EXPECT_EQ(old.has_value(), A == 5);
        if (A == 5) {  // (0.75·100 + 100) / (0.25·100 + 100 + 100 + 0.25·100), both sexes alike
            // The quarter of 0–19 is ages 15 to 19 and the quarter of 60–79 is 60 to 64, with two
            // whole groups between them; the numerator is 65 to 79 plus the open group. That makes
            // 100 * 175 / 250 = 70.
            EXPECT_NEAR(*old, 100 * (0.75 * 100 + 100) / (0.25 * 100 + 100 + 100 + 0.25 * 100), 1e-12);
        }
        const std::string text = IndicatorsFileText(s, table);
        // The line feed straight after the year's comma is what an empty value looks like in the
        // text, so the search succeeds only where the ratio is undefined.
        EXPECT_EQ(text.find("old_dependency,State1,all,1990,\n") != std::string::npos, A == 4);
    }
}

TEST(IndicatorsFile, QuotesNamesAsRfc4180) {
    // AppendCsvField adds to the end of a string, so each name gets a fresh one to show its field
    // alone.
    const auto CsvField = [](std::string_view name) {
        std::string field;
        AppendCsvField(field, name);
        return field;
    };
    EXPECT_EQ(CsvField("North"), "North");
    EXPECT_EQ(CsvField("Uusimaa, Helsinki"), "\"Uusimaa, Helsinki\"");
    // A quote inside the name is doubled and the whole field quoted. A comma or line break also
    // calls for quotes, while letters outside ASCII do not.
    EXPECT_EQ(CsvField("The \"East\""), "\"The \"\"East\"\"\"");
    EXPECT_EQ(CsvField("Two\nlines"), "\"Two\nlines\"");
    EXPECT_EQ(CsvField("Åland"), "Åland");

    Scenario s = test::EmptyScenario(5, 4, 2, 1);
    s.Header.StateNames = {"Uusimaa, Helsinki", "The \"East\""};
    ProjectionComponents components;
    ProjectionResult result = ProjectScenario(s, &components);
    const std::string text = IndicatorsFileText(s, ComputeIndicatorTable(s, result, components));
    // The line feeds at both ends of the search text tie it to one complete row. Births in an
    // empty population are a defined 0 and not an empty field.
    EXPECT_NE(text.find("\nbirths,\"Uusimaa, Helsinki\",all,1990,0\n"), std::string::npos);
    EXPECT_NE(text.find("\nbirths,\"The \"\"East\"\"\",all,1990,0\n"), std::string::npos);
    // Rows end with a line feed alone, without a carriage return.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(IndicatorsFile, ProposedNameSitsBesideTheResults) {
    // Only the extension of the last path part is replaced: the dot in the folder my.data has to
    // stay. A name without an extension simply gets the ending added.
    EXPECT_EQ(ProposedIndicatorsFileName("/home/a/my.data/run1.roz"), "/home/a/my.data/run1-indicators.csv");
    EXPECT_EQ(ProposedIndicatorsFileName("noname.roz"), "noname-indicators.csv");
    EXPECT_EQ(ProposedIndicatorsFileName("/data/plain"), "/data/plain-indicators.csv");
}

TEST(IndicatorsFile, NumbersAreShortestWithAPointInEveryLocale) {
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
    // Negative zero is written without its sign, so it cannot appear in the file as a separate
    // value.
    EXPECT_EQ(ShortestNumberText(-0.0), "0");
    EXPECT_EQ(ShortestNumberText(1234567.0), "1234567");
    EXPECT_EQ(ShortestNumberText(1e21), "1e+21");
    // The fewest digits that still read back as the same double: 16 are needed here, one for 0.1.
    EXPECT_EQ(ShortestNumberText(2.0 / 3), "0.6666666666666666");

    Scenario s = Example("four-regions.roz");
    ProjectionComponents components;
    ProjectionResult result = ProjectScenario(s, &components);
    const IndicatorTable table = ComputeIndicatorTable(s, result, components);
    // This text must be made before the guard below exists, so that it can serve as the measure
    // for the one written while a comma is the decimal separator.
    const std::string point = IndicatorsFileText(s, table);
    test::SeparatorGuard comma(',', "\u202F");
    EXPECT_EQ(IndicatorsFileText(s, table), point);
}

}  // namespace
}  // namespace roz
