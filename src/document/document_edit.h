#pragma once
// One undoable change of the scenario, applied and reverted by the
// ScenarioDocument.
//
// Adding an edit: derive from DocumentEdit in a file of its own, keep only
// what the edit changes (one array, a few header fields), and implement the
// five functions below. Apply and Revert must leave the scenario exactly as
// it was before the other ran; the usual way is to hold the new values and
// swap them with the scenario's, so that one copy serves both directions.
// A window or dialog builds the edit and passes it to
// ScenarioDocument::Apply; the document records it in its history, reruns
// the projection when Changes() names parameters or the population, and
// sends one notice. The ready-made edits have a file each (arrays_edit.h,
// presentation_edit.h, story_edit.h, variant_edit.h, data_import_edit.h);
// most new ones (an import) are an ArraysEdit with a name of their own; a
// variant, which also changes the small header, is a VariantEdit.

#include <cstddef>
#include <string>

#include "document_change.h"
#include "scenario.h"

namespace roz {

class DocumentEdit {
  public:
    virtual ~DocumentEdit() = default;

    // The name of the step in "&Undo <name>" and "&Redo <name>".
    virtual std::string Name() const = 0;
    // The parts of the scenario the edit changes.
    virtual DocumentChanges Changes() const = 0;
    // Whether the edit fits the scenario (its arrays have the scenario's
    // sizes) and would change anything; the document drops an edit that
    // does not, without a step.
    virtual bool Alters(const Scenario& scenario) const = 0;
    // Applies the edit; called again after a Revert for a redo.
    virtual void Apply(Scenario& scenario) = 0;
    // Takes the edit back.
    virtual void Revert(Scenario& scenario) = 0;
    // Bytes the edit holds, for the history's memory account.
    virtual std::size_t Bytes() const = 0;
};

}  // namespace roz
