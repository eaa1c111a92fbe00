#include "cli_usage.h"

namespace roz::cli {

namespace {

// One line (or block) per command, in the order of the usage text.
constexpr const char* kSynopses[] = {
    "info FILE.roz                 header, dimensions, states and array sizes",
    "resave IN.roz OUT.roz         read, then write as \"Save Scenario As\" does",
    "export IN.roz OUT.csv         project, then write the results as \"Save Results\" does",
    "summary IN.roz                project, then show population and indicators per period",
    "indicators IN.roz OUT.csv     project, then write births, deaths, migration, transfers,\n"
    "                                rates, TFR, e0, population, dependency ratios and median\n"
    "                                age per state, sex and year as tidy CSV (\".\", LF)",
    "fit IN.roz OUT.roz --kind fertility|mortality|migration --target T\n"
    "         [--state N|all] [--sex m|f|all] [--period YEAR|all]\n"
    "                                fit each schedule (state from 1, sex, period by its\n"
    "                                first year) to a target TFR, life expectancy or net\n"
    "                                migration as the value grid does, then write as\n"
    "                                \"Save Scenario As\" does; a refused target exits 1",
#ifdef ROZ_CLI_RENDER
    "render IN.roz --chart pyramid|totals [--year Y] [--states 1,3|all|none]\n"
    "         [--size WxH] [--mono] [--workdir DIR] --out FILE.png|.svg|.pdf\n"
    "                                project, then draw one chart: .png/.svg as on screen\n"
    "                                (default 1200x800), .pdf as printed (A4 landscape,\n"
    "                                300 dpi; --mono: monochrome printer); settings from\n"
    "                                dozorar.ini in DIR (default: the current directory)",
#endif
};

}  // namespace

std::string UsageText() {
    std::string text =
        "Usage: roz-cli [--decimal-separator C] COMMAND ARGUMENTS\n"
        "       roz-cli --help\n\nCommands:\n";
    for (const char* synopsis : kSynopses)
        text += std::string("  ") + synopsis + "\n";
    text +=
        "\nOptions:\n"
        "  --decimal-separator C   decimal separator for reading and writing numbers\n"
        "                          (default: the locale's)\n"
        "  --help                  show this text\n"
        "\nExit status: 0 success, 1 a file could not be read or written, 2 usage error.\n";
    return text;
}

}  // namespace roz::cli
