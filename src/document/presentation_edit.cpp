/*
 * Copies the presentation fields out of a scenario and swaps them back in as one edit.
 * PresentationOf supplies the copy that Alters compares with the edit's values, and Swap serves
 * both Apply and Revert.
 */
#include "presentation_edit.h"

#include <utility>

namespace roz {

namespace {

// Counts the string objects and their character capacities.
std::size_t TextBytes(const std::vector<std::string>& texts) {
    std::size_t bytes = texts.capacity() * sizeof(std::string);
    for (const std::string& text : texts)
        bytes += text.capacity();
    return bytes;
}

}  // namespace

ScenarioPresentation PresentationOf(const Scenario& scenario) {
    const ScenarioHeader& h = scenario.Header;
    // The order must follow the field order of ScenarioPresentation: AgeLabels and StateNames
    // share a type, so exchanging them would still compile.
    return {h.LargeHeader,   h.SmallHeader,   h.AgeLabels,         h.StateNames,
            h.LegendColumns, h.PyramidExtent, scenario.StateColors};
}

void PresentationEdit::Swap(Scenario& scenario) {
    ScenarioHeader& h = scenario.Header;
    ScenarioPresentation& p = presentation_;
    // The fields swapped here must stay the ones PresentationOf copies; one left out would make
    // Alters report a difference that Apply never makes.
    std::swap(h.LargeHeader, p.LargeHeader);
    std::swap(h.SmallHeader, p.SmallHeader);
    std::swap(h.AgeLabels, p.AgeLabels);
    std::swap(h.StateNames, p.StateNames);
    std::swap(h.LegendColumns, p.LegendColumns);
    std::swap(h.PyramidExtent, p.PyramidExtent);
    std::swap(scenario.StateColors, p.StateColors);
}

std::size_t PresentationEdit::Bytes() const {
    const ScenarioPresentation& p = presentation_;
    return sizeof(*this) + p.LargeHeader.capacity() + p.SmallHeader.capacity() + TextBytes(p.AgeLabels) +
           TextBytes(p.StateNames) + p.StateColors.capacity() * sizeof(RgbColor);
}

std::unique_ptr<PresentationEdit> MakePresentationEdit(ScenarioPresentation presentation) {
    return std::make_unique<PresentationEdit>(std::move(presentation));
}

}  // namespace roz
