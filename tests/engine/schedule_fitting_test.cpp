// The value grid's schedule steps without a window: the checks of typed
// values, and fitting a schedule to a target TFR, net migration or life
// expectancy.

#include "schedule_fitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "indicators.h"
#include "schedule_messages.h"
#include "schedule_values.h"
#include "separator_guard.h"

namespace roz {
namespace {

using Texts = std::vector<std::string>;

// The fast rounding gives exactly what the text reads back as, also next to
// halfway points, for both separators.
TEST(SevenDecimals, EqualsTheTextReadBack) {
    // Each separator gets its own pass, because the reference result travels through text that is
    // written and read with the current decimal separator. The guard belongs to one iteration, so
    // the second pass starts with its own setting.
    for (const char separator : {'.', ','}) {
        test::SeparatorGuard guard(separator, separator == '.' ? ',' : '.');
        // Hand-picked edges: ties at the eighth decimal such as 0.00000005, values just under a
        // tie such as 0.000000049999, negative ties, and 1e-300, which must round to 0.
        std::vector<double> values = {
            0,           0.00000005, 0.000000049999, 0.00000015,   2.675,        0.12345675,
            -0.12345675, 1.00000005, 99.99999995,    100.00000005, 12345.678901, 1e-300,
            -0.00000005, 5e-8,       4.9999999e-8,   0.3999999,    96.6666667};
        // A fixed seed makes the sequence the same in each run, so a failing value can be
        // reproduced.
        std::uint64_t seed = 12345;
        for (int i = 0; i < 200000; ++i) {
            // A linear congruential step. The unsigned multiplication wraps modulo 2^64, which is
            // well defined in C++.
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            // Dropping the low 11 bits leaves 53, as many as a double holds exactly, so unit is an
            // exact fraction in [0, 1).
            const double unit = double(seed >> 11) / double(1ULL << 53);
            // scale runs from 0 to 10, so the power of ten below runs from 1e-6 to 1e4. With unit
            // - 0.3 between -0.3 and 0.7, v covers both signs and magnitudes up to about 7000.
            const int scale = int(seed % 11);
            const double v = (unit - 0.3) * std::pow(10.0, scale - 6);
            values.push_back(v);
            // Near the halfway points between two seven-decimal values.
            values.push_back((std::floor(v * 1e7) + 0.5) / 1e7);
            // The next double above the tie. A rounding that multiplies by 1e7 can lose this last
            // bit and treat the value as the tie itself, which the text would not do.
            values.push_back(std::nextafter((std::floor(v * 1e7) + 0.5) / 1e7, 1e300));
        }
        for (const double v : values) {
            // The comparison is exact, without a tolerance. ASSERT stops at the first mismatch,
            // where EXPECT could report hundreds of thousands of them.
            ASSERT_EQ(SevenDecimals(v), SevenDecimalsAsText(v)) << v;
            // The zero test has to agree with the rounded text for negative values too: a tiny
            // negative may round to -0.0, which compares equal to 0.
            ASSERT_EQ(ZeroToSevenDecimals(v), SevenDecimalsAsText(v) == 0) << v;
        }
    }
}

// One typed cell and what validation makes of it. The message is compared only for refused values,
// so valid rows leave it empty.
struct CheckCase {
    ParameterKind kind;
    std::string typed;
    std::string shown;  // the text after validation ("" when refused before rewriting)
    ValueCheck check;
    std::string message;
};

// Each value alone in a grid of one row, n = 5, "." as separator.
TEST(ScheduleValues, TypedValuesAreCheckedByKind) {
    test::SeparatorGuard guard('.', ',');
    // The limits are tested on both sides. For n = 5 the mortality limit is 2/5 = 0.4 and is
    // itself refused, while 0.3999 passes. For transitions the limit 1 is still allowed and only
    // 1.01 fails. Migration has no range and is rounded to whole numbers, and fertility has only
    // the lower limit 0.
    const std::vector<CheckCase> cases = {
        {ParameterKind::Migration, "12.6", "13", ValueCheck::Valid, ""},
        {ParameterKind::Migration, "-12.6", "-13", ValueCheck::Valid, ""},
        {ParameterKind::Migration, "-250", "-250", ValueCheck::Valid, ""},
        {ParameterKind::Mortality, "0.4", "0.4", ValueCheck::MortalityTooLarge,
         "In this case value should not be equal or larger than 0.4!"},
        {ParameterKind::Mortality, "0.3999", "0.3999", ValueCheck::Valid, ""},
        {ParameterKind::Mortality, "-0.001", "-0.001", ValueCheck::BelowZero,
         "In this case value should not be smaller than 0!"},
        {ParameterKind::Transitions, "1", "1.0", ValueCheck::Valid, ""},
        {ParameterKind::Transitions, "1.01", "1.01", ValueCheck::AboveOne,
         "In this case value should not be larger than 1!"},
        {ParameterKind::Transitions, "-0.5", "-0.5", ValueCheck::BelowZero,
         "In this case value should not be smaller than 0!"},
        {ParameterKind::Fertility, "-0.1", "-0.1", ValueCheck::BelowZero,
         "In this case value should not be smaller than 0!"},
        {ParameterKind::Fertility, "0.123456789", "0.1234568", ValueCheck::Valid, ""},
        {ParameterKind::Fertility, "", "", ValueCheck::NotANumber, "This is not a valid numeric expression!"},
        {ParameterKind::Fertility, "-", "-", ValueCheck::NotANumber,
         "This is not a valid numeric expression!"},
        {ParameterKind::Migration, "1,5", "1,5", ValueCheck::NotANumber,
         "This is not a valid numeric expression!"},
        {ParameterKind::Mortality, "0.1.", "0.1.", ValueCheck::NotANumber,
         "This is not a valid numeric expression!"},
    };
    for (const CheckCase& c : cases) {
        // Validation rewrites the texts in place, so each case works on a copy and the typed form
        // stays available for the failure output.
        Texts texts = {c.typed};
        const GridCheck check = ValidateScheduleTexts(c.kind, 5, texts);
        EXPECT_EQ(check.Check, c.check) << c.typed;
        EXPECT_EQ(texts[0], c.shown) << c.typed;
        // Row and message mean something only for a refused value. The grid has a single row, so
        // the failing row must be 0.
        if (check.Check != ValueCheck::Valid) {
            EXPECT_EQ(check.Row, 0);
            EXPECT_EQ(ValueCheckMessage(check.Check, 5).Text, c.message) << c.typed;
            EXPECT_EQ(ValueCheckMessage(check.Check, 5).Title, "Value");
        }
    }
}

// A rate so large that n·m / (1 + n/2·m) is inf / inf: the ratio is not a
// number, and such a rate fails like every rate of 2/n and more.
TEST(ScheduleValues, HugeMortalityRatesFailTheirCheck) {
    test::SeparatorGuard guard('.', ',');
    // For n = 5, 1e300 still gives a finite ratio, 5e300 / 2.5e300 = 2. At 1e308 both 5e308 and
    // 2.5e308 exceed the largest double, and the ratio becomes NaN. Comparisons with NaN are
    // false, so a check that only asks whether the ratio is too large would let such a rate
    // through.
    for (const double huge : {1e300, 1e308, std::numeric_limits<double>::max()})
        EXPECT_EQ(CheckScheduleValue(ParameterKind::Mortality, 5, huge), ValueCheck::MortalityTooLarge)
            << huge;
    // Typed as digits: 1e308 is 1 and 308 zeros.
    Texts typed = {"0.1", "1" + std::string(308, '0')};
    const GridCheck check = ValidateScheduleTexts(ParameterKind::Mortality, 5, typed);
    EXPECT_EQ(check.Check, ValueCheck::MortalityTooLarge);
    // Rows count from 0: the valid "0.1" is row 0, and the huge rate after it is row 1.
    EXPECT_EQ(check.Row, 1);
    EXPECT_EQ(ValueCheckMessage(check.Check, 5).Text,
              "In this case value should not be equal or larger than 0.4!");
}

TEST(ScheduleValues, MortalityLimitIsWrittenWithTheSystemSeparator) {
    test::SeparatorGuard guard(',', '.');
    // The third value, 7, is over the limit as well, but the first failure decides which row is
    // reported.
    Texts texts = {"0,1", "0,4", "7"};
    const GridCheck check = ValidateScheduleTexts(ParameterKind::Mortality, 5, texts);
    EXPECT_EQ(check.Row, 1);
    EXPECT_EQ(texts, (Texts{"0,1", "0,4", "7"}));  // the walk ends at the failing row
    EXPECT_EQ(ValueCheckMessage(check.Check, 5).Text,
              "In this case value should not be equal or larger than 0,4!");
    // The limit in the message follows the group width: 2/5 gives 0,4 and 2/1 gives 2,0, with one
    // decimal kept for a whole number.
    EXPECT_EQ(ValueCheckMessage(ValueCheck::MortalityTooLarge, 1).Text,
              "In this case value should not be equal or larger than 2,0!");
}

TEST(ScheduleValues, CellTextsAndValuesHandedBack) {
    test::SeparatorGuard guard('.', ',');
    const std::vector<double> values = {12.6, 0.012, -3.49999996};
    // The value -3.49999996 becomes -4 because it is first taken to seven decimals, -3.5, and then
    // to a whole number. Rounding it directly would give -3. The fertility line below shows the
    // intermediate -3.5.
    EXPECT_EQ(ScheduleCellTexts(ParameterKind::Migration, values), (Texts{"13", "0", "-4"}));
    EXPECT_EQ(ScheduleCellTexts(ParameterKind::Fertility, values), (Texts{"12.6", "0.012", "-3.5"}));
    // Reading texts back also rounds to seven decimals, so 0.123456789 returns as 0.1234568. The
    // exact comparison of doubles works because both sides are the nearest double to the same
    // decimal.
    EXPECT_EQ(ScheduleValuesOfTexts(Texts{"0.123456789", "13", "-0.5"}),
              (std::vector<double>{0.1234568, 13, -0.5}));
}

// One grid, one typed target and the expected result. The label in what identifies the case when
// an expectation fails, since all cases share one loop.
struct ApplyCase {
    const char* what;
    ParameterKind kind;
    Texts values;
    std::string target;
    ApplyOutcome outcome;
    // The texts after the call. A refused target leaves the values unscaled, but the validation
    // before it may already have rewritten them: "0.3" migrants become "0" even though the target
    // is then refused.
    Texts after;
};

TEST(ApplyTarget, ScalesAndRefusesAsTheGridDoes) {
    test::SeparatorGuard guard('.', ',');
    // The level of fertility is n times the sum of rates, 5 · 0.4 = 2.0, so a target of 1.5 scales
    // by 0.75. Migration uses the plain sum: -30 + 10 = -20, and a target of 40 gives the factor
    // -2, hence 60 and -20. The order of checks shows too: a bad grid is reported before a bad
    // target, and a target that is no number is reported even for transitions, which otherwise
    // stay unchanged.
    const std::vector<ApplyCase> cases = {
        {"TFR 2.0 to 1.5",
         ParameterKind::Fertility,
         {"0.1", "0.2", "0.1", "0.0"},
         "1.5",
         ApplyOutcome::Fitted,
         {"0.075", "0.15", "0.075", "0.0"}},
        {"fertility to 0",
         ParameterKind::Fertility,
         {"0.1", "0.3"},
         "0",
         ApplyOutcome::Fitted,
         {"0.0", "0.0"}},
        {"fertility below 0",
         ParameterKind::Fertility,
         {"0.1", "0.3"},
         "-1",
         ApplyOutcome::FertilityBelowZero,
         {"0.1", "0.3"}},
        {"migration 100 to 200",
         ParameterKind::Migration,
         {"100", "-50", "50"},
         "200",
         ApplyOutcome::Fitted,
         {"200", "-100", "100"}},
        {"migration to 0",
         ParameterKind::Migration,
         {"100", "-50", "50"},
         "0",
         ApplyOutcome::Fitted,
         {"0", "0", "0"}},
        {"net 0",
         ParameterKind::Migration,
         {"50", "-50"},
         "100",
         ApplyOutcome::DistributionZero,
         {"50", "-50"}},
        {"net 0 to 0", ParameterKind::Migration, {"50", "-50"}, "0", ApplyOutcome::Fitted, {"0", "0"}},
        {"negative net", ParameterKind::Migration, {"-30", "10"}, "40", ApplyOutcome::Fitted, {"60", "-20"}},
        // Zeros stay zeros: their own level is reached (to two decimals),
        // any other target is out of reach.
        {"zeros", ParameterKind::Fertility, {"0", "0.0"}, "2", ApplyOutcome::ZeroSchedule, {"0.0", "0.0"}},
        {"zeros to 0", ParameterKind::Fertility, {"0", "0.0"}, "0", ApplyOutcome::AllZero, {"0.0", "0.0"}},
        {"zeros to 0.004",
         ParameterKind::Fertility,
         {"0", "0"},
         "0.004",
         ApplyOutcome::AllZero,
         {"0.0", "0.0"}},
        {"zeros to 0.01",
         ParameterKind::Fertility,
         {"0", "0"},
         "0.01",
         ApplyOutcome::ZeroSchedule,
         {"0.0", "0.0"}},
        {"migration below a person",
         ParameterKind::Migration,
         {"0.3", "-0.2"},
         "10",
         ApplyOutcome::ZeroSchedule,
         {"0", "0"}},
        {"migration zeros to 0",
         ParameterKind::Migration,
         {"0", "0"},
         "0",
         ApplyOutcome::AllZero,
         {"0", "0"}},
        {"mortality zeros",
         ParameterKind::Mortality,
         {"0", "0", "0", "0"},
         "60",
         ApplyOutcome::ZeroSchedule,
         {"0.0", "0.0", "0.0", "0.0"}},
        {"mortality target 0",
         ParameterKind::Mortality,
         {"0.01", "0.02", "0.03", "0.04"},
         "0",
         ApplyOutcome::LifeExpectancyOutOfRange,
         {"0.01", "0.02", "0.03", "0.04"}},
        {"mortality above e_max",
         ParameterKind::Mortality,
         {"0.01", "0.02", "0.03", "0.04"},
         "96.6766666",
         ApplyOutcome::LifeExpectancyOutOfRange,
         {"0.01", "0.02", "0.03", "0.04"}},
        {"mortality n/2",
         ParameterKind::Mortality,
         {"0.01", "0.02", "0.03", "0.04"},
         "2.5",
         ApplyOutcome::Fitted,
         {"0.3999999", "0.02", "0.03", "0.04"}},
        {"transitions",
         ParameterKind::Transitions,
         {"0.5", "0.25"},
         "3",
         ApplyOutcome::Unchanged,
         {"0.5", "0.25"}},
        {"transitions, empty target",
         ParameterKind::Transitions,
         {"0.5"},
         "",
         ApplyOutcome::TargetNotANumber,
         {"0.5"}},
        {"target not a number",
         ParameterKind::Fertility,
         {"0.1"},
         "1.5x",
         ApplyOutcome::TargetNotANumber,
         {"0.1"}},
        {"target with the wrong separator",
         ParameterKind::Fertility,
         {"0.1"},
         "1,5",
         ApplyOutcome::TargetNotANumber,
         {"0.1"}},
        {"invalid grid first",
         ParameterKind::Fertility,
         {"0.1", "abc"},
         "x",
         ApplyOutcome::InvalidValues,
         {"0.1", "abc"}},
        // value · target overflows before the division: refused, unchanged.
        {"migration to 10^306",
         ParameterKind::Migration,
         {"1000", "-500", "500"},
         "1" + std::string(306, '0'),
         ApplyOutcome::TargetTooLarge,
         {"1000", "-500", "500"}},
        {"fertility to 10^308",
         ParameterKind::Fertility,
         {"5.0", "0.1"},
         "1" + std::string(308, '0'),
         ApplyOutcome::TargetTooLarge,
         {"5.0", "0.1"}},
    };
    for (const ApplyCase& c : cases) {
        // ApplyTarget changes the texts it is given, so it gets a copy of the constant table's
        // values.
        Texts texts = c.values;
        const ApplyResult result = ApplyTarget(c.kind, 5, texts, c.target);
        EXPECT_EQ(result.Outcome, c.outcome) << c.what;
        EXPECT_EQ(texts, c.after) << c.what;
    }
}

// Builds a result with only its outcome set, so that a message can be tested without a schedule
// that leads to it.
ApplyResult Outcome(ApplyOutcome outcome) {
    ApplyResult result;
    result.Outcome = outcome;
    return result;
}

TEST(ApplyTarget, MessagesOfRefusedTargets) {
    test::SeparatorGuard guard(',', '.');
    Texts rates = {"0,01", "0,02", "0,03", "0,04"};
    // The target is typed with the comma that the guard sets. 96,68 lies just above the limit of
    // 96.6667 for five-year groups.
    const ApplyResult high = ApplyTarget(ParameterKind::Mortality, 5, rates, "96,68");
    const auto m = ApplyOutcomeMessage(high, 5, 4);
    // The lines below dereference m, so a missing message has to end the test here.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Title, "Mortality");
    // The limit is cut to two decimals, not rounded: 96.6667 is shown as 96,66. Rounded up to
    // 96,67 it would name a target that is itself out of range.
    EXPECT_EQ(m->Text, "Life expectancy should not be < (agegroup size / 2) or > than 96,66!");
    // e_max of one-year groups: the table reaches age 100 (E = 100), or
    // further with more given groups.
    EXPECT_EQ(ApplyOutcomeMessage(Outcome(ApplyOutcome::LifeExpectancyOutOfRange), 1, 100)->Text,
              "Life expectancy should not be < (agegroup size / 2) or > than 99,33!");
    // The expected limits match the end age E less two thirds of a group: 100 - 0.67 = 99.33 for
    // 100 one-year groups and 101 - 0.67 = 100.33 for 101.
    EXPECT_EQ(ApplyOutcomeMessage(Outcome(ApplyOutcome::LifeExpectancyOutOfRange), 1, 101)->Text,
              "Life expectancy should not be < (agegroup size / 2) or > than 100,33!");
    EXPECT_EQ(ApplyOutcomeMessage(Outcome(ApplyOutcome::FertilityBelowZero), 5, 16)->Text,
              "Total fertility should not be < than 0!");
    const auto d = ApplyOutcomeMessage(Outcome(ApplyOutcome::DistributionZero), 5, 16);
    EXPECT_EQ(d->Title, "Distribution");
    EXPECT_EQ(d->Text,
              "No factor can be found to set the rate to the given value, as the distribution result is 0!");
    EXPECT_EQ(ApplyOutcomeMessage(Outcome(ApplyOutcome::TargetTooLarge), 5, 16)->Text,
              "The target is too large for these values.");
    // These outcomes give no message. TargetNotANumber is among them although it is a refusal, so
    // a caller cannot take an empty message as a sign of success.
    for (const ApplyOutcome quiet : {ApplyOutcome::Fitted, ApplyOutcome::Unchanged, ApplyOutcome::AllZero,
                                     ApplyOutcome::TargetNotANumber})
        EXPECT_FALSE(ApplyOutcomeMessage(Outcome(quiet), 5, 16)) << int(quiet);
}

// A made-up schedule of A groups of n years: a raised rate of 0.004 for the first group, then
// exponential growth with the age at the middle of the group. For n = 5 the group a = 15 has the
// middle 77.5 and the rate 0.00005 · exp(6.975), about 0.0535. Dividing by 2.0 keeps the half year
// of odd widths.
std::vector<double> Gompertz(int n, int A) {
    std::vector<double> rates(static_cast<std::size_t>(A));
    for (int a = 0; a < A; ++a)
        rates[std::size_t(a)] = a == 0 ? 0.004 : 0.00005 * std::exp(0.09 * (a * n + n / 2.0));
    return rates;
}

// Turns rates into cell texts as the grid shows them, which already rounds them to seven decimals
// before a fit starts.
Texts SevenDecimalTexts(const std::vector<double>& values) {
    return ScheduleCellTexts(ParameterKind::Mortality, values);
}

TEST(FitMortality, TargetsAtTheLimitsOfTheRange) {
    test::SeparatorGuard guard('.', ',');
    const double eMax = MaxLifeExpectancy(5, 16);
    EXPECT_NEAR(eMax, 96.6666667, 1e-7);
    Texts texts = SevenDecimalTexts(Gompertz(5, 16));
    // Just below the limit: the rates fall to nearly 0.
    const ApplyResult low = ApplyTarget(ParameterKind::Mortality, 5, texts, "96.6656667");
    // The fitted texts are examined below, which makes sense only if the fit went through.
    ASSERT_EQ(low.Outcome, ApplyOutcome::Fitted);
    const std::vector<double> fitted = ScheduleValuesOfTexts(texts);
    for (const double r : fitted)
        EXPECT_LT(r, 0.0001);
    // The target is 0.001 below the limit and the tolerance is just as large, so results from eMax
    // - 0.002 to eMax pass. With rates this close to 0, rounding them to seven decimals already
    // shifts the result.
    EXPECT_NEAR(LifeExpectancyOfRates(5, fitted), eMax - 0.001, 0.001);
    // The limit itself (to seven decimals): the factor 0, every rate 0.
    Texts atLimit = SevenDecimalTexts(Gompertz(5, 16));
    // 96.66666666 is less than 1e-8 away from the exact limit, and both read 96.6666667 at seven
    // decimals, so it has to count as the limit and not as out of range.
    EXPECT_EQ(ApplyTarget(ParameterKind::Mortality, 5, atLimit, "96.66666666").Outcome, ApplyOutcome::Fitted);
    for (const std::string& t : atLimit)
        EXPECT_EQ(t, "0.0");
    // Above it: refused, unchanged.
    Texts high = SevenDecimalTexts(Gompertz(5, 16));
    // These texts already have the form that validation writes, so the later comparison can demand
    // identical strings.
    const Texts before = high;
    EXPECT_EQ(ApplyTarget(ParameterKind::Mortality, 5, high, "96.6766667").Outcome,
              ApplyOutcome::LifeExpectancyOutOfRange);
    EXPECT_EQ(high, before);
}

TEST(FitMortality, HalfAGroupSetsOnlyTheFirstRate) {
    for (const int n : {1, 5, 10}) {
        std::vector<double> rates = Gompertz(n, 12);
        const std::vector<double> before = rates;
        // At n/2 everybody would have to die in the first group, living half of it on average, so
        // the later rates do not matter and no factor is sought. This path returns 0.
        EXPECT_EQ(FitMortalitySchedule(n, rates, n / 2.0), 0);
        // A rate of 2/n makes the probability of dying n·m / (1 + n/2·m) exactly 1: for n = 5, 2 /
        // 2. The first rate stops 0.0000001 short of that, at 0.3999999 for n = 5 and 1.9999999
        // for n = 1.
        EXPECT_EQ(rates[0], 2.0 / n - 0.0000001);
        // For n = 10 the last three rates of this schedule are above 0.2, the limit for that
        // width. They too must come back untouched, as this path does not cap the other rates.
        EXPECT_TRUE(std::equal(rates.begin() + 1, rates.end(), before.begin() + 1));
    }
}

TEST(FitMortality, FactorOfAScheduleAlreadyAtTheTarget) {
    const std::vector<double> rates = Gompertz(5, 16);
    const double e0 = LifeExpectancyOfRates(5, rates);
    // The schedule's own life expectancy as target must lead back to the factor 1, which ties the
    // search to the function that measures the result.
    EXPECT_NEAR(FitMortalityFactor(5, rates, e0), 1.0, 1e-6);
    // Out of reach of the bracket (205 times rates this low still live
    // long): the closest found, no failure.
    const std::vector<double> low(16, 0.00001);
    // Even 205 times 0.00001 is only 0.00205 a year, which leaves life expectancy far above 10.
    EXPECT_GT(FitMortalityFactor(5, low, 10.0), 204.9);
}

// The ends of the bracket: a target out of reach gives its upper end, 205,
// and the largest life expectancy any schedule reaches (every rate 0) its
// lower end, 0 itself.
TEST(FitMortality, FactorsAtTheEndsOfTheBracket) {
    const std::vector<double> low(16, 0.00001);
    EXPECT_NEAR(FitMortalityFactor(5, low, 10.0), 205.0, 1e-9);
    const double eOfZero = LifeExpectancyOfRates(5, std::vector<double>(16, 0.0));
    // The target comes from the same function that the search uses, so it can be met exactly and
    // the factor is compared with 0 without a tolerance.
    EXPECT_EQ(FitMortalityFactor(5, Gompertz(5, 16), eOfZero), 0.0);
}

// A target so low that the first pass's factor drives most rates into the
// cap: the capped schedule lives far longer than the target, and only the
// repeated fitting on the capped rates brings it down to it.
TEST(FitMortality, RepeatedFittingMakesUpForTheCap) {
    // A schedule without the high infant rate: only the old ages die much.
    std::vector<double> schedule(16);
    for (int a = 0; a < 16; ++a)
        schedule[std::size_t(a)] = 0.0005 * std::exp(0.09 * (a * 5 + 2.5));
    // One round of the fitting done by hand: find the factor, scale, round to seven decimals, then
    // cap. It serves as the contrast to the repeated fitting below.
    std::vector<double> firstPass = schedule;
    const double factor = FitMortalityFactor(5, firstPass, 3.0);
    for (double& rate : firstPass)
        rate = std::min(MortalityCap(5), SevenDecimals(factor * rate));
    // If one round were already enough, the checks that follow would pass without showing that
    // repetition works. This expectation keeps the example a meaningful one.
    EXPECT_GT(LifeExpectancyOfRates(5, firstPass), 5.0) << "the first pass alone misses";

    std::vector<double> rates = schedule;
    // A target of 3.0 is close to n/2 = 2.5, so nearly everyone must die in the first group. Its
    // rate starts at about 0.000626, and one round with the largest factor, 205, brings it only to
    // 0.128. Further rounds have to start from the rates already raised.
    FitMortalitySchedule(5, rates, 3.0);
    EXPECT_NEAR(LifeExpectancyOfRates(5, rates), 3.0, 1e-5);
    // A rate may equal the cap, so the comparison includes it.
    for (const double r : rates)
        EXPECT_LE(r, MortalityCap(5));
}

// n/2 is recognised in single precision, as the grid's box compares it: a
// target of 2.5 + 1e-8 is n/2 for n = 5 and sets only the first rate.
TEST(FitMortality, HalfAGroupIsComparedInSinglePrecision) {
    std::vector<double> rates = Gompertz(5, 16);
    const std::vector<double> before = rates;
    // Neighbouring floats near 2.5 are about 2.4e-7 apart, so adding 1e-8 disappears on
    // conversion. Compared as doubles the two would differ, and the whole schedule would be
    // scaled.
    EXPECT_EQ(FitMortalitySchedule(5, rates, 2.5 + 1e-8), 0);
    EXPECT_EQ(rates[0], MortalityCap(5));
    EXPECT_TRUE(std::equal(rates.begin() + 1, rates.end(), before.begin() + 1));
}

TEST(FitMortality, FittedRatesStayBelowTheCap) {
    std::vector<double> rates = Gompertz(5, 16);
    FitMortalitySchedule(5, rates, 10.0);
    for (const double r : rates)
        EXPECT_LE(r, MortalityCap(5));
    // The cap must not cost the target: both have to hold for the same fitted rates.
    EXPECT_NEAR(LifeExpectancyOfRates(5, rates), 10.0, 0.01);
}

// Real Finnish hazards by single year of age (0 … 100+), of 1960 and 2010.
std::vector<std::vector<double>> FinnishSchedules() {
    // The directory is fixed at build time by a macro, and an environment variable of the same
    // name replaces it at run time.
    std::string dir = ROZ_FINLAND_DIR;
    if (const char* override = std::getenv("ROZ_FINLAND_DIR"))
        dir = override;
    std::ifstream file(dir + "/popmort_fi.csv");
    std::vector<std::vector<double>> schedules;
    // A missing file is not an error here: the empty list makes the test skip itself.
    if (!file)
        return schedules;
    // Indexed by year (0 for 1960, 1 for 2010), then by the file's sex field, then by age 0 to
    // 100. Sex and age from the file serve directly as indices.
    std::vector<double> years[2][2] = {{std::vector<double>(101), std::vector<double>(101)},
                                       {std::vector<double>(101), std::vector<double>(101)}};
    std::string line;
    // Discards the heading line, whose names would not parse as numbers.
    std::getline(file, line);
    while (std::getline(file, line)) {
        double fields[4] = {};
        const char* p = line.data();
        const char* end = line.data() + line.size();
        for (double& field : fields) {
            // std::from_chars ignores the locale, so the file's decimal points are read the same
            // way whatever separator is set for the grid.
            const auto [next, error] = std::from_chars(p, end, field);
            if (error != std::errc())
                return {};
            // Steps over the comma but stays at the end of the line, so the pointer does not pass
            // it. A line with too few fields then parses an empty range, which is an error and
            // empties the result.
            p = next < end ? next + 1 : end;
        }
        // The fields are sex, year, age and rate. Rows of other years get -1 and are passed over.
        const int which = fields[1] == 1960 ? 0 : fields[1] == 2010 ? 1 : -1;
        if (which >= 0)
            years[which][int(fields[0])][std::size_t(fields[2])] = fields[3];
    }
    for (auto& year : years)
        for (auto& sex : year)
            schedules.push_back(sex);
    return schedules;
}

// Five-year groups 0–4 … 80–84 and 85+ from the single years (plain means).
std::vector<double> FiveYearGroups(const std::vector<double>& single) {
    std::vector<double> groups;
    for (int g = 0; g < 17; ++g) {
        // For g = 16 the range runs from 80 to 101 and averages 21 single years. The other groups
        // average five each.
        const int from = 5 * g, to = g == 16 ? 101 : from + 5;
        double sum = 0;
        for (int y = from; y < to; ++y)
            sum += single[std::size_t(y)];
        // Dividing by the number of years actually summed keeps the wide last group a mean like
        // the others.
        groups.push_back(sum / (to - from));
    }
    return groups;
}

TEST(FitMortality, RealSchedulesReachTheirTargetWithinAThousandthOfAYear) {
    test::SeparatorGuard guard('.', ',');
    const auto schedules = FinnishSchedules();
    if (schedules.empty())
        GTEST_SKIP() << "Finnish figures not available";
    for (const auto& single : schedules) {
        for (const int n : {1, 5}) {
            const std::vector<double> rates = n == 1 ? single : FiveYearGroups(single);
            for (const char* target : {"40.5", "65.25", "72.0", "80.125", "88.4", "95.0"}) {
                // Fresh texts for each target, so that each fit starts from the observed rates and
                // not from the previous result.
                Texts texts = SevenDecimalTexts(rates);
                ASSERT_EQ(ApplyTarget(ParameterKind::Mortality, n, texts, target).Outcome,
                          ApplyOutcome::Fitted);
                const std::vector<double> fitted = ScheduleValuesOfTexts(texts);
                // Measured on rates read back from the cells, so the tolerance also covers the
                // loss from rounding to seven decimals.
                EXPECT_NEAR(LifeExpectancyOfRates(n, fitted), std::stod(target), 0.001)
                    << "n = " << n << ", target " << target;
            }
        }
    }
}

}  // namespace
}  // namespace roz
