/*
 * Holds the reference, its latest match and the last status text handed out. Match must run before
 * TakeNewStatus, which reads only the stored match; replacing or ending the reference clears both,
 * so nothing of the old one lingers.
 */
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
    // Points into match_, so the next Match overwrites what the caller holds.
    return &match_.Overlay;
}

std::optional<std::string> ReferenceComparison::TakeNewStatus() {
    // An empty shown_ equals no text, so a first mismatch gets through.
    if (!reference_ || match_.Status.empty() || shown_ == match_.Status)
        return std::nullopt;
    shown_ = match_.Status;
    return match_.Status;
}

}  // namespace roz
