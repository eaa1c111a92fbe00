#pragma once
// The command line shared by roz-cli and its chart program roz-render: the
// global options, the choice of the command, and the guard at every command's
// edge that turns an escaping exception into a message and exit status 1.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli_commands.h"

namespace roz::cli {

struct CommandLine {
    std::string Command;  // the first argument that is not a global option
    Arguments Args;       // the arguments after it, global options removed
};

struct Command {
    const char* Name;
    int (*run)(const Arguments&);
};

// Whether a --decimal-separator value can be written to files and read back:
// exactly one printable ASCII character that is none of the characters a
// number or a file line is made of (a letter, a digit, "-", "+", ";" or a
// blank).
bool IsUsableDecimalSeparator(std::string_view value);

// Sets the number symbols from the locale and ignores SIGPIPE, then reads
// the global options (--help, --version, --quiet, --in-place,
// --decimal-separator C) wherever they stand; "help [COMMAND]" and "COMMAND
// --help" show the help. Returns the exit status when the line is already
// dealt with (help or version shown, usage error), otherwise nothing and the
// command in `line`.
std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& line);

// The exit status once a command is done: kExitFileError where standard
// output was closed before everything printed reached it.
int FinishedStatus(int status);

// Runs the command of that name, or reports an unknown command (exit 2).
int RunCommand(const CommandLine& line, std::span<const Command> commands);

// Runs `body` and returns its exit status; an exception that escapes it
// (std::bad_alloc included) is shown on stderr and gives kExitFileError.
int RunGuarded(int (*body)(int, char**), int argc, char** argv);

}  // namespace roz::cli
