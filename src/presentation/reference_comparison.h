#pragma once
// The window's comparison with reference scenarios, without widgets: the set
// of references (each read only, projected), the match of the first with the
// open scenario for each drawing of the pyramid and the totals graph, and
// the status text of a new mismatch, pushed once to its listeners when it
// changes (a drawing never asks for it). The projection set and the
// indicators take every reference.
//
// The references stay when another scenario is opened or made (a user who
// compares a set of variants opens them one after the other against the
// same references); they are matched anew on every drawing and a mismatch is
// told again for the new scenario. StopComparing ends them all,
// RemoveReference one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "notice.h"
#include "reference_match.h"
#include "reference_scenario.h"

namespace roz {

class ReferenceComparison {
  public:
    // The scenario (a file read, or one in memory such as the scenario before
    // a variant) joins the set as its last reference; the label names it
    // when it has no small header. Projects it. A file (`source`, its
    // canonical path) already in the set is not added twice: its reference
    // is read again in its place, so that comparing with a file once more
    // takes its latest contents. Returns whether it replaced one.
    bool AddReference(Scenario scenario, const std::string& label, const std::string& source = {});
    // Reference i (0 the first) leaves the set; nothing for another i.
    void RemoveReference(int i);
    void StopComparing();
    bool Comparing() const { return !references_.empty(); }
    int Count() const { return int(references_.size()); }
    // The first reference, which the pyramid and the totals graph draw;
    // nullptr when not comparing.
    const ReferenceScenario* Reference() const { return Comparing() ? references_.front().get() : nullptr; }
    const IndicatorTable* ReferenceIndicators() const {
        return Comparing() ? &references_.front()->Indicators() : nullptr;
    }
    // Every reference in the order they were added.
    std::vector<const ReferenceScenario*> References() const;

    // The overlay of the first reference for one drawing, kept until the
    // next; nullptr when not comparing.
    const ReferenceOverlay* Match(const Scenario& current, const StateSelection& selection, int year);
    // Listeners are told the status text of a match once, when it differs
    // from the last one told (and is not empty).
    int SubscribeStatus(Listeners<std::string>::Listener listener) {
        return statusListeners_.Subscribe(std::move(listener));
    }
    // A new open scenario: its mismatch is told again.
    void ForgetShownStatus() { shown_.reset(); }

  private:
    // Kept by pointer: drawings and tables point into them.
    std::vector<std::unique_ptr<const ReferenceScenario>> references_;
    std::vector<std::string> sources_;  // by reference; empty for one in memory
    ReferenceMatch match_;
    std::optional<std::string> shown_;
    Listeners<std::string> statusListeners_;
};

}  // namespace roz
