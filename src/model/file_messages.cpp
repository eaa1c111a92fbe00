/*
 * Words the message for a file command that failed: the command alone decides the title, and the
 * error in the FileResult picks the text. Read and write failures also carry the result's Reason
 * on a line of its own.
 */
#include "file_messages.h"

#include "scenario_file.h"

namespace roz {

namespace {

constexpr const char* kOpenTitle = "Open Projection";
constexpr const char* kSaveTitle = "Save ROZ Population Projection";
constexpr const char* kSaveResultsTitle = "Save ROZ Projection Results";
constexpr const char* kExportChartTitle = "Export Chart";
constexpr const char* kExportIndicatorsTitle = "Export Indicators";
constexpr const char* kExportLifeTablesTitle = "Export Life Tables";
constexpr const char* kExportEventsTitle = "Export Events";
constexpr const char* kDrawingFailure = "The chart could not be drawn.";
// The lines of a message are parted by "\r", here and wherever a reason is appended.
constexpr const char* kReadFailure = "File not found or\rdataformat is not valid!";
constexpr const char* kWriteFailure = "Cannot write to file!\rDisk may be full!";
constexpr const char* kInPlaceRefused =
    "The folder is write-protected, so the file can only be overwritten in place; an interruption could "
    "damage it.\rThe file was not written.";

const char* Title(FileCommand command) {
    switch (command) {
        case FileCommand::OpenScenario:
            return kOpenTitle;
        case FileCommand::SaveScenario:
            return kSaveTitle;
        case FileCommand::SaveResults:
            return kSaveResultsTitle;
        case FileCommand::ExportChart:
            return kExportChartTitle;
        case FileCommand::ExportIndicators:
            return kExportIndicatorsTitle;
        case FileCommand::ExportLifeTables:
            return kExportLifeTablesTitle;
        case FileCommand::ExportEvents:
            return kExportEventsTitle;
    }
    // Reached only by a value outside the listed commands.
    return kOpenTitle;
}

}  // namespace

FileMessage FileFailureMessage(FileCommand command, const FileResult& result) {
    // The text starts empty and stays so for an error value that has no case below.
    FileMessage message{Title(command), {}};
    switch (result.Error) {
        // Both errors share one text, so only the appended Reason tells them apart.
        case FileError::Unreadable:
        case FileError::InvalidFormat:
            message.Text = kReadFailure;
            if (!result.Reason.empty())
                message.Text += "\r" + result.Reason;
            break;
        case FileError::TooLarge:
            message.Text = ScenarioTooLargeText('\r');
            break;
        // The text is fixed here, and a Reason in the result is not shown.
        case FileError::InPlaceOnly:
            message.Text = kInPlaceRefused;
            break;
        case FileError::EncodingFailed:
            // Only a chart is drawn before it is written. Any other command falls through to the
            // write failure, so this case must stay directly above that group.
            if (command == FileCommand::ExportChart) {
                message.Text = kDrawingFailure;
                break;
            }
            [[fallthrough]];
        // A result without an error also gets the write failure text, so callers should ask for a
        // message only after a failure.
        case FileError::None:
        case FileError::WriteFailed:
            message.Text = kWriteFailure;
            if (!result.Reason.empty())
                message.Text += "\r" + result.Reason;
            break;
    }
    return message;
}

}  // namespace roz
