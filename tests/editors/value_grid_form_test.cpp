// The value grid's plain class: cells, the typing protocol, the validation
// with its messages, "&Apply", "&Ok", paste and copy.

#include "value_grid_form.h"

#include <gtest/gtest.h>

#include "number_symbols.h"
#include "prompts_feedback.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::ScriptedPrompts;
using Texts = std::vector<std::string>;

// Exercises ValueGridForm without any widgets: keys go in as codes through KeyTyped, moves through
// EnterCell, and the buttons through Apply and Ok. Typing changes a cell's text at once, while the
// check against the limits of the kind comes with Enter, a cell entry, Apply or Ok. A failed check
// disables "&Ok" until a later one finds the grid valid, and Ok then gives no values. Beeps and
// messages pass through PromptsFeedback to the scripted prompts, where the tests count them.
CurveForGrid Curve(ParameterKind kind, std::vector<double> values, std::string target = "", int n = 5) {
    CurveForGrid c;
    c.Kind = kind;
    c.Caption = kind == ParameterKind::Fertility   ? "Fertility"
                : kind == ParameterKind::Mortality ? "Mortality"
                : kind == ParameterKind::Migration ? "Migration"
                                                   : "Transitions";
    c.Values = std::move(values);
    for (std::size_t a = 0; a < c.Values.size(); ++a)
        c.AgeLabels.push_back(std::to_string(a * n) + "-" + std::to_string(a * n + n - 1));
    c.TargetText = std::move(target);
    c.AgeGroupSize = n;
    return c;
}

// Feeds the characters of text to the form, one key each.
void Type(ValueGridForm& form, std::string_view text) {
    // The cast keeps a byte above 127 from turning negative where char is signed. No Enter is
    // sent, so the cell is still being typed afterwards.
    for (const char c : text)
        form.KeyTyped(static_cast<unsigned char>(c));
}

// Members are destroyed in reverse order, so the feedback goes before the prompts it reports to,
// and the forms, being locals of the tests, go before both.
class ValueGridFormTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard{'.', ','};
    ScriptedPrompts prompts;
    PromptsFeedback feedback;

    // Gives the messages in the order they were shown, so back() is the latest. It reads the
    // fixture's prompts only, not a ScriptedPrompts made inside a test.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : prompts.messages)
            texts.push_back(m.Text.toStdString());
        return texts;
    }
};

TEST_F(ValueGridFormTest, MigrationShowsWholePersonsAndTakesNegatives) {
    ValueGridForm form(Curve(ParameterKind::Migration, {12.6, -12.6, 3}), feedback);
    // Halves and more round away from zero on both sides: 12.6 to 13 and -12.6 to -13.
    EXPECT_EQ(form.CellTexts(), (Texts{"13", "-13", "3"}));
    EXPECT_EQ(form.Caption(), "Migration");
    EXPECT_EQ(form.Label(1), "5-9");
    form.EnterCell(2);
    Type(form, "-40.4");
    form.KeyTyped(kKeyEnter);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(form.CellText(2), "-40");
    // Ok returns what the cells show, so even the untouched 12.6 comes back as 13.
    EXPECT_EQ(form.Ok(), (std::vector<double>{13, -13, -40}));
}

// One typed value with the decimal mark it is typed in. The expected message is spelled out per
// mark, since the limit inside it is written with that mark too: 0.4 or 0,4.
struct LimitCase {
    ParameterKind kind;
    char separator;
    const char* typed;
    const char* message;  // nullptr: accepted
};

