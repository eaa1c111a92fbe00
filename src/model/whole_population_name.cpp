#include "whole_population_name.h"

#include <algorithm>

namespace roz {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

bool NamesWholePopulation(std::string_view stateName) {
    return SameIgnoringCase(Trimmed(stateName), kWholePopulationName);
}

std::string WholePopulationName(const ScenarioHeader& header) {
    auto taken = [&header](std::string_view candidate) {
        for (const std::string& name : header.StateNames)
            if (SameIgnoringCase(Trimmed(name), candidate))
                return true;
        return false;
    };
    if (!taken(kWholePopulationName))
        return std::string(kWholePopulationName);
    std::string candidate = "all_states";
    for (int k = 2; taken(candidate); ++k)
        candidate = "all_states_" + std::to_string(k);
    return candidate;
}

std::string WholePopulationNameMessage() {
    return "A state cannot be named \"all\": the data files name the whole population so.";
}

}  // namespace roz
