/*
 * Checks the graph settings form without any widgets: a form is filled from a scenario, edited
 * through its texts and its state list, confirmed with PressOk and read back with Apply. Edits
 * call the changed mark at once, while the values stay in the form until Apply lays them over a
 * presentation, which it does only after an accepted PressOk. A refusal names the box to select or
 * gives a message, and the same form can then be corrected and confirmed again.
 */
#include "graph_settings_form.h"

#include <gtest/gtest.h>

#include "number_symbols.h"
#include "palette.h"
#include "scenario_builder.h"
#include "whole_population_name.h"

namespace roz {
namespace {

using Box = GraphSettingsBox;

class GraphSettingsFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        // Two legend columns, because 0 would be refused and no "&Ok" could succeed. An extent of
        // 0 stands for automatic, so the form shows the value passed to Form().
        scenario_.Header.LegendColumns = 2;
        scenario_.Header.PyramidExtent = 0;
    }
    // The form on scenario_ with the automatic extent given; marks counts the
    // scenario's changed marks.
    GraphSettingsForm Form(double automaticExtent = 12000) {
        // The form is filled here, so a test changes scenario_ before calling this, not after.
        return GraphSettingsForm(scenario_, automaticExtent, [this] { ++marks_; });
    }
    // What a confirmed form entered over scenario_'s presentation.
    ScenarioPresentation Entered(const GraphSettingsForm& form) const {
        const std::optional<ScenarioPresentation> entered = form.Apply(PresentationOf(scenario_));
        EXPECT_TRUE(entered.has_value());
        // After a failed check the unchanged presentation is returned, so the test goes on to its
        // comparisons instead of reading an empty optional.
        return entered.value_or(PresentationOf(scenario_));
    }
    Scenario scenario_ = test::PositionCodedScenario();  // North red, South blue
    int marks_ = 0;
};

TEST_F(GraphSettingsFormTest, FillsFromTheScenario) {
    // Neither colour is in the palette, so both must be replaced by a near one: (250, 10, 10) by
    // pure red and (0, 0, 200) by (0, 0, 182).
    scenario_.Header.StateColors = {MakeRgb(250, 10, 10), MakeRgb(0, 0, 200)};
    GraphSettingsForm form = Form();
    EXPECT_EQ(form.Tag(), 0);
    EXPECT_EQ(form.Text(Box::Header1Text), "Two regions");
    EXPECT_EQ(form.Text(Box::Header2Text), "Base");
    EXPECT_EQ(form.Text(Box::AxisText), "0-4;5-9;10-14;15+");
    EXPECT_EQ(form.Text(Box::ColumnsText), "2");
    EXPECT_EQ(form.Text(Box::ExtentText), "12000");
    ASSERT_EQ(form.States().Items().size(), 2u);
    // The colours snapped to the palette.
    EXPECT_EQ(form.States().Items()[0], (StateListItem{"North", MakeRgb(255, 0, 0)}));
    EXPECT_EQ(form.States().Items()[1], (StateListItem{"South", MakeRgb(0, 0, 182)}));
    // -1 means that no state is being edited, which is also why the name box and the scroll bar
    // are disabled.
    EXPECT_EQ(form.States().EditedStateIndex(), -1);
    EXPECT_FALSE(form.States().ColorScrollerEnabled());
    EXPECT_FALSE(form.States().StatesTextEnabled());
    EXPECT_EQ(marks_, 0);  // filling is not an edit
}

TEST_F(GraphSettingsFormTest, ExtentShown) {
    // PyramidExtent when above 0, else the automatic extent; whole numbers,
    // halves to even.
    const struct {
        double pyramidExtent;
        double automaticExtent;
        const char* shown;
    } cases[] = {
        {0, 12000, "12000"}, {25000, 12000, "25000"}, {2500.5, 0, "2500"}, {2501.5, 0, "2502"},
        {-5, 340, "340"},    {0, 4.5, "4"},           {0, 0, "0"},         {1e300, 0, "1000000000000000"},
    };
    for (const auto& c : cases) {
        scenario_.Header.PyramidExtent = c.pyramidExtent;
        EXPECT_EQ(Form(c.automaticExtent).Text(Box::ExtentText), c.shown) << c.pyramidExtent;
    }
}

