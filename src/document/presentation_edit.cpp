#include "presentation_edit.h"

#include <utility>

namespace roz {

ScenarioPresentation PresentationOf(const Scenario& scenario) {
    const ScenarioHeader& h = scenario.Header;
    return {h.LargeHeader,   h.SmallHeader,   h.AxisText,          h.StateNamesText,
            h.LegendColumns, h.PyramidExtent, scenario.StateColors};
}

void PresentationEdit::Swap(Scenario& scenario) {
    ScenarioHeader& h = scenario.Header;
    ScenarioPresentation& p = presentation_;
    std::swap(h.LargeHeader, p.LargeHeader);
    std::swap(h.SmallHeader, p.SmallHeader);
    std::swap(h.AxisText, p.AxisText);
    std::swap(h.StateNamesText, p.StateNamesText);
    std::swap(h.LegendColumns, p.LegendColumns);
    std::swap(h.PyramidExtent, p.PyramidExtent);
    std::swap(scenario.StateColors, p.StateColors);
}

std::size_t PresentationEdit::Bytes() const {
    const ScenarioPresentation& p = presentation_;
    return sizeof(*this) + p.LargeHeader.capacity() + p.SmallHeader.capacity() + p.AxisText.capacity() +
           p.StateNamesText.capacity() + p.StateColors.capacity() * sizeof(int32_t);
}

std::unique_ptr<PresentationEdit> MakePresentationEdit(ScenarioPresentation presentation) {
    return std::make_unique<PresentationEdit>(std::move(presentation));
}

}  // namespace roz
