#pragma once
// What a file command reports: success, or the kind of failure and the
// system's reason for it. The words shown to the user belong to the layer
// that shows them (the window's message boxes, roz-cli's error lines), which
// maps the kind, together with the command that failed, to its texts.

#include <string>
#include <system_error>
#include <utility>

namespace roz {

enum class FileError {
    None,
    // The file could not be opened or read.
    Unreadable,
    // The file was read but is not a valid file of its kind.
    InvalidFormat,
    // The file could not be written; an existing one is kept as it was
    // wherever the file system allows it.
    WriteFailed,
    // The content is larger than a file of its kind may be (so it could not
    // be read again); nothing was written.
    TooLarge,
    // The file can only be overwritten in place (its folder does not allow
    // replacing it), which an interruption could leave damaged, and the
    // caller did not allow that; nothing was written.
    InPlaceOnly,
    // The content (a chart's picture) could not be produced, so nothing
    // was written.
    EncodingFailed,
};

struct FileResult {
    bool Ok = true;
    FileError Error = FileError::None;
    // The system's description of what went wrong ("Permission denied",
    // "No space left on device", ...), or empty when there is none.
    std::string Reason;

    static FileResult Success() { return {}; }
    static FileResult Failure(FileError error, std::string reason = {}) {
        return {false, error, std::move(reason)};
    }
};

// The system's text for an errno value; empty for 0.
inline std::string SystemReason(int errorNumber) {
    if (errorNumber == 0)
        return {};
    return std::generic_category().message(errorNumber);
}

}  // namespace roz
