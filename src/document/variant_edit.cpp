/*
 * Exchanges three arrays and the small header between the edit and the scenario, so applying and
 * reverting are the same swap. Alters answers false when the sizes differ, so a caller that asks
 * first drops such an edit before Swap can throw.
 */
#include "variant_edit.h"

#include <stdexcept>
#include <utility>

namespace roz {

bool VariantEdit::Fits(const Scenario& scenario) const {
    return content_.FertilityRates.size() == scenario.FertilityRates.size() &&
           content_.MortalityRates.size() == scenario.MortalityRates.size() &&
           content_.MigrationValues.size() == scenario.MigrationValues.size();
}

bool VariantEdit::Alters(const Scenario& scenario) const {
    return Fits(scenario) && (content_.FertilityRates != scenario.FertilityRates ||
                              content_.MortalityRates != scenario.MortalityRates ||
                              content_.MigrationValues != scenario.MigrationValues ||
                              content_.SmallHeader != scenario.Header.SmallHeader);
}

void VariantEdit::Swap(Scenario& scenario) {
    // Checked before the first swap, so a throw cannot leave some arrays exchanged and others not.
    if (!Fits(scenario))
        throw std::invalid_argument("The variant does not fit the scenario's arrays");
    content_.FertilityRates.swap(scenario.FertilityRates);
    content_.MortalityRates.swap(scenario.MortalityRates);
    content_.MigrationValues.swap(scenario.MigrationValues);
    content_.SmallHeader.swap(scenario.Header.SmallHeader);
}

std::size_t VariantEdit::Bytes() const {
    // Capacities of 100, 100 and 50 doubles add 250 × 8 = 2000 bytes where a double takes 8.
    return sizeof(*this) +
           (content_.FertilityRates.capacity() + content_.MortalityRates.capacity() +
            content_.MigrationValues.capacity()) *
               sizeof(double) +
           content_.SmallHeader.capacity();
}

std::unique_ptr<VariantEdit> MakeVariantEdit(VariantContent content) {
    return std::make_unique<VariantEdit>(std::move(content));
}

std::unique_ptr<VariantEdit> MakeVariantEdit(VariantArrays&& arrays, std::string smallHeader) {
    // The values fill VariantContent in the order of its fields; the three arrays share one type,
    // so a wrong order would still compile.
    return MakeVariantEdit({std::move(arrays.FertilityRates), std::move(arrays.MortalityRates),
                            std::move(arrays.MigrationValues), std::move(smallHeader)});
}

}  // namespace roz
