// The starting population grid's plain class: layout, the typing protocol,
// what "Ok" stores, paste and copy.

#include "population_grid_form.h"

#include <gtest/gtest.h>

#include "prompts_feedback.h"
#include "scenario_builder.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::ScriptedPrompts;

// Three states, four age groups; the starting population of state s, sex x,
// group a is 5000 + 100·(2s + x) + a, and one cell holds a fraction.
Scenario ThreeStates() {
    Scenario s = test::TwoStateScenario(2);
    s.Header.StateCount = 3;
    s.Header.StateNames = {"North", "South", "East"};
    s.Header.StateColors = {1, 2, 3};
    SizeArraysToHeader(s);
    const Dimensions d = s.Dims();
    for (int st = 0; st < 3; ++st)
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < d.A; ++a)
                s.StartingPopulation[PopulationPosition(d, 0, st, x, a)] = 5000 + 100 * (2 * st + x) + a;
    s.StartingPopulation[PopulationPosition(d, 0, 0, 0, 1)] = 100.3;
    return s;
}

void Type(PopulationGridForm& form, std::string_view text) {
    // The cast keeps a byte above 127 from reaching KeyTyped as a negative number where char is
    // signed.
    for (const char c : text)
        form.KeyTyped(static_cast<unsigned char>(c));
}

class PopulationGridFormTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard{'.', ','};
    ScriptedPrompts prompts;
    PromptsFeedback feedback;
    // "Ok" into the scenario: whether anything was edited.
    bool Store(Scenario& into) {
        into.StartingPopulation = form.Store(into.StartingPopulation);
        return form.Edited();
    }
    Scenario scenario = ThreeStates();
    PopulationGridForm form{scenario, feedback};
};

TEST_F(PopulationGridFormTest, RowsColumnsAndCells) {
    // A heading and 3 × 2 rows; three label columns and four age groups. State s and sex x are row
    // 1 + 2s + x, age group a is column 3 + a.
    EXPECT_EQ(form.RowCount(), 7);
    EXPECT_EQ(form.ColumnCount(), 7);
    const char* heading[] = {"State", "Sex", "Year", "0-4", "5-9", "10-14", "15+"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(form.CellText(0, c), heading[c]);
    EXPECT_EQ(form.CellText(1, 0), "North");
    EXPECT_EQ(form.CellText(1, 1), "Males");
    EXPECT_EQ(form.CellText(2, 1), "Females");
    EXPECT_EQ(form.CellText(6, 0), "East");
    EXPECT_EQ(form.CellText(6, 2), "1990");
    EXPECT_EQ(form.CellText(1, 3), "5000");
    EXPECT_EQ(form.CellText(1, 4), "101");  // 100.3 rounded up to whole persons
    EXPECT_EQ(form.CellText(6, 6), "5503");
    EXPECT_EQ(form.CurrentRow(), 1);
    EXPECT_EQ(form.CurrentColumn(), 3);
}

TEST_F(PopulationGridFormTest, TheCurrentCellStaysAmongTheValues) {
    // A position outside the values moves to the nearest one inside: column 1 to 3, row 0 to 1,
    // and 99 to the last row or column, 6.
    form.EnterCell(3, 1);
    EXPECT_EQ(form.CurrentRow(), 3);
    EXPECT_EQ(form.CurrentColumn(), 3);
    form.EnterCell(0, 0);
    EXPECT_EQ(form.CurrentRow(), 1);
    form.EnterCell(99, 99);
    EXPECT_EQ(form.CurrentRow(), 6);
    EXPECT_EQ(form.CurrentColumn(), 6);
}

TEST_F(PopulationGridFormTest, TypingReplacesThenAppends) {
    Type(form, "123");
    EXPECT_EQ(form.CellText(1, 3), "123");
    form.EnterCell(1, 5);  // 5002
    // Unlike a first digit, Backspace works on the text already there: 5002 becomes 500, and the 7
    // is then appended instead of replacing it.
    form.KeyTyped(kKeyBackspace);
    EXPECT_EQ(form.CellText(1, 5), "500");
    Type(form, "7");
    EXPECT_EQ(form.CellText(1, 5), "5007");
    form.KeyTyped(kKeyEnter);
    Type(form, "9");  // after Enter the next digit replaces
    EXPECT_EQ(form.CellText(1, 5), "9");
    EXPECT_TRUE(form.Edited());
    EXPECT_EQ(prompts.beeps, 0);
}

TEST_F(PopulationGridFormTest, EscapeRestoresAndCountsAsAnEdit) {
    form.EnterCell(2, 3);
    Type(form, "42");
    form.KeyTyped(kKeyEscape);
    EXPECT_EQ(form.CellText(2, 3), "5100");
    EXPECT_TRUE(form.Edited());
    EXPECT_FALSE(form.Typed(2, 3));  // the cell keeps its exact value
    EXPECT_TRUE(Store(scenario));
}

// Escape takes back the typing of the cell first; the next Escape, or one
// with nothing being typed, is the window's. The window asks before closing
// only while a cell is still to be stored.
TEST_F(PopulationGridFormTest, EscapeRevertsTheTypingThenLeavesTheKeyToTheWindow) {
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    EXPECT_FALSE(form.Edited());
    EXPECT_FALSE(form.HoldsChanges());
    Type(form, "42");
    EXPECT_TRUE(form.HoldsChanges());
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::Taken);
    EXPECT_EQ(form.CellText(1, 3), "5000");
    EXPECT_FALSE(form.HoldsChanges());
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    // Confirmed with Enter, or left for another cell: no longer being typed.
    Type(form, "7");
    form.KeyTyped(kKeyEnter);
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    EXPECT_EQ(form.CellText(1, 3), "7");
    form.EnterCell(2, 4);
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    EXPECT_TRUE(form.HoldsChanges());
    // A paste holds changes until it is undone.
    PopulationGridForm pasted{scenario, feedback};
    EXPECT_TRUE(pasted.Paste("1\t2\n"));
    EXPECT_TRUE(pasted.HoldsChanges());
    EXPECT_TRUE(pasted.Undo());
    EXPECT_FALSE(pasted.HoldsChanges());
}

