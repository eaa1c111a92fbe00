// The kind's array of a scenario, its size and the names the editor shows for it.
#include "parameter_editor.h"

namespace roz {

namespace {

template <typename S>
auto& KindArray(S& scenario, ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return scenario.FertilityRates;
        case ParameterKind::Mortality:
            return scenario.MortalityRates;
        case ParameterKind::Migration:
            return scenario.MigrationValues;
        case ParameterKind::Transit:
            break;
    }
    return scenario.TransitionRates;
}

}  // namespace

std::vector<double>& ParameterArrayOf(Scenario& scenario, ParameterKind kind) {
    return KindArray(scenario, kind);
}

const std::vector<double>& ParameterArrayOf(const Scenario& scenario, ParameterKind kind) {
    return KindArray(scenario, kind);
}

const char* ParameterCaption(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return "Fertility";
        case ParameterKind::Mortality:
            return "Mortality";
        case ParameterKind::Migration:
            return "Migration";
        case ParameterKind::Transit:
            break;
    }
    return "Transitions";
}

std::size_t ParameterCellCount(const Dimensions& d, ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return d.FertilityCells();
        case ParameterKind::Mortality:
            return d.MortalityCells();
        case ParameterKind::Migration:
            return d.MigrationCells();
        case ParameterKind::Transit:
            break;
    }
    return d.TransitionCells();
}

const char* ParameterEditor::TotalIndicatorName() const {
    switch (kind_) {
        case ParameterKind::Fertility:
            return "Total Population TFR";
        case ParameterKind::Mortality:
            return "Total Population LE";
        case ParameterKind::Migration:
            return "Total Net Migration";
        case ParameterKind::Transit:
            break;
    }
    return "";
}

const char* ParameterEditor::StateIndicatorName() const {
    switch (kind_) {
        case ParameterKind::Fertility:
            return "Current State TFR";
        case ParameterKind::Mortality:
            return "Current State LE";
        case ParameterKind::Migration:
            return "State Net Migration";
        case ParameterKind::Transit:
            break;
    }
    return "";
}

}  // namespace roz
