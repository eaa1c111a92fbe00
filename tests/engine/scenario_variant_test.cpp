// Variants: each option alone and the UN's high and low variants against
// schedules fitted one by one, on random scenarios and on Finland; the
// targets reached; refusals that name the schedule; the note.
#include "scenario_variant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "indicators.h"
#include "scenario_builder.h"
#include "scenario_file.h"
#include "separator_guard.h"
#include "variant_expectation.h"

namespace roz {
namespace {

// The phase-in entries are the shifts of the first periods, one each, and D applies from the
// period after them: Shift(0.5, {0.25, 0.4}) adds 0.25, 0.4, then 0.5 from the third period on. A
// D of 0 still counts as a shift that was set, unlike options left at their default.
VariantOptions Shift(double D, std::vector<double> phaseIn = {}) {
    VariantOptions o;
    o.FertilityShift = D;
    o.PhaseIn = std::move(phaseIn);
    return o;
}

// Each option alone, the UN's high and low variants, and all combined.
std::vector<std::pair<const char*, VariantOptions>> OptionCases() {
    VariantOptions constant, mortalityUp, mortalityDown, zero, half, all;
    constant.ConstantFertility = true;
    mortalityUp.MortalityShift = 2.5;
    mortalityDown.MortalityShift = -3;
    // A factor of 0 is a chosen option that removes migration, not the same as leaving the factor
    // unset.
    zero.MigrationFactor = 0;
    half.MigrationFactor = 0.5;
    all = Shift(0.5, {0.25, 0.4});
    all.ConstantFertility = true;
    all.MortalityShift = 1;
    all.MigrationFactor = 1.5;
    return {{"constant fertility", constant},
            {"fertility +0.3", Shift(0.3)},
            {"fertility -0.2", Shift(-0.2)},
            {"UN high", Shift(0.5, {0.25, 0.4})},
            {"UN low", Shift(-0.5, {-0.25, -0.4})},
            {"mortality +2.5", mortalityUp},
            {"mortality -3", mortalityDown},
            {"zero migration", zero},
            {"migration x0.5", half},
            {"all combined", all}};
}

// Checks one variant in three ways: its arrays equal those of test::ExpectedVariant exactly, its
// indicators reach the shifted targets, and its counts of fits match the options. A failed ASSERT
// leaves just this function and the caller's loop goes on, so callers name the case with
// SCOPED_TRACE.
void ExpectVariant(const Scenario& sc, const VariantOptions& o) {
    const ScenarioVariant variant = MakeVariant(sc, o);
    ASSERT_TRUE(variant.Ok()) << variant.Refusal->Message.Text;
    const VariantArrays expected = test::ExpectedVariant(sc, o);
    EXPECT_EQ(variant.Arrays.FertilityRates, expected.FertilityRates);
    EXPECT_EQ(variant.Arrays.MortalityRates, expected.MortalityRates);
    EXPECT_EQ(variant.Arrays.MigrationValues, expected.MigrationValues);

    // The targets are reached, whatever the way there.
    const Dimensions d = sc.Dims();
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p) {
            if (o.FertilityShift) {
                // With constant fertility the target builds on the first period's TFR, whatever
                // the period's own was. If the first period has 1.4 and the third 2.1, a shift of
                // 0.5 in the third aims at 1.9, not 2.6.
                const int from = o.ConstantFertility ? 0 : p;
                const double target = StateTFR(d, sc.FertilityRates, s, from) + FertilityShiftOf(o, p);
                EXPECT_NEAR(StateTFR(d, variant.Arrays.FertilityRates, s, p), target, 1e-5) << s << " " << p;
            }
            // The option is part of the loop condition, so without a mortality shift neither sex
            // is looked at and the optional is not dereferenced.
            for (int x = 0; x < 2 && o.MortalityShift; ++x) {
                // The ages of one schedule lie next to each other, so a position for age 0 and a
                // length of A are enough to view it in both arrays without copying.
                const std::size_t k = MortalityPosition(d, s, p, x, 0);
                const std::span<const double> before(sc.MortalityRates.data() + k, std::size_t(d.A));
                const std::span<const double> after(variant.Arrays.MortalityRates.data() + k,
                                                    std::size_t(d.A));
                EXPECT_NEAR(LifeExpectancyOfRates(d.n, after),
                            LifeExpectancyOfRates(d.n, before) + *o.MortalityShift, 0.005);
                for (const double rate : after)
                    EXPECT_LT(rate, 2.0 / d.n);  // capped
            }
        }
    // Fits are counted per schedule, and constant fertility without a shift needs none. With S = 2
    // and P = 3 a fertility shift makes 6 fits, and a mortality shift makes 12 because both sexes
    // are fitted.
    const int fertilitySchedules = o.FertilityShift ? d.S * d.P : 0;
    EXPECT_EQ(variant.FertilityFits, fertilitySchedules);
    EXPECT_EQ(variant.MortalityFits, o.MortalityShift ? 2 * d.S * d.P : 0);
}

TEST(ScenarioVariant, RandomScenariosEqualSchedulesFittedOneByOne) {
    // The fixed seed makes a failing scenario come up again on the next run. The generator lives
    // outside the loop, so the scenarios are drawn one after another from a single sequence
    // instead of repeating the first.
    std::mt19937 random(20240624);
    for (int i = 0; i < 12; ++i) {
        const Scenario sc = test::RandomScenario(random);
        const Dimensions d = sc.Dims();
        for (const auto& [name, options] : OptionCases()) {
            SCOPED_TRACE(std::string(name) + ", scenario " + std::to_string(i) + " n " + std::to_string(d.n) +
                         " A " + std::to_string(d.A) + " S " + std::to_string(d.S) + " P " +
                         std::to_string(d.P));
            ExpectVariant(sc, options);
        }
    }
}

TEST(ScenarioVariant, FinlandEqualsSchedulesFittedOneByOne) {
    Scenario finland;
    ASSERT_TRUE(ReadScenarioFile(ROZ_EXAMPLES_DIR "/finland-1990.roz", finland).Ok);
    for (const auto& [name, options] : OptionCases()) {
        SCOPED_TRACE(name);
        ExpectVariant(finland, options);
    }
}

TEST(ScenarioVariant, TheScenarioItselfIsLeftAsItWas) {
    std::mt19937 random(7);
    const Scenario sc = test::RandomScenario(random);
    const Scenario copy = sc;
    // The options touch fertility, mortality and migration together, so a write into any of the
    // three source arrays would show in the comparisons below.
    VariantOptions o = Shift(0.5);
    o.MortalityShift = 1;
    o.MigrationFactor = 2;
    ASSERT_TRUE(MakeVariant(sc, o).Ok());
    EXPECT_EQ(sc.FertilityRates, copy.FertilityRates);
    EXPECT_EQ(sc.MortalityRates, copy.MortalityRates);
    EXPECT_EQ(sc.MigrationValues, copy.MigrationValues);
}

TEST(ScenarioVariant, ConstantFertilityComesBeforeTheShift) {
    Scenario sc = test::EmptyScenario(5, 10, 1, 3);
    const Dimensions d = sc.Dims();
    for (int p = 0; p < d.P; ++p)
        for (int a = 3; a < 10; ++a)
            sc.FertilityRates[FertilityPosition(d, 0, p, a)] = 0.04 + 0.01 * p;  // TFR 1.4, 1.75, 2.1
    // The first period's 1.4 is carried into the other periods and then shifted by 0.1, 0.5 and
    // 0.5, which gives 1.5, 1.9 and 1.9. Shifting first and holding constant afterwards would give
    // 1.5 three times.
    VariantOptions o = Shift(0.5, {0.1});
    o.ConstantFertility = true;
    const ScenarioVariant variant = MakeVariant(sc, o);
    ASSERT_TRUE(variant.Ok());
    const double expected[] = {1.5, 1.9, 1.9};
    for (int p = 0; p < d.P; ++p)
        EXPECT_NEAR(StateTFR(d, variant.Arrays.FertilityRates, 0, p), expected[p], 1e-5);
}

TEST(ScenarioVariant, UnreachableTargetsRefuseTheWholeVariantNamingTheSchedule) {
    const test::SeparatorGuard dot('.', ',');
    Scenario sc = test::EmptyScenario(5, 6, 2, 3);
    sc.Header.StateNames = {"Capital", "Coast"};
    const Dimensions d = sc.Dims();
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p)
            for (int a = 0; a < d.A; ++a) {
                // Three fertile age groups of 0.1 in the first state and 0.04 in the second: 5 * 3
                // * 0.1 = 1.5 and 5 * 3 * 0.04 = 0.6. A shift of -1 leaves the first at 0.5, so
                // the refusal has to come from the second.
                sc.FertilityRates[FertilityPosition(d, s, p, a)] = a >= 3 && a <= 5 ? 0.1 - 0.06 * s : 0;
                for (int x = 0; x < 2; ++x)
                    sc.MortalityRates[MortalityPosition(d, s, p, x, a)] = 0.001 * (a + 1) * (1 + x);
            }
    const struct {
        const char* Name;
        VariantOptions Options;
        ParameterKind Kind;
        // The numbers stand for state, second state, sex and period, with -1 where the kind has no
        // second state. Fertility has no sex and carries 0 there.
        ScheduleIndex Schedule;
        const char* Title;
        const char* Place;
    } cases[] = {
        // TFR 1.5 and 0.6: the second state falls below 0 first.
        {"fertility -1",
         Shift(-1),
         ParameterKind::Fertility,
         {1, -1, 0, 0},
         "Fertility",
         "Coast, 1990 - 1995"},
        // Only in the third period.
        {"phase-in",
         Shift(-1, {0, 0}),
         ParameterKind::Fertility,
         {1, -1, 0, 2},
         "Fertility",
         "Coast, 2000 - 2005"},
        {"mortality +40",
         {},
         ParameterKind::Mortality,
         {0, -1, 0, 0},
         "Mortality",
         "Capital, males, 1990 - 1995"},
        {"mortality -90",
         {},
         ParameterKind::Mortality,
         {0, -1, 0, 0},
         "Mortality",
         "Capital, males, 1990 - 1995"},
    };
    // Taken by value because the mortality cases get their shift inside the loop, while the table
    // itself is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.Name);
        // The table leaves the options of the mortality cases empty and the case name picks the
        // shift, so renaming "mortality +40" would turn it into a second case of -90.
        if (c.Kind == ParameterKind::Mortality)
            c.Options.MortalityShift = std::string(c.Name) == "mortality +40" ? 40 : -90;
        const ScenarioVariant variant = MakeVariant(sc, c.Options);
        ASSERT_FALSE(variant.Ok());
        EXPECT_EQ(variant.RefusedKind, c.Kind);
        EXPECT_EQ(variant.Refusal->Schedule, c.Schedule);
        EXPECT_EQ(variant.Refusal->Message.Title, c.Title);
        EXPECT_EQ(RefusalPlace(sc.Header, c.Kind, *variant.Refusal), c.Place);
        // A refusal returns no partial result: the fertility array is empty even when mortality is
        // the kind refused.
        EXPECT_TRUE(variant.Arrays.FertilityRates.empty());
        EXPECT_TRUE(variant.Arrays.MortalityRates.empty());
    }
    EXPECT_EQ(MakeVariant(sc, Shift(-1)).Refusal->Message.Text, "Total fertility should not be < than 0!");
    VariantOptions far;
    far.MortalityShift = 40;
    EXPECT_EQ(MakeVariant(sc, far).Refusal->Message.Text,
              "Life expectancy should not be < (agegroup size / 2) or > than 96.66!");

    // A schedule of zeros cannot be scaled to a TFR above 0, not even close
    // to it …
    Scenario childless = sc;
    // Empties just the first state's second period. Scaling multiplies the rates, and zeros stay
    // zeros under any factor, so a target of 0.2 or 0.01 is out of reach there.
    for (int a = 0; a < d.A; ++a)
        childless.FertilityRates[FertilityPosition(d, 0, 1, a)] = 0;
    const ScenarioVariant none = MakeVariant(childless, Shift(0.2));
    ASSERT_FALSE(none.Ok());
    EXPECT_EQ(none.Refusal->Schedule, (ScheduleIndex{0, -1, 0, 1}));
    EXPECT_EQ(
        none.Refusal->Message.Text,
        "The fertility schedule of this state and period is 0 at every age, so no shift can be applied!");
    EXPECT_EQ(RefusalPlace(childless.Header, ParameterKind::Fertility, *none.Refusal),
              "Capital, 1995 - 2000");
    EXPECT_FALSE(MakeVariant(childless, Shift(0.01)).Ok());
    // … but it is left as it is where its target is 0.
    const ScenarioVariant phased = MakeVariant(childless, Shift(0.2, {0, 0}));
    ASSERT_TRUE(phased.Ok());
    // The two phase-in zeros cover the first two periods, so the empty schedule's target is 0 and
    // is met exactly; the shift of 0.2 starts in the third period, which has rates to scale.
    EXPECT_EQ(StateTFR(d, phased.Arrays.FertilityRates, 0, 1), 0);
    EXPECT_TRUE(MakeVariant(childless, Shift(0.0)).Ok());
}

