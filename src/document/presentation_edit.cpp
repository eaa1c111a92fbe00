/*
 * Exchanges a scenario's whole presentation value with the one the edit holds, so the same swap
 * serves applying and reverting: after each one the edit holds what the scenario had before.
 */
#include "presentation_edit.h"

#include <utility>

namespace roz {

namespace {

std::size_t TextBytes(const std::vector<std::string>& texts) {
    // Capacities are counted instead of sizes, because spare room is held in memory as well.
    std::size_t bytes = texts.capacity() * sizeof(std::string);
    for (const std::string& text : texts)
        bytes += text.capacity();
    return bytes;
}

}  // namespace

ScenarioPresentation PresentationOf(const Scenario& scenario) {
    return scenario.Header.Presentation();
}

void PresentationEdit::Swap(Scenario& scenario) {
    std::swap(scenario.Header.Presentation(), presentation_);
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
