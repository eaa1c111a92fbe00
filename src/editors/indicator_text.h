#pragma once
// How the editors show a summary indicator (total fertility rate, life
// expectancy, net migration): a short text on screen and a longer target
// text that the value grid offers as the starting value of a fit.

#include <string>

#include "parameter_kind.h"

namespace roz {

struct IndicatorText {
    std::string Shown;   // on screen
    std::string Target;  // the fitting target
    bool operator==(const IndicatorText&) const = default;
};

// Fertility: "##0.00" and "###########0.0######"; mortality: "##0.00" and
// "##0.0#####"; migration: the sum rounded up to whole persons (v + 0.49,
// halves away from zero) as a plain whole number, the same text for both;
// transitions have no indicator (both texts empty). The texts use the
// program's decimal separator; a value that is not finite shows as 0.
IndicatorText FormatIndicator(ParameterKind kind, double value);

}  // namespace roz
