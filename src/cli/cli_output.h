#pragma once
// Output helpers of roz-cli: plain text to stdout and stderr, and the
// program's messages with their carriage return shown as a line break.

#include <string>
#include <string_view>

#include "atomic_file.h"
#include "file_result.h"
#include "scenario.h"

namespace roz::cli {

void Print(std::string_view text);       // stdout
void PrintError(std::string_view text);  // stderr
// The file work of a command, which names it in a failure message.
enum class FileTask {
    OpenScenario,    // reading the scenario of any command
    SaveScenario,    // resave
    SaveResults,     // export
    SaveIndicators,  // indicators
    SaveLifeTables,  // lifetable
    SaveEvents,      // events
    RenderPicture,   // render to .png
    RenderDrawing,   // render to .svg
    RenderPage,      // render to .pdf
};
// Prints a failed file result to stderr as the window words it: "title:
// first line\nsecond line", and for a write failure the system's reason on
// a further line. `path` is the file the task writes (named by a chart that
// could not be drawn).
void PrintFailure(FileTask task, const FileResult& result, const std::string& path = {});
// Whether the commands may overwrite a file in place where its folder does
// not allow replacing it (the global option --in-place); refused by default,
// as an interruption could damage the file.
void SetInPlaceAllowed(bool allowed);
InPlaceRewrite InPlacePolicy();
// Reads a scenario file; on failure prints the reader's message and returns
// false (the command then exits with kExitFileError).
bool LoadScenario(const std::string& path, Scenario& scenario);
// A usage error: the message, then the usage text, on stderr; returns kExitUsage.
int UsageError(std::string_view message);

}  // namespace roz::cli
