#pragma once
// Writing a new scenario from the entries of the New dialog: the header, the
// state names and colours, and every parameter array re-created with the new
// dimensions — empty, or carrying the current scenario's values over the
// overlap of the old and new dimensions.

#include <cstdint>
#include <string>
#include <vector>

#include "scenario.h"

namespace roz {

// The confirmed entries of the dialog, already checked and rounded.
struct NewScenarioEntries {
    std::string LargeHeader;
    std::string SmallHeader;
    std::vector<std::string> AgeLabels;  // AgeGroupCount labels
    int16_t StartYear = 0;
    int16_t EndYear = 0;
    int16_t AgeGroupSize = 0;
    int16_t AgeGroupCount = 0;
    int16_t StateCount = 0;
    std::vector<std::string> StateNames;  // StateCount names
    std::vector<RgbColor> StateColors;    // StateCount entries
    // Copy mode: periods added beyond the old ones take the old last
    // period's rates (fertility, mortality, migration, transitions) instead
    // of zeros.
    bool ContinueLastPeriod = false;
};

// scenario holds the current scenario on entry (an empty one when there is
// none) and the new one on return. With copyMode the values of states,
// periods and age groups present in both the old and the new dimensions are
// copied to the same (state, period, sex, age group); periods and age groups
// are matched by number, not by year or age. Of the population only the
// starting population is copied. With ContinueLastPeriod the periods beyond
// the old period count get the rates of the old last period. With one state the transition array is left
// as it was, since nothing reads it.
void BuildNewScenario(const NewScenarioEntries& entries, bool copyMode, Scenario& scenario);

}  // namespace roz