// Mortality takes 0 up to but not including 0.4, transitions up to and including 1, fertility
// nothing below 0, and migration takes negatives such as -999.
TEST_F(ValueGridFormTest, LimitsOfEachKindWithTheirMessages) {
    const LimitCase cases[] = {
        {ParameterKind::Mortality, '.', "0.4", "In this case value should not be equal or larger than 0.4!"},
        {ParameterKind::Mortality, ',', "0,4", "In this case value should not be equal or larger than 0,4!"},
        {ParameterKind::Mortality, '.', "0.3999", nullptr},
        {ParameterKind::Mortality, '.', "-0.1", "In this case value should not be smaller than 0!"},
        {ParameterKind::Transitions, '.', "1", nullptr},
        {ParameterKind::Transitions, '.', "1.01", "In this case value should not be larger than 1!"},
        {ParameterKind::Fertility, ',', "-0,1", "In this case value should not be smaller than 0!"},
        {ParameterKind::Migration, '.', "-999", nullptr},
        {ParameterKind::Fertility, '.', "0.1.2", "This is not a valid numeric expression!"},
    };
    for (const LimitCase& c : cases) {
        // The grouping mark is swapped along with the decimal mark, so the two are never the same
        // character.
        test::SeparatorGuard local(c.separator, c.separator == ',' ? '.' : ',');
        // The newest ScriptedPrompts receives what the form reports, although the form holds the
        // fixture's feedback; each case therefore counts from zero.
        ScriptedPrompts p;
        ValueGridForm form(Curve(c.kind, {0.01, 0.02, 0.03}), feedback);
        // Row 1 and not row 0, where the form starts, so that the check on CurrentRow below proves
        // something.
        form.EnterCell(1);
        Type(form, c.typed);
        // Called without Enter first: Ok itself checks the value still being typed.
        const auto values = form.Ok();
        if (!c.message) {
            EXPECT_TRUE(values) << c.typed;
            EXPECT_TRUE(p.messages.empty()) << c.typed;
            continue;
        }
        EXPECT_FALSE(values) << c.typed;
        ASSERT_EQ(p.messages.size(), 1u) << c.typed;
        EXPECT_EQ(p.messages[0].Text.toStdString(), c.message);
        EXPECT_EQ(p.messages[0].Title, "Value");
        EXPECT_EQ(p.messages[0].Icon, PromptIcon::Exclamation);
        EXPECT_EQ(p.beeps, 1);
        EXPECT_EQ(form.CurrentRow(), 1);  // the offending value stays current
    }
}

// Escape takes back the typing of the cell first; the next Escape, or one
// with nothing being typed, is the window's (which closes, asking when the
// grid holds changes).
TEST_F(ValueGridFormTest, EscapeRevertsTheTypingThenLeavesTheKeyToTheWindow) {
    ValueGridForm form(Curve(ParameterKind::Fertility, {0.012, 0.1}), feedback);
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    EXPECT_FALSE(form.HoldsChanges());
    Type(form, "5");
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::Taken);
    EXPECT_EQ(form.CellText(0), "0.012");
    // Taking back the typing also clears the change, so the window has nothing to ask about.
    EXPECT_FALSE(form.HoldsChanges());
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    // A value confirmed with Enter is no longer being typed: Escape leaves
    // it and goes to the window, which asks before it is lost.
    Type(form, "0.2");
    EXPECT_EQ(form.KeyTyped(kKeyEnter), KeyOutcome::Taken);
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::LeftToWindow);
    EXPECT_EQ(form.CellText(0), "0.2");
    EXPECT_TRUE(form.HoldsChanges());
    // Backspace starts a typing too.
    form.KeyTyped(kKeyBackspace);
    // Backspace had cut the text to "0."; Escape goes back to the confirmed 0.2, not to the 0.012
    // the form was opened with.
    EXPECT_EQ(form.KeyTyped(kKeyEscape), KeyOutcome::Taken);
    EXPECT_EQ(form.CellText(0), "0.2");
}

TEST_F(ValueGridFormTest, ReplaceThenEditBackspaceAndEscape) {
    ValueGridForm form(Curve(ParameterKind::Fertility, {0.012, 0.1}), feedback);
    EXPECT_EQ(form.CellText(0), "0.012");
    // A newly entered cell is in replace mode: the first character overwrites the old text and
    // ends the mode, later ones are appended.
    EXPECT_TRUE(form.Replacing());
    form.KeyTyped('5');
    EXPECT_EQ(form.CellText(0), "5");
    EXPECT_FALSE(form.Replacing());
    form.KeyTyped('5');
    EXPECT_EQ(form.CellText(0), "55");
    form.KeyTyped(kKeyBackspace);
    EXPECT_EQ(form.CellText(0), "5");
    form.KeyTyped(kKeyEscape);
    EXPECT_EQ(form.CellText(0), "0.012");
    // Escape restores the mode along with the text, so the next digit would overwrite 0.012 again.
    EXPECT_TRUE(form.Replacing());
    // Backspace in REPLACE works on the text as it stands.
    form.KeyTyped(kKeyBackspace);
    EXPECT_EQ(form.CellText(0), "0.01");
    EXPECT_EQ(prompts.beeps, 0);
}

