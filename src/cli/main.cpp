// roz-cli: the scenario tools of the ROZ Population Module for batch use.
// Charts need Qt; they are drawn by the separate program roz-render so that
// the other commands start without loading it.

#include <span>

#include "cli_command_line.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_usage.h"

namespace roz::cli {

namespace {

constexpr Command kCommands[] = {
    {"info", RunInfo},
    {"resave", RunResave},
    {"export", RunExport},
    {"summary", RunSummary},
    {"fit", RunFit},
    {"change", RunChange},
    {"variant", RunVariant},
    {"simulate", RunSimulate},
    {"quantiles", RunQuantiles},
    {"data", RunData},
    {"import", RunImport},
    {"indicators", RunIndicators},
    {"compare", RunCompare},
    {"lee-carter", RunLeeCarter},
    {"forecast", RunForecast},
    {"backtest", RunBacktest},
    {"lifetable", RunLifeTable},
    {"events", RunEvents},
    {"new", RunNew},
};

int Main(int argc, char** argv) {
    CommandLine line;
    if (const auto status = ReadCommandLine(argc, argv, line))
        return *status;
    if (line.Command == "render" || line.Command == "report") {
#ifdef ROZ_CLI_RENDER
        // roz-render reads the whole command line again, as it was given.
        return RunRenderProgram(argc, argv);
#else
        return UsageError(line.Command + " is not available: this roz-cli was built without charts (no Qt)");
#endif
    }
    return RunCommand(line, kCommands);
}

}  // namespace

}  // namespace roz::cli

int main(int argc, char** argv) {
    return roz::cli::RunGuarded(roz::cli::Main, argc, argv);
}
