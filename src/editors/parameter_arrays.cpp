// The names of the editor's indicators.
#include "parameter_edits.h"

namespace roz {

// Returns string literals, which the caller must not free and which stay valid after the object is
// gone.
const char* ParameterEdits::TotalIndicatorName() const {
    switch (kind_) {
        case ParameterKind::Fertility:
            return "Total Population TFR";
        case ParameterKind::Mortality:
            return "Total Population LE";
        case ParameterKind::Migration:
            return "Total Net Migration";
        case ParameterKind::Transitions:
            break;
    }
    // Transitions arrive here and get an empty text, so callers can use the pointer without a null
    // check.
    return "";
}

const char* ParameterEdits::StateIndicatorName() const {
    switch (kind_) {
        case ParameterKind::Fertility:
            return "Current State TFR";
        case ParameterKind::Mortality:
            return "Current State LE";
        case ParameterKind::Migration:
            return "State Net Migration";
        case ParameterKind::Transitions:
            // Leaves the switch for the empty text below, as transitions have no indicator.
            break;
    }
    return "";
}

}  // namespace roz
