// The history's position, its clean point and its limit, with steps that
// only carry a number.

#include "edit_history.h"

#include <gtest/gtest.h>

#include <string>

namespace roz {
namespace {

// Leaves the scenario alone, since the history is tested for its order and counting. The name is
// the number, which shows which step the history hands out. Bytes is a round 10, so a total of 30
// means three steps.
class NumberedStep final : public DocumentEdit {
  public:
    explicit NumberedStep(int number) : number_(number) {}
    std::string Name() const override { return std::to_string(number_); }
    DocumentChanges Changes() const override { return DocumentPart::Story; }
    bool Alters(const Scenario&) const override { return true; }
    void Apply(Scenario&) override {}
    void Revert(Scenario&) override {}
    std::size_t Bytes() const override { return 10; }

  private:
    int number_;
};

// Gives "-" where there is nothing to undo, so a failed comparison prints a readable text and no
// null pointer is followed.
std::string UndoName(const EditHistory& h) {
    return h.NextUndo() ? h.NextUndo()->Name() : "-";
}
std::string RedoName(const EditHistory& h) {
    return h.NextRedo() ? h.NextRedo()->Name() : "-";
}

TEST(EditHistoryTest, StepsBackAndForwardBetweenTheSteps) {
    EditHistory h;
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.StepBack(), nullptr);
    EXPECT_EQ(h.StepForward(), nullptr);
    for (int i = 1; i <= 3; ++i)
        h.Push(std::make_unique<NumberedStep>(i));
    EXPECT_EQ(UndoName(h), "3");
    EXPECT_EQ(h.StepBack()->Name(), "3");
    EXPECT_EQ(h.StepBack()->Name(), "2");
    EXPECT_EQ(UndoName(h), "1");
    EXPECT_EQ(RedoName(h), "2");
    EXPECT_EQ(h.StepForward()->Name(), "2");
    EXPECT_EQ(RedoName(h), "3");
    // Step 3 is undone at this point but can still be redone, so it counts: three steps of 10
    // bytes.
    EXPECT_EQ(h.Bytes(), 30u);
}

TEST(EditHistoryTest, ANewStepDropsTheUndoneOnes) {
    EditHistory h;
    for (int i = 1; i <= 3; ++i)
        h.Push(std::make_unique<NumberedStep>(i));
    h.StepBack();
    h.StepBack();
    // Two steps back leave the position after step 1. The new step takes the place of 2 and 3, so
    // the history holds 1 and 4.
    h.Push(std::make_unique<NumberedStep>(4));
    EXPECT_EQ(h.Count(), 2u);
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(UndoName(h), "4");
    EXPECT_EQ(h.StepBack()->Name(), "4");
    EXPECT_EQ(h.StepBack()->Name(), "1");
}

TEST(EditHistoryTest, TheCleanPointIsWhereTheScenarioWasSaved) {
    EditHistory h;
    EXPECT_TRUE(h.AtClean());
    h.Push(std::make_unique<NumberedStep>(1));
    EXPECT_FALSE(h.AtClean());
    h.StepBack();
    EXPECT_TRUE(h.AtClean());  // undone back to the opened state
    h.StepForward();
    h.Push(std::make_unique<NumberedStep>(2));
    h.MarkClean();  // saved after two steps
    h.StepBack();
    EXPECT_FALSE(h.AtClean());
    h.StepForward();
    EXPECT_TRUE(h.AtClean());
    // Undone past the save, then a new step: the saved state is gone.
    h.StepBack();
    // The save was made at position 2, and after this push the position is 2 again, but step 3
    // stands where step 2 was. Comparing numbers alone would call this clean, so the push has to
    // drop the clean point together with the step.
    h.Push(std::make_unique<NumberedStep>(3));
    EXPECT_FALSE(h.AtClean());
    h.StepBack();
    EXPECT_FALSE(h.AtClean());
    h.Clear();
    EXPECT_TRUE(h.AtClean());
    EXPECT_EQ(h.Count(), 0u);
}

TEST(EditHistoryTest, KeepsTheLimitAndForgetsACleanPointThatFellOut) {
    EditHistory h(100);
    EXPECT_EQ(EditHistory().Limit(), 100u);
    h.Push(std::make_unique<NumberedStep>(0));
    h.MarkClean();  // saved after step 0
    // With step 0 that makes 102 steps for a limit of 100. Steps 0 and 1 fall out and 2 to 101
    // remain, which is why the redo after undoing everything is named "2".
    for (int i = 1; i <= 101; ++i)
        h.Push(std::make_unique<NumberedStep>(i));
    EXPECT_EQ(h.Count(), 100u);
    EXPECT_EQ(h.Position(), 100u);
    int undone = 0;
    while (h.CanUndo()) {
        // Asked before every step back, so positions 100 down to 1 are checked here and position 0
        // after the loop.
        EXPECT_FALSE(h.AtClean());
        h.StepBack();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(RedoName(h), "2");
    EXPECT_FALSE(h.AtClean());  // step 0 fell out, and the saved state with it
}

// The clean point is at position 2 when step 3 pushes step 1 out of a history of two. Step 2 is
// then the first, and the saved state lies after it at position 1. One step back reaches it. A
// clean point left at 2 would call the state after step 3 saved.
TEST(EditHistoryTest, TheCleanPointMovesWithTheDroppedSteps) {
    EditHistory h(2);
    h.Push(std::make_unique<NumberedStep>(1));
    h.Push(std::make_unique<NumberedStep>(2));
    h.MarkClean();
    h.Push(std::make_unique<NumberedStep>(3));  // step 1 goes
    EXPECT_FALSE(h.AtClean());
    h.StepBack();
    EXPECT_TRUE(h.AtClean());
    EXPECT_EQ(UndoName(h), "2");
    // A limit of 0 is raised to 1, so there is room for the latest step.
    EXPECT_EQ(EditHistory(0).Limit(), 1u);
}

}  // namespace
}  // namespace roz
