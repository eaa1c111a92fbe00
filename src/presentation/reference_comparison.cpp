/*
 * Keeps an ordered set of projected reference scenarios and matches the first one with the open
 * scenario each time a drawing asks. references_ and sources_ are parallel lists that must change
 * together, and whatever changes the first entry also clears the kept match and the last status
 * told.
 */
#include "reference_comparison.h"

#include <algorithm>
#include <utility>

namespace roz {

bool ReferenceComparison::AddReference(Scenario scenario, const std::string& label,
                                       const std::string& source) {
    // Built before either list changes, so a failure while constructing it leaves the set as it
    // was.
    auto reference = std::make_unique<const ReferenceScenario>(std::move(scenario), label);
    const auto same = source.empty() ? sources_.end() : std::find(sources_.begin(), sources_.end(), source);
    const std::size_t i = std::size_t(same - sources_.begin());
    const bool replaced = same != sources_.end();
    if (replaced) {
        references_[i] = std::move(reference);
    } else {
        references_.push_back(std::move(reference));
        sources_.push_back(source);
    }
    // A new first reference is matched anew; a later one leaves the overlay
    // as it is (the first is drawn) until the next drawing.
    if (i == 0) {
        match_ = {};
        shown_.reset();
    }
    return replaced;
}

void ReferenceComparison::RemoveReference(int i) {
    if (i < 0 || i >= Count())
        return;
    references_.erase(references_.begin() + i);
    sources_.erase(sources_.begin() + i);
    if (i == 0) {
        match_ = {};
        shown_.reset();
    }
}

void ReferenceComparison::StopComparing() {
    references_.clear();
    sources_.clear();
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
        // Stored before the listeners run, so a drawing they set off does not tell the same text
        // again. An empty status leaves shown_ alone, so the same mismatch returning later stays
        // silent.
        shown_ = match_.Status;
        statusListeners_.Notify(match_.Status);
    }
    return &match_.Overlay;
}

}  // namespace roz
