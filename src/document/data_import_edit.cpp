/*
 * Moves the arrays an import has cells for into a single ArraysEdit, so that they are applied and
 * undone together.
 */
#include "data_import_edit.h"

#include <utility>

namespace roz {

std::unique_ptr<ArraysEdit> MakeDataImportEdit(DataImport&& import) {
    auto edit = std::make_unique<ArraysEdit>(kDataImportStepName);
    // The edit swaps whole arrays, so each one moved must have the scenario's full size, not just
    // the imported cells.
    const auto touched = [&import](DataParameter parameter) { return import.Count(parameter) > 0; };
    if (touched(DataParameter::Population))
        edit->SetStartingPopulation(std::move(import.StartingPopulation));
    if (touched(DataParameter::Fertility))
        edit->SetParameters(ParameterKind::Fertility, std::move(import.FertilityRates));
    if (touched(DataParameter::Mortality))
        edit->SetParameters(ParameterKind::Mortality, std::move(import.MortalityRates));
    if (touched(DataParameter::Migration))
        edit->SetParameters(ParameterKind::Migration, std::move(import.MigrationValues));
    if (touched(DataParameter::Transition))
        edit->SetParameters(ParameterKind::Transitions, std::move(import.TransitionRates));
    // With no cell counted this is an edit without arrays, not nullptr, and its Alters returns
    // false.
    return edit;
}

}  // namespace roz
