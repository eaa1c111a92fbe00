#pragma once
// The dialog "Calculation Methods": the text "methods.txt" from the working
// directory in a bordered label, from the line chosen with the scroll bar at
// its right.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QScrollBar;

namespace roz {

class MethodsDialog : public QDialog {
  public:
    MethodsDialog(QWidget* parent, const QString& workingDirectory);

    QLabel* MethodsText() const { return methodsText_; }
    QScrollBar* TextScroller() const { return textScroller_; }
    QPushButton* CalcOk() const { return calcOk_; }

    // Shows the text from line v on; returns the number of lines of the file.
    int ShowMethodsFrom(int v);

  protected:
    // The mouse wheel over the text moves the scroll bar, as over the bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString path_;
    QLabel* methodsText_ = nullptr;
    QScrollBar* textScroller_ = nullptr;
    QPushButton* calcOk_ = nullptr;
};

}  // namespace roz
