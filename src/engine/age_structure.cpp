/*
 * Computes the young and old dependency ratios and the median age from the persons of each age
 * group. MeasureAgeStructure gets the persons below 15 and 65 from PersonsBelowAge, forms both
 * ratios with DependencyRatio and then walks the groups again for the median. Cells enter the sums
 * through CountedPersons, so a negative or NaN cell cannot spoil a total.
 */
#include "age_structure.h"

#include <cmath>
#include <cstddef>

namespace roz {

double CountedPersons(double value) {
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

std::optional<double> DependencyRatio(double numerator, double denominator) {
    // Negated so that a NaN denominator is refused along with zero and negative ones.
    if (!(denominator > 0))
        return std::nullopt;
    const double value = 100.0 * (numerator / denominator);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> PersonsBelowAge(int n, std::span<const double> persons, double age) {
    if (n < 1 || persons.empty())
        return std::nullopt;
    const std::size_t groups = persons.size();
    const double openStart = double(groups - 1) * n;
    // An age exactly at the open group's start still works: 14 groups of 5 years open at 65 and
    // can be measured there, 13 open at 60 and cannot.
    if (age > openStart)
        return std::nullopt;
    double sum = 0;
    for (std::size_t a = 0; a + 1 < groups; ++a) {
        const double lower = double(a) * n;
        if (lower >= age)
            break;
        const double upper = lower + n;
        // With n = 10 and age 15, the group from 10 to 20 counts (15 − 10) / 10 = 0.5 of its
        // persons.
        const double share = upper <= age ? 1.0 : (age - lower) / n;
        sum += CountedPersons(persons[a]) * share;
    }
    return sum;
}

AgeStructure MeasureAgeStructure(int n, std::span<const double> persons) {
    AgeStructure result;
    if (n < 1 || persons.empty())
        return result;

    double total = 0;
    for (double value : persons)
        total += CountedPersons(value);

    const auto below15 = PersonsBelowAge(n, persons, 15.0);
    const auto below65 = PersonsBelowAge(n, persons, 65.0);
    if (below15 && below65) {
        const double working = *below65 - *below15;
        result.YoungDependency = DependencyRatio(*below15, working);
        result.OldDependency = DependencyRatio(total - *below65, working);
    }

    // The median: the first group whose persons carry the cumulated sum to
    // half of the total, interpolated within it; not in the open group.
    if (total > 0 && std::isfinite(total)) {
        const double half = total / 2;
        double before = 0;
        for (std::size_t a = 0; a + 1 < persons.size(); ++a) {
            const double inGroup = CountedPersons(persons[a]);
            if (inGroup > 0 && before + inGroup >= half) {
                // For n = 5 and persons 10, 30, 20, half is 30 and the second group reaches it: 5
                // + 5 · (20 / 30) ≈ 8.33.
                const double age = double(a) * n + n * ((half - before) / inGroup);
                if (std::isfinite(age))
                    result.MedianAge = age;
                break;
            }
            before += inGroup;
        }
    }
    return result;
}

}  // namespace roz
