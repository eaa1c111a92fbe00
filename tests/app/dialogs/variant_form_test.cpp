// The variant dialog's plain class: its choices and boxes, the phase-in
// list, the note that follows the choices until it is typed, "&Ok" with its
// beep and the engine's refusals, and the edit it makes.
#include "variant_form.h"

#include <gtest/gtest.h>

#include "scenario_file.h"
#include "scenario_projection.h"
#include "separator_guard.h"

namespace roz {
namespace {

class VariantFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // If the file cannot be read, this fatal failure keeps the test's body from running on an
        // empty scenario.
        ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", sc_).Ok);
        // A short, known header keeps the expected texts below independent of the example file.
        sc_.Header.SmallHeader = "Medium";
    }
    test::SeparatorGuard guard_{'.', ','};
    Scenario sc_;
};

TEST_F(VariantFormTest, OpensWithNothingChosenAndTheUNHighVariantInTheBoxes) {
    VariantForm form(sc_);
    EXPECT_FALSE(form.OkEnabled());
    for (VariantBox box : {VariantBox::Shift, VariantBox::PhaseIn, VariantBox::Years, VariantBox::Factor})
        EXPECT_FALSE(form.BoxEnabled(box));
    // The boxes hold their numbers even while they are off, so ticking a choice gives a usable
    // variant at once.
    EXPECT_EQ(form.Text(VariantBox::Shift), "0.5");
    EXPECT_EQ(form.Text(VariantBox::PhaseIn), "0.25, 0.4");
    EXPECT_EQ(form.Text(VariantBox::Years), "2");
    EXPECT_EQ(form.Text(VariantBox::Factor), "0");
    EXPECT_EQ(form.Note(), "");
    EXPECT_EQ(form.SmallHeader(), "Medium");
    EXPECT_TRUE(form.CompareWithBefore());
    // "&Ok" with nothing chosen does nothing.
    const VariantOutcome none = form.PressOk();
    // The outcome is empty in every way: no variant, no beep and no message.
    EXPECT_FALSE(none.Accepted || none.Beep || none.Message);
    EXPECT_FALSE(form.TakeEdit());

    // With "," decimals the list separates its numbers by ";".
    const test::SeparatorGuard comma(',', '.');
    // A second form is made under the new guard, so that its boxes are filled with the ","
    // separator in force.
    VariantForm local(sc_);
    EXPECT_EQ(local.Text(VariantBox::Shift), "0,5");
    EXPECT_EQ(local.Text(VariantBox::PhaseIn), "0,25; 0,4");
}

TEST_F(VariantFormTest, PhaseInLists) {
    const struct {
        const char* text;
        // No value means that the text cannot be read. An empty list is a valid answer: the shift
        // then counts from the start.
        std::optional<std::vector<double>> values;
    } cases[] = {
        {"", std::vector<double>{}},
        {"  ", std::vector<double>{}},
        {"0.25, 0.4", std::vector<double>{0.25, 0.4}},
        {"0.25;0.4;-1", std::vector<double>{0.25, 0.4, -1}},
        {" .5 ", std::vector<double>{0.5}},
        {"0.25,,0.4", std::nullopt},
        {"0.25,", std::nullopt},
        {"a", std::nullopt},
        {"1e3", std::nullopt},
        {"0,25; 0,4", std::nullopt},
    };
    // With "." as the decimal sign both "," and ";" separate numbers. An empty place between or
    // after separators is refused, and so is an exponent such as "1e3".
    for (const auto& c : cases)
        EXPECT_EQ(ReadPhaseIn(c.text), c.values) << c.text;
    const test::SeparatorGuard comma(',', '.');
    // The same text is refused above. Here "," belongs to the numbers and only ";" parts them.
    EXPECT_EQ(ReadPhaseIn("0,25; 0,4"), (std::vector<double>{0.25, 0.4}));
    EXPECT_EQ(ReadPhaseIn("0,25, 0,4"), std::nullopt);  // "," is the decimal separator
}

