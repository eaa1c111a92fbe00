/*
 * Maps each parameter kind to its scenario array and its caption, so that edits can loop over the
 * kinds instead of naming the arrays.
 */
#include "parameter_kind.h"

namespace roz {

namespace {

// S is deduced as Scenario or const Scenario, so one switch serves both overloads and the returned
// reference keeps the constness.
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
            // Transit leaves the switch for the final return, which gives every path out of the
            // function a value.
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

}  // namespace roz