TEST_F(PopulationGridFormTest, EnterAloneIsNoEdit) {
    form.KeyTyped(kKeyEnter);
    EXPECT_FALSE(form.Edited());
}

TEST_F(PopulationGridFormTest, OnlyTypedCellsAreStored) {
    const std::vector<double> before = scenario.StartingPopulation;
    // "Ok" without typing: nothing, not even the 100.3 shown as 101.
    EXPECT_FALSE(Store(scenario));
    EXPECT_EQ(scenario.StartingPopulation, before);

    form.EnterCell(3, 6);
    Type(form, "77");
    form.EnterCell(4, 3);
    for (int i = 0; i < 4; ++i)
        form.KeyTyped(kKeyBackspace);  // emptied: stored as 0
    EXPECT_EQ(form.CellText(4, 3), "");
    EXPECT_TRUE(Store(scenario));
    const Dimensions d = scenario.Dims();
    EXPECT_EQ(scenario.StartingPopulation[PopulationPosition(d, 0, 1, 0, 3)], 77);
    EXPECT_EQ(scenario.StartingPopulation[PopulationPosition(d, 0, 1, 1, 0)], 0);
    EXPECT_EQ(scenario.StartingPopulation[PopulationPosition(d, 0, 0, 0, 1)], 100.3);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += scenario.StartingPopulation[i] != before[i];
    EXPECT_EQ(changed, 2u);
}