TEST_F(VariantFormTest, TheNoteFollowsTheChoicesUntilItIsTyped) {
    VariantForm form(sc_);
    form.Choose(VariantChoice::FertilityShift, true);
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_TRUE(form.BoxEnabled(VariantBox::Shift));
    EXPECT_TRUE(form.BoxEnabled(VariantBox::PhaseIn));
    EXPECT_FALSE(form.BoxEnabled(VariantBox::Years));
    EXPECT_EQ(form.Note(), "high fertility (+0.25, +0.4, then +0.5)");
    EXPECT_EQ(form.SmallHeader(), "Medium - high fertility (+0.25, +0.4, then +0.5)");
    form.SetText(VariantBox::Shift, "-0.5");
    form.SetText(VariantBox::PhaseIn, "-0.25, -0.4");
    // The sign of the numbers chooses the word: +0.5 made it "high", -0.5 makes it "low".
    EXPECT_EQ(form.Note(), "low fertility (-0.25, -0.4, then -0.5)");
    form.Choose(VariantChoice::MigrationFactor, true);
    // A factor of 0 has words of its own, "zero migration". Another factor is written as a number,
    // as "x0.5" below.
    EXPECT_EQ(form.Note(), "low fertility (-0.25, -0.4, then -0.5), zero migration");
    // A box that holds no number: the note says what it said.
    form.SetText(VariantBox::Factor, "none");
    EXPECT_EQ(form.Note(), "low fertility (-0.25, -0.4, then -0.5), zero migration");
    // A chosen box that cannot be read leaves no options at all, though the note still shows its
    // last good text.
    EXPECT_FALSE(form.Options());
    form.SetText(VariantBox::Factor, "0.5");
    EXPECT_EQ(form.Note(), "low fertility (-0.25, -0.4, then -0.5), migration x0.5");

    const std::optional<VariantOptions> o = form.Options();
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->ConstantFertility);
    EXPECT_EQ(o->FertilityShift, -0.5);
    EXPECT_EQ(o->PhaseIn, (std::vector<double>{-0.25, -0.4}));
    // A part that was not chosen has no value, which is different from a shift of 0.
    EXPECT_FALSE(o->MortalityShift);
    EXPECT_EQ(o->MigrationFactor, 0.5);

    // Typed: the user's, whatever is chosen next; a ";" does not reach the header.
    form.TypeNote("Low; half the migration");
    form.Choose(VariantChoice::ConstantFertility, true);
    EXPECT_TRUE(form.NoteTyped());
    EXPECT_EQ(form.Note(), "Low; half the migration");
    // The note keeps its ";" as typed, and it is dropped only on the way into the header.
    EXPECT_EQ(form.SmallHeader(), "Medium - Low half the migration");
    // Empty: the header stays.
    form.TypeNote("");
    // An empty note adds nothing, not even the " - " before it.
    EXPECT_EQ(form.SmallHeader(), "Medium");
}

TEST_F(VariantFormTest, OkBeepsAtTheFirstChosenBoxWithoutANumber) {
    VariantForm form(sc_);
    form.SetText(VariantBox::Shift, "x");  // not chosen: not read
    form.Choose(VariantChoice::MortalityShift, true);
    form.Choose(VariantChoice::MigrationFactor, true);
    form.SetText(VariantBox::Years, "2 years");
    form.SetText(VariantBox::Factor, "");
    VariantOutcome outcome = form.PressOk();
    EXPECT_TRUE(outcome.Beep);
    EXPECT_FALSE(outcome.Accepted);
    // Both chosen boxes are wrong, and the years come before the factor. Once they are mended the
    // factor is next.
    EXPECT_EQ(outcome.SelectBox, VariantBox::Years);
    form.SetText(VariantBox::Years, "2");
    outcome = form.PressOk();
    EXPECT_TRUE(outcome.Beep);
    EXPECT_EQ(outcome.SelectBox, VariantBox::Factor);
    form.Choose(VariantChoice::FertilityShift, true);
    form.SetText(VariantBox::Shift, "0.5");
    form.SetText(VariantBox::PhaseIn, "0.25;;");
    // The factor is still empty, but the fertility boxes are read before it. The shift is a
    // number, so the phase-in list with its empty places is the first to fail.
    EXPECT_EQ(form.PressOk().SelectBox, VariantBox::PhaseIn);
    EXPECT_FALSE(form.TakeEdit());
}

