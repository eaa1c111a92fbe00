/*
 * Puts an object in charge of prompts for its own lifetime: the constructor installs it and keeps
 * the one it replaces, which the destructor puts back, so nested objects must end in reverse
 * order.
 */
#include "recording_prompts.h"

namespace roz {

RecordingPrompts::RecordingPrompts() {
    previous_ = InstallPrompts(this);
}
RecordingPrompts::~RecordingPrompts() {
    InstallPrompts(previous_);
}

PromptAnswer RecordingPrompts::Message(QWidget*, const QString& title, const QString& text, PromptIcon icon,
                                       PromptButtons buttons) {
    messages.push_back({title, text, icon, buttons});
    // An unscripted message gets Ok, so only other answers need queueing.
    if (answers.empty())
        return PromptAnswer::Ok;
    const PromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> RecordingPrompts::OpenFile(QWidget*, const FileDialogRequest&) {
    return std::nullopt;
}
std::optional<QString> RecordingPrompts::SaveFile(QWidget*, const FileDialogRequest&) {
    return std::nullopt;
}

}  // namespace roz
