#pragma once
// The story dialog "Projection Information": one multi-line box holding the
// scenario's story and "&Ok". There is no cancel: Escape and the close box
// keep what was typed as "&Ok" does, so typed text is never lost; the story
// only changes when the kept text differs from it.

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace roz {

class StoryDialog : public QDialog {
  public:
    StoryDialog(QWidget* parent, const std::string& story);

    QPlainTextEdit* StoryText() const { return storyText_; }
    QPushButton* OkButton() const { return okButton_; }
    // The text kept by "&Ok", with single carriage returns between its lines.
    const std::string& KeptText() const { return kept_; }

    // Escape and the close box end the dialog as "&Ok" does.
    void reject() override { KeepAndClose(); }

  private:
    void KeepAndClose();

    QPlainTextEdit* storyText_ = nullptr;
    QPushButton* okButton_ = nullptr;
    std::string kept_;
};

}  // namespace roz
