#pragma once
// The start dialog shown at the end of the start-up: it asks whether to open
// an existing scenario or make a new one. Its result is the command the main
// window runs next.

#include <QDialog>

class QLabel;
class QPushButton;

namespace roz {

enum class StartChoice { None, Open, New };

class StartDialog : public QDialog {
    Q_OBJECT
  public:
    explicit StartDialog(QWidget* parent = nullptr);
    StartChoice Choice() const { return choice_; }

    QPushButton* OpenButton() const { return open_; }
    QPushButton* NewButton() const { return new_; }
    QPushButton* CancelButton() const { return cancel_; }

  private:
    void Choose(StartChoice choice);

    StartChoice choice_ = StartChoice::None;
    QLabel* label_;
    QPushButton* open_;
    QPushButton* new_;
    QPushButton* cancel_;
};

}  // namespace roz
