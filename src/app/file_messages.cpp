/*
 * Turns a failed file command into the title and text of a message box: the command chooses the
 * title, the error in the result chooses the text.
 */
#include "file_messages.h"

namespace roz {

namespace {

constexpr const char* kOpenTitle = "Open Projection";
constexpr const char* kSaveTitle = "Save ROZ Population Projection";
constexpr const char* kSaveResultsTitle = "Save ROZ Projection Results";
constexpr const char* kReadFailure = "File not found or\rdataformat is not valid!";
constexpr const char* kWriteFailure = "Cannot write to file!\rDisk may be full!";

const char* Title(FileCommand command) {
    switch (command) {
        case FileCommand::OpenScenario:
            return kOpenTitle;
        case FileCommand::SaveScenario:
            return kSaveTitle;
        case FileCommand::SaveResults:
            return kSaveResultsTitle;
    }
    return kOpenTitle;
}

}  // namespace

FileMessage FileFailureMessage(FileCommand command, const FileResult& result) {
    FileMessage message{Title(command), {}};
    switch (result.error) {
        // A file that cannot be read and one with an invalid format share a text, which names both
        // possibilities.
        case FileError::Unreadable:
        case FileError::InvalidFormat:
            message.text = kReadFailure;
            break;
        case FileError::None:
        case FileError::WriteFailed:
        case FileError::EncodingFailed:
            message.text = kWriteFailure;
            // The carriage return goes in only together with a reason, so a message without one
            // does not end in an empty line. With a reason, the text has three lines.
            if (!result.reason.empty())
                message.text += "\r" + result.reason;
            break;
    }
    return message;
}

}  // namespace roz
