#include "reference_comparison.h"

#include <utility>

namespace roz {

void ReferenceComparison::SetReference(Scenario scenario, const std::string& label) {
    reference_.emplace(std::move(scenario), label);
    match_ = {};
    shown_.reset();
}

void ReferenceComparison::StopComparing() {
    reference_.reset();
    match_ = {};
    shown_.reset();
}

const ReferenceOverlay* ReferenceComparison::Match(const Scenario& current, const StateSelection& selection,
                                                   int year) {
    if (!reference_)
        return nullptr;
    match_ = MatchReference(current, selection, year, reference_->Data(), reference_->Result(),
                            reference_->Label());
    if (!match_.Status.empty() && shown_ != match_.Status) {
        shown_ = match_.Status;
        statusListeners_.Notify(match_.Status);
    }
    return &match_.Overlay;
}

}  // namespace roz
