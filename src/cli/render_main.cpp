// roz-render: the chart program behind "roz-cli render" and "roz-cli
// report". It takes roz-cli's whole command line and runs the command; it is a program of its own
// because it needs Qt, which the other commands do without.

#include "cli_command_line.h"
#include "cli_commands.h"

namespace roz::cli {

namespace {

constexpr Command kCommands[] = {
    {"render", RunRender},
    {"report", RunReport},
};

int Main(int argc, char** argv) {
    CommandLine line;
    if (const auto status = ReadCommandLine(argc, argv, line))
        return *status;
    return RunCommand(line, kCommands);
}

}  // namespace

}  // namespace roz::cli

int main(int argc, char** argv) {
    return roz::cli::RunGuarded(roz::cli::Main, argc, argv);
}
