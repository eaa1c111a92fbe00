// libFuzzer target: importing any bytes as one of the UN's WPP tables into a
// frame of two states in five-year groups (0-4 … 80+, 2020–2030), the file's
// only location into the first state, or two locations by name and LocID. An
// import is either refused with at most 20 reasons, each "FILE:LINE: ...",
// and nothing to apply, or accepted with every array at its full size and
// every value finite and within the value grid's limits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "schedule_values.h"
#include "wpp_import.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

roz::Scenario Base() {
    roz::Scenario s;
    roz::ScenarioHeader& h = s.Header;
    h.StartYear = 2020;
    h.EndYear = 2030;
    h.AgeGroupSize = 5;
    h.AgeGroupCount = 17;
    h.StateCount = 2;
    h.StateNames = {"Kenya", "Uganda"};
    s.Header.StateColors.assign(2, 0);
    roz::SizeArraysToHeader(s);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const roz::Scenario base = Base();
    const roz::Dimensions d = base.Dims();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)roz::WppLocationNames(text);
    roz::WppRequest two;
    two.Picks = {{"Kenya", "1"}, {"800", "Uganda"}};
    for (const roz::WppRequest& request : {roz::WppRequest{}, two}) {
        const roz::DataImport import = roz::ImportWppTable(base, text, "f", request);
        if (!import.Ok()) {
            Check(import.Reasons.size() <= roz::kShownImportReasons);
            for (const std::string& reason : import.Reasons)
                Check(reason.starts_with("f:"));
            Check(import.MortalityRates.empty() && import.ValueCount() == 0);
            continue;
        }
        Check(import.StartingPopulation.size() == d.StartingPopulationCells());
        Check(import.FertilityRates.size() == d.FertilityCells());
        Check(import.MortalityRates.size() == d.MortalityCells());
        Check(import.ValueCount() > 0);
        for (const double v : import.StartingPopulation)
            Check(std::isfinite(v) && v >= 0);
        for (const double v : import.FertilityRates)
            Check(roz::CheckScheduleValue(roz::ParameterKind::Fertility, 5, v) == roz::ValueCheck::Valid);
        for (const double v : import.MortalityRates)
            Check(roz::CheckScheduleValue(roz::ParameterKind::Mortality, 5, v) == roz::ValueCheck::Valid);
    }
    return 0;
}
