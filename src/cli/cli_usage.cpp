/*
 * Holds the help text of every command in one table and builds all usage output from it. The full
 * listing, the help of a single command, the test for a known command and the short reminder after
 * a usage error read the same entries, so a command added to the table appears in all of them. The
 * one piece of changing state is the name set by SetUsageCommand, which UsageError reads later; it
 * must be set before a command reports an error if the message is to name that command.
 */
#include "cli_usage.h"

#include "cli_commands.h"
#include "cli_output.h"

namespace roz::cli {

namespace {

// One command's help. Line and What may hold several lines separated by "\n" without indentation
// of their own; Indented adds it where they are printed, because the depth differs between the
// listing and a command's own help.
struct Synopsis {
    const char* Name;
    const char* Line;  // the arguments after the name; continuation lines indented
    const char* What;  // what the command does, lines indented
};

// In the order of the usage text.
constexpr Synopsis kSynopses[] = {
    {"info", "FILE.roz", "header, dimensions, states and array sizes"},
    {"resave", "IN.roz OUT.roz", "read, then write as \"Save Scenario As\" does"},
    {"export", "IN.roz OUT.csv", "project, then write the results as \"Save Results\" does"},
    {"summary", "IN.roz", "project, then show population and indicators per period"},
    {"indicators", "IN.roz OUT.csv",
     "project, then write births, deaths, migration, transfers,\n"
     "rates, TFR, e0, population, dependency ratios and median\n"
     "age per state, sex and year as tidy CSV (\".\", LF)"},
    {"compare", "A.roz B.roz [C.roz...] OUT.csv",
     "project both, then write their indicators side by side:\n"
     "indicator,state,sex,year,a,b,difference (b - a), a row\n"
     "where both have the indicator, state, sex and year; three\n"
     "or more: scenario,indicator,state,sex,year,value, every\n"
     "scenario's indicators under its file name, then the\n"
     "differences to A under \"B.roz - A.roz\", ..."},
    {"lifetable", "IN.roz OUT.csv",
     "the life tables of every state, sex and period (radix\n"
     "100,000; the open group sums the ages to 100) as tidy CSV"},
    {"events", "IN.roz OUT.csv",
     "project, then write births by the mother's age, deaths,\n"
     "net migration and transfers out of and into each state\n"
     "by age group, state, sex and period as tidy CSV"},
    {"new",
     "OUT.roz [--years FIRST:LAST] [--age-group-size N] [--age-groups N]\n"
     "[--states NAME,NAME,...] [--header TEXT] [--small-header TEXT]",
     "the frame the New dialog makes, with its defaults and\n"
     "checks; a refused entry exits 1 with its message"},
    {"fit",
     "IN.roz OUT.roz --kind fertility|mortality|migration --target T\n"
     "[--state N|all] [--sex m|f|all] [--period YEAR|all]",
     "fit each schedule (state from 1, sex, period by its\n"
     "first year) to a target TFR, life expectancy or net\n"
     "migration as the value grid does, then write as\n"
     "\"Save Scenario As\" does; a target a schedule cannot\n"
     "reach (one of zeros among them) exits 1"},
    {"change",
     "IN.roz OUT.roz --kind fertility|mortality|migration|transitions\n"
     "--percent R [--state N|all] [--sex m|f|all] [--period YEAR|all]",
     "every value of the chosen schedules times 1 + R/100,\n"
     "as the editor's \"a\" does (transitions: --state is\n"
     "the origin), then write as \"Save Scenario As\" does;\n"
     "a value outside the value grid's limits exits 1"},
    {"variant",
     "IN.roz OUT.roz [--constant-fertility] [--fertility-shift D\n"
     "[--phase-in D1,D2,...]] [--mortality-shift Y] [--migration-factor F]\n"
     "[--note TEXT]",
     "a variant in one step, in this order: every period's\n"
     "fertility that of the first; each TFR + D (D1, D2, ...\n"
     "in the first periods; \".\" decimals); each life\n"
     "expectancy + Y years; net migration times F. The fits\n"
     "are the value grid's; one that cannot reach its target\n"
     "exits 1. The note (default: what was done) is added\n"
     "to the small header"},
    {"simulate",
     "IN.roz OUT.csv [--runs N] [--seed S] [--tfr-width W] [--e0-width Y]\n"
     "[--migration-width F] [--state-correlation R] [--threads T]\n"
     "[--first-run K] [--paths PATHS.csv] [HISTORY OPTIONS]",
     "random paths around the scenario (defaults: 1000 runs,\n"
     "seed 1, widths 0.5 children, 2 years and 0.5, R = 1,\n"
     "all cores); OUT: the 2.5, 10, 50, 90 and 97.5 %\n"
     "quantiles of every quantity as tidy CSV; PATHS: every\n"
     "path's values; K: the number of the first path.\n"
     "HISTORY OPTIONS: --mortality-history HISTORY.csv [--from Y1]\n"
     "[--to Y2] [--adjust none|e0] [--history-state NAME|N] [--state N]\n"
     "[--jump-off observed|fitted]: each path draws its own\n"
     "Lee-Carter k(t) (no --e0-width); --tfr-history TFR.csv\n"
     "(year,value): fertility's sigma from it (no --tfr-width)"},
    {"quantiles", "PATHS.csv... OUT.csv",
     "the quantile file of paths files joined (runs split\n"
     "with --first-run); \"-\" reads paths from standard input"},
    {"data", "IN.roz OUT.csv [--results]",
     "write the inputs (or, projected, the results) as a tidy\n"
     "table: one row per value, \",\"-separated, \".\" decimals"},
    {"import",
     "BASE.roz DATA.csv OUT.roz [--location NAME|LocID] [--state NAME|N]\n"
     "[--variant NAME]",
     "replace the cells a tidy table names (\"-\": read from\n"
     "standard input), then write as \"Save Scenario As\" does;\n"
     "a refused table exits 1 with the bad rows as\n"
     "FILE:LINE: reason. The UN's WPP tables (population by\n"
     "age and sex, fertility by age, life tables) fill the\n"
     "state (default 1) from the location (required when the\n"
     "file holds several; repeat both for several states) in\n"
     "the variant (default Medium)"},
    {"lee-carter",
     "HISTORY.csv OUT.csv [--from Y1] [--to Y2] [--adjust none|e0]\n"
     "[--sex m|f|all] [--state NAME|N]",
     "fit the Lee-Carter model ln m(x,t) = a(x) + b(x)k(t) to\n"
     "observed death rates (year,age,sex,value or Statistics\n"
     "Finland's sex,year,agegroup,haz); OUT: a, b, k, drift,\n"
     "sigma and the explained share as tidy CSV"},
    {"forecast",
     "IN.roz HISTORY.csv OUT.roz [--state N] [--history-state NAME|N]\n"
     "[--from Y1] [--to Y2] [--adjust none|e0] [--sex m|f|all]\n"
     "[--jump-off observed|fitted]",
     "the scenario with its mortality replaced by the central\n"
     "Lee-Carter forecast (observed years as observed), written\n"
     "as \"Save Scenario As\" does; the small header notes it"},
    {"backtest",
     "HISTORY.csv OUT.csv --fit Y1:Y2 --check Y3:Y4 [--runs N] [--seed S]\n"
     "[--adjust none|e0] [--sex m|f|all] [--state NAME|N]\n"
     "[--jump-off observed|fitted]",
     "fit on the first window, forecast the second with N\n"
     "random paths (default 1000); OUT: per sex and checked\n"
     "year the observed e0, the forecast's quantiles, whether\n"
     "the 80 % and 95 % intervals hold it, the error of ln m;\n"
     "last the coverage and mean e0 error per sex"},
#ifdef ROZ_CLI_RENDER
    {"render",
     "IN.roz --chart pyramid|totals|components|set [--year Y] [--states 1,3|all|none]\n"
     "[--size WxH] [--mono] [--workdir DIR] [--reference B.roz]...\n"
     "[--bands BANDS.csv] [--indicator NAME] --out FILE.png|.svg|.pdf",
     "project, then draw one chart: .png/.svg as on screen\n"
     "(default 1200x800), .pdf as printed (A4 landscape,\n"
     "300 dpi; --mono: monochrome printer); settings from\n"
     "dozorar.ini in DIR (default: the current directory);\n"
     "B drawn over it as the reference; components: of the\n"
     "one state listed, else of all; set: IN and every B\n"
     "as lines of one indicator (population, births,\n"
     "deaths, tfr, e0, median_age, old_dependency) with\n"
     "the 80 and 95 % bands of a simulate quantile file"},
    {"report",
     "IN.roz OUT.html|OUT.pdf [--reference B.roz]... [--runs N [--seed S]]\n"
     "[--bands BANDS.csv] [--years Y1,Y2,...] [--workdir DIR]",
     "a report: headers and story, assumptions, the projection\n"
     "set with the references and the bands of N random paths\n"
     "(or of a simulate quantile file), pyramids, components\n"
     "of change and indicator tables; one self-contained HTML\n"
     "page, or A4 pages for .pdf"},
#endif
};

// Shown at the head of the full listing, and by UsageError when no known command has been set.
constexpr const char* kGlobalSynopsis =
    "roz-cli [--decimal-separator C] [--in-place] [--quiet] COMMAND ARGUMENTS";

// Closes both the full listing and the help of a single command, so it is worded to fit either
// place.
constexpr const char* kGlobalOptions =
    "Options (before or after the command):\n"
    "  --decimal-separator C   decimal separator for reading and writing numbers\n"
    "                          (default: the locale's)\n"
    "  --in-place              overwrite a file in place where its folder is\n"
    "                          write-protected (not atomic: an interruption\n"
    "                          could damage it); refused without this option\n"
    "  --quiet                 no status lines and no progress line\n"
    "  --help                  show this text (after a command: its own)\n"
    "  --version               the version and how this roz-cli was built\n"
    "\n"
    "\"-\" as a file name is standard input (import's table, quantiles' paths) or\n"
    "standard output (every file a command writes, but charts). Messages go to\n"
    "standard error; standard output carries only what a command is asked to\n"
    "print. Exit status: 0 success, 1 a file could not be read or written or\n"
    "the command failed, 2 usage error.\n";

// Compares names exactly, case included, and returns a pointer into the constant table, which
// stays valid for the whole run. Null means no such command; this also covers "render" and
// "report" in a build without ROZ_CLI_RENDER, since their entries are then not in the table.
const Synopsis* Find(std::string_view name) {
    for (const Synopsis& s : kSynopses)
        if (name == s.Name)
            return &s;
    return nullptr;
}

// Each line of `text` after the first indented by `indent`.
std::string Indented(const char* text, const std::string& indent) {
    // Adds the indent after each line break and leaves the first line alone, because the caller
    // has already placed the cursor where that line starts. A text ending in a line break would
    // end in a bare indent, so table entries carry no final "\n".
    std::string out;
    for (const char* c = text; *c; ++c) {
        out += *c;
        if (*c == '\n')
            out += indent;
    }
    return out;
}

// The synopsis, its continuation lines indented under the arguments.
std::string SynopsisText(const Synopsis& s, const std::string& prefix) {
    // The indent depends on the prefix alone, not on the length of the name: 9 spaces for the
    // prefix "  " of the listing and 15 for "roz-cli ". The result always ends in a line break,
    // which callers either rely on or remove.
    return prefix + s.Name + " " + Indented(s.Line, std::string(prefix.size() + 7, ' ')) + "\n";
}

// The command that UsageError speaks for; empty until SetUsageCommand is called. No entry has an
// empty name, so Find then returns null and the general usage is shown.
std::string usageCommand;

}  // namespace

// Builds the complete help: the general forms, then each command in table order, then the global
// options. It returns the text and prints nothing, leaving the choice of stream to the caller.
std::string UsageText() {
    std::string text = std::string("Usage: ") + kGlobalSynopsis +
                       "\n       roz-cli help [COMMAND]\n       roz-cli --version\n\nCommands:\n";
    // What a command does in a column of its own, beside a short synopsis
    // and below a long one.
    const std::string descriptionIndent(32, ' ');
    // Each pass writes one command: first its synopsis, brought to column 32 in one of two ways,
    // then its description from there.
    for (const Synopsis& s : kSynopses) {
        std::string synopsis = SynopsisText(s, "  ");
        // Drops the line break that SynopsisText adds, since the description may have to follow on
        // the same line.
        synopsis.pop_back();
        // Beside the description only if the synopsis is a single line and leaves at least two
        // spaces before column 32. "  info FILE.roz" has 15 characters and gets 17 spaces; "
        // compare A.roz B.roz [C.roz...] OUT.csv" has 40, so its description starts on the next
        // line.
        if (synopsis.find('\n') == std::string::npos && synopsis.size() + 2 <= descriptionIndent.size())
            text += synopsis + std::string(descriptionIndent.size() - synopsis.size(), ' ');
        else
            text += synopsis + "\n" + descriptionIndent;
        // Both branches above leave the text at column 32, so the first line needs no indent and
        // the later ones get the same 32 spaces.
        text += Indented(s.What, descriptionIndent) + "\n";
    }
    return text + "\n" + kGlobalOptions;
}

// Help for one command: its synopsis, its description two spaces in, and the global options. An
// unknown name gives an empty string, which the caller can tell from real help because that is
// never empty.
std::string CommandUsageText(std::string_view command) {
    const Synopsis* s = Find(command);
    if (!s)
        return {};
    return "Usage: " + SynopsisText(*s, "roz-cli ") + "\n  " + Indented(s->What, "  ") + "\n\n" +
           kGlobalOptions;
}

// Known means having an entry in the help table, so a command without one counts as unknown here
// even if a function for it exists.
bool IsKnownCommand(std::string_view command) {
    return Find(command) != nullptr;
}

// Keeps a copy of the name, because the view may point to text that is gone by the time an error
// is reported. The name is not checked here; UsageError looks it up and treats an unknown one like
// none.
void SetUsageCommand(std::string_view command) {
    usageCommand = std::string(command);
}

// Prints the message with a short reminder of the usage and returns the exit code, so that a
// command can leave with "return UsageError(...)". For "resave" the output starts with "roz-cli
// resave: ", followed by the message, the synopsis line and the hint at "roz-cli help resave".
int UsageError(std::string_view message) {
    const Synopsis* s = Find(usageCommand);
    // The command's name is put in front only when it was found in the table; otherwise the
    // message starts with plain "roz-cli: ".
    std::string text =
        "roz-cli" + (s ? " " + usageCommand : std::string()) + ": " + std::string(message) + "\n";
    // The synopsis already ends in a line break, so the hint in brackets starts a line of its own;
    // the general synopsis has none and gets it here.
    if (s)
        text +=
            "Usage: " + SynopsisText(*s, "roz-cli ") + "(\"roz-cli help " + usageCommand + "\" tells more)\n";
    else
        text += std::string("Usage: ") + kGlobalSynopsis + "\n(\"roz-cli help\" lists the commands)\n";
    PrintError(text);
    return kExitUsage;
}

}  // namespace roz::cli
