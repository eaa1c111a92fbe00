#pragma once
// The parameter being edited: "FERTILITY", "MORTALITY", "MIGRATION" or
// "TRANSIT".

namespace roz {

enum class ParameterKind {
    Fertility,
    Mortality,
    Migration,
    Transit
};  // "FERTILITY", "MORTALITY", "MIGRATION", "TRANSIT"

}  // namespace roz
