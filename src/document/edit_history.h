#pragma once
// The steps of a document's history, oldest first, with the position
// between the steps done and the steps undone, and the clean point: the
// position at which the scenario was last opened or saved. The history
// holds at most Limit() steps; the oldest go first, and once the clean
// point goes with them, no undo reaches the saved state again.
//
// The history only keeps the steps: applying and reverting them is the
// document's work.

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

#include "document_edit.h"

namespace roz {

class EditHistory {
  public:
    static constexpr std::size_t kDefaultLimit = 100;

    explicit EditHistory(std::size_t limit = kDefaultLimit) : limit_(limit < 1 ? 1 : limit) {}

    std::size_t Limit() const { return limit_; }
    std::size_t Count() const { return steps_.size(); }
    // Steps that may be undone (those before the position).
    std::size_t Position() const { return position_; }

    // Records an applied step at the position; the undone steps after it
    // are dropped.
    void Push(std::unique_ptr<DocumentEdit> step);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    // The step an undo or redo would take; nullptr when there is none.
    const DocumentEdit* NextUndo() const { return CanUndo() ? steps_[position_ - 1].get() : nullptr; }
    const DocumentEdit* NextRedo() const { return CanRedo() ? steps_[position_].get() : nullptr; }
    // Moves the position one step back (forward) and returns the step to
    // revert (apply); nullptr when there is none.
    DocumentEdit* StepBack();
    DocumentEdit* StepForward();

    // The clean point is here: opened or saved.
    void MarkClean() { clean_ = position_; }
    bool AtClean() const { return clean_ == position_; }

    // No steps, the clean point at the start.
    void Clear();

    // Bytes the steps hold.
    std::size_t Bytes() const;

  private:
    std::size_t limit_;
    std::deque<std::unique_ptr<DocumentEdit>> steps_;
    std::size_t position_ = 0;
    // Empty once the clean point can no longer be reached.
    std::optional<std::size_t> clean_ = 0;
};

}  // namespace roz
