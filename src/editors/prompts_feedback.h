#pragma once
// The grids' beeps and messages through Prompts: message boxes with the
// exclamation icon and an OK button, over the grid's window.

#include "grid_feedback.h"

class QWidget;

namespace roz {

class PromptsFeedback final : public GridFeedback {
  public:
    explicit PromptsFeedback(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Beep() override;
    void Message(const std::string& title, const std::string& text) override;

  private:
    QWidget* parent_;
};

}  // namespace roz
