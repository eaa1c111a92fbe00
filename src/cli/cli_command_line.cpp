#include "cli_command_line.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#include "cli_output.h"
#include "cli_usage.h"
#include "number_symbols.h"
#include "text_encoding.h"

namespace roz::cli {

bool IsUsableDecimalSeparator(std::string_view value) {
    if (value.size() != 1)
        return false;
    const char c = value[0];
    // Printable ASCII only: a control character (line break, tab) would split
    // or shift the lines of a file, and a lone byte above 127 is no UTF-8.
    if (c <= ' ' || c > '~')
        return false;
    // A letter would make numbers of another kind: with "e", 1.75 is written
    // "1e75".
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !letter && !(c >= '0' && c <= '9') && c != '-' && c != '+' && c != ';';
}

std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& line) {
    std::setlocale(LC_ALL, "");
    InitNumberSymbolsFromLocale();
    // A reader that goes away (a pipe into "head") makes writes fail with
    // EPIPE, which the commands report, instead of killing the program.
    std::signal(SIGPIPE, SIG_IGN);

    Arguments args;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            Print(VersionText());
            return kExitOk;
        }
        if (arg == "--in-place") {
            SetInPlaceAllowed(true);
            continue;
        }
        if (arg == "--quiet") {
            SetQuiet(true);
            continue;
        }
        if (arg == "--decimal-separator") {
            if (i + 1 >= argc)
                return UsageError("--decimal-separator needs a character");
            const std::string value = argv[++i];
            if (!IsUsableDecimalSeparator(value))
                return UsageError(
                    "the decimal separator must be one printable character other than a letter, a digit, "
                    "\"-\", \"+\", \";\" or a blank");
            SetDecimalSeparator(value[0]);
            if (GroupingSeparator() == std::string(1, value[0]))
                SetGroupingSeparator(DefaultGroupingFor(value[0]));
            continue;
        }
        args.push_back(arg);
    }
    // "help COMMAND" and "COMMAND --help" show the command's text, "--help"
    // alone the whole list.
    if (!args.empty() && args.front() == "help") {
        help = true;
        args.erase(args.begin());
    }
    if (help) {
        if (args.empty()) {
            Print(UsageText());
            return FinishedStatus(kExitOk);
        }
        if (!IsKnownCommand(args.front()))
            return UsageError("unknown command \"" + QuotedExcerpt(args.front()) + "\"");
        Print(CommandUsageText(args.front()));
        return FinishedStatus(kExitOk);
    }
    if (args.empty())
        return UsageError("no command given");
    line.Command = args.front();
    args.erase(args.begin());
    line.Args = std::move(args);
    return std::nullopt;
}

int FinishedStatus(int status) {
    // What was printed must have reached standard output; a closed one ends
    // the command quietly with status 1.
    if ((std::fflush(stdout) != 0 && errno == EPIPE) || OutputClosed())
        return status == kExitOk ? kExitFileError : status;
    return status;
}

int RunCommand(const CommandLine& line, std::span<const Command> commands) {
    SetUsageCommand(line.Command);
    for (const Command& c : commands)
        if (line.Command == c.Name)
            return FinishedStatus(c.run(line.Args));
    SetUsageCommand({});
    return UsageError("unknown command \"" + QuotedExcerpt(line.Command) + "\"");
}

int RunGuarded(int (*body)(int, char**), int argc, char** argv) {
    // The messages are written with fputs from fixed texts: after a failed
    // allocation there may be no memory for building a string.
    try {
        return body(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("roz-cli: out of memory; the command was not completed\n", stderr);
    } catch (const std::exception& e) {
        std::fputs("roz-cli: the command failed: ", stderr);
        std::fputs(e.what(), stderr);
        std::fputs("\n", stderr);
    } catch (...) {
        std::fputs("roz-cli: the command failed with an unexpected error\n", stderr);
    }
    return kExitFileError;
}

}  // namespace roz::cli
