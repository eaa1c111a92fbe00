#include "cli_command_line.h"

#include <clocale>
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

    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Print(UsageText());
            return kExitOk;
        }
        if (arg == "--in-place") {
            SetInPlaceAllowed(true);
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
    if (args.empty())
        return UsageError("no command given");
    line.Command = args.front();
    args.erase(args.begin());
    line.Args = std::move(args);
    return std::nullopt;
}

int RunCommand(const CommandLine& line, std::span<const Command> commands) {
    for (const Command& c : commands)
        if (line.Command == c.Name)
            return c.run(line.Args);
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
