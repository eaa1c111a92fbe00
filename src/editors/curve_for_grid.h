#pragma once
// The hand-over between the parameter editor and its value grid: the
// current curve with its labels and the state indicator's target text, and
// the call that shows the grid modally and returns the typed values (or
// nothing when the grid was cancelled).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "parameter_kind.h"

class QWidget;

namespace roz {

struct CurveForGrid {  // what the grid shows and fits
    ParameterKind Kind;
    std::string Caption;                 // "Fertility", "Mortality", "Migration" or "Transitions"
    std::vector<double> Values;          // the A values of the current curve, age group 0 first
    std::vector<std::string> AgeLabels;  // the A age-group labels
    std::string TargetText;              // the state indicator's target text for the fitting box
    int AgeGroupSize = 0;                // n
    std::string Title;                   // what is edited: "Fertility — Capital, 1990 - 1995"
};
using ValueGridRunner =
    std::function<std::optional<std::vector<double>>(QWidget* parent, const CurveForGrid&)>;

}  // namespace roz
