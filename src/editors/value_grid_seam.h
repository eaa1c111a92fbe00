#pragma once
// What the parameter editor hands to the value grid and gets back from it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "parameter_kind.h"

class QWidget;

namespace roz {

struct CurveForGrid {  // what the grid shows and fits
    ParameterKind kind;
    std::string caption;                 // "Fertility", "Mortality", "Migration" or "Transitions"
    std::vector<double> values;          // the A values of the current curve, age group 0 first
    std::vector<std::string> ageLabels;  // the A age-group labels (AxisText items)
    std::string targetText;              // the state indicator's target text (Part 2.4) for the fitting box
    int ageGroupSize = 0;                // n
};
using ValueGridRunner =
    std::function<std::optional<std::vector<double>>(QWidget* parent, const CurveForGrid&)>;

}  // namespace roz
