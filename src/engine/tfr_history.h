#pragma once
// The spread of fertility from its past: the standard deviation of the
// year-on-year changes of ln TFR in an observed series, as the σ of the
// simulated fertility walk.
//
// The table is tidy, `year,value` with one TFR a year, or with a `state`
// column for several series (their changes are pooled: one σ for every state,
// the states' correlation being the simulation's own). Years must be annual;
// a change is taken only between consecutive years of the same series. A
// period of n years gets σ·√n, as a random walk of n annual steps.

#include <string>
#include <string_view>

namespace roz {

struct TfrHistorySpread {
    std::string Error;  // "FILE:LINE: reason", or a reason for the whole table
    double AnnualSigma = 0;
    int Changes = 0;  // the year-on-year changes it rests on
    bool Ok() const { return Error.empty(); }
};

TfrHistorySpread ReadTfrHistory(std::string_view text, std::string_view fileName);

}  // namespace roz
