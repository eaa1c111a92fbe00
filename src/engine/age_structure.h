#pragma once
// Measures of a population's age structure: the young and old dependency
// ratios and the median age, from the persons of each age group.
//
// Age group a covers the ages [a·n, (a+1)·n); the last group is open,
// [(A−1)·n, ∞). Within a group the persons are taken as spread evenly over
// its years, so a group that straddles 15 or 65 is split in proportion to the
// years on each side, and the median is interpolated linearly inside its
// group. The open group has no upper end and cannot be split: a measure that
// would need to split it, or whose median falls in it, is not defined, and so
// is a ratio whose denominator is empty. Undefined measures are empty
// optionals; defined ones are finite.

#include <optional>
#include <span>

namespace roz {

struct AgeStructure {
    std::optional<double> YoungDependency;  // 100 · N(age < 15) / N(15 ≤ age < 65)
    std::optional<double> OldDependency;    // 100 · N(age ≥ 65) / N(15 ≤ age < 65)
    std::optional<double> MedianAge;        // the age by which half of N is reached
};

// persons holds A ≥ 1 groups of n ≥ 1 years (one sex or both summed); negative
// and non-finite cells count as 0.
AgeStructure MeasureAgeStructure(int n, std::span<const double> persons);

// The persons of ages [0, age) with the groups split evenly; empty when the
// age lies beyond the start of the open group (the open group would be split).
std::optional<double> PersonsBelowAge(int n, std::span<const double> persons, double age);

// How a cell counts: negative and non-finite persons as 0.
double CountedPersons(double value);
// 100 · numerator / denominator; empty when the denominator is empty or the
// quotient leaves the doubles.
std::optional<double> DependencyRatio(double numerator, double denominator);

}  // namespace roz
