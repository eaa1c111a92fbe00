#include "cli_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "cli_output_file.h"
#include "file_messages.h"
#include "scenario_file.h"

namespace roz::cli {

namespace {
bool quiet = false;
bool outputClosed = false;
bool inPlaceAllowed = false;
}  // namespace

void Print(std::string_view text) {
    if (outputClosed)
        return;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && errno == EPIPE)
        outputClosed = true;
}
void PrintError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}
void Status(std::string_view text) {
    if (!quiet)
        PrintError(text);
}
void SetQuiet(bool value) {
    quiet = value;
}
bool Quiet() {
    return quiet;
}
bool OutputClosed() {
    return outputClosed;
}
void NoteOutputClosed() {
    outputClosed = true;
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
        case FileTask::ExportData:
            return FileCommand::SaveResults;  // the words of a results file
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
        case FileTask::RenderPicture:
        case FileTask::OpenScenario:
        case FileTask::SaveScenario:
        case FileTask::SaveResults:
        case FileTask::SaveIndicators:
        case FileTask::ExportData:
        case FileTask::SaveLifeTables:
        case FileTask::SaveEvents:
            break;
    }
    return "picture";
}

// The reason after the file's name; where a new file cannot be made because
// its folder is write-protected, the folder is named too.
std::string ReasonLine(const std::string& path, const std::string& reason) {
    std::string line = OutputName(path) + ": " + (reason.empty() ? "cannot be written" : reason);
    if (path == kStandardOutputName ||
        (reason != SystemReason(EACCES) && reason != SystemReason(EPERM) && reason != SystemReason(EROFS)))
        return line;
    std::error_code error;
    const std::filesystem::path file(path);
    if (std::filesystem::exists(file, error))
        return line;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0)
        line += " (the folder " + folder.string() + " is write-protected)";
    return line;
}

}  // namespace

void PrintFailure(FileTask task, const FileResult& result, const std::string& path) {
    if (IsClosedOutput(result)) {
        // Not a disk that is full: the reader of the pipe has gone.
        NoteOutputClosed();
        PrintError("roz-cli: " + OutputName(path) + " was closed before everything was written\n");
        return;
    }
    // The title and the window's sentence; the reason follows on a line of
    // its own, after the file's name.
    const FileMessage message = FileFailureMessage(CommandOf(task), FileResult::Failure(result.Error));
    std::string text = (IsRender(task)                 ? std::string("Render")
                        : task == FileTask::ExportData ? std::string("Export Data")
                                                       : message.Title) +
                       ": ";
    if (result.Error == FileError::EncodingFailed) {
        text += std::string("The ") + ChartWord(task) + " could not be written to " + path + ".";
    } else if (result.Error == FileError::InPlaceOnly) {
        // The window asks before it overwrites in place; the command line
        // says how to allow it.
        text +=
            "The folder is write-protected, so the file can only be overwritten in place; an interruption "
            "could damage it.\nGive --in-place to overwrite it in place";
        text += path.empty() ? std::string(".") : "; " + path + " was not written.";
    } else if (IsRefusedOutput(result)) {
        text += "Cannot write to file!\n" + OutputName(path) + ": " + result.Reason;
    } else {
        // The message box's carriage returns become line breaks.
        for (const char c : message.Text)
            text += c == '\r' ? '\n' : c;
        text += '\n';
        if (result.Error == FileError::TooLarge)
            text += OutputName(path) + " was not written.";
        else if (task == FileTask::OpenScenario)
            text += path + ": " + (result.Reason.empty() ? "cannot be read" : result.Reason);
        else
            text += ReasonLine(path, result.Reason);
    }
    PrintError(text + "\n");
}

void SetInPlaceAllowed(bool allowed) {
    inPlaceAllowed = allowed;
}

InPlaceRewrite InPlacePolicy() {
    return inPlaceAllowed ? InPlaceRewrite::Allow : InPlaceRewrite::Refuse;
}

bool LoadScenario(const std::string& path, Scenario& scenario) {
    const FileResult read = ReadScenarioFile(path, scenario);
    if (!read.Ok)
        PrintFailure(FileTask::OpenScenario, read, path);
    return read.Ok;
}

}  // namespace roz::cli
