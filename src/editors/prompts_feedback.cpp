/*
 * Passes the grids' beeps and messages on to the current Prompts, asked for anew on each call,
 * with texts converted from UTF-8.
 */
#include "prompts_feedback.h"

#include "prompts.h"

namespace roz {

void PromptsFeedback::Beep() {
    CurrentPrompts().Beep();
}

void PromptsFeedback::Message(const std::string& title, const std::string& text) {
    CurrentPrompts().Message(parent_, QString::fromStdString(title), QString::fromStdString(text),
                             PromptIcon::Exclamation, PromptButtons::Ok);
}

}  // namespace roz
