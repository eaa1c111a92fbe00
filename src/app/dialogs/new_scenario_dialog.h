#pragma once
// The New dialog "New Population Projection". The widget only shows a
// NewScenarioForm and forwards the user's edits to it; the behaviour lives
// in the form.

#include <QDialog>

#include "new_scenario_form.h"

class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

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
    void StateSelected();
    void StatesTextChanged(const QString& text);
    void ColorScrolled(int position);
    void OkPressed();
    // Shows the form's state in the controls.
    void ShowForm();

    NewScenarioForm form_;
    Scenario* target_ = nullptr;
    QLineEdit* boxes_[8] = {};
    QGroupBox* frame_ = nullptr;
    QListWidget* statesList_ = nullptr;
    QLineEdit* statesText_ = nullptr;
    QScrollBar* colorScroller_ = nullptr;
    QFrame* editColor_ = nullptr;
    QLineEdit* editNumber_ = nullptr;
    QPushButton* newOk_ = nullptr;
    QPushButton* newCl_ = nullptr;
    // The "Ignore" tags: set while the dialog changes the control itself, so
    // that the control's change handling skips exactly that change.
};

}  // namespace roz
