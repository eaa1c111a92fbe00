// The document as the only writer: replacing, applying, undoing and redoing
// edits, the projection rerun where it is needed, the changed state and the
// one notice per change.

#include "scenario_document.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arrays_edit.h"
#include "presentation_edit.h"
#include "scenario_builder.h"
#include "scenario_projection.h"
#include "story_edit.h"

namespace roz {
namespace {

using test::TwoStateScenario;

// Takes the array by value, so the scenario it comes from stays as it was, and keeps the length,
// which a parameter edit needs to be applied.
std::vector<double> Scaled(std::vector<double> values, double factor) {
    for (double& v : values)
        v *= factor;
    return values;
}

// Holds a document with one scenario and a record of the notices it sends. The notice of the first
// Replace is cleared away, so notices[0] is the first one a test causes itself.
class ScenarioDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        document.Subscribe([this](DocumentChanges c) { notices.push_back(c); });
        document.Replace(TwoStateScenario(), false);
        notices.clear();
    }

    ScenarioDocument document;
    std::vector<DocumentChanges> notices;
};

TEST_F(ScenarioDocumentTest, ReplaceProjectsAndStartsANewHistory) {
    EXPECT_TRUE(document.HasScenario());
    EXPECT_EQ(document.Result().PopulationTotals, ProjectScenario(TwoStateScenario()).PopulationTotals);
    EXPECT_FALSE(document.Changed());
    // A step has to exist before the second Replace, otherwise the check for an empty history
    // would prove nothing.
    document.Apply(MakeStoryEdit("Other"));
    ASSERT_TRUE(document.CanUndo());
    notices.clear();
    document.Replace(TwoStateScenario(1), true);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].Has(DocumentPart::Replaced));
    EXPECT_TRUE(notices[0].Reprojected());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(document.Untitled());
    // The second argument of Replace marks the scenario as untitled. Such a document counts as
    // unchanged and is still due for the save question; MarkSaved settles that.
    EXPECT_TRUE(document.SaveQuestionDue());
    document.MarkSaved();
    EXPECT_FALSE(document.SaveQuestionDue());
}

// A scenario read from a stream has no file name: the document holds it all
// the same and takes its edits.
TEST(ScenarioDocument, AScenarioWithoutAFileNameIsHeldAndEdited) {
    ScenarioDocument document;
    EXPECT_FALSE(document.HasScenario());
    Scenario unnamed = TwoStateScenario();
    unnamed.Header.FileName.clear();
    document.Replace(std::move(unnamed), false);
    EXPECT_TRUE(document.HasScenario());
    EXPECT_TRUE(document.Apply(MakeStoryEdit("Read from a pipe")));
    EXPECT_TRUE(document.Changed());
}

TEST_F(ScenarioDocumentTest, AParameterEditReprojectsAndUndoBringsTheResultsBack) {
    const Scenario before = document.Data();
    const ProjectionResult beforeResult = document.Result();
    const std::vector<double> mortality = Scaled(before.MortalityRates, 0.5);
    ASSERT_TRUE(document.Apply(MakeParameterEdit(ParameterKind::Mortality, mortality)));
    // One edit sends one notice that carries its parts together, here the parameters, the file
    // state and the rerun.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].Has(DocumentPart::Parameters));
    EXPECT_TRUE(notices[0].Has(DocumentPart::FileState));
    EXPECT_TRUE(notices[0].Reprojected());
    // The expected result is projected from a separate copy. The inequality below makes sure that
    // halving the mortality moves the totals at all, so that the comparison after Undo can tell
    // the two apart.
    Scenario expected = before;
    expected.MortalityRates = mortality;
    const ProjectionResult expectedResult = ProjectScenario(expected);
    EXPECT_EQ(document.Result().PopulationTotals, expectedResult.PopulationTotals);
    EXPECT_NE(document.Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_TRUE(document.Changed());
    EXPECT_EQ(document.UndoName(), "Mortality");
    EXPECT_EQ(document.RedoName(), "");

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[1].Has(DocumentPart::Parameters));
    EXPECT_EQ(document.Data().MortalityRates, before.MortalityRates);
    EXPECT_EQ(document.Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_EQ(document.Result().LifeExpectancy, beforeResult.LifeExpectancy);
    EXPECT_FALSE(document.Changed());  // back at the opened state
    EXPECT_EQ(document.RedoName(), "Mortality");
    // There was one step, so a second Undo finds nothing and says so by returning false; Redo does
    // the same at its end.
    EXPECT_FALSE(document.Undo());

    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(document.Result().PopulationTotals, expectedResult.PopulationTotals);
    EXPECT_TRUE(document.Changed());
    EXPECT_FALSE(document.Redo());
}

TEST_F(ScenarioDocumentTest, BirthsAndDeathsComeFromTheSameProjectionAsTheResults) {
    const auto componentsOf = [](Scenario s) {
        // Births and deaths leave the projection through the optional pointer, so the result
        // itself is dropped.
        ProjectionComponents c;
        (void)ProjectScenario(s, &c);
        return c;
    };
    const Scenario before = document.Data();
    const ProjectionComponents first = componentsOf(before);
    EXPECT_EQ(document.Components().Births, first.Births);
    EXPECT_EQ(document.Components().Deaths, first.Deaths);
    // Without this the equalities above could hold between empty lists.
    ASSERT_FALSE(first.Births.empty());

    Scenario changed = before;
    changed.FertilityRates = Scaled(before.FertilityRates, 1.5);
    ASSERT_TRUE(document.Apply(MakeParameterEdit(ParameterKind::Fertility, changed.FertilityRates)));
    const ProjectionComponents second = componentsOf(changed);
    EXPECT_EQ(document.Components().Births, second.Births);
    EXPECT_EQ(document.Components().Deaths, second.Deaths);
    EXPECT_NE(second.Births, first.Births);

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Components().Births, first.Births);
    EXPECT_EQ(document.Components().Deaths, first.Deaths);
    document.Clear();
    EXPECT_TRUE(document.Components().Births.empty());
}

