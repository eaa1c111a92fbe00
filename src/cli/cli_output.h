#pragma once
// Output helpers of roz-cli: plain text to stdout and stderr, and the
// program's messages with their carriage return shown as a line break.

#include <string>
#include <string_view>

#include "file_result.h"
#include "scenario.h"

namespace roz::cli {

void Print(std::string_view text);       // stdout
void PrintError(std::string_view text);  // stderr
// Prints a failed file result ("title: first line\nsecond line") to stderr.
void PrintFailure(const FileResult& result);
// Reads a scenario file; on failure prints the reader's message and returns
// false (the command then exits with kExitFileError).
bool LoadScenario(const std::string& path, Scenario& scenario);
// A usage error: the message, then the usage text, on stderr; returns kExitUsage.
int UsageError(std::string_view message);

}  // namespace roz::cli
