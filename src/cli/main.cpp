// roz-cli: the scenario tools of the ROZ Population Module for batch use.

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_usage.h"
#include "number_symbols.h"

namespace roz::cli {

namespace {

struct Command {
    const char* name;
    const char* synopsis;
    int (*run)(const Arguments&);
};

// One row per command; the usage text is made from this table.
const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"info", "info FILE.roz                 header, dimensions, states and array sizes", RunInfo},
        {"resave", "resave IN.roz OUT.roz         read, then write as \"Save Scenario As\" does", RunResave},
        {"export", "export IN.roz OUT.csv         project, then write the results as \"Save Results\" does",
         RunExport},
        {"summary", "summary IN.roz                project, then show population and indicators per period",
         RunSummary},
        {"fit",
         "fit IN.roz OUT.roz --kind fertility|mortality|migration --target T\n"
         "         [--state N|all] [--sex m|f|all] [--period YEAR|all]\n"
         "                                fit each schedule (state from 1, sex, period by its\n"
         "                                first year) to a target TFR, life expectancy or net\n"
         "                                migration as the value grid does, then write as\n"
         "                                \"Save Scenario As\" does; a refused target exits 1",
         RunFit},
#ifdef ROZ_CLI_RENDER
        {"render",
         "render IN.roz --chart pyramid|totals [--year Y] [--states 1,3|all|none]\n"
         "         [--size WxH] [--mono] [--workdir DIR] --out FILE.png|.svg|.pdf\n"
         "                                project, then draw one chart: .png/.svg as on screen\n"
         "                                (default 1200x800), .pdf as printed (A4 landscape,\n"
         "                                300 dpi; --mono: monochrome printer); settings from\n"
         "                                dozorar.ini in DIR (default: the current directory)",
         RunRender},
#endif
    };
    return commands;
}

}  // namespace

std::string UsageText() {
    std::string text =
        "Usage: roz-cli [--decimal-separator C] COMMAND ARGUMENTS\n"
        "       roz-cli --help\n\nCommands:\n";
    for (const Command& c : Commands())
        text += std::string("  ") + c.synopsis + "\n";
    text +=
        "\nOptions:\n"
        "  --decimal-separator C   decimal separator for reading and writing numbers\n"
        "                          (default: the locale's)\n"
        "  --help                  show this text\n"
        "\nExit status: 0 success, 1 a file could not be read or written, 2 usage error.\n";
    return text;
}

int Main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    InitNumberSymbolsFromLocale();

    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Print(UsageText());
            return kExitOk;
        }
        if (arg == "--decimal-separator") {
            if (i + 1 >= argc)
                return UsageError("--decimal-separator needs a character");
            const std::string value = argv[++i];
            if (value.size() != 1 || (value[0] >= '0' && value[0] <= '9') || value[0] == '-' ||
                value[0] == ';' || value[0] == ' ')
                return UsageError(
                    "the decimal separator must be one character other than a digit, \"-\", \";\" or a "
                    "blank");
            SetDecimalSeparator(value[0]);
            if (GroupingSeparator() == value[0])
                SetGroupingSeparator(DefaultGroupingFor(value[0]));
            continue;
        }
        args.push_back(arg);
    }
    if (args.empty())
        return UsageError("no command given");
    const std::string name = args.front();
    args.erase(args.begin());
    for (const Command& c : Commands())
        if (name == c.name)
            return c.run(args);
    return UsageError("unknown command \"" + name + "\"");
}

}  // namespace roz::cli

int main(int argc, char** argv) {
    return roz::cli::Main(argc, argv);
}
