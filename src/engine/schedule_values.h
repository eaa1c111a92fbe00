#pragma once
// One age schedule as the value grid holds it: A cell texts in the grid's
// value format, checked against the limits of its kind, and fitted to a
// target indicator ("&Apply"). Standard C++ only, so that the window's grid
// and roz-cli go through the very same steps.
//
// Texts are read and written with DecimalSeparator().

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "parameter_kind.h"
#include "schedule_fitting.h"

namespace roz {

// The grid's value format: whole persons for net migration, seven decimals
// for rates.
const char* ScheduleValueFormat(ParameterKind kind);
// The format of the values a grid hands back and of the list it is given.
inline constexpr const char* kScheduleListFormat = "###########0.0######";

// What is wrong with one value.
enum class ValueCheck {
    Valid,
    NotANumber,         // the text does not read as a number
    BelowZero,          // rates: v < 0
    MortalityTooLarge,  // mortality: n·|v| / (1 + (n/2)·|v|) ≥ 1 or not finite, that is v ≥ 2/n
    AboveOne,           // transitions: v > 1
};

ValueCheck CheckScheduleValue(ParameterKind kind, int n, double value);

// The first failing row of a grid, or Valid with row −1.
struct GridCheck {
    ValueCheck Check = ValueCheck::Valid;
    int Row = -1;
    bool Valid() const { return Check == ValueCheck::Valid; }
};

// Walks the rows in order: every text that reads as a number is rewritten
// in the value format, and the walk ends at the first failing row.
GridCheck ValidateScheduleTexts(ParameterKind kind, int n, std::vector<std::string>& texts);

// The cell texts of a schedule handed to the grid: each value as the list
// gives it (seven decimals) written in the value format.
std::vector<std::string> ScheduleCellTexts(ParameterKind kind, std::span<const double> values);

// The values a grid hands back ("&Ok"): each text read as a number and kept
// to seven decimals. A text that does not read gives 0 (the grid validates
// before it hands anything back).
std::vector<double> ScheduleValuesOfTexts(std::span<const std::string> texts);

enum class ApplyOutcome {
    Fitted,                    // the texts hold the fitted values
    Unchanged,                 // transitions: validated, nothing fitted
    AllZero,                   // every value is 0 and the target is its level: nothing to do
    ZeroSchedule,              // every value is 0, so no factor reaches another target
    InvalidValues,             // a value failed its check (see GridCheck)
    TargetNotANumber,          // the target box does not read
    FertilityBelowZero,        // target < 0
    LifeExpectancyOutOfRange,  // target < n/2 or > the largest life expectancy
    DistributionZero,          // migration: the positive and negative values cancel out
    TargetTooLarge,            // a scaled value would not be a finite number
};

struct ApplyResult {
    ApplyOutcome Outcome = ApplyOutcome::Unchanged;
    GridCheck Check;    // for InvalidValues
    double Factor = 0;  // the scale value found (the last factor for mortality)
};

// "&Apply": validates the texts, reads the target, checks its limits and
// rewrites the texts with the schedule scaled (fertility, migration) or
// fitted (mortality) to the target. Only Fitted changes a value; the
// validation may rewrite texts in the value format in any case.
ApplyResult ApplyTarget(ParameterKind kind, int n, std::vector<std::string>& texts,
                        std::string_view targetText);

// The fitting of "&Apply" after the validation: the target's limits, the
// all-zero test and the texts rewritten with the schedule scaled or fitted
// to `target`. The texts must read as numbers (the validation ensures it);
// mortality rates of 2/n or more are capped by the fitting like every scaled
// rate. Never returns InvalidValues or TargetNotANumber.
ApplyResult FitScheduleTexts(ParameterKind kind, int n, std::vector<std::string>& texts, double target);

// The target read as the grid reads it: the system's decimal separator.
bool ParseTarget(std::string_view text, double& target);

}  // namespace roz