TEST_F(ValueGridFormTest, OtherKeysOnlyBeep) {
    ValueGridForm form(Curve(ParameterKind::Mortality, {0.012}), feedback);
    // The comma is among them because it is the grouping mark here; only the current decimal mark
    // can be typed.
    for (const int key : {int('a'), int('Z'), int(','), int(' '), int('+'), kOtherKey})
        form.KeyTyped(key);
    EXPECT_EQ(prompts.beeps, 6);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(form.CellText(0), "0.012");
    EXPECT_TRUE(form.Replacing());
}

TEST_F(ValueGridFormTest, AnEmptiedCellRefusesOk) {
    ValueGridForm form(Curve(ParameterKind::Fertility, {0.05, 0.012}), feedback);
    form.EnterCell(1);
    // "0.012" has five characters, so the sixth Backspace meets an empty cell and must do no harm.
    for (int i = 0; i < 6; ++i)
        form.KeyTyped(kKeyBackspace);
    EXPECT_EQ(form.CellText(1), "");
    form.EnterCell(0);  // moving away: the message, "&Ok" disabled, back to the empty cell
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"This is not a valid numeric expression!"}));
    EXPECT_FALSE(form.OkEnabled());
    EXPECT_EQ(form.CurrentRow(), 1);
    // While "&Ok" is disabled, cell entries check without messages.
    form.EnterCell(0);
    EXPECT_EQ(prompts.messages.size(), 1u);
    // Ok checks with a message even while it is disabled, unlike the silent cell entry just
    // before.
    EXPECT_FALSE(form.Ok());
    EXPECT_EQ(prompts.messages.size(), 2u);
    form.EnterCell(1);
    Type(form, "0.2");
    // Enter runs the check again, and this is what enables "&Ok".
    form.KeyTyped(kKeyEnter);
    EXPECT_TRUE(form.OkEnabled());
    EXPECT_EQ(form.Ok(), (std::vector<double>{0.05, 0.2}));
}

TEST_F(ValueGridFormTest, OkReturnsEveryAgeGroup) {
    std::vector<double> values;
    // The added 0.00000001 lies below the seven decimals a cell shows, so it must be gone from the
    // values returned.
    for (int a = 0; a < 25; ++a)
        values.push_back(0.001 * a + 0.00000001);
    ValueGridForm form(Curve(ParameterKind::Mortality, values), feedback);
    EXPECT_EQ(form.RowCount(), 25);
    form.EnterCell(24);
    Type(form, "0.3");
    const auto back = form.Ok();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 25u);
    EXPECT_EQ((*back)[0], 0.0);  // seven decimals
    // 0.02300001 is shown as 0.023 and read back from that text, so an exact comparison holds.
    EXPECT_EQ((*back)[23], 0.023);
    EXPECT_EQ((*back)[24], 0.3);
}