TEST_F(GraphSettingsFormTest, OkWithoutEditsKeepsTheSettingsAndMarksNothing) {
    // Values that cannot be shown exactly: a half in the extent and two colours outside the
    // palette. "&Ok" stores them as shown, yet this is no edit and must not mark the scenario.
    scenario_.Header.PyramidExtent = 2500.5;
    scenario_.Header.StateColors = {MakeRgb(250, 10, 10), MakeRgb(0, 0, 200)};
    GraphSettingsForm form = Form();
    ASSERT_TRUE(form.PressOk().Accepted);
    EXPECT_EQ(form.Tag(), 1);
    ScenarioPresentation result = Entered(form);
    EXPECT_EQ(result.LargeHeader, "Two regions");
    EXPECT_EQ(result.SmallHeader, "Base");
    EXPECT_EQ(result.AgeLabels, (std::vector<std::string>{"0-4", "5-9", "10-14", "15+"}));
    EXPECT_EQ(result.StateNames, (std::vector<std::string>{"North", "South"}));
    EXPECT_EQ(result.LegendColumns, 2);
    EXPECT_EQ(result.PyramidExtent, 2500);  // stored as shown
    EXPECT_EQ(result.StateColors, (std::vector<int32_t>{MakeRgb(255, 0, 0), MakeRgb(0, 0, 182)}));
    EXPECT_EQ(marks_, 0);
}

TEST_F(GraphSettingsFormTest, EveryEditMarksTheScenarioChangedAtOnce) {
    // Each box, the state name (with or without a selected state) and a
    // committed colour; cancelling afterwards would not take the mark back.
    const Box boxes[] = {Box::Header1Text, Box::Header2Text, Box::AxisText, Box::ExtentText,
                         Box::ColumnsText};
    for (const Box box : boxes) {
        marks_ = 0;
        GraphSettingsForm form = Form();
        // Adding a character makes the text differ from what the form filled in, for example "2"
        // becomes "21".
        form.SetText(box, form.Text(box) + "1");
        EXPECT_EQ(marks_, 1) << int(box);
    }
    GraphSettingsForm form = Form();
    marks_ = 0;
    // Typing counts as an edit even when there is no state to take the name, so the mark is set
    // while the list stays as it was.
    form.States().TypeStateName("Nowhere");  // no state selected
    EXPECT_EQ(marks_, 1);
    EXPECT_EQ(form.States().Items()[0].Name, "North");
    form.States().SelectState(0);
    EXPECT_EQ(marks_, 1);  // selecting fills the name box: no edit
    // Scrolling only previews a colour. It is committed when another state is selected or "&Ok" is
    // pressed, and it marks the scenario only if it differs from the state's colour.
    form.States().ScrollColor(57);
    EXPECT_EQ(marks_, 1);  // the swatch only
    form.States().SelectState(1);
    EXPECT_EQ(marks_, 2);  // the colour committed to North
    form.States().SelectState(0);
    EXPECT_EQ(marks_, 2);  // South's colour did not change
    form.States().ScrollColor(8);
    ASSERT_TRUE(form.PressOk().Accepted);
    EXPECT_EQ(marks_, 3);  // "&Ok" commits red to North, green until then
}

TEST_F(GraphSettingsFormTest, OkCommitsTheSwatchAndMarks) {
    GraphSettingsForm form = Form();
    form.States().SelectState(1);
    form.States().ScrollColor(57);  // green
    ASSERT_TRUE(form.PressOk().Accepted);
    // One mark, from the commit: neither selecting nor scrolling added any.
    EXPECT_EQ(marks_, 1);
    ScenarioPresentation result = Entered(form);
    EXPECT_EQ(result.StateColors[1], MakeRgb(0, 255, 0));
}

TEST_F(GraphSettingsFormTest, LegendColumnsChecked) {
    const struct {
        const char* text;
        bool accepted;
        int16_t columns;
    } cases[] = {
        {"0", false, 0}, {"00", false, 0}, {"-1", false, 0},  {"a", false, 0},  {"1a", false, 0},
        {"", false, 0},  {".4", false, 0}, {"1", true, 1},    {"12", true, 12}, {"99", true, 99},
        {" 3", true, 3}, {"4.", true, 4},  {"123", true, 12},  // at most two characters are taken
    };
    for (const auto& c : cases) {
        GraphSettingsForm form = Form();
        form.SetText(Box::ColumnsText, c.text);
        const GraphSettingsOutcome outcome = form.PressOk();
        EXPECT_EQ(outcome.Accepted, c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_TRUE(outcome.Beep) << c.text;
            EXPECT_EQ(outcome.SelectBox, Box::ColumnsText) << c.text;
            EXPECT_EQ(form.Tag(), 0) << c.text;
            // A refused form has nothing to enter, so reading it back would fail the check in
            // Entered().
            continue;
        }
        ScenarioPresentation result = Entered(form);
        EXPECT_EQ(result.LegendColumns, c.columns) << c.text;
    }
}

