/*
 * Formats an indicator's value by parameter kind into a short screen text and a fitting target
 * text.
 */
#include "indicator_text.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"
#include "numeric_helpers.h"

namespace roz {

IndicatorText FormatIndicator(ParameterKind kind, double value) {
    // Replaced before the clamp and the cast, since a clamp cannot bring NaN into range.
    if (!std::isfinite(value))
        value = 0;
    switch (kind) {
        case ParameterKind::Fertility:
            return {FormatNumber(value, "##0.00"), FormatNumber(value, "###########0.0######")};
        case ParameterKind::Mortality:
            return {FormatNumber(value, "##0.00"), FormatNumber(value, "##0.0#####")};
        case ParameterKind::Migration: {
            // Whole persons; the cast also turns a rounded −0 into 0.
            const double whole = std::clamp(RoundNice(value, true, 0), -1e15, 1e15);
            // The clamp to ±1e15 keeps the value within long long, where an out-of-range cast
            // would be undefined.
            const std::string text = FormatInteger(static_cast<long long>(whole));
            return {text, text};
        }
        case ParameterKind::Transitions:
            break;
    }
    return {};
}

}  // namespace roz
