// No error escapes a command: it ends with a message and the program goes on.

#include "command_guard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "scripted_prompts.h"

namespace roz {
namespace {

// The cases are a command that succeeds, two standard exceptions and a thrown int. std::bad_alloc
// is itself a std::exception, so its own text shows that it is told apart before the general case;
// the int carries no text to add.
TEST(CommandGuard, AnExceptionEndsTheCommandWithAMessage) {
    const struct {
        std::function<void()> command;
        bool completes;
        const char* message;  // the start of the message text
    } cases[] = {
        {[] {}, true, nullptr},
        {[] { throw std::bad_alloc(); }, false, "There is not enough memory for this command.\r"},
        {[] { throw std::runtime_error("disk on fire"); }, false,
         "The command could not be completed:\rdisk on fire"},
        {[] { throw 42; }, false, "The command could not be completed."},
    };
    for (const auto& c : cases) {
        // New for each case, so the message count starts at zero.
        test::ScriptedPrompts prompts;
        EXPECT_EQ(RunGuarded(nullptr, c.command), c.completes);
        // A null message marks the command that succeeds, which must stay silent.
        if (!c.message) {
            EXPECT_TRUE(prompts.messages.empty());
            continue;
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].Title, "ROZ Population Module");
        EXPECT_TRUE(prompts.messages[0].Text.startsWith(QString::fromUtf8(c.message)))
            << prompts.messages[0].Text.toStdString();
        EXPECT_EQ(prompts.messages[0].Icon, PromptIcon::Exclamation);
    }
}

}  // namespace
}  // namespace roz
