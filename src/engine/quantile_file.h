#pragma once
// Reading the quantile file of a simulation (simulation_csv.h) back, for
// charts of its bands beside other scenarios:
//   quantity,state,sex,age,year,q025,q10,q50,q90,q975

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "path_samples.h"

namespace roz {

struct QuantileRow {
    std::string Quantity;  // "population", "tfr", …
    std::string State;     // a state's name or "all"
    std::string Sex;       // "male", "female" or "all"
    std::string Age;       // the group's lower bound, or empty
    int Year = 0;
    ValueBand Band;  // an empty field: no quantile
};

// Every row of the file; the reason (with its line number) when the text is
// not a quantile file, and `rows` is then left empty. Takes LF or CR LF and
// a leading byte-order mark.
std::optional<std::string> ReadQuantileFile(std::string_view text, std::vector<QuantileRow>& rows);

}  // namespace roz
