#pragma once
// The New dialog "New Population Projection". The widget only shows a
// NewScenarioForm and forwards the user's edits to it; the behaviour lives
// in the form.

#include <QDialog>

#include "new_scenario_form.h"
#include "state_color_group.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace roz {

class NewScenarioDialog : public QDialog {
  public:
    // current must outlive the dialog; see NewScenarioForm.
    NewScenarioDialog(QWidget* parent, const Scenario& current, bool copyMode);

    NewScenarioForm& Form() { return form_; }
    QLineEdit* Box(NewScenarioBox box) const { return boxes_[int(box)]; }

    // The scenario that a confirmed "&Ok" rewrites; it holds the current one
    // when the dialog opens.
    void SetTarget(Scenario* scenario) { target_ = scenario; }

  private:
    void BoxEdited(NewScenarioBox box, const QString& text);
    void OkPressed();
    // Shows the form's state in the controls.
    void ShowForm();

    NewScenarioForm form_;
    Scenario* target_ = nullptr;
    QLineEdit* boxes_[8] = {};
    StateColorGroup* states_ = nullptr;
    QPushButton* newOk_ = nullptr;
    QCheckBox* continueRates_ = nullptr;  // copy mode only
    QPushButton* newCl_ = nullptr;
};

}  // namespace roz
