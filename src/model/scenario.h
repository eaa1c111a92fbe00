#pragma once
// A scenario as the user enters it and its file stores it: the header with
// its presentation (the state names, age labels and colours among it), the
// parameter arrays and the starting population. What the projection computes from it is a ProjectionResult
// (src/engine), kept apart.

#include <cstdint>
#include <string>
#include <vector>

#include "color.h"
#include "dimensions.h"

namespace roz {

// The presentation of a scenario, one value: what the graph settings change —
// the two headers, the age labels, the state names and colours, the legend
// columns and the pyramid's extent. None of it enters the projection, so an
// edit of it swaps this one value and leaves the rest alone.
struct ScenarioPresentation {
    std::string LargeHeader;              // drawn above the charts
    std::string SmallHeader;              // drawn below the large one
    std::vector<std::string> AgeLabels;   // the labels of the A age groups
    std::vector<std::string> StateNames;  // the names of the S states
    int16_t LegendColumns = 1;
    double PyramidExtent = 0;           // fixed extent of the pyramid axis; 0 = automatic
    std::vector<RgbColor> StateColors;  // S cells

    bool operator==(const ScenarioPresentation&) const = default;
};

// The header: the presentation, and the file, the shape and the story.
struct ScenarioHeader : ScenarioPresentation {
    std::string FileName;   // full path; "noname.roz" for a scenario not yet saved
    int16_t StartYear = 0;  // time point 0
    int16_t EndYear = 0;    // time point P
    int16_t AgeGroupCount = 0;
    int16_t AgeGroupSize = 0;
    int16_t StateCount = 0;
    std::string StoryText;  // line breaks are carriage returns

    ScenarioPresentation& Presentation() { return *this; }
    const ScenarioPresentation& Presentation() const { return *this; }
};

inline constexpr const char* kUntitledFileName = "noname.roz";

// The name of state s and the label of age group a (both from 0); the empty
// text where the list has no such item, as a scenario built by hand may
// hold fewer names or labels than its counts (the file reader and the New
// dialog always give S names and A labels).
const std::string& StateName(const ScenarioHeader& header, int s);
const std::string& AgeLabel(const ScenarioHeader& header, int a);

struct Scenario {
    ScenarioHeader Header;
    std::vector<double> FertilityRates;      // S·P·A
    std::vector<double> MortalityRates;      // S·P·2·A
    std::vector<double> MigrationValues;     // S·P·2·A
    std::vector<double> TransitionRates;     // P·S·S·2·A, empty when S = 1
    std::vector<double> StartingPopulation;  // S·2·A, laid out as time point 0 of a projection

    // Dimensions derived from the header.
    Dimensions Dims() const;
    int PeriodCount() const { return Dims().P; }
    int TimePointCount() const { return Dims().T(); }
    int ExtendedAgeCount() const { return Dims().E(); }
};

// Sizes the parameter arrays and the starting population to the dimensions of the scenario's header, every
// cell 0: the shape of a scenario before its values are filled in.
void SizeArraysToHeader(Scenario& scenario);

}  // namespace roz
