#include "cli_output.h"

#include <cstdio>

#include "cli_commands.h"
#include "cli_usage.h"
#include "scenario_file.h"

namespace roz::cli {

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}
void PrintError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

namespace {

// The words of the window's message boxes, with their carriage returns as
// line breaks.
constexpr const char* kOpenTitle = "Open Projection";
constexpr const char* kSaveTitle = "Save ROZ Population Projection";
constexpr const char* kSaveResultsTitle = "Save ROZ Projection Results";
constexpr const char* kSaveIndicatorsTitle = "Export Indicators";
constexpr const char* kRenderTitle = "Render";
constexpr const char* kReadFailure = "File not found or\ndataformat is not valid!";
constexpr const char* kWriteFailure = "Cannot write to file!\nDisk may be full!";

const char* Title(FileTask task) {
    switch (task) {
        case FileTask::OpenScenario:
            return kOpenTitle;
        case FileTask::SaveScenario:
            return kSaveTitle;
        case FileTask::SaveResults:
            return kSaveResultsTitle;
        case FileTask::SaveIndicators:
            return kSaveIndicatorsTitle;
        case FileTask::RenderPicture:
        case FileTask::RenderDrawing:
        case FileTask::RenderPage:
            return kRenderTitle;
    }
    return kOpenTitle;
}

// What a chart that could not be drawn is called.
const char* ChartWord(FileTask task) {
    switch (task) {
        case FileTask::RenderDrawing:
            return "drawing";
        case FileTask::RenderPage:
            return "page";
        default:
            return "picture";
    }
}

}  // namespace

void PrintFailure(FileTask task, const FileResult& result, const std::string& path) {
    std::string text = std::string(Title(task)) + ": ";
    switch (result.Error) {
        case FileError::Unreadable:
        case FileError::InvalidFormat:
            text += kReadFailure;
            break;
        case FileError::EncodingFailed:
            text += std::string("The ") + ChartWord(task) + " could not be written to " + path + ".";
            break;
        case FileError::None:
        case FileError::WriteFailed:
            text += kWriteFailure;
            if (!result.Reason.empty())
                text += "\n" + result.Reason;
            break;
    }
    PrintError(text + "\n");
}

bool LoadScenario(const std::string& path, Scenario& scenario) {
    const FileResult read = ReadScenarioFile(path, scenario);
    if (!read.Ok)
        PrintFailure(FileTask::OpenScenario, read);
    return read.Ok;
}

int UsageError(std::string_view message) {
    PrintError(std::string("roz-cli: ") + std::string(message) + "\n\n");
    PrintError(UsageText());
    return kExitUsage;
}

}  // namespace roz::cli
