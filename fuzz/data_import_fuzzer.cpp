// libFuzzer target: importing any bytes as a tidy inputs table into the
// four-region shape (4 states, 16 groups, 7 periods), in whatever encoding
// the bytes turn out to be. An import is either refused with at most 20
// reasons, each "FILE:LINE: ..." and short (fields quoted in them are cut),
// and nothing to apply, or accepted with every array at its full size, every value finite
// and within the value grid's limits, and the counts adding up. An accepted
// import written as a table reads back to the same arrays.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "data_import.h"
#include "data_import_edit.h"
#include "data_tables.h"
#include "schedule_values.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

roz::Scenario Base() {
    roz::Scenario s;
    roz::ScenarioHeader& h = s.Header;
    h.StartYear = 1990;
    h.EndYear = 2025;
    h.AgeGroupSize = 5;
    h.AgeGroupCount = 16;
    h.StateCount = 4;
    h.StateNames = {"Capital", "Coast", "Lakes", "North"};
    s.Header.StateColors.assign(4, 0);
    roz::SizeArraysToHeader(s);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const roz::Scenario base = Base();
    const roz::Dimensions d = base.Dims();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const roz::DataImport import = roz::ImportDataTable(base, text, "f");
    if (!import.Ok()) {
        Check(import.Reasons.size() <= roz::kShownImportReasons);
        for (const std::string& reason : import.Reasons)
            Check(reason.starts_with("f:") && reason.size() < 1024);
        Check(import.MortalityRates.empty() && import.ValueCount() == 0);
        return 0;
    }
    Check(import.StartingPopulation.size() == d.StartingPopulationCells());
    Check(import.FertilityRates.size() == d.FertilityCells());
    Check(import.MortalityRates.size() == d.MortalityCells());
    Check(import.MigrationValues.size() == d.MigrationCells());
    Check(import.TransitionRates.size() == d.TransitionCells());
    Check(import.ValueCount() > 0);
    for (const double v : import.StartingPopulation)
        Check(std::isfinite(v) && v >= 0);
    for (const double v : import.FertilityRates)
        Check(roz::CheckScheduleValue(roz::ParameterKind::Fertility, 5, v) == roz::ValueCheck::Valid);
    for (const double v : import.MortalityRates)
        Check(roz::CheckScheduleValue(roz::ParameterKind::Mortality, 5, v) == roz::ValueCheck::Valid);
    for (const double v : import.MigrationValues)
        Check(std::isfinite(v));
    for (const double v : import.TransitionRates)
        Check(roz::CheckScheduleValue(roz::ParameterKind::Transitions, 5, v) == roz::ValueCheck::Valid);

    roz::Scenario imported = base;
    roz::DataImport taken = import;
    roz::MakeDataImportEdit(std::move(taken))->Apply(imported);
    const roz::DataImport again = roz::ImportDataTable(base, roz::InputsTableText(imported), "g");
    Check(again.Ok());
    Check(again.MortalityRates == import.MortalityRates && again.TransitionRates == import.TransitionRates &&
          again.StartingPopulation == import.StartingPopulation &&
          again.FertilityRates == import.FertilityRates && again.MigrationValues == import.MigrationValues);
    return 0;
}
