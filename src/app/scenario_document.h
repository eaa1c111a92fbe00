#pragma once
// The open scenario as the windows share it: the Scenario with its results,
// whether it was changed since it was read or saved, whether it has a file of
// its own yet, and the pyramid's automatic extent that follows the results.
//
// The main window owns one document for the whole run. The scenario commands
// replace it, and the dialogs and editors that change it write back through
// it; whoever shows it subscribes to its change notice instead of being
// called by the writers.

#include <functional>
#include <vector>

#include "pyramid_extent.h"
#include "scenario.h"

namespace roz {

enum class DocumentChange {
    Replaced,     // a new or opened scenario was activated
    Reprojected,  // parameters changed and the results were computed anew
    Presentation  // texts, names, colours or the extent changed; the results did not
};

class ScenarioDocument {
  public:
    using Observer = std::function<void(DocumentChange)>;

    Scenario& Data() { return scenario_; }
    const Scenario& Data() const { return scenario_; }
    // A scenario exists once the first New or Open succeeded.
    bool HasScenario() const { return !scenario_.Header.FileName.empty(); }

    // ScenarioChanged: edited since it was read or last saved.
    bool Changed() const { return changed_; }
    void MarkChanged() { changed_ = true; }
    // ScenarioUntitled: made by New and not saved yet ("noname.roz").
    bool Untitled() const { return untitled_; }
    void SetUntitled(bool untitled) { untitled_ = untitled; }
    // After a successful save, and at every activation.
    void MarkSaved() { changed_ = untitled_ = false; }
    // Whether the save question is due before the scenario is dropped.
    bool SaveQuestionDue() const { return changed_ || untitled_; }

    // The pyramid's automatic extent and extent label.
    PyramidScale& Scale() { return scale_; }
    const PyramidScale& Scale() const { return scale_; }

    // Runs the projection (life tables, population, totals) on the scenario
    // and recomputes the automatic extent.
    void Reproject();

    // Replaces the whole scenario (the window closing releases its arrays).
    void Clear();

    // Subscribers are told of every change in the order they subscribed.
    void Subscribe(Observer observer) { observers_.push_back(std::move(observer)); }
    void Notify(DocumentChange change) const;

    // A confirmed edit of a dialog or editor: marks the scenario changed,
    // reprojects when the parameters changed, and tells the subscribers.
    void CommitEdit(bool parametersChanged);

  private:
    Scenario scenario_;
    bool changed_ = false;
    bool untitled_ = false;
    PyramidScale scale_;
    std::vector<Observer> observers_;
};

}  // namespace roz
