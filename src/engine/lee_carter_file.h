#pragma once
// The fitted Lee–Carter parameters as a tidy table for R, pandas or a
// spreadsheet, one row per parameter, state, sex and age or year:
//
//   parameter,state,sex,age,year,value,age_span,age_label
//   a,,male,0,,-3.91,1,0          a(x) and b(x) by age
//   k,,male,,1951,42.7,,          k(t) by year of the window
//   drift,,male,,,-1.21,,         and drift, sigma and the share of the
//   sigma,,male,,,1.54,,          variance of Z explained by the first
//   explained,,male,,,0.93,,      singular value, without age or year
//
// The state is the history's name (empty when the history names none);
// age_span is empty for the open group. Numbers in the shortest round-trip
// form with ".", LF line ends.

#include <cstddef>
#include <string>
#include <vector>

#include "lee_carter.h"
#include "mortality_history.h"

namespace roz {

struct LeeCarterSeries {
    std::size_t State = 0;
    int Sex = 0;
    LeeCarterFit Fit;
};

std::string LeeCarterFileText(const MortalityHistory& history, const std::vector<LeeCarterSeries>& series);

}  // namespace roz
