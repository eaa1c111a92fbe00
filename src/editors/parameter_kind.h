#pragma once
// The parameter array that an editor works on.

namespace roz {

enum class ParameterKind { FERTILITY, MORTALITY, MIGRATION, TRANSIT };

}  // namespace roz
