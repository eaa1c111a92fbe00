#pragma once
// The variant dialog "Make Variant": the choices of roz-cli variant as check
// boxes with their numbers, the note for the small header (editable, and the
// header it gives shown below it), "&Ok" and "&Cancel". Its behaviour is the
// VariantForm's; the dialog passes the user's edits on and shows the form.
// A box that holds no number gets a beep; a variant the engine refuses, its
// message through the prompts. The dialog then stays open.

#include <QDialog>
#include <array>

#include "variant_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace roz {

class VariantDialog : public QDialog {
  public:
    // `scenario` must outlive the dialog; it is only read.
    VariantDialog(QWidget* parent, const Scenario& scenario);

    VariantForm& Form() { return form_; }

  private:
    void ShowForm();
    void PressOk();

    VariantForm form_;
    std::array<QCheckBox*, 4> choices_{};
    std::array<QLineEdit*, 4> boxes_{};
    QLineEdit* note_ = nullptr;
    QLabel* header_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace roz
