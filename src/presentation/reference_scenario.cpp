/*
 * Prepares a second scenario for display: the constructor takes ownership of it, derives a
 * one-line label, projects it once and builds the indicator table from that same projection.
 */
#include "reference_scenario.h"

#include <cstddef>
#include <utility>

#include "scenario_projection.h"

namespace roz {

std::string OneLineLabel(const std::string& text) {
    std::string line;
    for (char c : text)
        line += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    const std::size_t first = line.find_first_not_of(' ');
    // Text of blanks alone becomes empty, which is what makes ReferenceLabel turn to its fallback.
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string ReferenceLabel(const Scenario& scenario, const std::string& fallback) {
    const std::string label = OneLineLabel(scenario.Header.SmallHeader);
    return label.empty() ? OneLineLabel(fallback) : label;
}

ReferenceScenario::ReferenceScenario(Scenario scenario, const std::string& fallbackLabel)
    : scenario_(std::move(scenario)) {
    label_ = ReferenceLabel(scenario_, fallbackLabel);
    ProjectionComponents components;
    // Fills components too, so it must precede the indicator table.
    result_ = ProjectScenario(scenario_, &components);
    indicators_ = ComputeIndicatorTable(scenario_, result_, components);
}

}  // namespace roz
