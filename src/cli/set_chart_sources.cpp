/*
 * Collects what a projection set chart draws from: reference scenarios, quantile rows, the names
 * of the selected states and the lines themselves. The two loaders stop at the first failure and
 * return false with a message already printed. RenderedSetData puts the open scenario first and
 * the references after it in their given order, then leaves the work to ProjectionSetData; its
 * members point to the caller's scenarios and tables.
 */
#include "set_chart_sources.h"

#include "bounded_read.h"
#include "cli_output.h"
#include "path_name.h"
#include "scenario.h"

namespace roz::cli {

namespace {

// A quantile file of a large scenario is a few tens of megabytes.
constexpr std::size_t kMaxQuantileFileBytes = std::size_t(1) << 30;

}  // namespace

// After a failure the references read before it stay in the vector, so the caller must go by the
// result.
bool LoadReferences(const std::vector<std::string>& paths, std::vector<ReferenceScenario>& references) {
    references.reserve(paths.size());
    for (const std::string& path : paths) {
        Scenario other;
        if (!LoadScenario(path, other))
            return false;
        references.emplace_back(std::move(other), FileNameOf(path));
    }
    return true;
}

bool LoadQuantileFile(const std::string& path, std::vector<QuantileRow>& rows) {
    std::string text;
    const FileReadStatus status = ReadRegularFile(path, kMaxQuantileFileBytes, text);
    if (status != FileReadStatus::Ok) {
        PrintError("roz-cli: cannot read the bands file " + path +
                   (status == FileReadStatus::TooLarge ? ": larger than 1 GiB\n" : "\n"));
        return false;
    }
    if (const auto problem = ReadQuantileFile(text, rows)) {
        PrintError("roz-cli: " + path + ": " + *problem + "\n");
        return false;
    }
    return true;
}

std::string SetIndicatorKeys() {
    std::string text;
    const std::size_t n = std::size(kSetIndicators);
    // Puts " or " before the last key and ", " before the others: three keys a, b and c give "a, b
    // or c".
    for (std::size_t i = 0; i < n; ++i)
        text += (i == 0 ? "" : i + 1 == n ? " or " : ", ") + std::string(IndicatorKey(kSetIndicators[i]));
    return text;
}

std::vector<std::string> SelectedStateNames(const Scenario& scenario, const StateSelection& selection) {
    std::vector<std::string> names;
    if (CountSelectedStates(selection) == 0)
        return names;
    // The selection counts states from 1, StateName from 0.
    for (int s = 1; s <= scenario.Dims().S; ++s)
        if (selection.IsSelected(s))
            names.push_back(StateName(scenario.Header, s - 1));
    return names;
}

SetChartData RenderedSetData(const Scenario& scenario, const IndicatorTable& table, const std::string& path,
                             const std::vector<ReferenceScenario>& references, const SetChoice& choice) {
    std::vector<SetMember> members;
    members.push_back({&scenario, &table, ReferenceLabel(scenario, FileNameOf(path))});
    for (const ReferenceScenario& r : references)
        members.push_back({&r.Data(), &r.Indicators(), r.Label()});
    return ProjectionSetData(members, choice);
}

}  // namespace roz::cli
