/*
 * Tries a write that refuses to rewrite a file in place, and repeats it with permission only after
 * the user agrees.
 */
#include "in_place_write.h"

#include "file_messages.h"
#include "prompts.h"
#include "wait_cursor.h"

namespace roz {

std::optional<FileResult> WriteAskingBeforeInPlace(QWidget* parent, const QString& title,
                                                   const std::function<FileResult(InPlaceRewrite)>& write) {
    FileResult written;
    {
        WaitCursor wait;
        // The callback may run twice, so it must not use up its data on this first call.
        written = write(InPlaceRewrite::Refuse);
    }
    if (written.Error != FileError::InPlaceOnly)
        return written;
    // Nullopt means the user declined, which callers can tell from a failed write.
    if (CurrentPrompts().Message(parent, title, QLatin1String(kInPlaceQuestion), PromptIcon::Exclamation,
                                 PromptButtons::YesNo) != PromptAnswer::Yes)
        return std::nullopt;
    WaitCursor wait;
    return write(InPlaceRewrite::Allow);
}

}  // namespace roz
