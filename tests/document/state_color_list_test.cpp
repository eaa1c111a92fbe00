/*
 * Reduces text to a single line and keeps a list of states with their names and colours, one of
 * them selected for editing. A scrolled colour is only pending until it is committed, either
 * directly or by selecting another state, while a typed name goes into the list at once. The edit
 * handler runs for each such change to the list, and the fixture counts those calls.
 */
#include "state_color_list.h"

#include <gtest/gtest.h>

#include "one_line_text.h"
#include "palette.h"

namespace roz {
namespace {

TEST(OneLineTextTest, LineBreaksSemicolonsAndLength) {
    // A carriage return with its line feed gives one space, any other break a space of its own, so
    // "\n\n" becomes two. The limit counts characters, not bytes, and so never splits a UTF-8
    // sequence.
    const struct {
        const char* text;
        bool dropSemicolons;
        std::size_t max;
        const char* line;
    } cases[] = {
        {"a\nb", false, kNoLengthLimit, "a b"},
        {"a\r\nb", false, kNoLengthLimit, "a b"},
        {"a\rb\n\nc", false, kNoLengthLimit, "a b  c"},
        {"a;b", false, kNoLengthLimit, "a;b"},
        {"a;b;", true, kNoLengthLimit, "ab"},
        {"abcdef", false, 3, "abc"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", false, 2, "\xC3\xA4\xC3\xB6"},  // two characters, four bytes
        {"", true, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneLineText(c.text, c.dropSemicolons, c.max), c.line) << c.text;
}

class StateColorListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list_.Fill({{"North", MakeRgb(255, 0, 0)}, {"South", kWhite}, {"East", kBlack}});
        // Set after Fill, so the count holds only what the tests do themselves.
        list_.SetEditHandler([this] { ++edits_; });
    }
    StateColorList list_;
    int edits_ = 0;
};

TEST_F(StateColorListTest, SelectionShowsTheStateAndCommitsTheColourBefore) {
    EXPECT_EQ(list_.EditColor(), kWhite);
    list_.SelectState(0);
    EXPECT_EQ(list_.StatesText(), "North");
    EXPECT_EQ(list_.ColorPosition(), 8);
    EXPECT_TRUE(list_.ColorScrollerEnabled());
    list_.ScrollColor(512);
    EXPECT_EQ(list_.Items()[0].Color, MakeRgb(255, 0, 0));  // not committed yet
    // Leaving state 0 writes the pending white into it and counts one edit; the scroller then
    // moves to black, at position 1.
    list_.SelectState(2);
    EXPECT_EQ(list_.Items()[0].Color, kWhite);
    EXPECT_EQ(edits_, 1);
    EXPECT_EQ(list_.ColorPosition(), 1);
    list_.ScrollColor(9999);  // held to the palette
    EXPECT_EQ(list_.ColorPosition(), 512);
    EXPECT_TRUE(list_.CommitEditColor());
    // The second commit finds the colour already stored and reports no change.
    EXPECT_FALSE(list_.CommitEditColor());
    EXPECT_EQ(list_.Colors(), (std::vector<int32_t>{kWhite, kWhite, kWhite}));
    list_.SelectState(-1);
    EXPECT_FALSE(list_.ColorScrollerEnabled());
    EXPECT_EQ(list_.SelectedIndex(), -1);
}

TEST_F(StateColorListTest, TypedNames) {
    list_.SelectState(1);
    list_.TypeStateName("Mid;land\r\nWest");
    EXPECT_EQ(list_.Items()[1].Name, "Midland West");
    EXPECT_EQ(list_.StatesText(), "Midland West");
    list_.TypeStateName(std::string(300, 'x'));
    EXPECT_EQ(list_.Items()[1].Name, std::string(kStateNameMaxLength, 'x'));
    // An empty name is stored as "?", but the text field stays empty so that typing can go on.
    list_.TypeStateName("");
    EXPECT_EQ(list_.Items()[1].Name, "?");
    EXPECT_EQ(list_.StatesText(), "");
    EXPECT_EQ(edits_, 3);
    EXPECT_EQ(list_.Names(), (std::vector<std::string>{"North", "?", "East"}));
}

}  // namespace
}  // namespace roz
