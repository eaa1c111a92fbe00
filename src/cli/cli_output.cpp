#include "cli_output.h"

#include <cstdio>

#include "cli_commands.h"
#include "cli_usage.h"
#include "scenario_file.h"

namespace roz::cli {

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}
void PrintError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void PrintFailure(const FileResult& result) {
    std::string message = result.message;
    for (char& c : message)
        if (c == '\r')
            c = '\n';
    PrintError(result.title + ": " + message + "\n");
}

bool LoadScenario(const std::string& path, Scenario& scenario) {
    const FileResult read = ReadScenarioFile(path, scenario);
    if (!read.ok)
        PrintFailure(read);
    return read.ok;
}

int UsageError(std::string_view message) {
    PrintError(std::string("roz-cli: ") + std::string(message) + "\n\n");
    PrintError(UsageText());
    return kExitUsage;
}

}  // namespace roz::cli
