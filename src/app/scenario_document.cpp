/*
 * Keeps the open scenario's results in step with its parameters and tells the subscribers last, so
 * that an observer called after an edit reads finished results.
 */
#include "scenario_document.h"

#include "scenario_projection.h"

namespace roz {

void ScenarioDocument::Reproject() {
    ProjectScenario(scenario_);
    scale_.AutomaticExtent = ComputeAutomaticExtent(scenario_);
}

// The subscriptions survive, and no notice goes out from here.
void ScenarioDocument::Clear() {
    scenario_ = Scenario{};
    changed_ = untitled_ = false;
    scale_ = PyramidScale{};
}

void ScenarioDocument::Notify(DocumentChange change) const {
    for (const Observer& observer : observers_)
        observer(change);
}

void ScenarioDocument::CommitEdit(bool parametersChanged) {
    MarkChanged();
    if (parametersChanged)
        Reproject();
    Notify(parametersChanged ? DocumentChange::Reprojected : DocumentChange::Presentation);
}

}  // namespace roz
