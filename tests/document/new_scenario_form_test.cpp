/*
 * Drives the dialog for a new or copied scenario without a window: a form object takes text,
 * selections and colour moves, and the tests read back what a user would see. SetText refreshes
 * the OK state, the state list and the age labels; PressOk then either fills the caller's scenario
 * or returns an outcome with a message, a beep count and often a box to focus. The form is built
 * from a current scenario and a flag for copy mode. With the flag off it opens on design values,
 * with it on it opens on the scenario's own.
 */
#include "new_scenario_form.h"

#include <gtest/gtest.h>

#include "list_items.h"
#include "number_symbols.h"
#include "palette.h"
#include "scenario_builder.h"
#include "whole_population_name.h"

namespace roz {
namespace {

using Box = NewScenarioBox;
constexpr int32_t kWhite = 0xFFFFFF;

// none_ stands for no open scenario, current_ for an open one with two states, North and South,
// four age groups of five years and the years 1990 to 2000. Tests copy current_ into the result
// before a press that must fail, so that a stray write would show.
class NewScenarioFormTest : public ::testing::Test {
  protected:
    // The separator is set through a free function and outlives a form, so each test puts it back
    // to the point first.
    void SetUp() override { SetDecimalSeparator('.'); }
    Scenario none_;
    Scenario current_ = test::PositionCodedScenario();
};

TEST_F(NewScenarioFormTest, DesignValuesEnableOk) {
    NewScenarioForm form(none_, false);
    EXPECT_EQ(form.Text(Box::Header1Text), "Population Projection of");
    EXPECT_EQ(form.Text(Box::Header2Text), "Variant No X");
    EXPECT_EQ(form.Text(Box::AxisText),
              "0-4;5-9;10-14;15-19;20-24;25-29;30-34;35-39;40-44;45-49;50-54;55-59;60-64;65-69;70-74;75+");
    EXPECT_EQ(form.Text(Box::StartText), "1990");
    EXPECT_EQ(form.Text(Box::EndText), "2025");
    EXPECT_EQ(form.Text(Box::AgeSizeText), "5");
    EXPECT_EQ(form.Text(Box::AgeNumberText), "16");
    EXPECT_EQ(form.Text(Box::StatesNumberText), "4");
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_EQ(form.DialogStateNames(),
              (std::vector<std::string>{"State 1", "State 2", "State 3", "State 4"}));
    ASSERT_EQ(form.Items().size(), 4u);
    for (const auto& item : form.Items())
        EXPECT_EQ(item.Color, kWhite);
    EXPECT_EQ(form.Items()[2].Name, "State 3");
    // An index of -1 means that no state is selected; the name box and the colour scroller are
    // disabled with it.
    EXPECT_EQ(form.EditedStateIndex(), -1);
    EXPECT_FALSE(form.StatesTextEnabled());
    EXPECT_FALSE(form.ColorScrollerEnabled());

    // The product 4 × 4 × 35 / 5 × 16 × 2 = 3584 is the size of the transitions.
    Scenario result;
    const NewScenarioOutcome outcome = form.PressOk(result);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_TRUE(outcome.Message.empty());
    EXPECT_EQ(outcome.Beeps, 0);
    EXPECT_EQ(result.TransitionRates.size(), 3584u);
}

struct OkCase {
    Box box;
    const char* text;
    bool enabled;
};

// The span of years must be positive and divide by the size without remainder. Ending in 2030
// gives 40 years, 8 periods of 5, and passes; starting in 1991 leaves 34 years and fails. A size
// of -5 divides 35 evenly, so only PressOk stops it.
TEST_F(NewScenarioFormTest, OkFollowsTheYearsAndTheSize) {
    const OkCase cases[] = {
        {Box::EndText, "2024", false},  // 34 years are no whole number of 5-year periods
        {Box::EndText, "1985", false},  // ends before it starts
        {Box::EndText, "1990", false},  // no period at all
        {Box::EndText, "2030", true},
        {Box::AgeSizeText, "0", false},
        {Box::AgeSizeText, "0.5", false},  // whole part 0
        {Box::AgeSizeText, "7", true},     // 35 = 5 × 7
        {Box::AgeSizeText, "-5", true},    // the rule alone lets it pass; "&Ok" refuses it
        {Box::StartText, "1991", false},
        {Box::StartText, "", false},
        {Box::StartText, "abc", false},
        {Box::EndText, "20x5", false},
        {Box::AgeSizeText, "", false},
        {Box::AgeNumberText, "", false},
        {Box::AgeNumberText, "sixteen", false},
        {Box::AgeNumberText, "3", true},  // the count is checked by "&Ok"
        {Box::StatesNumberText, "", false},
        {Box::StatesNumberText, "x", false},
        {Box::StatesNumberText, "2", true},
    };
    for (const OkCase& c : cases) {
        NewScenarioForm form(none_, false);
        form.SetText(c.box, c.text);
        EXPECT_EQ(form.OkEnabled(), c.enabled) << int(c.box) << " '" << c.text << "'";
    }
}

// Typing 2025 passes through 20 on the way. The span is then -1970 years, which 5 divides evenly,
// so it is the order of the years that disables the button.
TEST_F(NewScenarioFormTest, RepairedBoxEnablesOkAgain) {
    NewScenarioForm form(none_, false);
    form.SetText(Box::EndText, "20");
    EXPECT_FALSE(form.OkEnabled());
    form.SetText(Box::EndText, "2025");
    EXPECT_TRUE(form.OkEnabled());
}

TEST_F(NewScenarioFormTest, DecimalSeparatorOfTheSystemIsAccepted) {
    SetDecimalSeparator(',');
    NewScenarioForm form(none_, false);
    form.SetText(Box::AgeSizeText, "5,0");
    EXPECT_TRUE(form.OkEnabled());
    form.SetText(Box::AgeSizeText, "5.0");
    EXPECT_TRUE(form.OkEnabled());
    // Tests outside this fixture do not run its SetUp, so the point is put back here. The checks
    // above are EXPECT, which carry on after a failure, so this line is reached.
    SetDecimalSeparator('.');
}

// The outcome of "&Ok" for boxes changed from the design values.
NewScenarioOutcome PressWith(const Scenario& current,
                             std::initializer_list<std::pair<Box, const char*>> edits, Scenario& result) {
    NewScenarioForm form(current, false);
    // The order of the pairs matters: one SetText can rebuild what an earlier one set, as a new
    // state count does with the state names.
    for (const auto& [box, text] : edits)
        form.SetText(box, text);
    return form.PressOk(result);
}

// Three leaves the button enabled, so the lower bound of four age groups shows only when OK is
// pressed.
TEST_F(NewScenarioFormTest, ThreeAgeGroupsAreTooFew) {
    Scenario result = current_;
    const auto outcome = PressWith(none_, {{Box::AgeNumberText, "3"}}, result);
    EXPECT_FALSE(outcome.Accepted);
    EXPECT_EQ(outcome.Message, "The number of agegroups should exceed 3!");
    EXPECT_EQ(outcome.Beeps, 1);
    ASSERT_TRUE(outcome.HasFocusBox);
    EXPECT_EQ(outcome.FocusBox, Box::AgeNumberText);
    EXPECT_EQ(result.Header.FileName, current_.Header.FileName);  // untouched
}

// The edits run in order on the design values. Two zero parameters give two beeps, and select
// tells whether the text of the focused box is marked as well.
struct RefusalCase {
    std::vector<std::pair<Box, const char*>> edits;
    const char* message;
    int beeps;
    Box focus;
    bool select;
};

// The last two rows pass the rule for the button: 40000 to 40005 is one period of 5 years, and
// -30000 to 10000 is one period of 40000. It is the size of the numbers that gets them refused.
// Where a count is empty or unreadable, the second edit repeats a design year, because an edit of
// a year can enable the button again and so let a user press OK.
TEST_F(NewScenarioFormTest, InvalidParametersAreNamed) {
    const RefusalCase cases[] = {
        {{{Box::AgeNumberText, "0"}},
         "The parameter 'Number of Agegroups' is not valid!",
         1,
         Box::AgeNumberText,
         false},
        {{{Box::StatesNumberText, "0"}},
         "The parameter 'Number of Multiple States' is not valid!",
         1,
         Box::StatesNumberText,
         false},
        // Both zero: the later check is named and takes the focus.
        {{{Box::StatesNumberText, "0"}, {Box::AgeSizeText, "0"}},
         "The parameter 'Size of Agegroups' is not valid!",
         2,
         Box::AgeSizeText,
         false},
        {{{Box::EndText, "1990"}},
         "The parameter 'Starting Year - Ending Year' is not valid!",
         1,
         Box::EndText,
         false},
        // Refusals beyond the zero checks select the offending text as well.
        {{{Box::StatesNumberText, "-2"}},
         "The parameter 'Number of Multiple States' is not valid!",
         1,
         Box::StatesNumberText,
         true},
        {{{Box::AgeSizeText, "-5"}},
         "The parameter 'Size of Agegroups' is not valid!",
         1,
         Box::AgeSizeText,
         true},
        {{{Box::StatesNumberText, ""}, {Box::StartText, "1990"}},
         "The parameter 'Number of Multiple States' is not valid!",
         1,
         Box::StatesNumberText,
         true},
        {{{Box::AgeNumberText, "x"}, {Box::EndText, "2025"}},
         "The parameter 'Number of Agegroups' is not valid!",
         1,
         Box::AgeNumberText,
         true},
        {{{Box::StartText, "40000"}, {Box::EndText, "40005"}},
         "The parameter 'Starting Year - Ending Year' is not valid!",
         1,
         Box::EndText,
         true},
        {{{Box::AgeSizeText, "40000"}, {Box::StartText, "-30000"}, {Box::EndText, "10000"}},
         "The parameter 'Size of Agegroups' is not valid!",
         1,
         Box::AgeSizeText,
         true},
    };
    for (const RefusalCase& c : cases) {
        NewScenarioForm form(none_, false);
        for (const auto& [box, text] : c.edits)
            form.SetText(box, text);
        // Starting from a filled scenario makes a partial write visible: the file name is checked
        // for the header and the fertility rates for the arrays.
        Scenario result = current_;
        const auto outcome = form.PressOk(result);
        EXPECT_FALSE(outcome.Accepted) << c.message;
        EXPECT_EQ(outcome.Message, c.message);
        EXPECT_EQ(outcome.Beeps, c.beeps) << c.message;
        EXPECT_TRUE(outcome.HasFocusBox);
        EXPECT_EQ(outcome.FocusBox, c.focus) << c.message;
        EXPECT_EQ(outcome.SelectFocusBox, c.select) << c.message;
        EXPECT_EQ(result.Header.FileName, current_.Header.FileName) << c.message;
        EXPECT_EQ(result.FertilityRates, current_.FertilityRates) << c.message;
    }
}

// The button is judged anew at an edit and may miss a bad value in another box. PressOk therefore
// has to check its input again and cannot rely on the button having been enabled.
TEST_F(NewScenarioFormTest, OkMayBeEnabledWhileTheStatesBoxHoldsNoNumber) {
    NewScenarioForm form(none_, false);
    form.SetText(Box::StatesNumberText, "");
    EXPECT_FALSE(form.OkEnabled());
    form.SetText(Box::EndText, "2030");  // only the years and the size decide the button
    EXPECT_TRUE(form.OkEnabled());
    Scenario result;
    EXPECT_FALSE(form.PressOk(result).Accepted);
    // An accepted press names the scenario noname.roz, so an empty name shows that the header was
    // not written.
    EXPECT_TRUE(result.Header.FileName.empty());
}

// Compared character by character: the line breaks are carriage returns, and a change to newlines
// would fail the tests on the limits.
constexpr const char* kTooLarge =
    "The dimensions of your projection are too large,\rso you should decrease the number of states\r"
    "or the number of agegroups or the ending year!";

// The 7 is the number of periods from 1990 to 2025. The transitions grow with the square of the
// number of states, 144 × 224 against 169 × 224, so one more state jumps well past the limit.
TEST_F(NewScenarioFormTest, DimensionLimit) {
    Scenario result;
    // 12 × 12 × 7 × 16 × 2 = 32256 cells of transitions: accepted.
    auto outcome = PressWith(none_, {{Box::StatesNumberText, "12"}}, result);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(result.TransitionRates.size(), 32256u);
    // 13 × 13 × 7 × 16 × 2 = 37856.
    Scenario untouched = current_;
    outcome = PressWith(none_, {{Box::StatesNumberText, "13"}}, untouched);
    EXPECT_FALSE(outcome.Accepted);
    EXPECT_EQ(outcome.Message, kTooLarge);
    // States, age groups and years all enter the product, so no single box gets the focus.
    EXPECT_FALSE(outcome.HasFocusBox);
    EXPECT_EQ(untouched.Header.FileName, current_.Header.FileName);
}

TEST_F(NewScenarioFormTest, OneStateKeepsThePopulationBelowTheLimit) {
    // One state, 4 age groups, 4095 periods of one year: the mortality has
    // 32760 cells, but the population one time point more, 32768, which the
    // file reader would refuse.
    Scenario result;
    // Population is held at both ends of the periods, so 4095 periods have 4096 time points: 4 × 2
    // × 4096 = 32768. One year less gives 4 × 2 × 4095 = 32760 cells, which still fit.
    auto outcome = PressWith(none_,
                             {{Box::StatesNumberText, "1"},
                              {Box::AgeNumberText, "4"},
                              {Box::AgeSizeText, "1"},
                              {Box::StartText, "0"},
                              {Box::EndText, "4095"}},
                             result);
    EXPECT_FALSE(outcome.Accepted);
    EXPECT_EQ(outcome.Message, kTooLarge);
    outcome = PressWith(none_,
                        {{Box::StatesNumberText, "1"},
                         {Box::AgeNumberText, "4"},
                         {Box::AgeSizeText, "1"},
                         {Box::StartText, "0"},
                         {Box::EndText, "4094"}},
                        result);
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(result.Dims().PopulationCells(), 32760u);
    EXPECT_EQ(result.StartingPopulation.size(), 8u);
}

TEST_F(NewScenarioFormTest, TransitionsAtTheLimitAreRefused) {
    // 8 states, 16 age groups, 16 periods of five years: the transitions
    // have 8 · 8 · 16 · 2 · 16 = 32768 cells, which the file reader refuses;
    // one period less (30720) is accepted.
    Scenario result;
    const auto press = [&](const char* end) {
        return PressWith(none_,
                         {{Box::StatesNumberText, "8"},
                          {Box::AgeNumberText, "16"},
                          {Box::AgeSizeText, "5"},
                          {Box::StartText, "1990"},
                          {Box::EndText, end}},
                         result);
    };
    auto outcome = press("2070");
    EXPECT_FALSE(outcome.Accepted);
    EXPECT_EQ(outcome.Message, kTooLarge);
    // From 1990 to 2065 there are 15 periods, and 8 × 8 × 16 × 2 × 15 = 30720.
    outcome = press("2065");
    EXPECT_TRUE(outcome.Accepted);
    EXPECT_EQ(result.TransitionRates.size(), 30720u);
}

TEST_F(NewScenarioFormTest, ChangingTheNumberOfStatesReplacesTypedNames) {
    // Without copy mode the names come from the numbering alone, even though a scenario is open. A
    // new count rebuilds the list, drops the typed name and clears the selection, so the name box
    // is empty too.
    NewScenarioForm fresh(current_, false);
    fresh.SelectState(0);
    fresh.TypeStateName("Helsinki");
    EXPECT_EQ(fresh.Items()[0].Name, "Helsinki");
    fresh.SetText(Box::StatesNumberText, "3");
    EXPECT_EQ(fresh.DialogStateNames(), (std::vector<std::string>{"State 1", "State 2", "State 3"}));
    EXPECT_EQ(fresh.Items()[0].Name, "State 1");
    EXPECT_EQ(fresh.StatesText(), "");
    EXPECT_EQ(fresh.SelectedIndex(), -1);

    // In copy mode a new count goes back to the names of the current scenario, not to the typed
    // ones: Lapland becomes South again, and the third state gets a numbered name.
    NewScenarioForm copy(current_, true);
    EXPECT_EQ(copy.Items()[1].Name, "South");
    copy.SelectState(1);
    copy.TypeStateName("Lapland");
    copy.SetText(Box::StatesNumberText, "3");
    EXPECT_EQ(copy.DialogStateNames(), (std::vector<std::string>{"North", "South", "State 3"}));
}

// The data files name the whole population "all": no state may be named
// so, in any case and with blanks around; "Allerød" or "all of it" may.
TEST_F(NewScenarioFormTest, AStateCannotBeNamedAsTheWholePopulation) {
    for (const char* name : {"all", "ALL", " All ", "Allerød", "all of it"}) {
        SCOPED_TRACE(name);
        NewScenarioForm form(current_, true);
        form.SelectState(1);
        form.TypeStateName(name);
        Scenario result;
        const NewScenarioOutcome outcome = form.PressOk(result);
        // The expected answer comes from the shared rule and its message, so this checks that the
        // form agrees with them and has no wording of its own.
        const bool refused = NamesWholePopulation(name);
        EXPECT_EQ(outcome.Accepted, !refused);
        EXPECT_EQ(outcome.Message, refused ? WholePopulationNameMessage() : "");
    }
}

TEST_F(NewScenarioFormTest, ColoursFollowTheCurrentStateCount) {
    // Copy mode: the current two states keep their colours, a third is white.
    NewScenarioForm copy(current_, true);
    copy.SetText(Box::StatesNumberText, "3");
    EXPECT_EQ(copy.DialogColors(), (std::vector<int32_t>{MakeRgb(255, 0, 0), MakeRgb(0, 0, 255), kWhite}));
    // Going down and up again: an entry that is new but lies below the
    // current scenario's count starts black.
    copy.SetText(Box::StatesNumberText, "1");
    // The step down to 1 cut the list to entry 0, so the blue is gone. Back at 3, entry 1 lies
    // below the current count of 2 and becomes 0, which is black, while entry 2 becomes white.
    copy.SetText(Box::StatesNumberText, "3");
    EXPECT_EQ(copy.DialogColors(), (std::vector<int32_t>{MakeRgb(255, 0, 0), 0, kWhite}));
    // Without any current scenario every state is white.
    NewScenarioForm fresh(none_, false);
    fresh.SetText(Box::StatesNumberText, "6");
    EXPECT_EQ(fresh.DialogColors(), std::vector<int32_t>(6, kWhite));
}

TEST_F(NewScenarioFormTest, NegativeOrHugeStateNumbersListNothingOrALimitedList) {
    NewScenarioForm form(none_, false);
    form.SetText(Box::StatesNumberText, "-3");
    EXPECT_TRUE(form.Items().empty());
    // The list is capped at 32767 entries, the largest signed 16-bit number, so a slip at the
    // keyboard does not ask for billions of items. The cap does not make the number valid: PressOk
    // still refuses it.
    form.SetText(Box::StatesNumberText, "99999999999");
    EXPECT_EQ(form.Items().size(), 32767u);
    Scenario result;
    EXPECT_FALSE(form.PressOk(result).Accepted);
}

TEST_F(NewScenarioFormTest, EmptiedNameShowsQuestionMark) {
    NewScenarioForm form(none_, false);
    form.SelectState(1);
    EXPECT_EQ(form.StatesText(), "State 2");
    EXPECT_TRUE(form.StatesTextEnabled());
    form.TypeStateName("");
    EXPECT_EQ(form.Items()[1].Name, "?");
    form.TypeStateName("Mid;land");  // a ";" would split the name list
    EXPECT_EQ(form.Items()[1].Name, "Midland");
    // Without a selection typing changes no item.
    form.SelectState(-1);
    // The index of -1 cleared the selection, so the typed text has no state to go to and the
    // earlier name must survive.
    form.TypeStateName("Nowhere");
    EXPECT_EQ(form.Items()[1].Name, "Midland");
}

TEST_F(NewScenarioFormTest, SelectingAStateShowsItsColourAndPosition) {
    NewScenarioForm form(current_, true);
    EXPECT_EQ(form.Items()[0].Color, MakeRgb(255, 0, 0));
    form.SelectState(0);
    EXPECT_TRUE(form.ColorScrollerEnabled());
    EXPECT_EQ(form.EditColor(), MakeRgb(255, 0, 0));
    // Positions count from 1 and palette entries from 0: red at full is entry 7, hence position 8.
    EXPECT_EQ(form.ColorPosition(), 8);
    EXPECT_EQ(form.EditNumber(), 8);
    EXPECT_EQ(form.EditedStateIndex(), 0);
    form.SelectState(-1);
    EXPECT_FALSE(form.ColorScrollerEnabled());
}

// A scrolled colour is held as the edit colour and reaches the list only when the selection moves
// or OK is pressed. So the red goes to state 0 at the next SelectState, and the green of state 2
// is written by PressOk itself.
TEST_F(NewScenarioFormTest, ChosenColourStaysWithItsState) {
    NewScenarioForm form(none_, false);
    form.SelectState(0);
    form.ScrollColor(8);  // red
    EXPECT_EQ(form.EditColor(), MakeRgb(255, 0, 0));
    EXPECT_EQ(form.Items()[0].Color, kWhite);  // not yet committed
    form.SelectState(2);
    EXPECT_EQ(form.Items()[0].Color, MakeRgb(255, 0, 0));
    EXPECT_EQ(form.EditColor(), kWhite);
    form.ScrollColor(57);  // 56 = 7 · 8: green at full
    Scenario result;
    ASSERT_TRUE(form.PressOk(result).Accepted);  // without selecting another state
    EXPECT_EQ(result.Header.StateColors,
              (std::vector<int32_t>{MakeRgb(255, 0, 0), kWhite, MakeRgb(0, 255, 0), kWhite}));
}

TEST_F(NewScenarioFormTest, CopyModeOpensWithTheCurrentScenario) {
    Scenario cur = current_;
    cur.Header.StateColors = {MakeRgb(250, 10, 10), MakeRgb(0, 0, 200)};
    NewScenarioForm form(cur, true);
    EXPECT_TRUE(form.CopyMode());
    EXPECT_EQ(form.Text(Box::Header1Text), "Two regions");
    EXPECT_EQ(form.Text(Box::Header2Text), "Base");
    EXPECT_EQ(form.Text(Box::AxisText), "0-4;5-9;10-14;15+");
    EXPECT_EQ(form.Text(Box::StartText), "1990");
    EXPECT_EQ(form.Text(Box::EndText), "2000");
    EXPECT_EQ(form.Text(Box::AgeSizeText), "5");
    EXPECT_EQ(form.Text(Box::AgeNumberText), "4");
    EXPECT_EQ(form.Text(Box::StatesNumberText), "2");
    EXPECT_TRUE(form.OkEnabled());
    // The list shows the colours snapped to the palette.
    EXPECT_EQ(form.Items()[0], (StateListItem{"North", MakeRgb(255, 0, 0)}));
    // The levels of a channel lie 255 / 7 apart, among them 182 and 219. The blue of 200 is 18
    // from the first and 19 from the second, so it snaps to 182.
    EXPECT_EQ(form.Items()[1], (StateListItem{"South", MakeRgb(0, 0, 182)}));
}

TEST_F(NewScenarioFormTest, CopyModeListsTheNamesTheScenarioHolds) {
    // The list takes name i of the scenario: an empty name stays empty, and a
    // scenario built with too few names lists the empty text for the rest.
    const std::vector<std::string> lists[] = {
        {"North", "South"}, {"North", ""}, {"North"}, {}, {"", "South"}};
    for (const std::vector<std::string>& names : lists) {
        Scenario cur = current_;
        cur.Header.StateNames = names;
        NewScenarioForm form(cur, true);
        // The number of rows follows the state count of 2 and not the length of the name list, so
        // reading the names must stop at their end.
        ASSERT_EQ(form.Items().size(), 2u) << names.size();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(form.Items()[i].Name, std::size_t(i) < names.size() ? names[std::size_t(i)] : "")
                << names.size() << " " << i;
    }
}

TEST_F(NewScenarioFormTest, TheAxisTextFollowsTheAgeGroupsUntilTypedInto) {
    for (const bool copy : {false, true}) {
        NewScenarioForm form(copy ? current_ : none_, copy);
        form.SetText(Box::AgeSizeText, "1");
        form.SetText(Box::AgeNumberText, "101");
        const std::string& axis = form.Text(Box::AxisText);
        EXPECT_EQ(axis.substr(0, 4), "0;1;") << copy;
        // The tail has 8 characters. With 101 groups of one year the labels run from 0 to 99, and
        // the last group, 100+, is open.
        EXPECT_EQ(axis.substr(axis.size() - 8), ";99;100+") << copy;
        form.SetText(Box::AgeSizeText, "5");
        form.SetText(Box::AgeNumberText, "16");
        EXPECT_EQ(
            form.Text(Box::AxisText),
            "0-4;5-9;10-14;15-19;20-24;25-29;30-34;35-39;40-44;45-49;50-54;55-59;60-64;65-69;70-74;75+");
        // A box that holds no number leaves the labels as they are.
        form.SetText(Box::AgeNumberText, "x");
        EXPECT_EQ(form.Text(Box::AxisText).substr(0, 4), "0-4;");
        // Typed by hand: kept whatever the groups become.
        form.SetText(Box::AxisText, "young;old");
        // Typing into the axis box ends the link to the groups for this form, which is why this
        // step has to come last.
        form.SetText(Box::AgeNumberText, "4");
        EXPECT_EQ(form.Text(Box::AxisText), "young;old");
    }
}

TEST_F(NewScenarioFormTest, ContinuingTheLastPeriodIsOffUnlessChosen) {
    NewScenarioForm form(current_, true);
    EXPECT_FALSE(form.ContinueLastPeriod());
    // The current scenario has two periods up to 2000. An end in 2010 makes four, so periods 2 and
    // 3 have no source of their own and the choice matters.
    form.SetText(Box::EndText, "2010");
    NewScenarioEntries entries;
    NewScenarioOutcome outcome;
    ASSERT_TRUE(form.Entries(entries, outcome));
    EXPECT_FALSE(entries.ContinueLastPeriod);
    form.SetContinueLastPeriod(true);
    ASSERT_TRUE(form.Entries(entries, outcome));
    EXPECT_TRUE(entries.ContinueLastPeriod);
    Scenario result = current_;
    ASSERT_TRUE(form.PressOk(result).Accepted);
    const Dimensions d = result.Dims();
    ASSERT_EQ(d.P, 4);
    // Period 3 of the new scenario carries the value coded for period 1, the last one the current
    // scenario has.
    EXPECT_EQ(result.FertilityRates[FertilityPosition(d, 0, 3, 2)], test::CellValue(0, 0, 1, 0, 2));
}

TEST_F(NewScenarioFormTest, OkWritesTheHeaderFromTheBoxes) {
    NewScenarioForm form(current_, false);
    form.SetText(Box::Header1Text, "Finland");
    form.SetText(Box::Header2Text, "Low fertility");
    // The labels are typed before the size and the number change. They survive because typed
    // labels no longer follow the groups.
    form.SetText(Box::AxisText, "0-9;10-19;20-29;30+");
    form.SetText(Box::StartText, "2000");
    form.SetText(Box::EndText, "2040");
    form.SetText(Box::AgeSizeText, "10");
    form.SetText(Box::AgeNumberText, "4");
    form.SetText(Box::StatesNumberText, "2");
    // The name has to be typed after the state count is set, because setting the count rebuilds
    // the names.
    form.SelectState(1);
    form.TypeStateName("East");
    Scenario result = current_;
    ASSERT_TRUE(form.PressOk(result).Accepted);
    const ScenarioHeader& h = result.Header;
    EXPECT_EQ(h.FileName, "noname.roz");
    EXPECT_EQ(h.LargeHeader, "Finland");
    EXPECT_EQ(h.SmallHeader, "Low fertility");
    EXPECT_EQ(h.AgeLabels, (std::vector<std::string>{"0-9", "10-19", "20-29", "30+"}));
    EXPECT_EQ(h.StartYear, 2000);
    EXPECT_EQ(h.EndYear, 2040);
    EXPECT_EQ(h.AgeGroupSize, 10);
    EXPECT_EQ(h.AgeGroupCount, 4);
    EXPECT_EQ(h.StateCount, 2);
    EXPECT_EQ(h.StateNames, (std::vector<std::string>{"State 1", "East"}));
    EXPECT_EQ(h.LegendColumns, 1);
    EXPECT_EQ(h.StoryText, "?");
    EXPECT_EQ(h.PyramidExtent, 0);
    EXPECT_EQ(form.DialogStateNames(), (std::vector<std::string>{"State 1", "East"}));
}

}  // namespace
}  // namespace roz
