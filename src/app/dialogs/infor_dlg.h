#pragma once
// The story dialog "Projection Information": one multi-line box holding the
// scenario's story and "&Ok". There is no cancel: the story only changes when
// the confirmed text differs from it.

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace roz {

class InforDlg : public QDialog {
  public:
    InforDlg(QWidget* parent, const std::string& story);

    QPlainTextEdit* InforText() const { return inforText_; }
    QPushButton* InforOk() const { return inforOk_; }
    // The text kept by "&Ok", with single carriage returns between its lines.
    const std::string& KeptText() const { return kept_; }

  private:
    QPlainTextEdit* inforText_ = nullptr;
    QPushButton* inforOk_ = nullptr;
    std::string kept_;
};

}  // namespace roz
