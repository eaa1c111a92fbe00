#pragma once
// Output helpers of roz-cli: what a command is asked to print goes to
// standard output, every other message (status lines, notes, failures) to
// standard error; the program's messages with their carriage return shown
// as a line break.

#include <string>
#include <string_view>

#include "atomic_file.h"
#include "file_result.h"
#include "scenario.h"

namespace roz::cli {

// What a command was asked to print (info, summary, help): stdout. A closed
// stdout is noted and ends the command with kExitFileError (OutputClosed).
void Print(std::string_view text);
void PrintError(std::string_view text);  // stderr
// A status line of a finished command (what was written, how many values):
// stderr, unless --quiet.
void Status(std::string_view text);
void SetQuiet(bool quiet);
bool Quiet();
// Whether a write to standard output found it closed by its reader (a pipe
// into "head"): the command then ends quietly with exit status 1.
bool OutputClosed();
void NoteOutputClosed();

// The file work of a command, which names it in a failure message.
enum class FileTask {
    OpenScenario,    // reading the scenario of any command
    SaveScenario,    // resave
    SaveResults,     // export
    SaveIndicators,  // indicators, compare
    ExportData,      // data
    SaveLifeTables,  // lifetable
    SaveEvents,      // events
    RenderPicture,   // render to .png
    RenderDrawing,   // render to .svg
    RenderPage,      // render to .pdf
};
// Prints a failed file result to stderr as the window words it: "title:
// first line\nsecond line", then a line naming the file and the system's
// reason ("PATH: Permission denied", with the folder where the folder is
// what refuses it). A write into a closed standard output says only that.
// `path` is the file the task reads or writes ("-": standard output).
void PrintFailure(FileTask task, const FileResult& result, const std::string& path);
// Whether the commands may overwrite a file in place where its folder does
// not allow replacing it (the global option --in-place); refused by default,
// as an interruption could damage the file.
void SetInPlaceAllowed(bool allowed);
InPlaceRewrite InPlacePolicy();
// Reads a scenario file; on failure prints the reader's message and returns
// false (the command then exits with kExitFileError).
bool LoadScenario(const std::string& path, Scenario& scenario);

}  // namespace roz::cli
