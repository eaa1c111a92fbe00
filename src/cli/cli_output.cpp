#include "cli_output.h"

#include <cstdio>

#include "cli_commands.h"
#include "cli_usage.h"
#include "file_messages.h"
#include "scenario_file.h"

namespace roz::cli {

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}
void PrintError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

namespace {

// The window's command for the task: its message texts are the task's.
FileCommand CommandOf(FileTask task) {
    switch (task) {
        case FileTask::OpenScenario:
            return FileCommand::OpenScenario;
        case FileTask::SaveScenario:
            return FileCommand::SaveScenario;
        case FileTask::SaveResults:
            return FileCommand::SaveResults;
        case FileTask::SaveIndicators:
            return FileCommand::ExportIndicators;
        case FileTask::SaveLifeTables:
            return FileCommand::ExportLifeTables;
        case FileTask::SaveEvents:
            return FileCommand::ExportEvents;
        case FileTask::RenderPicture:
        case FileTask::RenderDrawing:
        case FileTask::RenderPage:
            break;
    }
    return FileCommand::ExportChart;
}

bool IsRender(FileTask task) {
    return CommandOf(task) == FileCommand::ExportChart;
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
    const FileMessage message = FileFailureMessage(CommandOf(task), result);
    std::string text = (IsRender(task) ? std::string("Render") : message.Title) + ": ";
    if (result.Error == FileError::EncodingFailed) {
        text += std::string("The ") + ChartWord(task) + " could not be written to " + path + ".";
    } else if (result.Error == FileError::InPlaceOnly) {
        // The window asks before it overwrites in place; the command line
        // says how to allow it.
        text +=
            "The folder is write-protected, so the file can only be overwritten in place; an interruption "
            "could damage it.\nGive --in-place to overwrite it in place";
        text += path.empty() ? std::string(".") : "; " + path + " was not written.";
    } else {
        // The message box's carriage returns become line breaks.
        for (const char c : message.Text)
            text += c == '\r' ? '\n' : c;
        if (result.Error == FileError::TooLarge && !path.empty())
            text += "\n" + path + " was not written.";
    }
    PrintError(text + "\n");
}

namespace {
bool inPlaceAllowed = false;
}  // namespace

void SetInPlaceAllowed(bool allowed) {
    inPlaceAllowed = allowed;
}

InPlaceRewrite InPlacePolicy() {
    return inPlaceAllowed ? InPlaceRewrite::Allow : InPlaceRewrite::Refuse;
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