TEST_F(ValueGridFormTest, ApplyScalesToTheTarget) {
    ValueGridForm form(Curve(ParameterKind::Fertility, {0.1, 0.2, 0.1, 0}, "1.5"), feedback);
    EXPECT_EQ(form.Apply(), ValueGridForm::TargetFocus::Focus);
    // The fertility is 5 × 0.4 = 2, which gives the factor 1.5 / 2 = 0.75. The zero stays zero and
    // is shown as "0.0".
    EXPECT_EQ(form.CellTexts(), (Texts{"0.075", "0.15", "0.075", "0.0"}));
    EXPECT_EQ(form.Ok(), (std::vector<double>{0.075, 0.15, 0.075, 0}));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ValueGridFormTest, ApplyRefusalsAndTheirMessages) {
    {
        ScriptedPrompts p;
        // 50 and -50 sum to 0, and any factor leaves that at 0. The grid itself is valid, so "&Ok"
        // stays enabled and only the target box is selected.
        ValueGridForm form(Curve(ParameterKind::Migration, {50, -50}, "100"), feedback);
        EXPECT_EQ(form.Apply(), ValueGridForm::TargetFocus::FocusSelect);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].Title, "Distribution");
        EXPECT_EQ(
            p.messages[0].Text,
            "No factor can be found to set the rate to the given value, as the distribution result is 0!");
        EXPECT_EQ(form.CellTexts(), (Texts{"50", "-50"}));
        EXPECT_TRUE(form.OkEnabled());
    }
    {
        ScriptedPrompts p;
        // 96.67 is just past the upper limit of 96.66 named in the message.
        ValueGridForm form(Curve(ParameterKind::Mortality, {0.01, 0.02, 0.03, 0.04}, "96.67"), feedback);
        EXPECT_EQ(form.Apply(), ValueGridForm::TargetFocus::Stay);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].Title, "Mortality");
        EXPECT_EQ(p.messages[0].Text, "Life expectancy should not be < (agegroup size / 2) or > than 96.66!");
        EXPECT_EQ(p.beeps, 1);
    }
    {
        // A target that does not read: a beep, the box selected, "&Ok"
        // disabled until a cell entry finds the grid valid.
        ScriptedPrompts p;
        ValueGridForm form(Curve(ParameterKind::Fertility, {0.1}, "two"), feedback);
        EXPECT_EQ(form.Apply(), ValueGridForm::TargetFocus::FocusSelect);
        EXPECT_EQ(p.beeps, 1);
        EXPECT_TRUE(p.messages.empty());
        EXPECT_FALSE(form.OkEnabled());
        // Row 0 is current already; entering it again still runs the check.
        form.EnterCell(0);
        EXPECT_TRUE(form.OkEnabled());
    }
    {
        // An invalid grid: its message, "&Ok" disabled, nothing fitted.
        ScriptedPrompts p;
        ValueGridForm form(Curve(ParameterKind::Transitions, {0.5, 0.2}, "1"), feedback);
        form.EnterCell(1);
        // Above the limit of 1 for transitions and not confirmed with Enter, so Apply has to find
        // it by its own check.
        Type(form, "2");
        EXPECT_EQ(form.Apply(), ValueGridForm::TargetFocus::Stay);
        EXPECT_EQ(p.messages.size(), 1u);
        EXPECT_FALSE(form.OkEnabled());
    }
    {
        // Transitions are validated and not fitted; zeros are left alone,
        // and a target they cannot reach is said so.
        ScriptedPrompts p;
        ValueGridForm transitions(Curve(ParameterKind::Transitions, {0.5, 0.2}, "1"), feedback);
        // The outcome is the same as after a successful fit, although the cells keep their values.
        EXPECT_EQ(transitions.Apply(), ValueGridForm::TargetFocus::Focus);
        EXPECT_EQ(transitions.CellTexts(), (Texts{"0.5", "0.2"}));
        ValueGridForm zeros(Curve(ParameterKind::Migration, {0, 0}, "100"), feedback);
        EXPECT_EQ(zeros.Apply(), ValueGridForm::TargetFocus::Stay);
        EXPECT_EQ(zeros.CellTexts(), (Texts{"0", "0"}));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].Text,
                  "Every value of the schedule is 0, so no factor can bring it to the target!");
        // The zeros already meet a target of 0, so no message is added to the one counted above.
        ValueGridForm atLevel(Curve(ParameterKind::Migration, {0, 0}, "0"), feedback);
        EXPECT_EQ(atLevel.Apply(), ValueGridForm::TargetFocus::Stay);
        EXPECT_EQ(p.messages.size(), 1u);
    }
}

TEST_F(ValueGridFormTest, PasteAColumnFromTheCurrentRow) {
    ValueGridForm form(Curve(ParameterKind::Fertility, {0.1, 0.2, 0.3, 0.4}), feedback);
    form.EnterCell(1);
    EXPECT_FALSE(form.Paste("0,5\n"));  // "," is no decimal mark here, and no grouping of three
    // Drops the message of the refused paste, so the check below speaks for the next paste alone.
    prompts.messages.clear();
    // A tab or a semicolon ends the first cell; what follows is not even checked, or the x would
    // refuse the paste.
    EXPECT_TRUE(form.Paste("0.05\t9\n0.5;x\n"));  // the first cell of each line
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(form.CellTexts(), (Texts{"0.1", "0.05", "0.5", "0.4"}));
    // One step takes back both pasted rows. The second Undo finds nothing, which shows that the
    // refused paste left no step behind.
    EXPECT_TRUE(form.Undo());
    EXPECT_EQ(form.CellTexts(), (Texts{"0.1", "0.2", "0.3", "0.4"}));
    EXPECT_FALSE(form.Undo());
}

