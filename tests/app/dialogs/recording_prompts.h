#pragma once
// Prompts for headless tests: every message and beep is recorded, and
// questions are answered from a script.

#include <QString>
#include <deque>
#include <vector>

#include "prompts.h"

namespace roz {

struct RecordedMessage {
    QString title;
    QString text;
    PromptIcon icon;
    PromptButtons buttons;
};

class RecordingPrompts : public Prompts {
  public:
    RecordingPrompts();
    ~RecordingPrompts() override;

    PromptAnswer Message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    void Beep() override { ++beeps; }

    std::vector<RecordedMessage> messages;
    std::deque<PromptAnswer> answers;  // answers to the next messages; Ok when empty
    int beeps = 0;

  private:
    Prompts* previous_ = nullptr;
};

}  // namespace roz
