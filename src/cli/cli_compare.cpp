// roz-cli compare: project two or more scenarios and write their indicator
// tables for R, pandas or a spreadsheet: two side by side with the
// difference, a set of more one under the other with the differences to
// the first.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "comparison_file.h"
#include "indicator_table.h"
#include "path_name.h"
#include "scenario_projection.h"

namespace roz::cli {

namespace {

bool LoadIndicators(const std::string& path, Scenario& scenario, IndicatorTable& table) {
    if (!LoadScenario(path, scenario))
        return false;
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(scenario, &components);
    table = ComputeIndicatorTable(scenario, result, components);
    return true;
}

// The scenarios' names in the file: the file name without its folder, or
// where two share one the path as given, numbered where even that repeats.
std::vector<std::string> ScenarioNames(const std::vector<std::string>& paths) {
    auto count = [](const std::vector<std::string>& names, const std::string& name) {
        return std::count(names.begin(), names.end(), name);
    };
    std::vector<std::string> short_;
    for (const std::string& path : paths)
        short_.push_back(FileNameOf(path));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < paths.size(); ++i)
        names.push_back(count(short_, short_[i]) > 1 ? paths[i] : short_[i]);
    std::vector<std::string> unique;
    for (const std::string& name : names) {
        std::string candidate = name;
        for (int k = 2; count(unique, candidate) > 0; ++k)
            candidate = name + " (" + std::to_string(k) + ")";
        unique.push_back(candidate);
    }
    return unique;
}

}  // namespace

int RunCompare(const Arguments& args) {
    if (args.size() < 3)
        return UsageError("compare needs two or more scenario files and a comparison file");
    const std::vector<std::string> paths(args.begin(), args.end() - 1);
    const std::string& out = args.back();
    if (!AcceptOutput(FileTask::SaveIndicators, out))
        return kExitFileError;
    // Stable addresses for the comparison's pointers.
    std::deque<Scenario> scenarios(paths.size());
    std::deque<IndicatorTable> tables(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (!LoadIndicators(paths[i], scenarios[i], tables[i]))
            return kExitFileError;
    std::string text;
    if (paths.size() == 2) {
        text = ComparisonFileText({&scenarios[0], &tables[0]}, {&scenarios[1], &tables[1]});
    } else {
        const std::vector<std::string> names = ScenarioNames(paths);
        std::vector<NamedScenario> set;
        for (std::size_t i = 0; i < paths.size(); ++i)
            set.push_back({names[i], {&scenarios[i], &tables[i]}});
        text = SetComparisonFileText(set);
    }
    const FileResult written = WriteOutputFile(out, text);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveIndicators, written, out);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
