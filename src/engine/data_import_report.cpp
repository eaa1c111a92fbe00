// What an import brought in, and what refused it; applying an accepted one.

#include <string>

#include "data_import.h"
#include "number_text.h"

namespace roz {

std::size_t DataImport::ValueCount() const {
    std::size_t total = 0;
    for (const std::size_t count : Counts)
        total += count;
    return total;
}

// Replaces all five arrays whole, so the import must have been made from this scenario in its
// present dimensions; values changed in between are overwritten. Ok() says only that no reason was
// recorded: a cancelled or unreadable import also passes it, with empty arrays, so the caller has
// to rule those out first.
void ApplyDataImport(const DataImport& import, Scenario& scenario) {
    if (!import.Ok())
        return;
    scenario.StartingPopulation = import.StartingPopulation;
    scenario.FertilityRates = import.FertilityRates;
    scenario.MortalityRates = import.MortalityRates;
    scenario.MigrationValues = import.MigrationValues;
    scenario.TransitionRates = import.TransitionRates;
}

std::string ImportedValuesText(const DataImport& import) {
    const std::size_t total = import.ValueCount();
    std::string text =
        FormatNumber(double(total), "###,###,###,##0") + (total == 1 ? " value" : " values") + " imported";
    // Changes to a comma after the first parameter written, not the first one looked at, as those
    // with a count of 0 are skipped.
    const char* separator = ": ";
    for (const DataParameter parameter : kDataParameters) {
        const std::size_t count = import.Count(parameter);
        if (count == 0)
            continue;
        text += separator;
        text += DataParameterKeyword(parameter);
        text += ' ';
        text += FormatNumber(double(count), "###,###,###,##0");
        separator = ", ";
    }
    return text;
}

std::string RefusalText(const DataImport& import) {
    std::string text;
    for (const std::string& reason : import.Reasons) {
        text += reason;
        text += '\n';
    }
    // Counts only the rows beyond those listed above.
    if (import.MoreReasons > 0)
        text += "... and " + std::to_string(import.MoreReasons) +
                (import.MoreReasons == 1 ? " more bad row\n" : " more bad rows\n");
    return text;
}

}  // namespace roz
