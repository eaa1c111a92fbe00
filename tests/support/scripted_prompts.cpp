#include "scripted_prompts.h"

#include <gtest/gtest.h>

namespace roz::test {

PromptAnswer ScriptedPrompts::Message(QWidget*, const QString& title, const QString& text, PromptIcon icon,
                                      PromptButtons buttons) {
    messages.push_back({title, text, icon, buttons});
    // A plain message needs no script: it can only be acknowledged.
    if (answers_.empty() && buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message: " << title.toStdString() << " / " << text.toStdString();
        return PromptAnswer::Cancel;
    }
    const PromptAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedPrompts::NextFile() {
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    const bool chosen = files_.front().has_value();
    const QString path = chosen ? *files_.front() : QString();
    files_.pop_front();
    if (!chosen)
        return std::nullopt;
    return path;
}

bool ScriptedPrompts::NextPrint(const char* what) {
    ++printDialogs;
    if (prints_.empty()) {
        ADD_FAILURE() << "unexpected " << what << " dialog";
        return false;
    }
    const bool confirm = prints_.front();
    prints_.pop_front();
    return confirm;
}

std::optional<QString> ScriptedPrompts::OpenFile(QWidget*, const FileDialogRequest& request) {
    openRequests.push_back(request);
    return NextFile();
}

std::optional<QString> ScriptedPrompts::SaveFile(QWidget*, const FileDialogRequest& request) {
    saveRequests.push_back(request);
    return NextFile();
}

}  // namespace roz::test
