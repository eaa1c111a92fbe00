#pragma once
// The box of a message with a long part: an icon and the text at the top,
// the details below in a read-only box (one line each, never wrapped, so
// that "FILE:LINE: reason" lines stay lines) that scrolls when they are
// longer than the box, and Ok. The box grows with its details up to about
// twenty lines and the width of a long line, within the screen (two thirds of its height); the user
// may resize it, and select and copy the details.

#include <QDialog>

class QPlainTextEdit;

namespace roz {

enum class PromptIcon;

class LongMessageDialog : public QDialog {
    Q_OBJECT
  public:
    LongMessageDialog(QWidget* parent, const QString& title, const QString& text, const QString& details,
                      PromptIcon icon);
    QPlainTextEdit* Details() const { return details_; }

  private:
    QPlainTextEdit* details_ = nullptr;
};

}  // namespace roz