TEST_F(PopulationGridFormTest, LettersSignsAndSeparatorsBeep) {
    for (const char c : {'a', '-', '.', ',', '+', ' ', 'e'})
        form.KeyTyped(c);
    // The eighth beep, after seven for the characters above.
    form.KeyTyped(kOtherKey);
    EXPECT_EQ(prompts.beeps, 8);
    EXPECT_EQ(form.CellText(1, 3), "5000");
    EXPECT_FALSE(form.Edited());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(PopulationGridFormTest, LongNumbersStopAtFifteenDigits) {
    // Sixteen digits are typed; the last is refused with the one beep. Fifteen digits stay below
    // 2^53, about 9.007 × 10^15, so a double holds such a number exactly.
    Type(form, "9999999999999999");
    EXPECT_EQ(form.CellText(1, 3), "999999999999999");
    EXPECT_EQ(prompts.beeps, 1);
}

TEST_F(PopulationGridFormTest, PasteABlockFromTheCurrentCell) {
    form.EnterCell(2, 4);
    // Tab and semicolon both separate cells, and the final line end adds no row.
    EXPECT_TRUE(form.Paste("1\t2\n3;4\n"));
    EXPECT_EQ(form.CellText(2, 4), "1");
    EXPECT_EQ(form.CellText(2, 5), "2");
    EXPECT_EQ(form.CellText(3, 4), "3");
    EXPECT_EQ(form.CellText(3, 5), "4");
    EXPECT_TRUE(form.Edited());
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(form.Undo());
    EXPECT_EQ(form.CellText(2, 4), "5101");
    // Undo takes back the whole block and the edited mark with it.
    EXPECT_FALSE(form.Edited());
    // Pasted numbers may carry a comma or a space between thousands, although typing either one
    // beeps.
    EXPECT_TRUE(form.Paste("1,234\t2 000\n"));
    EXPECT_EQ(form.CellText(2, 4), "1234");
    EXPECT_EQ(form.CellText(2, 5), "2000");
}

TEST_F(PopulationGridFormTest, ABadCellRefusesTheWholePaste) {
    form.EnterCell(1, 3);
    // A minus sign, a fraction, a letter and an empty cell. The empty one is refused although a
    // cell emptied by typing is stored as 0. In the first text three good cells precede the -4,
    // and they are dropped too.
    const char* bad[] = {"1\t2\n3\t-4\n", "1\t2.5\n", "1\tx\n", "1\t\n"};
    for (const char* text : bad)
        EXPECT_FALSE(form.Paste(text)) << text;
    EXPECT_EQ(prompts.beeps, 4);
    ASSERT_EQ(prompts.messages.size(), 4u);
    EXPECT_EQ(prompts.messages[0].Title, "Starting Population");
    EXPECT_EQ(prompts.messages[0].Text.toStdString(),
              "\"-4\" for North, Females, 5-9 is not a whole number of 0 or more;\rnothing was pasted.");
    EXPECT_EQ(prompts.messages[1].Text.toStdString(),
              "\"2.5\" for North, Males, 5-9 is not a whole number of 0 or more;\rnothing was pasted.");
    EXPECT_EQ(form.CellText(1, 3), "5000");
    EXPECT_FALSE(form.Edited());
}

// A huge bad cell (5 MB pasted by mistake) is quoted by its first 40
// characters and "…" only: the message stays short, so the message box
// shows at once instead of laying out megabytes of text.
TEST_F(PopulationGridFormTest, AHugeBadCellIsQuotedByItsBeginning) {
    form.EnterCell(1, 3);
    const std::string cell = "12x" + std::string(5u << 20, '7');
    EXPECT_FALSE(form.Paste("1\t" + cell + "\n"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The three characters "12x" and 37 sevens make up the 40 that are quoted.
    EXPECT_EQ(prompts.messages[0].Text.toStdString(), "\"12x" + std::string(37, '7') +
                                                          "\u2026\" for North, Males, 5-9 is not a whole "
                                                          "number of 0 or more;\rnothing was pasted.");
    EXPECT_EQ(form.CellText(1, 3), "5000");
    // At the limit a cell is quoted whole.
    const std::string forty = "x" + std::string(39, '1');
    EXPECT_FALSE(form.Paste(forty + "\n"));
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].Text.toStdString().substr(0, 42), "\"" + forty + "\"");
}

TEST_F(PopulationGridFormTest, ABlockPastTheEdgeIsCut) {
    // The 3 × 3 block would fill rows and columns 5 to 7, but the last of each is 6. What stays is
    // 1 and 2 above 4 and 5.
    form.EnterCell(5, 5);
    EXPECT_TRUE(form.Paste("1\t2\t3\n4\t5\t6\n7\t8\t9\n"));
    EXPECT_EQ(form.CellText(5, 5), "1");
    EXPECT_EQ(form.CellText(6, 6), "5");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Text.toStdString(),
              "The pasted block runs past the grid:\r1 row and 1 column were left out.");
}

TEST_F(PopulationGridFormTest, CopyWithHeadingsAndPasteBackChangesNothing) {
    const std::string all = form.CopyText();
    EXPECT_EQ(all.substr(0, all.find('\n')), "State\tSex\tYear\t0-4\t5-9\t10-14\t15+");
    EXPECT_NE(all.find("\nNorth\tMales\t1990\t5000\t101\t5002\t5003\n"), std::string::npos);
    EXPECT_EQ(
        form.CopyText(CellBlock{2, 4, 3, 5}),
        "State\tSex\tYear\t5-9\t10-14\nNorth\tFemales\t1990\t5101\t5102\nSouth\tMales\t1990\t5201\t5202\n");
    // Back in at the first value cell: the same texts, nothing to store, not even the 101.
    EXPECT_FALSE(form.Paste(all));
    EXPECT_FALSE(form.Edited());
    EXPECT_TRUE(prompts.messages.empty());
    const std::vector<double> before = scenario.StartingPopulation;
    EXPECT_FALSE(Store(scenario));
    EXPECT_EQ(scenario.StartingPopulation, before);
    // A block from elsewhere in the grid pasted at its own place and moved.
    form.EnterCell(5, 3);
    EXPECT_TRUE(form.Paste(form.CopyText(CellBlock{1, 3, 2, 4})));
    EXPECT_EQ(form.CellText(5, 3), "5000");
    EXPECT_EQ(form.CellText(6, 4), "5101");
    EXPECT_TRUE(form.Typed(5, 3));
}

}  // namespace
}  // namespace roz
