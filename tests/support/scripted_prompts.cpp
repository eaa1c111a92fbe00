/*
 * Answers message, file and print prompts from queues filled in advance, first in, first out. Open
 * and save dialogs share one file queue, so files must be queued in the order the dialogs appear.
 * Requests are recorded before the queue is read, so even an unexpected one is kept.
 */
#include "scripted_prompts.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace roz::test {

PromptAnswer ScriptedPrompts::Message(QWidget*, const QString& title, const QString& text, PromptIcon icon,
                                      PromptButtons buttons) {
    messages.push_back({title, text, icon, buttons, {}});
    // A plain message needs no script: it can only be acknowledged.
    if (answers_.empty() && buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message: " << title.toStdString() << " / " << text.toStdString();
        return PromptAnswer::Cancel;
    }
    // A plain message also takes the front answer, so one shown before a question needs its own Ok
    // queued first.
    const PromptAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool ScriptedPrompts::NextFile(QueuedFile& file) {
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return false;
    }
    file = files_.front();
    files_.pop_front();
    // A queued cancellation is used up and gives false without failing the test.
    return file.Chosen;
}

bool ScriptedPrompts::NextPrint(const char* what) {
    // Print and setup dialogs share this count, which includes unexpected ones.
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
    QueuedFile file;
    if (!NextFile(file))
        return std::nullopt;
    return file.Path;
}

QStringList ScriptedPrompts::OpenFiles(QWidget*, const FileDialogRequest& request) {
    openRequests.push_back(request);
    QueuedFile file;
    if (!NextFile(file))
        return {};
    // ChooseFile fills only Path, which becomes a list of one.
    return file.Paths.isEmpty() ? QStringList{file.Path} : file.Paths;
}

std::optional<QString> ScriptedPrompts::SaveFile(QWidget*, const FileDialogRequest& request) {
    saveRequests.push_back(request);
    QueuedFile file;
    if (!NextFile(file))
        return std::nullopt;
    return file.Path;
}

std::optional<ChosenFile> ScriptedPrompts::SaveFileOfType(QWidget*, const FileDialogRequest& request) {
    saveRequests.push_back(request);
    QueuedFile file;
    if (!NextFile(file))
        return std::nullopt;
    // With no type queued, "A (*.a);;B (*.b)" gives "A (*.a)".
    const QString type =
        file.FileType.isEmpty() ? request.Filter.section(QStringLiteral(";;"), 0, 0) : file.FileType;
    // The whole entry must match, patterns included; a mismatch fails the test but still returns
    // the file.
    if (!request.Filter.split(QStringLiteral(";;")).contains(type))
        ADD_FAILURE() << "the save dialog offers no file type " << type.toStdString();
    return ChosenFile{file.Path, type};
}

}  // namespace roz::test
