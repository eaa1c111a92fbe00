#pragma once
// The open scenario as the windows share it, and its only writer: the
// Scenario (the inputs) with the ProjectionResult of its last projection,
// whether it has a file of its own yet, and the history of its edits.
//
// How a change travels: a dialog or editor returns a DocumentEdit (or
// nothing when cancelled); the window passes it to Apply; the document
// applies it, reruns the projection when the edit changed parameters or the
// population, records the step and sends one notice naming what changed.
// Undo and Redo send the same notice. The window's caption, its commands,
// the state list, the charts and the result table all follow the notice.
//
// "Changed" means the history is not at the point where the scenario was
// opened or last saved; undoing back to that point clears it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document_change.h"
#include "document_edit.h"
#include "edit_history.h"
#include "projection.h"
#include "projection_result.h"
#include "scenario.h"

namespace roz {

class ScenarioDocument {
  public:
    using Listener = Listeners<DocumentChanges>::Listener;

    explicit ScenarioDocument(std::size_t historyLimit = EditHistory::kDefaultLimit)
        : history_(historyLimit) {}

    // The scenario's inputs. Its starting population is the one the last
    // projection read: counts below 0 (from a damaged file) stand as the 0
    // they were projected as, so that a save, the grid and the data table
    // show what the results come from.
    const Scenario& Data() const { return scenario_; }
    // The result of the last projection of Data().
    const ProjectionResult& Result() const { return result_; }
    // The births and deaths of every period from the same projection as the
    // result (for the indicators).
    const ProjectionComponents& Components() const { return components_; }
    // A scenario is held from the first successful Replace (New or Open)
    // until Clear.
    bool HasScenario() const { return hasScenario_; }

    // A new (untitled) or opened scenario: projected, then made the
    // document's with a new history and the saved state. When the
    // projection fails (it throws), the document keeps what it held.
    void Replace(Scenario scenario, bool untitled);

    // Applies an edit as one step of the history. An edit that does not
    // alter the scenario (or does not fit it) is dropped and false returned.
    bool Apply(std::unique_ptr<DocumentEdit> edit);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The names of the steps Undo and Redo would take; empty without one.
    std::string UndoName() const;
    std::string RedoName() const;
    const EditHistory& History() const { return history_; }

    // Changed since it was opened or last saved.
    bool Changed() const { return editedWithoutStep_ || !history_.AtClean(); }
    // The scenario was edited though no step records it (the graph settings
    // count an edit even when the dialog is then cancelled): it counts as
    // changed until the next save.
    void MarkEdited();
    // Made by New and not saved yet ("noname.roz").
    bool Untitled() const { return untitled_; }
    // After a successful save: the clean point moves here.
    void MarkSaved();
    // Save As chose a new file (before it is written).
    void SetFileName(std::string fileName);
    // Whether the save question is due before the scenario is dropped.
    bool SaveQuestionDue() const { return Changed() || untitled_; }

    // Drops the scenario and its history without a notice (the window
    // closing releases its arrays).
    void Clear();

    // Listeners are told of every change in the order they subscribed.
    int Subscribe(Listener listener) { return listeners_.Subscribe(std::move(listener)); }

  private:
    void Notify(DocumentChanges changes) const;
    // Reprojects after a step when it needs it; on failure puts the step
    // back with `undo` and rethrows.
    void Rerun(DocumentEdit& step, const std::function<void()>& undo);
    // Projects scenario_ into result_ and components_, and takes the
    // starting population as the projection read it.
    void Project();

    Scenario scenario_;
    ProjectionResult result_;
    ProjectionComponents components_;
    ProjectionWorkspace workspace_;
    EditHistory history_;
    bool hasScenario_ = false;
    bool editedWithoutStep_ = false;
    bool untitled_ = false;
    Listeners<DocumentChanges> listeners_;
};

}  // namespace roz
