#pragma once
// The window's comparison with a reference scenario, without widgets: the
// reference itself (read only, projected), its match with the open scenario
// for each drawing, and the status text of a new mismatch, pushed once to
// its listeners when it changes (a drawing never asks for it).
//
// The reference stays when another scenario is opened or made (a user who
// compares a set of variants opens them one after the other against the
// same reference); it is matched anew on every drawing and its mismatch is
// told again for the new scenario. Only StopComparing ends it.

#include <optional>
#include <string>

#include "notice.h"
#include "reference_match.h"
#include "reference_scenario.h"

namespace roz {

class ReferenceComparison {
  public:
    // The scenario (a file read, or one in memory such as the scenario before
    // a variant) becomes the reference; the label names it when it has no
    // small header. Projects it.
    void SetReference(Scenario scenario, const std::string& label);
    void StopComparing();
    bool Comparing() const { return reference_.has_value(); }
    // nullptr when not comparing; its Indicators() serve the indicators view.
    const ReferenceScenario* Reference() const { return reference_ ? &*reference_ : nullptr; }
    const IndicatorTable* ReferenceIndicators() const {
        return reference_ ? &reference_->Indicators() : nullptr;
    }

    // The overlay of one drawing, kept until the next; nullptr when not
    // comparing.
    const ReferenceOverlay* Match(const Scenario& current, const StateSelection& selection, int year);
    // Listeners are told the status text of a match once, when it differs
    // from the last one told (and is not empty).
    int SubscribeStatus(Listeners<std::string>::Listener listener) {
        return statusListeners_.Subscribe(std::move(listener));
    }
    // A new open scenario: its mismatch is told again.
    void ForgetShownStatus() { shown_.reset(); }

  private:
    std::optional<ReferenceScenario> reference_;
    ReferenceMatch match_;
    std::optional<std::string> shown_;
    Listeners<std::string> statusListeners_;
};

}  // namespace roz
