/*
 * Compares the title and text shown for a failed file command with the exact words expected. The
 * command picks the title, the kind of error picks the text, and a reason from the system, when
 * the result carries one, is added at the end. Lines within a text are parted by a carriage return
 * alone, so a line feed in its place would fail the comparison.
 */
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
    // An unreadable file and a wrong format share one text on opening. A failed write shows both
    // forms: with a reason, a carriage return and the reason follow "Disk may be full!"; without
    // one the text ends there, with no empty line after it.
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
        // Out of memory while reading: the system's reason on a line of its own.
        {FileCommand::OpenScenario, FileResult::Failure(FileError::Unreadable, "Cannot allocate memory"),
         "Open Projection", "File not found or\rdataformat is not valid!\rCannot allocate memory"},
        {FileCommand::SaveScenario, FileResult::Failure(FileError::TooLarge),
         "Save ROZ Population Projection",
         "The scenario would make a file larger than 153 MB, the most a scenario file may have, so it could "
         "not be opened again.\rShorten the story or the texts of the scenario."},
        {FileCommand::SaveScenario, FileResult::Failure(FileError::InPlaceOnly),
         "Save ROZ Population Projection",
         "The folder is write-protected, so the file can only be overwritten in place; an interruption could "
         "damage it.\rThe file was not written."},
    };
    for (const Case& c : cases) {
        const FileMessage message = FileFailureMessage(c.command, c.result);
        EXPECT_EQ(message.Title, c.title);
        EXPECT_EQ(message.Text, c.text);
    }
}

}  // namespace
}  // namespace roz
