#pragma once
// Where a command's output file goes. "-" (or /dev/stdout on a pipe or a
// terminal) is standard output, written as it is, for the next program of a
// pipeline; a FIFO, a device or a socket under its own name is refused before
// anything is computed or written (it could block the command, and nothing
// there can be replaced atomically), except the null device, which takes
// everything at once; every other file is written atomically under the
// --in-place policy.

#include <optional>
#include <string>
#include <string_view>

#include "cli_output.h"
#include "file_result.h"
#include "scenario.h"

namespace roz::cli {

inline constexpr const char* kStandardOutputName = "-";

bool IsStandardOutput(const std::string& path);
// "standard output" for the stream, the path otherwise: for messages.
std::string OutputName(const std::string& path);

// The refusal of an output that is a FIFO, a device or a socket (see above),
// or nothing when `path` may be written.
std::optional<FileResult> RefusedOutputTarget(const std::string& path);
bool IsRefusedOutput(const FileResult& result);
// Whether a write failed because the reader of a pipe has gone (EPIPE).
bool IsClosedOutput(const FileResult& result);

// Refuses an output file that cannot be written (see RefusedOutputTarget),
// or whose folder is not there, before the command does its work: prints
// the failure and returns false.
bool AcceptOutput(FileTask task, const std::string& path);

// Writes all of `text` to standard output; a closed pipe is EPIPE (SIGPIPE
// is ignored by roz-cli).
FileResult WriteStandardOutput(std::string_view text);
// Writes a command's output file as described above.
FileResult WriteOutputFile(const std::string& path, std::string_view text);
// The same for a scenario, refused as "Save Scenario As" refuses one too
// large for the reader (FileError::TooLarge).
FileResult WriteScenarioOutput(const std::string& path, const Scenario& scenario);

}  // namespace roz::cli
