/*
 * Maps a parameter kind to what belongs to it: the scenario array holding its values, the number
 * of cells for given dimensions, whether it is split by sex, and its caption. The switches share
 * one shape: Transitions breaks out to the final return, which therefore also answers for a value
 * outside the enumeration.
 */
#include "parameter_kind.h"

namespace roz {

// Yields a pointer to member, not an array, so the caller applies it to whichever scenario it has,
// constant or modifiable.
std::vector<double> Scenario::*ParameterArrayMember(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return &Scenario::FertilityRates;
        case ParameterKind::Mortality:
            return &Scenario::MortalityRates;
        case ParameterKind::Migration:
            return &Scenario::MigrationValues;
        case ParameterKind::Transitions:
            break;
    }
    return &Scenario::TransitionRates;
}

// The reference points into the scenario and is valid only as long as that lives.
const std::vector<double>& ParameterArrayOf(const Scenario& scenario, ParameterKind kind) {
    return scenario.*ParameterArrayMember(kind);
}

std::size_t ParameterCellCount(const Dimensions& d, ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return d.FertilityCells();
        case ParameterKind::Mortality:
            return d.MortalityCells();
        case ParameterKind::Migration:
            return d.MigrationCells();
        case ParameterKind::Transitions:
            break;
    }
    return d.TransitionCells();
}

bool KindHasSex(ParameterKind kind) {
    return kind != ParameterKind::Fertility;
}

const char* ParameterCaption(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return "Fertility";
        case ParameterKind::Mortality:
            return "Mortality";
        case ParameterKind::Migration:
            return "Migration";
        case ParameterKind::Transitions:
            break;
    }
    return "Transitions";
}

}  // namespace roz
