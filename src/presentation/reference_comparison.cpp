#include "reference_comparison.h"

#include <utility>

namespace roz {

void ReferenceComparison::AddReference(Scenario scenario, const std::string& label) {
    references_.push_back(std::make_unique<const ReferenceScenario>(std::move(scenario), label));
    // A first reference is matched anew; a later one leaves the overlay as
    // it is (the first is drawn) until the next drawing.
    if (references_.size() == 1) {
        match_ = {};
        shown_.reset();
    }
}

void ReferenceComparison::RemoveReference(int i) {
    if (i < 0 || i >= Count())
        return;
    references_.erase(references_.begin() + i);
    if (i == 0) {
        match_ = {};
        shown_.reset();
    }
}

void ReferenceComparison::StopComparing() {
    references_.clear();
    match_ = {};
    shown_.reset();
}

std::vector<const ReferenceScenario*> ReferenceComparison::References() const {
    std::vector<const ReferenceScenario*> all;
    for (const auto& r : references_)
        all.push_back(r.get());
    return all;
}

const ReferenceOverlay* ReferenceComparison::Match(const Scenario& current, const StateSelection& selection,
                                                   int year) {
    if (!Comparing())
        return nullptr;
    const ReferenceScenario& first = *references_.front();
    match_ = MatchReference(current, selection, year, first.Data(), first.Result(), first.Label());
    if (!match_.Status.empty() && shown_ != match_.Status) {
        shown_ = match_.Status;
        statusListeners_.Notify(match_.Status);
    }
    return &match_.Overlay;
}

}  // namespace roz
