// The uncertainty dialog's boxes and their checks, without widgets.

#include "uncertainty_form.h"

#include <gtest/gtest.h>

#include "separator_guard.h"

namespace roz {
namespace {

TEST(UncertaintyForm, BoxesShowTheSettingsInTheLocalesNumbers) {
    // "," is the decimal separator here. The space is the group separator, yet 25000 and the seed
    // are shown without one.
    test::SeparatorGuard guard(',', ' ');
    SimulationSettings settings;
    // In order: fertility, life expectancy, migration and the correlation between states, as the
    // four boxes below show.
    settings.Widths = {0.25, 2, 0.5, 1};
    settings.Runs = 25000;
    // The largest value of an unsigned 64-bit number. A double cannot hold it exactly, so the seed
    // must be written and read as an integer.
    settings.Seed = 18446744073709551615ULL;
    const UncertaintyForm form(settings);
    EXPECT_EQ(form.Text(UncertaintyBox::TfrWidth), "0,25");
    EXPECT_EQ(form.Text(UncertaintyBox::E0Width), "2");
    EXPECT_EQ(form.Text(UncertaintyBox::MigrationWidth), "0,5");
    EXPECT_EQ(form.Text(UncertaintyBox::StateCorrelation), "1");
    EXPECT_EQ(form.Text(UncertaintyBox::Runs), "25000");
    EXPECT_EQ(form.Text(UncertaintyBox::Seed), "18446744073709551615");
    // Unchanged, they check to the same settings.
    const UncertaintyCheck check = form.Check();
    ASSERT_TRUE(check.Settings) << check.Message;
    EXPECT_EQ(check.Settings->Widths.Tfr, 0.25);
    EXPECT_EQ(check.Settings->Runs, 25000);
    EXPECT_EQ(check.Settings->Seed, 18446744073709551615ULL);
}

TEST(UncertaintyForm, EachBoxRefusesWhatIsNoValueOfIt) {
    test::SeparatorGuard guard(',', ' ');
    struct Case {
        UncertaintyBox box;
        const char* text;
        bool accepted;
    };
    // The limits are tried on both sides: a correlation of 1 passes and 1,01 does not, 1000000
    // runs pass and 1000001 do not. The refused large seed is one above the largest 64-bit value,
    // and "1e999" is more than a double can hold.
    const Case cases[] = {
        {UncertaintyBox::TfrWidth, "0,3", true},
        {UncertaintyBox::TfrWidth, "0.3", true},  // "." as well as the locale's separator
        {UncertaintyBox::TfrWidth, " 0 ", true},
        {UncertaintyBox::TfrWidth, "-0,1", false},
        {UncertaintyBox::TfrWidth, "", false},
        {UncertaintyBox::TfrWidth, "half", false},
        {UncertaintyBox::TfrWidth, "1e999", false},
        {UncertaintyBox::E0Width, "3", true},
        {UncertaintyBox::E0Width, "-2", false},
        {UncertaintyBox::MigrationWidth, "0", true},
        {UncertaintyBox::MigrationWidth, "50 %", false},
        {UncertaintyBox::StateCorrelation, "0", true},
        {UncertaintyBox::StateCorrelation, "1", true},
        {UncertaintyBox::StateCorrelation, "1,01", false},
        {UncertaintyBox::StateCorrelation, "-0,5", false},
        {UncertaintyBox::Runs, "1", true},
        {UncertaintyBox::Runs, "1000000", true},
        {UncertaintyBox::Runs, "1000001", false},
        {UncertaintyBox::Runs, "0", false},
        {UncertaintyBox::Runs, "2,5", false},
        {UncertaintyBox::Runs, "1 000", false},
        {UncertaintyBox::Runs, "-5", false},
        {UncertaintyBox::Seed, "0", true},
        {UncertaintyBox::Seed, "18446744073709551616", false},
        {UncertaintyBox::Seed, "-1", false},
        {UncertaintyBox::Seed, "7.5", false},
    };
    for (const Case& c : cases) {
        // A new form for each case, so the other boxes hold their defaults and only the box under
        // test can fail.
        UncertaintyForm form{SimulationSettings{}};
        form.SetText(c.box, c.text);
        const UncertaintyCheck check = form.Check();
        EXPECT_EQ(bool(check.Settings), c.accepted) << int(c.box) << " '" << c.text << "'";
        if (!c.accepted) {
            // The refusal has to point at the box that caused it, which is where the dialog puts
            // the focus.
            EXPECT_EQ(check.FocusBox, c.box) << c.text;
            EXPECT_FALSE(check.Message.empty());
        }
    }
}

TEST(UncertaintyForm, TheFirstFailingBoxAnswersWithItsMessage) {
    UncertaintyForm form{SimulationSettings{}};
    // The seed is spoiled first but the correlation is reported first: the order of the boxes
    // counts, not the order of typing.
    form.SetText(UncertaintyBox::Seed, "x");
    form.SetText(UncertaintyBox::StateCorrelation, "2");
    UncertaintyCheck check = form.Check();
    EXPECT_EQ(check.FocusBox, UncertaintyBox::StateCorrelation);
    EXPECT_EQ(check.Message, "The correlation between states must be a number from 0 to 1.");
    form.SetText(UncertaintyBox::StateCorrelation, "0.5");
    check = form.Check();
    // With the correlation mended, the next check gets as far as the seed.
    EXPECT_EQ(check.FocusBox, UncertaintyBox::Seed);
    form.SetText(UncertaintyBox::Seed, "3");
    form.SetText(UncertaintyBox::Runs, "500");
    check = form.Check();
    ASSERT_TRUE(check.Settings);
    EXPECT_EQ(check.Settings->Widths.StateCorrelation, 0.5);
    EXPECT_EQ(check.Settings->Runs, 500);
    EXPECT_EQ(check.Settings->Seed, 3u);
    // No box sets the first run, so it keeps its default of 1.
    EXPECT_EQ(check.Settings->FirstRun, 1);
}

}  // namespace
}  // namespace roz
