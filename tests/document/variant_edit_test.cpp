// A variant as one step of the document: the three arrays and the small
// header swap together, an edit that does not fit is dropped, and an undo
// gives back the scenario before the variant exactly, results included.

#include "variant_edit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "scenario_builder.h"
#include "scenario_document.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "scenario_variant.h"

namespace roz {
namespace {

using test::TwoStateScenario;

// Tests VariantEdit on two levels: directly on a scenario, and as a step of a ScenarioDocument
// with undo and redo. ContentOf turns a computed variant into what the edit swaps, namely three
// arrays and a small header with the note added; transitions and starting population stay with the
// scenario. The two ExpectSame overloads compare the inputs and the projected results. Both demand
// exact equality, so even a rounding difference after an undo fails.
VariantContent ContentOf(const Scenario& s, const ScenarioVariant& variant, const std::string& note) {
    return {variant.Arrays.FertilityRates, variant.Arrays.MortalityRates, variant.Arrays.MigrationValues,
            SmallHeaderWithNote(s.Header.SmallHeader, note)};
}

// Everything a scenario holds.
void ExpectSame(const Scenario& a, const Scenario& b) {
    // The file text covers what isn't compared singly below; the arrays are compared again as
    // doubles, in case the text would not show a small difference.
    EXPECT_EQ(ScenarioFileText(a), ScenarioFileText(b));
    EXPECT_EQ(a.Header.SmallHeader, b.Header.SmallHeader);
    EXPECT_EQ(a.FertilityRates, b.FertilityRates);
    EXPECT_EQ(a.MortalityRates, b.MortalityRates);
    EXPECT_EQ(a.MigrationValues, b.MigrationValues);
    EXPECT_EQ(a.TransitionRates, b.TransitionRates);
    EXPECT_EQ(a.StartingPopulation, b.StartingPopulation);
}

// Everything the program computes from it.
void ExpectSame(const ProjectionResult& a, const ProjectionResult& b) {
    EXPECT_EQ(a.ProjectedPopulation, b.ProjectedPopulation);
    EXPECT_EQ(a.PopulationTotals, b.PopulationTotals);
    EXPECT_EQ(a.LifeExpectancy, b.LifeExpectancy);
}

TEST(VariantEditTest, SwapsTheThreeArraysAndTheSmallHeader) {
    const Scenario before = TwoStateScenario();
    Scenario s = before;
    VariantContent content{before.FertilityRates, before.MortalityRates, before.MigrationValues,
                           "Base - low"};
    // Fertility falls to four fifths and migration to zero, while mortality keeps its values, so
    // one edit covers both changed and unchanged arrays.
    for (double& v : content.FertilityRates)
        v *= 0.8;
    for (double& v : content.MigrationValues)
        v = 0;
    // Kept because the next line moves content away, and its values are needed for the checks
    // after Apply.
    const VariantContent variant = content;
    VariantEdit edit(std::move(content));
    EXPECT_EQ(edit.Name(), "Variant");
    EXPECT_TRUE(edit.Changes().Has(DocumentPart::Parameters));
    EXPECT_TRUE(edit.Changes().Has(DocumentPart::Presentation));
    ASSERT_TRUE(edit.Alters(s));
    edit.Apply(s);
    EXPECT_EQ(s.FertilityRates, variant.FertilityRates);
    EXPECT_EQ(s.MigrationValues, variant.MigrationValues);
    EXPECT_EQ(s.MortalityRates, before.MortalityRates);
    EXPECT_EQ(s.Header.SmallHeader, "Base - low");
    // Transitions are no part of the content, so the edit can't carry them and must not touch
    // them.
    EXPECT_EQ(s.TransitionRates, before.TransitionRates);
    // The edit now holds the scenario as it was.
    EXPECT_EQ(edit.Content().FertilityRates, before.FertilityRates);
    EXPECT_EQ(edit.Content().SmallHeader, before.Header.SmallHeader);
    // Revert relies on the old values the edit took over during Apply, so it has to run on the
    // scenario that Apply changed.
    edit.Revert(s);
    ExpectSame(s, before);
    // A lower bound that counts the fertility array's length three times: with 100 cells and
    // 8-byte doubles, at least 2400 bytes.
    EXPECT_GE(edit.Bytes(), 3 * sizeof(double) * before.FertilityRates.size());
}

TEST(VariantEditTest, ThatDoesNotFitOrChangesNothingIsNoStep) {
    Scenario s = TwoStateScenario();
    VariantEdit same({s.FertilityRates, s.MortalityRates, s.MigrationValues, s.Header.SmallHeader});
    EXPECT_FALSE(same.Alters(s));
    // Only the header: a step.
    EXPECT_TRUE(VariantEdit({s.FertilityRates, s.MortalityRates, s.MigrationValues, "other"}).Alters(s));
    // The header differs from the scenario's, so Alters would be true if the sizes fitted; the
    // false below comes from the missing mortality cell alone.
    VariantContent shorter{s.FertilityRates, s.MortalityRates, s.MigrationValues, "other"};
    shorter.MortalityRates.pop_back();
    VariantEdit wrong(std::move(shorter));
    EXPECT_FALSE(wrong.Alters(s));
    const Scenario before = s;
    EXPECT_THROW(wrong.Apply(s), std::invalid_argument);
    // The whole scenario is compared, since neither the header nor the arrays that fit may be
    // swapped before the throw.
    ExpectSame(s, before);
}

TEST(VariantEditTest, UndoInTheDocumentRestoresTheScenarioExactly) {
    ScenarioDocument document;
    document.Replace(TwoStateScenario(), false);
    // Data and result are copied, because the document's own change with Apply, Undo and Redo.
    const Scenario before = document.Data();
    const ProjectionResult beforeResult = document.Result();
    VariantOptions o;
    o.FertilityShift = 0.5;
    o.PhaseIn = {0.25, 0.4};
    o.MortalityShift = 2;
    o.MigrationFactor = 0;
    const ScenarioVariant variant = MakeVariant(before, o);
    // The arrays are used only once the variant is known to have been made.
    ASSERT_TRUE(variant.Ok());
    ASSERT_TRUE(document.Apply(MakeVariantEdit(ContentOf(before, variant, VariantNote(o)))));
    EXPECT_EQ(document.UndoName(), "Variant");
    // The variant, projected anew.
    Scenario expected = before;
    // Built by hand from the copy, with the same note as the edit, so the expected state doesn't
    // depend on VariantEdit.
    expected.FertilityRates = variant.Arrays.FertilityRates;
    expected.MortalityRates = variant.Arrays.MortalityRates;
    expected.MigrationValues = variant.Arrays.MigrationValues;
    expected.Header.SmallHeader = SmallHeaderWithNote(before.Header.SmallHeader, VariantNote(o));
    // Projected outside the document, which shows that the document's result belongs to the new
    // inputs and isn't left over from the old ones.
    const ProjectionResult expectedResult = ProjectScenario(expected);
    ExpectSame(document.Data(), expected);
    ExpectSame(document.Result(), expectedResult);
    // Guards the comparisons: if the variant left the totals as they were, a document that never
    // projected again could pass.
    EXPECT_NE(document.Result().PopulationTotals, beforeResult.PopulationTotals);

    ASSERT_TRUE(document.Undo());
    ExpectSame(document.Data(), before);
    ExpectSame(document.Result(), beforeResult);
    // Undoing the only step brings the document back to the state in which it counts as unchanged.
    EXPECT_FALSE(document.Changed());
    // Redo applies the same edit again, so after the undo it must hold the variant's values once
    // more.
    ASSERT_TRUE(document.Redo());
    ExpectSame(document.Data(), expected);
    ExpectSame(document.Result(), expectedResult);
}

}  // namespace
}  // namespace roz
