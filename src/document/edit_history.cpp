/*
 * Keeps the steps in a deque with a position that counts the steps done, and moves the clean point
 * along as old steps fall off the front.
 */
#include "edit_history.h"

namespace roz {

void EditHistory::Push(std::unique_ptr<DocumentEdit> step) {
    // Compared before the position moves: with position 2, a clean point of 4 is lost but one of 2
    // stays reachable.
    if (clean_ && *clean_ > position_)
        clean_.reset();  // the saved state was among the dropped redo steps
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    steps_.push_back(std::move(step));
    ++position_;
    // Dropping the oldest step shifts every index down: position 101 becomes 100, clean point 3
    // becomes 2.
    while (steps_.size() > limit_) {
        steps_.pop_front();
        --position_;
        if (clean_) {
            if (*clean_ == 0)
                clean_.reset();
            else
                --*clean_;
        }
    }
}

DocumentEdit* EditHistory::StepBack() {
    if (!CanUndo())
        return nullptr;
    --position_;
    return steps_[position_].get();
}

DocumentEdit* EditHistory::StepForward() {
    if (!CanRedo())
        return nullptr;
    return steps_[position_++].get();
}

void EditHistory::Clear() {
    steps_.clear();
    position_ = 0;
    clean_ = 0;
}

std::size_t EditHistory::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& step : steps_)
        bytes += step->Bytes();
    return bytes;
}

}  // namespace roz