TEST_F(ScenarioDocumentTest, TheStartingPopulationReprojects) {
    const Scenario before = document.Data();
    const ProjectionResult beforeResult = document.Result();
    const std::vector<double> doubled = Scaled(before.StartingPopulation, 2);
    ASSERT_TRUE(document.Apply(MakeStartingPopulationEdit(doubled)));
    EXPECT_TRUE(notices.back().Has(DocumentPart::Population));
    EXPECT_EQ(document.Data().StartingPopulation, doubled);
    EXPECT_NE(document.Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_EQ(document.Result().ProjectedPopulation, ProjectScenario(document.Data()).ProjectedPopulation);
    document.Undo();
    EXPECT_EQ(document.Data().StartingPopulation, before.StartingPopulation);
    EXPECT_EQ(document.Result().PopulationTotals, beforeResult.PopulationTotals);
}

// A damaged file may hold negative counts; the projection reads them as 0,
// and the document holds its starting population as the projection read it,
// so that a save, the grid and the data table show where the results come
// from. Undo and redo keep it so.
TEST_F(ScenarioDocumentTest, NegativeStartingCountsStandAsTheZeroTheyWereProjectedAs) {
    Scenario damaged = TwoStateScenario();
    damaged.StartingPopulation[0] = -50;
    // Negative zero equals zero in a comparison, so the vector check below cannot see it;
    // std::signbit can.
    damaged.StartingPopulation[3] = -0.0;
    document.Replace(damaged, false);
    std::vector<double> expected = damaged.StartingPopulation;
    expected[0] = expected[3] = 0;
    EXPECT_EQ(document.Data().StartingPopulation, expected);
    EXPECT_FALSE(std::signbit(document.Data().StartingPopulation[3]));
    // The projection gives the same for the damaged and the corrected counts, so the correction
    // changes what the document holds and not its results.
    EXPECT_EQ(document.Result().ProjectedPopulation, ProjectScenario(damaged).ProjectedPopulation);

    // An edit has to pass the same correction as a scenario put in by Replace, or a -0.0 would
    // come in this way.
    std::vector<double> edited = expected;
    edited[1] = 7;
    edited[2] = -0.0;
    ASSERT_TRUE(document.Apply(MakeStartingPopulationEdit(edited)));
    EXPECT_FALSE(std::signbit(document.Data().StartingPopulation[2]));
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Data().StartingPopulation, expected);
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(document.Data().StartingPopulation[1], 7);
}

TEST_F(ScenarioDocumentTest, PresentationAndStoryLeaveTheResults) {
    // Results that no projection would give: a rerun would show.
    Scenario s = TwoStateScenario();
    document.Replace(s, false);
    ScenarioPresentation p = PresentationOf(document.Data());
    p.SmallHeader = "Variant";
    const std::vector<double> totals = document.Result().PopulationTotals;
    // A case owns its edit through a unique_ptr, so the array is built in place and the loop takes
    // each case by plain reference to move the edit into Apply.
    struct Case {
        const char* name;
        std::unique_ptr<DocumentEdit> edit;
        DocumentPart part;
    };
    Case cases[] = {{"Graph Settings", MakePresentationEdit(p), DocumentPart::Presentation},
                    {"Story", MakeStoryEdit("New story"), DocumentPart::Story}};
    for (Case& c : cases) {
        notices.clear();
        ASSERT_TRUE(document.Apply(std::move(c.edit)));
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(notices[0].Has(c.part));
        EXPECT_FALSE(notices[0].Reprojected());
        EXPECT_EQ(document.UndoName(), c.name);
    }
    EXPECT_EQ(document.Data().Header.SmallHeader, "Variant");
    EXPECT_EQ(document.Data().Header.StoryText, "New story");
    document.Undo();
    document.Undo();
    EXPECT_EQ(document.Data().Header.SmallHeader, s.Header.SmallHeader);
    EXPECT_EQ(document.Data().Header.StoryText, s.Header.StoryText);
    EXPECT_EQ(document.Result().PopulationTotals, totals);
}

