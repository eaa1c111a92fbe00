/*
 * Moves the displayed year along the period grid and translates a year into the index of a time
 * point. The step changes the caller's year in place and tells it whether to draw and whether the
 * animation has arrived; the lookup changes nothing.
 */
#include "pyramid_step.h"

#include <algorithm>

#include "chart_layout.h"
#include "scenario.h"

namespace roz {

PyramidStepResult StepPyramidYear(const ScenarioHeader& h, int16_t& displayedYear,
                                  PyramidDirection direction) {
    PyramidStepResult result;
    if (h.StartYear == h.EndYear || h.AgeGroupSize <= 0)
        return result;
    const int start = std::min(h.StartYear, h.EndYear);
    const int end = std::max(h.StartYear, h.EndYear);
    int year = displayedYear;
    const int n = h.AgeGroupSize;
    // Steps move along the period grid StartYear + k·n; EndYear ends it even
    // when it lies off the grid.
    switch (direction) {
        // With 2000 to 2023 in steps of 5, 2012 goes to 2015, and 2020 goes to 2023 because 2025
        // is cut to the end.
        case PyramidDirection::Forward:
            if (year >= end)
                year = start;
            else if (year < start)
                year = start;
            else
                year = std::min(start + ((year - start) / n + 1) * n, end);
            break;
        // The - 1 makes a year on the grid go back a whole period: 2020 goes to 2015, while 2023
        // goes to 2020.
        case PyramidDirection::Back:
            if (year <= start)
                year = end;
            else if (year > end)
                year = end;
            else
                year = start + ((year - start - 1) / n) * n;
            break;
        case PyramidDirection::None:
            break;
    }
    displayedYear = static_cast<int16_t>(year);
    result.Draw = true;
    result.StopAnimation = year == h.EndYear;
    return result;
}

int TimePointOfYear(const ScenarioHeader& h, int year, int timePointCount) {
    if (timePointCount <= 0)
        return 0;
    // A double, so that the division keeps its fraction for the rounding: with periods of 10, 5
    // years give 0.5 and index 0, 15 years give 1.5 and index 2.
    const double n = h.AgeGroupSize > 0 ? h.AgeGroupSize : 1;
    const int t = RoundHalfEven((year - h.StartYear) / n);
    return std::clamp(t, 0, timePointCount - 1);
}

}  // namespace roz
