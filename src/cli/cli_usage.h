#pragma once
// The usage texts of roz-cli: the whole list of commands, one command's
// synopsis and options ("roz-cli help COMMAND", "COMMAND --help"), and the
// usage error that shows the synopsis of the command it is about.

#include <string>
#include <string_view>

namespace roz::cli {

// Every command with its synopsis, and the global options.
std::string UsageText();
// One command's synopsis and what it does, or nothing for an unknown name.
std::string CommandUsageText(std::string_view command);
bool IsKnownCommand(std::string_view command);

// The command a usage error is about (set when it starts; empty before).
void SetUsageCommand(std::string_view command);
// A usage error: one line of reason, then the synopsis of the command (or of
// roz-cli itself) and where the whole help is, on stderr; returns kExitUsage.
int UsageError(std::string_view message);

// "roz-cli 0.1.0" with the compiler and the OpenMP of the build.
std::string VersionText();

}  // namespace roz::cli