TEST_F(ValueGridFormTest, PasteIsCheckedLikeTypingAndCutAtTheEnd) {
    ValueGridForm form(Curve(ParameterKind::Mortality, {0.01, 0.02, 0.03}), feedback);
    form.EnterCell(1);
    // The 0.1 on the first line is fine, but 0.4 on the second refuses the whole paste, so row 1
    // keeps 0.02.
    EXPECT_FALSE(form.Paste("0.1\n0.4\n"));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"In this case value should not be equal or larger than 0.4!"}));
    EXPECT_FALSE(form.Paste("0.1\nabc\n"));
    EXPECT_EQ(MessageTexts().back(), "This is not a valid numeric expression!");
    EXPECT_EQ(form.CellTexts(), (Texts{"0.01", "0.02", "0.03"}));
    EXPECT_EQ(prompts.beeps, 2);
    // A rate of 10^308 fails like 0.4: its check is inf / inf, not a number.
    EXPECT_FALSE(form.Paste("0.1\n1" + std::string(308, '0') + "\n"));
    EXPECT_EQ(MessageTexts().back(), "In this case value should not be equal or larger than 0.4!");
    EXPECT_EQ(form.CellTexts(), (Texts{"0.01", "0.02", "0.03"}));
    EXPECT_EQ(prompts.beeps, 3);
    // Four values starting at row 1 of three: 0.1 and 0.2 fit, 0.3 and 0.35 are left out. The
    // paste still succeeds, and the message tells what was dropped.
    EXPECT_TRUE(form.Paste("0.1\n0.2\n0.3\n0.35\n"));
    EXPECT_EQ(form.CellTexts(), (Texts{"0.01", "0.1", "0.2"}));
    EXPECT_EQ(MessageTexts().back(), "2 values were left out: the grid ends at the age group 10-14.");
    EXPECT_EQ(prompts.messages.back().Title, "Paste");
}

TEST_F(ValueGridFormTest, CopyAndPasteBackLeavesTheGridAsItWas) {
    for (const char separator : {'.', ','}) {
        test::SeparatorGuard local(separator, separator == '.' ? ',' : '.');
        ValueGridForm form(Curve(ParameterKind::Fertility, {0.1234567, 1234.5, 0}), feedback);
        const std::string copied = form.CopyText();
        // Copied numbers carry no grouping mark, so 1234.5 can be read back under either
        // separator.
        EXPECT_EQ(copied, separator == '.' ? "0.1234567\n1234.5\n0.0\n" : "0,1234567\n1234,5\n0,0\n");
        const Texts before = form.CellTexts();
        form.EnterCell(0);
        EXPECT_TRUE(form.Paste(copied));
        EXPECT_EQ(form.CellTexts(), before);
        // Both row numbers are included, so 1, 1 copies just the second row.
        EXPECT_EQ(form.CopyText(1, 1), separator == '.' ? "1234.5\n" : "1234,5\n");
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// What the window asks about before Escape or the close box discards it.
TEST_F(ValueGridFormTest, HoldsChangesAfterTypingPastingOrFittingUntilTakenBack) {
    ValueGridForm typed(Curve(ParameterKind::Fertility, {0.1, 0.2}, "1.5"), feedback);
    EXPECT_FALSE(typed.HoldsChanges());
    Type(typed, "0.3");
    EXPECT_TRUE(typed.HoldsChanges());
    // No Enter was pressed, so Escape can still take the typing back.
    typed.KeyTyped(kKeyEscape);  // the cell as it was
    EXPECT_FALSE(typed.HoldsChanges());

    ValueGridForm pasted(Curve(ParameterKind::Fertility, {0.1, 0.2}), feedback);
    EXPECT_TRUE(pasted.Paste("0.05\n"));
    EXPECT_TRUE(pasted.HoldsChanges());
    EXPECT_TRUE(pasted.Undo());
    EXPECT_FALSE(pasted.HoldsChanges());

    // The fertility is 5 × 0.3 = 1.5, so the target 1 needs the factor 2/3 and really alters the
    // cells.
    ValueGridForm fitted(Curve(ParameterKind::Fertility, {0.1, 0.2}, "1"), feedback);
    fitted.Apply();
    EXPECT_TRUE(fitted.HoldsChanges());
}

}  // namespace
}  // namespace roz
