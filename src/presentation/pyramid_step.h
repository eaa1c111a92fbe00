#pragma once
// The year step of the pyramid view: the step button, the back button, each
// tick of the animation and a plain redraw all go through StepPyramidYear.

#include <cstdint>

namespace roz {

struct ScenarioHeader;

enum class PyramidDirection { Forward, Back, None };

struct PyramidStepResult {
    bool Draw = false;           // false: nothing is drawn, the picture keeps what it shows
    bool StopAnimation = false;  // the year reached EndYear: switch the step timer off
};

// Moves the displayed year one period forward or back, wrapping from EndYear
// to StartYear and back, or leaves it (None). A scenario whose StartYear
// equals EndYear (or whose AgeGroupSize is not positive) neither steps nor
// draws. A year off the period grid (a file whose span is not a multiple of
// the period) wraps once it reaches or passes the end, and steps are held
// within StartYear … EndYear on the period grid StartYear + k·AgeGroupSize
// (EndYear itself always counts).
PyramidStepResult StepPyramidYear(const ScenarioHeader& header, int16_t& year, PyramidDirection direction);

// The time point shown for a year: (year − StartYear) / AgeGroupSize rounded
// halves to even, held within 0 … timePointCount − 1.
int TimePointOfYear(const ScenarioHeader& header, int year, int timePointCount);

}  // namespace roz
