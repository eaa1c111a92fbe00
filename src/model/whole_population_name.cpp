/*
 * Tells whether a state's name would be taken for the whole population, and finds a free name for
 * the latter when a state already holds it. Both checks go through WithoutBlanks and a case fold
 * of A to Z alone.
 */
#include "whole_population_name.h"

#include <algorithm>

#include "csv_text.h"

namespace roz {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

bool NamesWholePopulation(std::string_view stateName) {
    return SameIgnoringCase(WithoutBlanks(stateName), kWholePopulationName);
}

std::string WholePopulationName(const ScenarioHeader& header) {
    auto taken = [&header](std::string_view candidate) {
        for (const std::string& name : header.StateNames)
            if (SameIgnoringCase(WithoutBlanks(name), candidate))
                return true;
        return false;
    };
    if (!taken(kWholePopulationName))
        return std::string(kWholePopulationName);
    std::string candidate = "all_states";
    // Ends because the header holds finitely many names: with states "all" and "all_states", k = 2
    // gives "all_states_2".
    for (int k = 2; taken(candidate); ++k)
        candidate = "all_states_" + std::to_string(k);
    return candidate;
}

std::string WholePopulationNameMessage() {
    return "A state cannot be named \"all\": the data files name the whole population so.";
}

}  // namespace roz
