#include "file_messages.h"

#include <gtest/gtest.h>

namespace roz {
namespace {

TEST(FileMessages, EachCommandAndKindHasTheWindowsWords) {
    struct Case {
        FileCommand command;
        FileResult result;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {FileCommand::OpenScenario, FileResult::Failure(FileError::Unreadable), "Open Projection",
         "File not found or\rdataformat is not valid!"},
        {FileCommand::OpenScenario, FileResult::Failure(FileError::InvalidFormat), "Open Projection",
         "File not found or\rdataformat is not valid!"},
        {FileCommand::SaveScenario, FileResult::Failure(FileError::WriteFailed, "Permission denied"),
         "Save ROZ Population Projection", "Cannot write to file!\rDisk may be full!\rPermission denied"},
        {FileCommand::SaveScenario, FileResult::Failure(FileError::WriteFailed),
         "Save ROZ Population Projection", "Cannot write to file!\rDisk may be full!"},
        {FileCommand::SaveResults, FileResult::Failure(FileError::WriteFailed, "No space left on device"),
         "Save ROZ Projection Results", "Cannot write to file!\rDisk may be full!\rNo space left on device"},
    };
    for (const Case& c : cases) {
        const FileMessage message = FileFailureMessage(c.command, c.result);
        EXPECT_EQ(message.Title, c.title);
        EXPECT_EQ(message.Text, c.text);
    }
}

}  // namespace
}  // namespace roz
