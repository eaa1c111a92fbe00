#pragma once
// The four parameters of a scenario that are edited schedule by schedule —
// fertility, mortality, net migration and transitions ("FERTILITY",
// "MORTALITY", "MIGRATION", "TRANSIT") — and the scenario array each kind
// names. The editors, the value grid, the batch commands, the engine's
// schedule checks and fitting and the document's edits all speak of a
// parameter by this one kind.

#include <array>
#include <cstddef>
#include <vector>

#include "dimensions.h"
#include "scenario.h"

namespace roz {

enum class ParameterKind {
    Fertility,
    Mortality,
    Migration,
    Transitions
};  // "FERTILITY", "MORTALITY", "MIGRATION", "TRANSIT" (the transition rates)

inline constexpr std::array<ParameterKind, 4> kParameterKinds = {
    ParameterKind::Fertility, ParameterKind::Mortality, ParameterKind::Migration, ParameterKind::Transitions};

// The kind's array of a scenario.
const std::vector<double>& ParameterArrayOf(const Scenario& scenario, ParameterKind kind);
// The kind's member of Scenario. The document's edits write the arrays
// through it (scenario.*member), swapping them whole; nothing else does.
std::vector<double> Scenario::*ParameterArrayMember(ParameterKind kind);
// The cells of the kind's array at the dimensions.
std::size_t ParameterCellCount(const Dimensions& d, ParameterKind kind);
// Every kind but fertility has a schedule per sex.
bool KindHasSex(ParameterKind kind);
// "Fertility", "Mortality", "Migration" or "Transitions": the editor's
// caption and the name of its step in the Edit menu.
const char* ParameterCaption(ParameterKind kind);

}  // namespace roz
