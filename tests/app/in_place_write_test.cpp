// The one question before a file is rewritten in place, as Save, the exports
// and Export Chart ask it.

#include "in_place_write.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "file_messages.h"
#include "scripted_prompts.h"

namespace roz {
namespace {

// A writer that, refused an in-place rewrite, reports that only one was
// left, and records what it was allowed each time.
struct InPlaceOnlyTarget {
    std::vector<InPlaceRewrite> calls;
    FileResult operator()(InPlaceRewrite inPlace) {
        calls.push_back(inPlace);
        if (inPlace == InPlaceRewrite::Refuse)
            return {false, FileError::InPlaceOnly, {}};
        return {};
    }
};

TEST(InPlaceWrite, AsksOnlyWhenNothingButAnInPlaceRewriteIsLeft) {
    test::ScriptedPrompts prompts;

    // An ordinary write, or one that failed otherwise: no question.
    for (const FileResult& plain :
         {FileResult{}, FileResult{false, FileError::WriteFailed, "No space left"}}) {
        int calls = 0;
        const auto written = WriteAskingBeforeInPlace(nullptr, "Export Chart", [&](InPlaceRewrite inPlace) {
            ++calls;
            EXPECT_EQ(inPlace, InPlaceRewrite::Refuse);
            return plain;
        });
        ASSERT_TRUE(written);
        EXPECT_EQ(written->Error, plain.Error);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_TRUE(prompts.messages.empty());

    // No: nothing more is written and there is nothing to report.
    InPlaceOnlyTarget declined;
    prompts.Answer(PromptAnswer::No);
    EXPECT_FALSE(WriteAskingBeforeInPlace(nullptr, "Export Chart", std::ref(declined)));
    EXPECT_EQ(declined.calls, std::vector<InPlaceRewrite>{InPlaceRewrite::Refuse});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Export Chart");
    EXPECT_EQ(prompts.messages[0].Text, kInPlaceQuestion);
    EXPECT_EQ(prompts.messages[0].Buttons, PromptButtons::YesNo);

    // Yes: written again, now allowed in place.
    InPlaceOnlyTarget agreed;
    prompts.Answer(PromptAnswer::Yes);
    const auto written = WriteAskingBeforeInPlace(nullptr, "Export Chart", std::ref(agreed));
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->Ok);
    EXPECT_EQ(agreed.calls, (std::vector<InPlaceRewrite>{InPlaceRewrite::Refuse, InPlaceRewrite::Allow}));
}

}  // namespace
}  // namespace roz