TEST_F(VariantFormTest, OkMakesTheVariantAsOneEdit) {
    VariantForm form(sc_);
    form.Choose(VariantChoice::ConstantFertility, true);
    form.Choose(VariantChoice::FertilityShift, true);
    form.Choose(VariantChoice::MortalityShift, true);
    form.Choose(VariantChoice::MigrationFactor, true);
    // The other boxes are left as they opened, so the options below must repeat those defaults:
    // 0.5, then 0.25 and 0.4, and 2 years.
    form.SetText(VariantBox::Factor, "1.5");
    const VariantOutcome outcome = form.PressOk();
    ASSERT_TRUE(outcome.Accepted);
    EXPECT_FALSE(outcome.Message);
    // The edit's ownership passes to the caller, so a second call has nothing to give.
    std::unique_ptr<VariantEdit> edit = form.TakeEdit();
    ASSERT_TRUE(edit);
    EXPECT_FALSE(form.TakeEdit());  // taken

    VariantOptions o;
    o.ConstantFertility = true;
    o.FertilityShift = 0.5;
    o.PhaseIn = {0.25, 0.4};
    o.MortalityShift = 2;
    o.MigrationFactor = 1.5;
    // The expected arrays come straight from MakeVariant, so the form is tested for passing on the
    // right options, not for the arithmetic.
    const ScenarioVariant expected = MakeVariant(sc_, o);
    ASSERT_TRUE(expected.Ok());
    EXPECT_EQ(edit->Content().FertilityRates, expected.Arrays.FertilityRates);
    EXPECT_EQ(edit->Content().MortalityRates, expected.Arrays.MortalityRates);
    EXPECT_EQ(edit->Content().MigrationValues, expected.Arrays.MigrationValues);
    EXPECT_EQ(edit->Content().SmallHeader, "Medium - " + VariantNote(o));
    // The scenario itself was only read.
    Scenario again;
    // The file is read again to compare with, as sc_ itself could be the one that changed.
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", again).Ok);
    EXPECT_EQ(sc_.FertilityRates, again.FertilityRates);
}

TEST_F(VariantFormTest, RefusalsNameTheScheduleAndMakeNoEdit) {
    // Each case goes beyond what one part allows. Fertility and mortality are refused for a
    // particular schedule, which the message names. A negative migration factor is wrong for the
    // whole scenario, so it has no place.
    const struct {
        VariantChoice choice;
        VariantBox box;
        const char* text;
        const char* title;
        const char* place;  // the second line's beginning, or "" for none
    } cases[] = {
        {VariantChoice::FertilityShift, VariantBox::Shift, "-10", "Fertility", "Capital, 1990 - 1995"},
        {VariantChoice::MortalityShift, VariantBox::Years, "100", "Mortality", "Capital, males, 1990 - 1995"},
        {VariantChoice::MigrationFactor, VariantBox::Factor, "-1", "Migration", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        VariantForm form(sc_);
        form.Choose(c.choice, true);
        form.SetText(c.box, c.text);
        // Without a phase-in list the shift applies from the first period, which is why 1990 -
        // 1995 is the one named.
        if (c.choice == VariantChoice::FertilityShift)
            form.SetText(VariantBox::PhaseIn, "");
        const VariantOutcome outcome = form.PressOk();
        EXPECT_FALSE(outcome.Accepted);
        EXPECT_FALSE(outcome.Beep);
        ASSERT_TRUE(outcome.Message);
        EXPECT_EQ(outcome.Message->Title, c.title);
        // "\r" divides the reason from the place. A message without a place has only one line.
        const std::size_t line = outcome.Message->Text.find('\r');
        if (*c.place) {
            // Fatal, because npos + 1 wraps round to 0 and the comparison below would then take
            // the whole text for the place.
            ASSERT_NE(line, std::string::npos) << outcome.Message->Text;
            EXPECT_EQ(outcome.Message->Text.substr(line + 1), c.place);
        } else {
            EXPECT_EQ(line, std::string::npos) << outcome.Message->Text;
        }
        EXPECT_FALSE(form.TakeEdit());
    }
}

}  // namespace
}  // namespace roz