// Three ways to do nothing: a text equal to the present one, an array of one value that does not
// have the size of the fertility rates, and a null edit. Apply returns false for them, and no step
// or notice may follow.
TEST_F(ScenarioDocumentTest, AnEditThatChangesNothingIsNoStep) {
    EXPECT_FALSE(document.Apply(MakeStoryEdit(document.Data().Header.StoryText)));
    EXPECT_FALSE(document.Apply(MakeParameterEdit(ParameterKind::Fertility, {1.0})));
    EXPECT_FALSE(document.Apply(nullptr));
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Changed());
    // Without a scenario nothing applies.
    ScenarioDocument empty;
    EXPECT_FALSE(empty.Apply(MakeStoryEdit("x")));
}

// Changed compares the place in the history with the place at the last save. After one step and a
// save, Undo moves away from that place and Redo comes back to it, so the document counts as
// changed in between.
TEST_F(ScenarioDocumentTest, SavingMovesTheCleanPoint) {
    document.Apply(MakeStoryEdit("One"));
    document.MarkSaved();
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(notices.back().Has(DocumentPart::FileState));
    document.Undo();
    EXPECT_TRUE(document.Changed());  // the saved file has "One"
    document.Redo();
    EXPECT_FALSE(document.Changed());
    document.SetFileName("/tmp/other.roz");
    EXPECT_EQ(document.Data().Header.FileName, "/tmp/other.roz");
    EXPECT_TRUE(notices.back().Has(DocumentPart::FileState));
}

TEST_F(ScenarioDocumentTest, AMarkWithoutAStepStaysUntilSavedOrReplaced) {
    document.MarkEdited();
    EXPECT_TRUE(document.Changed());
    EXPECT_FALSE(document.CanUndo());
    ASSERT_EQ(notices.size(), 1u);
    // The exact comparison shows that a mark reports the file state alone, with no rerun and no
    // data part.
    EXPECT_EQ(notices[0], DocumentChanges(DocumentPart::FileState));
    document.MarkEdited();  // already marked: no second notice
    EXPECT_EQ(notices.size(), 1u);
    document.Apply(MakeStoryEdit("One"));
    document.Undo();
    // Undo is back at the clean place in the history, but the mark is separate from it and keeps
    // the document changed.
    EXPECT_TRUE(document.Changed());
    document.MarkSaved();
    EXPECT_FALSE(document.Changed());
    // … or until another scenario takes its place.
    document.MarkEdited();
    document.Replace(TwoStateScenario(1), false);
    EXPECT_FALSE(document.Changed());
}

TEST_F(ScenarioDocumentTest, ClearDropsScenarioAndHistory) {
    document.Apply(MakeStoryEdit("One"));
    // Apply has just sent its own notice; it is dropped to show that Clear sends none. Whoever
    // clears the document has to refresh what depends on it.
    notices.clear();
    document.Clear();
    EXPECT_FALSE(document.HasScenario());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Changed());
    EXPECT_TRUE(notices.empty());
}

// The largest scenario the file format allows (one state, 101 single years,
// 161 periods): a hundred steps of one array each stay under 30 MB.
TEST(ScenarioDocumentMemoryTest, AHundredStepsOfTheLargestScenario) {
    ScenarioDocument document;
    // 101 ages × 2 × 162 time points make 32724 population cells; one more period would make
    // 32926, above the limit that the new scenario tests show.
    Scenario s = test::EmptyScenario(1, 101, 1, 161);
    document.Replace(s, false);
    // The history keeps 100 steps, so 150 edits also exercise the dropping of steps. The value
    // grows with i, because an array equal to the present one would be no step.
    for (int i = 0; i < 150; ++i) {
        std::vector<double> mortality(document.Data().MortalityRates.size(), 0.001 * (i + 1));
        ASSERT_TRUE(document.Apply(MakeParameterEdit(ParameterKind::Mortality, std::move(mortality))));
    }
    EXPECT_EQ(document.History().Count(), 100u);
    // An array has 101 × 2 × 161 = 32522 values of 8 bytes, so a hundred take about 26.0 million
    // bytes, below the limit of 31457280. Keeping both the old and the new array for each step
    // would take twice that and fail.
    EXPECT_LT(document.History().Bytes(), 30u * 1024 * 1024);
    // The -1 turns the comparison into at least a hundred whole arrays, so a byte count that left
    // the arrays out would fail.
    EXPECT_GT(document.History().Bytes(), 100u * document.Data().MortalityRates.size() * sizeof(double) - 1);
}

}  // namespace
}  // namespace roz
