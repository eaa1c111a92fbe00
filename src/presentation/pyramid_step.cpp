#include "pyramid_step.h"

#include <algorithm>

#include "chart_layout.h"
#include "scenario.h"

namespace roz {

PyramidStepResult StepPyramidYear(ScenarioHeader& h, PyramidDirection direction) {
    PyramidStepResult result;
    if (h.StartYear == h.EndYear || h.AgeGroupSize <= 0) return result;
    const int start = std::min(h.StartYear, h.EndYear);
    const int end = std::max(h.StartYear, h.EndYear);
    int year = h.CurrentYear;
    switch (direction) {
        case PyramidDirection::Forward:
            year = year >= end ? start : std::min(year + h.AgeGroupSize, end);
            break;
        case PyramidDirection::Back:
            year = year <= start ? end : std::max(year - h.AgeGroupSize, start);
            break;
        case PyramidDirection::None:
            break;
    }
    h.CurrentYear = static_cast<int16_t>(year);
    result.draw = true;
    result.stopAnimation = year == h.EndYear;
    return result;
}

int TimePointOfYear(const ScenarioHeader& h, int year, int timePointCount) {
    if (timePointCount <= 0) return 0;
    const double n = h.AgeGroupSize > 0 ? h.AgeGroupSize : 1;
    const int t = RoundHalfEven((year - h.StartYear) / n);
    return std::clamp(t, 0, timePointCount - 1);
}

}  // namespace roz
