// The ready-made edits on a scenario of their own: apply, revert, what they
// change, and the edits that do not fit or change nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "arrays_edit.h"
#include "presentation_edit.h"
#include "scenario_builder.h"
#include "story_edit.h"

namespace roz {
namespace {

using test::TwoStateScenario;

// Takes its array by value, so the caller's array stays as it was and the result has the same
// size, which is what makes it fit the scenario. Tests compare doubles exactly against it, and
// that holds even for a factor such as 1.2 because both sides come from the same multiplication.
std::vector<double> Scaled(std::vector<double> values, double factor) {
    for (double& v : values)
        v *= factor;
    return values;
}

TEST(ArraysEditTest, SwapsOneParameterArrayAndLeavesTheOthers) {
    // Stays unchanged through the loop: each kind starts from a fresh copy of it, and it is the
    // reference for what a revert must give back.
    const Scenario before = TwoStateScenario();
    struct Case {
        ParameterKind kind;
        const char* name;
    };
    for (const Case& c :
         {Case{ParameterKind::Fertility, "Fertility"}, Case{ParameterKind::Mortality, "Mortality"},
          Case{ParameterKind::Migration, "Migration"}, Case{ParameterKind::Transitions, "Transitions"}}) {
        SCOPED_TRACE(c.name);
        Scenario s = before;
        // Halving counts as a change only if the array has a value other than zero, so the test
        // needs a scenario where all four arrays do. Two states are the least that give
        // transitions any cells.
        const std::vector<double> values = Scaled(ParameterArrayOf(s, c.kind), 0.5);
        auto edit = MakeParameterEdit(c.kind, values);
        EXPECT_EQ(edit->Name(), c.name);
        EXPECT_EQ(edit->Changes(), DocumentChanges(DocumentPart::Parameters));
        ASSERT_TRUE(edit->Alters(s));
        edit->Apply(s);
        EXPECT_EQ(ParameterArrayOf(s, c.kind), values);
        // The other arrays are compared with the untouched copy, so an edit that wrote to the
        // wrong kind as well would show here.
        for (ParameterKind other : kParameterKinds) {
            if (other != c.kind) {
                EXPECT_EQ(ParameterArrayOf(s, other), ParameterArrayOf(before, other));
            }
        }
        EXPECT_EQ(s.StartingPopulation, before.StartingPopulation);
        edit->Revert(s);
        EXPECT_EQ(ParameterArrayOf(s, c.kind), ParameterArrayOf(before, c.kind));
        // The same edit object must work again after a revert, so reverting may not use up the new
        // values.
        edit->Apply(s);  // a redo
        EXPECT_EQ(ParameterArrayOf(s, c.kind), values);
        // The step keeps one array, not the scenario.
        EXPECT_LT(edit->Bytes(), values.size() * sizeof(double) + 1024);
    }
}

TEST(ArraysEditTest, TheStartingPopulationIsAnArrayOfItsOwn) {
    Scenario s = TwoStateScenario();
    const Scenario before = s;
    const std::vector<double> start = Scaled(s.StartingPopulation, 2);
    // Checked first because the edit only fits an array of exactly this many cells; with another
    // size Apply would throw and the comparisons below would never run.
    ASSERT_EQ(start.size(), s.Dims().StartingPopulationCells());
    auto edit = MakeStartingPopulationEdit(start);
    EXPECT_EQ(edit->Name(), "Starting Population");
    EXPECT_EQ(edit->Changes(), DocumentChanges(DocumentPart::Population));
    edit->Apply(s);
    EXPECT_EQ(s.StartingPopulation, start);
    EXPECT_EQ(s.StartingPopulation.size(), before.StartingPopulation.size());
    edit->Revert(s);
    EXPECT_EQ(s.StartingPopulation, before.StartingPopulation);
}

TEST(ArraysEditTest, ManyArraysAtOnceAreOneStep) {
    Scenario s = TwoStateScenario();
    const Scenario before = s;
    ArraysEdit variant("High variant");
    // The setters chain on one edit, and all three arrays are computed from s before anything is
    // applied, so the factors act on the original values.
    variant.SetParameters(ParameterKind::Fertility, Scaled(s.FertilityRates, 1.2))
        .SetParameters(ParameterKind::Migration, Scaled(s.MigrationValues, 2))
        .SetStartingPopulation(Scaled(s.StartingPopulation, 3));
    EXPECT_EQ(variant.Name(), "High variant");
    // The parts add up: two parameter arrays and the population give the union of both parts, with
    // Parameters named once.
    EXPECT_EQ(variant.Changes(), DocumentPart::Parameters | DocumentPart::Population);
    variant.Apply(s);
    EXPECT_EQ(s.FertilityRates, Scaled(before.FertilityRates, 1.2));
    EXPECT_EQ(s.MigrationValues, Scaled(before.MigrationValues, 2));
    // Mortality was not given to the edit, so applying must leave it alone.
    EXPECT_EQ(s.MortalityRates, before.MortalityRates);
    variant.Revert(s);
    EXPECT_EQ(s.FertilityRates, before.FertilityRates);
    EXPECT_EQ(s.MigrationValues, before.MigrationValues);
    EXPECT_EQ(s.StartingPopulation, before.StartingPopulation);
}

TEST(ArraysEditTest, AnArrayOfAnotherSizeNeitherAltersNorApplies) {
    Scenario s = TwoStateScenario();
    const Scenario before = s;
    std::vector<double> shorter = s.MortalityRates;
    // One cell short is enough for a misfit; the values that remain are the scenario's own.
    shorter.pop_back();
    auto edit = MakeParameterEdit(ParameterKind::Mortality, shorter);
    EXPECT_FALSE(edit->Alters(s));
    // Nothing changes, not even the arrays listed before the bad one.
    ArraysEdit mixed("Import");
    // The fertility array fits and would change the scenario, but the three-cell population does
    // not fit. Apply therefore has to check every size before it writes the first array, or
    // fertility would stay doubled after the exception.
    mixed.SetParameters(ParameterKind::Fertility, Scaled(s.FertilityRates, 2))
        .SetStartingPopulation(std::vector<double>(3, 1.0));
    EXPECT_FALSE(mixed.Alters(s));
    EXPECT_THROW(mixed.Apply(s), std::invalid_argument);
    EXPECT_EQ(s.FertilityRates, before.FertilityRates);
    // The transitions of one state are empty: only an empty array fits.
    Scenario one = TwoStateScenario(1);
    // Alters is false for two different reasons here: {0.1} has one cell where the scenario has
    // none, while the empty array and the scenario's own fertility rates fit but change nothing.
    EXPECT_FALSE(MakeParameterEdit(ParameterKind::Transitions, {0.1})->Alters(one));
    EXPECT_FALSE(MakeParameterEdit(ParameterKind::Transitions, {})->Alters(one));
    EXPECT_FALSE(MakeParameterEdit(ParameterKind::Fertility, one.FertilityRates)->Alters(one));
}

TEST(PresentationEditTest, SwapsTheGraphSettingsOnly) {
    Scenario s = TwoStateScenario();
    const Scenario before = s;
    ScenarioPresentation p = PresentationOf(s);
    // Settings just read from the scenario equal what it holds, so there is nothing to alter until
    // the fields below are changed.
    EXPECT_FALSE(MakePresentationEdit(p)->Alters(s));
    p.LargeHeader = "Other";
    p.StateNames = {"East", "West"};
    p.StateColors = {1, 2};
    p.LegendColumns = 2;
    p.PyramidExtent = 5000;
    auto edit = MakePresentationEdit(p);
    EXPECT_EQ(edit->Name(), "Graph Settings");
    EXPECT_EQ(edit->Changes(), DocumentChanges(DocumentPart::Presentation));
    // Graph settings do not feed the projection, so this edit must not ask for a new one.
    EXPECT_FALSE(edit->Changes().Reprojected());
    ASSERT_TRUE(edit->Alters(s));
    edit->Apply(s);
    EXPECT_EQ(PresentationOf(s), p);
    // The story sits in the same Header as text the scenario shows, yet it belongs to the story
    // edit and has to survive this one.
    EXPECT_EQ(s.Header.StoryText, before.Header.StoryText);
    edit->Revert(s);
    EXPECT_EQ(PresentationOf(s), PresentationOf(before));
}

TEST(StoryEditTest, SwapsTheStory) {
    Scenario s = TwoStateScenario();
    auto edit = MakeStoryEdit("Base variant\rFertility of 2020");
    EXPECT_EQ(edit->Name(), "Story");
    EXPECT_FALSE(edit->Changes().Reprojected());
    // The story is compared by content: writing the present text again is no change.
    EXPECT_FALSE(MakeStoryEdit(s.Header.StoryText)->Alters(s));
    edit->Apply(s);
    EXPECT_EQ(s.Header.StoryText, "Base variant\rFertility of 2020");
    edit->Revert(s);
    // "Test" is the story the builder gives the scenario, so the revert restores the text and does
    // not just clear it.
    EXPECT_EQ(s.Header.StoryText, "Test");
}

}  // namespace
}  // namespace roz