TEST(ScenarioVariant, NegativeRatesAreRefusedAndCertainDeathIsCapped) {
    const test::SeparatorGuard dot('.', ',');
    Scenario sc = test::EmptyScenario(5, 6, 1, 1);
    const Dimensions d = sc.Dims();
    for (int x = 0; x < 2; ++x)
        for (int a = 0; a < d.A; ++a)
            sc.MortalityRates[MortalityPosition(d, 0, 0, x, a)] = 0.002 * (a + 1);
    sc.MortalityRates[MortalityPosition(d, 0, 0, 1, 5)] = 0.6;  // above 2/n: certain death
    VariantOptions o;
    o.MortalityShift = 1;
    const ScenarioVariant capped = MakeVariant(sc, o);
    ASSERT_TRUE(capped.Ok());
    // With n = 5 the limit is 2/5 = 0.4, so the 0.6 is brought below it instead of causing a
    // refusal.
    EXPECT_LT(capped.Arrays.MortalityRates[MortalityPosition(d, 0, 0, 1, 5)], 0.4);

    // The 0.6 stays in the same schedule, yet the refusal names this rate, with its age group and
    // value added to the place.
    sc.MortalityRates[MortalityPosition(d, 0, 0, 1, 2)] = -0.001;
    const ScenarioVariant negative = MakeVariant(sc, o);
    ASSERT_FALSE(negative.Ok());
    EXPECT_EQ(negative.Refusal->Message.Text, "In this case value should not be smaller than 0!");
    EXPECT_EQ(RefusalPlace(sc.Header, ParameterKind::Mortality, *negative.Refusal),
              "State1, females, 1990 - 1995, age group 10-14: -0.001");
}

