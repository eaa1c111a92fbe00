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
    "compare A.roz B.roz OUT.csv   project both, then write their indicators side by side:\n"
    "                                indicator,state,sex,year,a,b,difference (b - a), a row\n"
    "                                where both have the indicator, state, sex and year\n"
    "compare A.roz B.roz C.roz... OUT.csv\n"
    "                                three or more: scenario,indicator,state,sex,year,value,\n"
    "                                every scenario's indicators under its file name, then\n"
    "                                the differences to A under \"B.roz - A.roz\", ...",
    "fit IN.roz OUT.roz --kind fertility|mortality|migration --target T\n"
    "         [--state N|all] [--sex m|f|all] [--period YEAR|all]\n"
    "                                fit each schedule (state from 1, sex, period by its\n"
    "                                first year) to a target TFR, life expectancy or net\n"
    "                                migration as the value grid does, then write as\n"
    "                                \"Save Scenario As\" does; a refused target exits 1",
    "change IN.roz OUT.roz --kind fertility|mortality|migration|transitions\n"
    "         --percent R [--state N|all] [--sex m|f|all] [--period YEAR|all]\n"
    "                                every value of the chosen schedules times 1 + R/100,\n"
    "                                as the editor's \"a\" does (transitions: --state is\n"
    "                                the origin), then write as \"Save Scenario As\" does;\n"
    "                                a value outside the value grid's limits exits 1",
    "variant IN.roz OUT.roz [--constant-fertility] [--fertility-shift D\n"
    "         [--phase-in D1,D2,...]] [--mortality-shift Y] [--migration-factor F]\n"
    "         [--note TEXT]\n"
    "                                a variant in one step, in this order: every period's\n"
    "                                fertility that of the first; each TFR + D (D1, D2, ...\n"
    "                                in the first periods; \".\" decimals); each life\n"
    "                                expectancy + Y years; net migration times F. The fits\n"
    "                                are the value grid's; one that cannot reach its target\n"
    "                                exits 1. The note (default: what was done) is added\n"
    "                                to the small header",
    "simulate IN.roz OUT.csv [--runs N] [--seed S] [--tfr-width W] [--e0-width Y]\n"
    "         [--migration-width F] [--state-correlation R] [--threads T]\n"
    "         [--first-run K] [--paths PATHS.csv]\n"
    "                                random paths around the scenario (defaults: 1000 runs,\n"
    "                                seed 1, widths 0.5 children, 2 years and 0.5, R = 1,\n"
    "                                all cores); OUT: the 2.5, 10, 50, 90 and 97.5 %\n"
    "                                quantiles of every quantity as tidy CSV; PATHS: every\n"
    "                                path's values; K: the number of the first path",
    "quantiles PATHS.csv... OUT.csv  the quantile file of paths files joined (runs split\n"
    "                                with --first-run)",
    "data IN.roz OUT.csv [--results]\n"
    "                                write the inputs (or, projected, the results) as a tidy\n"
    "                                table: one row per value, \",\"-separated, \".\" decimals",
    "import BASE.roz DATA.csv OUT.roz\n"
    "                                replace the cells a tidy table names, then write as\n"
    "                                \"Save Scenario As\" does; a refused table exits 1 with\n"
    "                                the bad rows as FILE:LINE: reason",
#ifdef ROZ_CLI_RENDER
    "render IN.roz --chart pyramid|totals|components|set [--year Y] [--states 1,3|all|none]\n"
    "         [--size WxH] [--mono] [--workdir DIR] [--reference B.roz]...\n"
    "         [--bands BANDS.csv] [--indicator NAME]\n"
    "         --out FILE.png|.svg|.pdf\n"
    "                                project, then draw one chart: .png/.svg as on screen\n"
    "                                (default 1200x800), .pdf as printed (A4 landscape,\n"
    "                                300 dpi; --mono: monochrome printer); settings from\n"
    "                                dozorar.ini in DIR (default: the current directory);\n"
    "                                B drawn over it as the reference; components: of the\n"
    "                                one state listed, else of all; set: IN and every B\n"
    "                                as lines of one indicator (population, births,\n"
    "                                deaths, tfr, e0, median_age, old_dependency) with\n"
    "                                the 80 and 95 % bands of a simulate quantile file",
    "report IN.roz OUT.html|OUT.pdf [--reference B.roz]... [--runs N [--seed S]]\n"
    "         [--bands BANDS.csv] [--years Y1,Y2,...] [--workdir DIR]\n"
    "                                a report: headers and story, assumptions, the projection\n"
    "                                set with the references and the bands of N random paths\n"
    "                                (or of a simulate quantile file),\n"
    "                                pyramids, components of change and indicator tables; one\n"
    "                                self-contained HTML page, or A4 pages for .pdf",
#endif
};

}  // namespace

std::string UsageText() {
    std::string text =
        "Usage: roz-cli [--decimal-separator C] [--in-place] COMMAND ARGUMENTS\n"
        "       roz-cli --help\n\nCommands:\n";
    for (const char* synopsis : kSynopses)
        text += std::string("  ") + synopsis + "\n";
    text +=
        "\nOptions:\n"
        "  --decimal-separator C   decimal separator for reading and writing numbers\n"
        "                          (default: the locale's)\n"
        "  --in-place              overwrite a file in place where its folder is\n"
        "                          write-protected (not atomic: an interruption\n"
        "                          could damage it); refused without this option\n"
        "  --help                  show this text\n"
        "\nExit status: 0 success, 1 a file could not be read or written, 2 usage error.\n";
    return text;
}

}  // namespace roz::cli