TEST_F(GraphSettingsFormTest, ExtentRules) {
    // The automatic extent is 12000; a fixed one is stored as a whole number
    // (halves to even), as the scenario file holds it.
    const struct {
        const char* text;
        bool accepted;
        double stored;
    } cases[] = {
        {"", true, 0},          {"   ", true, 0},         {"0", true, 0},
        {"-300", true, 0},      {"12000", true, 0},       {"12000.0", true, 0},
        {"15000", true, 15000}, {"15000.5", true, 15000}, {"15001.5", true, 15002},
        {"1.5e4", false, 0},    {"15 000", false, 0},     {"abc", false, 0},
        {"12,000", false, 0},
    };
    for (const auto& c : cases) {
        // Starting from a fixed 30000 shows that a stored 0 comes from the text and is not left
        // over from the scenario.
        scenario_.Header.PyramidExtent = 30000;
        GraphSettingsForm form = Form(12000);
        form.SetText(Box::ExtentText, c.text);
        const GraphSettingsOutcome outcome = form.PressOk();
        EXPECT_EQ(outcome.Accepted, c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_TRUE(outcome.Beep);
            EXPECT_EQ(outcome.SelectBox, Box::ExtentText) << c.text;
            continue;
        }
        ScenarioPresentation result = Entered(form);
        EXPECT_EQ(result.PyramidExtent, c.stored) << c.text;
    }
}

TEST_F(GraphSettingsFormTest, ColumnsAreCheckedBeforeTheExtent) {
    GraphSettingsForm form = Form();
    form.SetText(Box::ColumnsText, "0");
    form.SetText(Box::ExtentText, "x");
    // Both boxes are wrong, but one press reports one box. The extent is named only once the
    // columns are valid.
    EXPECT_EQ(form.PressOk().SelectBox, Box::ColumnsText);
    form.SetText(Box::ColumnsText, "3");
    EXPECT_EQ(form.PressOk().SelectBox, Box::ExtentText);
    EXPECT_FALSE(form.Apply(PresentationOf(scenario_)));  // not confirmed: nothing is entered
}

TEST_F(GraphSettingsFormTest, AnAutomaticExtentThatIsNotWholeStaysAutomatic) {
    // A population of a few persons: the automatic extent 4.5 shows as 4.
    GraphSettingsForm automatic = Form(4.5);
    ASSERT_TRUE(automatic.PressOk().Accepted);
    ScenarioPresentation result = Entered(automatic);
    EXPECT_EQ(result.PyramidExtent, 0);
    // A fixed extent of 4 stays fixed.
    scenario_.Header.PyramidExtent = 4;
    GraphSettingsForm fixed = Form(4.5);
    ASSERT_TRUE(fixed.PressOk().Accepted);
    result = Entered(fixed);
    EXPECT_EQ(result.PyramidExtent, 4);
}

TEST_F(GraphSettingsFormTest, NamesAndTextsAsTheFileCanHoldThem) {
    GraphSettingsForm form = Form();
    // The semicolon is dropped and each line break becomes one space, "\r\n" included, so no
    // double space is left.
    form.SetText(Box::Header1Text, "Four\r\nregions;\nof Finland");
    form.SetText(Box::Header2Text, "Low;variant");
    form.SetText(Box::AxisText, "0-4;5-9\n10-14;15+");
    form.States().SelectState(0);
    form.States().TypeStateName("Upper\rNorth");
    form.States().SelectState(1);
    form.States().TypeStateName("");
    EXPECT_EQ(form.States().Items()[1].Name, "?");
    ASSERT_TRUE(form.PressOk().Accepted);
    ScenarioPresentation result = Entered(form);
    EXPECT_EQ(result.LargeHeader, "Four regions of Finland");
    EXPECT_EQ(result.SmallHeader, "Lowvariant");
    // The break joins two labels, so the text gives three for four age groups. The list keeps its
    // length, and the last group gets an empty label.
    EXPECT_EQ(result.AgeLabels, (std::vector<std::string>{"0-4", "5-9 10-14", "15+", ""}));
    EXPECT_EQ(result.StateNames, (std::vector<std::string>{"Upper North", "?"}));
}

TEST_F(GraphSettingsFormTest, AStateCannotBeRenamedAsTheWholePopulation) {
    GraphSettingsForm form = Form();
    form.States().SelectState(1);
    form.States().TypeStateName("All");
    const GraphSettingsOutcome outcome = form.PressOk();
    EXPECT_FALSE(outcome.Accepted);
    // This refusal explains itself with a message. Only the exact name is reserved: "All regions"
    // is accepted on the same form straight afterwards.
    EXPECT_EQ(outcome.Message, WholePopulationNameMessage());
    form.States().TypeStateName("All regions");
    EXPECT_TRUE(form.PressOk().Accepted);
}

TEST_F(GraphSettingsFormTest, StatesBeyondTheColoursAreWhite) {
    scenario_.Header.StateColors = {MakeRgb(255, 0, 0)};  // one colour for two states
    GraphSettingsForm form = Form();
    EXPECT_EQ(form.States().Items()[1].Color, kWhite);
    ASSERT_TRUE(form.PressOk().Accepted);
    ScenarioPresentation result = Entered(form);
    // The stored list has one colour for each state, so the short list is filled up with white.
    EXPECT_EQ(result.StateColors, (std::vector<int32_t>{MakeRgb(255, 0, 0), kWhite}));
}

}  // namespace
}  // namespace roz
