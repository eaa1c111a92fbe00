#pragma once
// The components of change: for every period a bar of the births above zero
// and the deaths below it, with net migration and net transfers between
// states stacked above or below by their sign, and the net change of the
// population (their sum) as a line through the periods' middles. For one
// state or the whole population, both sexes.
//
// Drawn like the states' areas of the other charts: on screen filled and
// outlined in the component's colour, on a colour printer outlined in black,
// on a monochrome printer white with a black outline and the component's
// hatch pattern, so that a grey-scale page still tells them apart. The
// chosen state's colour box (on a monochrome page its hatch pattern, as in
// the other charts' legend) stands beside its name in the title.

#include <string>
#include <vector>

#include "color.h"
#include "indicator_table.h"
#include "surface.h"

namespace roz {

struct Scenario;

enum class Component { Births, Deaths, NetMigration, NetTransfers };
inline constexpr Component kComponents[] = {Component::Births, Component::Deaths, Component::NetMigration,
                                            Component::NetTransfers};

// What the chart shows, taken from an indicator table.
struct ComponentsChartData {
    std::string StateName;         // the state's name, or "All states"
    int State = kWholePopulation;  // 0 … S−1
    bool HasStateColor = false;
    RgbColor StateColor = kBlack;
    std::vector<std::string> PeriodLabels;  // "1990–1995"
    // Per period, both sexes; deaths as a positive number of persons.
    std::vector<double> Births, Deaths, NetMigration, NetTransfers;

    int PeriodCount() const { return int(Births.size()); }
    double NetChange(int p) const;  // births − deaths + migration + transfers
};

// The data of state s (0 … S−1) or of kWholePopulation.
ComponentsChartData ComponentsOfChange(const Scenario& scenario, const IndicatorTable& table, int state);

// The legend text, colour and monochrome hatch (2 … 5) of a component.
std::string ComponentName(Component component);
RgbColor ComponentColor(Component component);
int ComponentHatch(Component component);
inline constexpr const char* kNetChangeName = "Net change";

// The value axis: a step of 1, 2 or 5 times a power of ten and the range in
// whole steps that holds every bar and the line (at least one step each way
// from zero that has values).
struct ComponentsScale {
    double Step = 1;
    double Low = 0;   // a multiple of Step, ≤ 0
    double High = 0;  // a multiple of Step, ≥ 0
};
ComponentsScale ComputeComponentsScale(const ComponentsChartData& data);

// The whole chart onto the surface: cleared on screen (a page is drawn
// onto), title with the state's colour box, legend, frame, value labels
// grouped as the locale groups them, period labels (every k-th where they
// would not fit), bars and the net change line. `fontName` is the face of
// every text (the printer font on paper). Draws only the title for a
// scenario without periods.
void DrawComponentsChart(Surface& surface, const ComponentsChartData& data, const std::string& fontName);

}  // namespace roz