TEST(ScenarioVariant, MigrationFactorsBelowZeroAndNumbersThatAreNoneAreRefused) {
    const Scenario sc = test::EmptyScenario(5, 4, 1, 1);
    VariantOptions o;
    o.MigrationFactor = -1;
    EXPECT_EQ(MakeVariant(sc, o).Refusal->Message.Text, "The migration factor should not be smaller than 0!");
    // Comparisons with NaN are false, so a check for "smaller than 0" alone would let it pass.
    o.MigrationFactor = std::nan("");
    EXPECT_FALSE(MakeVariant(sc, o).Ok());
    // The shift itself is finite here; the infinity sits in the phase-in list, whose entries have
    // to be checked as well.
    EXPECT_FALSE(MakeVariant(sc, Shift(0.5, {HUGE_VAL})).Ok());
}

// The sign of the shift picks "high" or "low", and a shift of 0 gets neither word. For mortality
// the words turn round: a gain in life expectancy is low mortality. Parts appear in the order
// constant fertility, fertility, mortality, migration, and options that set nothing give an empty
// note.
TEST(ScenarioVariant, TheNoteSaysWhatWasDone) {
    const test::SeparatorGuard comma(',', '.');
    VariantOptions all = Shift(0.5, {0.25, 0.4});
    all.ConstantFertility = true;
    all.MortalityShift = -2;
    all.MigrationFactor = 0;
    VariantOptions times;
    times.MigrationFactor = 1.5;
    VariantOptions up;
    up.MortalityShift = 2;
    const struct {
        VariantOptions Options;
        const char* Note;
    } cases[] = {
        {Shift(0.5), "high fertility (+0,5)"},
        {Shift(-0.5, {-0.25, -0.4}), "low fertility (-0,25, -0,4, then -0,5)"},
        {Shift(0), "fertility (+0)"},
        {up, "low mortality (life expectancy +2)"},
        {times, "migration x1,5"},
        {all,
         "constant fertility, high fertility (+0,25, +0,4, then +0,5), high mortality (life expectancy -2), "
         "zero migration"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VariantNote(c.Options), c.Note);

    EXPECT_EQ(SmallHeaderWithNote("Medium", "high fertility (+0,5)"), "Medium - high fertility (+0,5)");
    EXPECT_EQ(SmallHeaderWithNote("", "zero migration"), "zero migration");
    EXPECT_EQ(SmallHeaderWithNote("Medium", ""), "Medium");
    // The semicolon is dropped without a replacement, while CR LF and LF each become one blank.
    EXPECT_EQ(SmallHeaderWithNote("Medium", "a;b\r\nc\nd"), "Medium - ab c d");
    // A phase-in of 30,000 entries makes a note of 120 KB: the header is cut
    // to 255 characters, as the file reader cuts headers, never inside one.
    VariantOptions options;
    options.FertilityShift = 0.25;
    options.PhaseIn.assign(30000, 0.5);
    const std::string note = VariantNote(options);
    // Makes sure the note is far longer than the limit; otherwise the checks below would not
    // exercise the cut.
    ASSERT_GT(note.size(), 100000u);
    const std::string header = SmallHeaderWithNote("Ä", note);
    // The limit counts characters, not bytes: 254 one-byte characters and the two bytes of "Ä"
    // make 256. A cut by bytes would end at 255.
    EXPECT_EQ(header.size(), 255u + 1);  // "Ä" takes two bytes
    EXPECT_TRUE(header.starts_with("Ä - "));
}

}  // namespace
}  // namespace roz
