#pragma once
// The parameter being edited: "FERTILITY", "MORTALITY", "MIGRATION" or
// "TRANSIT", and the scenario array each kind names.

#include <array>
#include <vector>

#include "scenario.h"

namespace roz {

enum class ParameterKind {
    Fertility,
    Mortality,
    Migration,
    Transit
};  // "FERTILITY", "MORTALITY", "MIGRATION", "TRANSIT"

inline constexpr std::array<ParameterKind, 4> kParameterKinds = {
    ParameterKind::Fertility, ParameterKind::Mortality, ParameterKind::Migration, ParameterKind::Transit};

// The kind's array of a scenario.
std::vector<double>& ParameterArrayOf(Scenario& scenario, ParameterKind kind);
const std::vector<double>& ParameterArrayOf(const Scenario& scenario, ParameterKind kind);
// "Fertility", "Mortality", "Migration" or "Transitions": the editor's
// caption and the name of its step in the Edit menu.
const char* ParameterCaption(ParameterKind kind);

}  // namespace roz
